/*
 * Draws one of eight indexes at random, redrawing while it equals the stored one, then stores the
 * result so that the next call must differ.
 */
#include "shell/random_background.h"

#include "engine/script.h"

namespace tv {

const Sprite& randomBackground(const std::vector<const Sprite*>& backgrounds) {
  constexpr int kBackgrounds = 8;
  if (backgrounds.size() < kBackgrounds) throw SceneFault("BG_Array needs eight sprites");

  int index = 0;
  do {
    index = randomSource().below(kBackgrounds);
  } while (index == preferences().getInt("RandomBG"));
  preferences().setInt("RandomBG", index);
  return *backgrounds[static_cast<std::size_t>(index)];
}

}  // namespace tv

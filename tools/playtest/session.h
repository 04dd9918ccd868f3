#pragma once

#include <fstream>
#include <optional>

#include "app/game.h"
#include "playtest/album.h"
#include "playtest/bench.h"
#include "playtest/ear.h"
#include "playtest/options.h"
#include "playtest/player.h"
#include "playtest/redraw_check.h"

namespace tv {

// A game from its first launch, or from the scene asked for, with whatever records it.
class Session {
 public:
  explicit Session(const PlayOptions& options);

  // Lets the player take the pictures asked for, filed under their task's name after `prefix`.
  void lendCamera(Player& player, const std::string& prefix = {});
  Hand& hand() { return hand_; }
  const Ear& ear() const { return ear_; }
  const std::optional<Bench>& bench() const { return bench_; }

 private:
  const PlayOptions& options_;
  Bench::Clock::time_point launch_ = Bench::Clock::now();
  std::ofstream trace_;
  Ear ear_;
  Game game_;
  Hand hand_;
  std::optional<Bench> bench_;
  std::optional<RedrawCheck> redraws_;
  std::optional<Album> album_;
};

}  // namespace tv

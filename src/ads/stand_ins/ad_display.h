#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/persistent_singleton.h"

// Banners are measured in screen units from the view's top left corner, y down. Every screen is
// equally high in them, so a banner keeps its share of the screen whatever the camera's size.
namespace tv::VantrelStudio {

inline constexpr Vec2 kStandardBanner{320, 50};
inline constexpr Vec2 kRectangleBanner{300, 250};

Vec2 adScreenSize();
// An area of that size, from (0, 0) in the top left corner to (1, 1) in the bottom right.
Rect anchored(Vec2 size, Vec2 anchor);

enum class CardKind { Interstitial, Rewarded };
std::string nameOf(CardKind kind);

// Where the stand-ins' advertisements appear, above every scene: assets/scenes/ads/display.json.
class AdDisplay : public PersistentSingleton<AdDisplay> {
 public:
  // A video can be closed at once, but counts as watched only after this long.
  static constexpr double kVideoSeconds = 3;

  void configure(Fields& fields) override;
  void update() override { layOutBanner(); }

  // Unlike a scene's own sequences, this wait goes on through a scene load.
  Sequence after(double seconds, std::function<void()> action);

  // Pauses the game until the child closes the card.
  void showCard(CardKind kind, std::function<void(bool watched)> closed);

  // Of several owners' banners, the one shown last is seen.
  void showBanner(const void* owner, Rect area);
  void hideBanner(const void* owner);

 private:
  struct ShownBanner {
    const void* owner;
    Vec2 size;
    Vec2 anchor;  // not a position: between side bars, the view's width changes with the camera
  };

  void closeCard();
  void layOutBanner() const;

  Object banner_;
  Object bannerPicture_;
  Object card_;
  Object cardPicture_;
  const Sprite* wide_ = nullptr;
  const Sprite* rectangle_ = nullptr;
  const Sprite* interstitial_ = nullptr;
  const Sprite* rewarded_ = nullptr;
  std::vector<ShownBanner> banners_;
  std::function<void(bool watched)> closed_;
};

}  // namespace tv::VantrelStudio

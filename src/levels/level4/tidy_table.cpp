// The child wipes the dust away, then stands the bottles, the jewel box and the mannequin in place.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "interaction/carry.h"
#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "levels/level4/l4_scene1.h"

namespace tv {
namespace {

struct TumbledItem {
  const char* name;
  const char* circle;
  const char* outline;
  const char* placed;
};

constexpr std::array<TumbledItem, 11> kItems{{
    {"P1", "IndcircleP1", "Perfume1React", "Perfume1"},
    {"P2", "IndcircleP2", "Perfume2React", "Perfume2"},
    {"P3", "IndcircleP3", "Perfume3React", "Perfume3"},
    {"P4", "IndcircleP4", "Perfume4React", "Perfume4"},
    {"P5", "IndcircleP5", "Perfume5React", "Perfume5"},
    {"P6", "IndcircleP6", "Perfume6React", "Perfume6"},
    {"P10", "IndcircleP10", "Perfume10React", "Perfume10"},
    {"P11", "IndcircleP11", "Perfume11React", "Perfume11"},
    {"P13", "IndcircleP13", "Perfume13React", "Perfume13"},
    {"Manniquin", "IndcircleMQ", "MQReact", "MQ"},
    {"Necklace1", "IndcircleNB", "NecklaceBoxReact", "NecklaceBox"},
}};
constexpr int kHeldOrder = 7;
constexpr Rect kMannequinStand = Rect::spanning(1.89, 2.9, 1.68, 2.84);

constexpr int kSpots = 23;
constexpr std::array kSmallSpots{2, 3, 4, 6, 8, 15, 17, 19, 21, 23};
constexpr Vec2 kClothRest{2.95, -3.58};
const Hint kClothHint{"DustingClothInd", "DustingClothID"};

}  // namespace

void L4Scene1::setUpTidying() {
  for (int n = 1; n <= kSpots; ++n) {
    const bool small = std::ranges::count(kSmallSpots, n) > 0;
    dust.spots.push_back(dustSpot(fmt::format("D{}", n), 0.2F, small ? 0.04F : 0.05F));
  }
  rule<L4Scene1_Drag>("DustingCloth", dust.clothRule(Bar1, kClothHint));
  dust.whenClean([this] {
    Bar1.deactivate();
    DustSpots::putAway("DustingCloth");
    ArrangePerfume_fun();
  });

  for (const TumbledItem& item : kItems) {
    const bool mannequin = std::string_view(item.name) == "Manniquin";
    const auto place = [this, &item, mannequin] {
      traceStep(fmt::format("{}_fun", item.name));
      play("PlaceSound");
      hide(item.name);
      show(item.placed);
      if (mannequin) show("MQNecklace");
      arranged.add();
    };
    const Carry carry{.circle = item.circle, .guide = item.outline, .heldOrder = kHeldOrder};
    const DropTarget target = mannequin ? DropTarget(kMannequinStand) : DropTarget(item.outline);
    rule<L4Scene1_Drag>(item.name, carry.to(target, place));
  }
}

Sequence L4Scene1::opening() {
  co_await wait(0.15);

  arrive("DustingCloth", kClothRest, 0.5);
  co_await wait(0.51);

  offer<L4Scene1_Drag>("DustingCloth", kClothHint);
}

void L4Scene1::pollTidying() {
  dust.check();
  arranged.check();
}

// The cloth leaves, and everything that lies about can be put in its place.
Sequence L4Scene1::ArrangePerfume_fun() {
  const Object cloth = find("DustingCloth");
  co_await wait(0.05);

  setBarFill(1);
  cloth.moveLocal(kClothRest, 0.2, Ease::Linear);
  co_await wait(0.25);

  co_await sendAway(cloth, -3.58, {0.89, 0.35, 0.42}, {7.65, 0.5, 0.55});

  setBarFill(0);
  for (const TumbledItem& item : kItems) {
    pulse(item.circle, {.scale = 0.85F});
    makeDraggable<L4Scene1_Drag>(item.name);
  }
  const Object mannequin = find("Manniquin");
  mannequin.setColliderSize({2.231234, 2.143575});
  mannequin.setColliderCentre({-0.07812536, 0.0781253});
}

}  // namespace tv

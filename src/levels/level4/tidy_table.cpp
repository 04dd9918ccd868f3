// The child wipes the dust away, then stands the bottles, the jewel box and the mannequin in place.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "interaction/packing.h"
#include "levels/level4/l4_scene1.h"

namespace tv {
namespace {

// Each thing that has tumbled over stands up in its place.
const Placing kItems{
    .heldOrder = 7,
    .sound = "PlaceSound",
    .things = {{"P1_fun", "P1", "IndcircleP1", "Perfume1React", "Perfume1"},
               {"P2_fun", "P2", "IndcircleP2", "Perfume2React", "Perfume2"},
               {"P3_fun", "P3", "IndcircleP3", "Perfume3React", "Perfume3"},
               {"P4_fun", "P4", "IndcircleP4", "Perfume4React", "Perfume4"},
               {"P5_fun", "P5", "IndcircleP5", "Perfume5React", "Perfume5"},
               {"P6_fun", "P6", "IndcircleP6", "Perfume6React", "Perfume6"},
               {"P10_fun", "P10", "IndcircleP10", "Perfume10React", "Perfume10"},
               {"P11_fun", "P11", "IndcircleP11", "Perfume11React", "Perfume11"},
               {"P13_fun", "P13", "IndcircleP13", "Perfume13React", "Perfume13"},
               {"Manniquin_fun", "Manniquin", "IndcircleMQ", "MQReact", "MQ",
                Rect::spanning(1.89, 2.9, 1.68, 2.84), "MQNecklace"},
               {"Necklace1_fun", "Necklace1", "IndcircleNB", "NecklaceBoxReact", "NecklaceBox"}}};

// Spots are looked up by name, D1 to D23, so this must match the objects in the scene.
constexpr int kSpots = 23;
constexpr std::array kSmallSpots{2, 3, 4, 6, 8, 15, 17, 19, 21, 23};
// Where the cloth first arrives and where it returns when the dust is gone. ArrangePerfume_fun
// repeats its y as -3.58, so change both.
constexpr Vec2 kClothRest{2.95, -3.58};
const Hint kClothHint{"DustingClothInd", "DustingClothID"};

}  // namespace

// Fills the dust list before building the cloth's rule from it, and sets what follows once
// everything is wiped.
void L4Scene1::setUpTidying() {
  for (int n = 1; n <= kSpots; ++n) {
    const bool small = std::ranges::count(kSmallSpots, n) > 0;
    // For n = 1 this makes D1 with 0.05F; for n = 2, which is in kSmallSpots, D2 with 0.04F.
    dust.spots.push_back(dustSpot(fmt::format("D{}", n), 0.2F, small ? 0.04F : 0.05F));
  }
  rule<L4Scene1_Drag>("DustingCloth", dust.clothRule(Bar1, kClothHint));
  // The bar and the cloth's drag are ended first, so wiping is over before ArrangePerfume_fun
  // moves the cloth.
  dust.whenClean([this] {
    Bar1.deactivate();
    DustSpots::putAway("DustingCloth");
    ArrangePerfume_fun();
  });

  carryRules<L4Scene1_Drag>(kItems, arranged);
}

Sequence L4Scene1::opening() {
  co_await wait(0.15);

  arrive("DustingCloth", kClothRest, 0.5);
  co_await wait(0.51);

  offer<L4Scene1_Drag>("DustingCloth", kClothHint);
}

// Both stages are checked on each call, whichever one the child is in, so this has to be called
// repeatedly.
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
  // Slightly longer than the move of 0.2, so the cloth is at rest before it is sent away.
  co_await wait(0.25);

  co_await sendAway(cloth, -3.58, {0.89, 0.35, 0.42}, {7.65, 0.5, 0.55});

  // Empties the bar, which was set full above, before the things are offered for placing.
  setBarFill(0);
  kItems.ringAndOffer<L4Scene1_Drag>({.scale = 0.85F});
  const Object mannequin = find("Manniquin");
  // Set after ringAndOffer, so that these values are the ones that stand when the mannequin is
  // dragged.
  mannequin.setColliderSize({2.231234, 2.143575});
  mannequin.setColliderCentre({-0.07812536, 0.0781253});
}

}  // namespace tv

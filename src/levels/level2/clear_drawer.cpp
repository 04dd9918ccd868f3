// The child opens the drawer, packs ten old kits into a box, and wipes the dust away with a tissue.

#include <array>

#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "interaction/packing.h"
#include "levels/level2/l2_scene1_s.h"

namespace tv {
namespace {

// Each kit shrinks, rises over the box, turns and drops in.
const Packing kKits{
    .mouth = Rect::spanning(-2.75, -0.189, 2.22, 2.81),
    .guide = "BrushBoxArrow",
    .heldOrder = 18,  // in front of the box
    .hop = {.box = "brushBox",
            .shrink = {{.scale = 0.75, .seconds = 0.07}},
            .duckTo = 0.7,
            .over = {-1.3, 4.46},
            .riseSeconds = 0.25,
            .behindOrder = 15,  // between its back and its front
            .behindAt = Beat::Rising,
            .landing = {{-1.3, 3}, 0.27, 1, "KitDropSound"}},
    .things = {{"K1_Wait", "K1", "Indcircle2", 64.791, 0.8, {{-1.41, 4.31}}, {{-1.41, 3.09}}},
               {"K2_Wait", "K2", "Indcircle10", -2.792, 0.8, {{-1.41, 4.31}}, {{-1.11, 3.02}}},
               {"K3_Wait", "K3", "Indcircle6", -48.371, 0.8, {{-1.41, 4.31}}, {{-1.41, 3.09}}},
               {"K4_Wait", "K4", "Indcircle9", 53.546},
               {"K5_Wait", "K5", "Indcircle1", 53.546, {}, {}, {{-1.36, 3}}},
               {"K6_Wait", "K6", "Indcircle4", 53.546},
               {"K7_Wait", "K7", "Indcircle8", 53.546},
               {"K8_Wait", "K8", "Indcircle7", 53.546},
               {"K9_Wait", "K9", "Indcircle5", -53.546},
               {"greenKit_Wait", "green-kit", "Indcircle3", -53.546}},
    .circleGoesOnPress = true};

// Each spot with its share of the fill bar.
constexpr std::array<std::pair<const char*, float>, 14> kSpots{{
    {"D15", 0.075},
    {"D3", 0.1},
    {"D13", 0.075},
    {"D8", 0.075},
    {"D5", 0.075},
    {"D2", 0.1},
    {"D4", 0.025},
    {"Dust1", 0.075},
    {"Dust2", 0.075},
    {"D11", 0.025},
    {"D1", 0.1},
    {"D12", 0.1},
    {"D14", 0.05},
    {"D17", 0.05},
}};

const Hint kDrawerHint{"DrawerInd", "AniDrawerInd"};
const Hint kTissueBoxHint{"TissueBoxInd", "AniTissueBoxInd"};
const Hint kTissueHint{"TissueInd", "AniTissueInd"};

}  // namespace

void L2Scene1S::setUpDrawer(Fields& fields) {
  Drawer = fields.object("Drawer");
  bind("Drawer_Btn", &L2Scene1S::Drawer_Btn);
  bind("TissueBBtn", &L2Scene1S::TissueBBtn);

  carryRules<Level2Drag1>(kKits, a, [this] { BrushBox_fun(); });

  for (const auto& [spot, share] : kSpots) dust.spots.push_back(dustSpot(spot, 0.07F, share));
  rule<Level2Drag1>("tissue", dust.clothRule(Bar1, kTissueHint));
  dust.whenClean([this] { L2Scene1Comp_fun(); });
}

Sequence L2Scene1S::opening() {
  co_await wait(0.15);

  armTap("drawer-front", kDrawerHint);
}

Sequence L2Scene1S::Drawer_Btn() {
  takeTapSilently("drawer-front", kDrawerHint);
  hide("drawer-front");
  play("Select1Sound");
  Drawer.activate();
  co_await wait(0.2);

  find("brushBox").moveLocal({-1.43, 2.16}, 0.35, Ease::Linear);
  co_await wait(0.5);

  kKits.ringAndOffer<Level2Drag1>();
}

// The box carries the kits off, and the tissues arrive.
Sequence L2Scene1S::BrushBox_fun() {
  co_await wait(0.4);

  find("brushBox").moveLocal({-7.19, 2.16}, 0.45, Ease::Linear);
  co_await wait(0.53);

  ObjectArrive_Sound();
  find("tissue-box").moveLocal({1.01, -3.04}, 0.53, Ease::OutBounce);
  armTap("tissue-box", kTissueBoxHint);
}

Sequence L2Scene1S::TissueBBtn() {
  takeTap("tissue-box", kTissueBoxHint, "Select1Sound");
  co_await wait(0.1);

  show("tissue");
  find("tissue-box").moveLocal({6.48, -2.873}, 0.5, Ease::OutBounce);
  co_await wait(0.5);

  offer<Level2Drag1>("tissue", kTissueHint);
}

// Everything is clean: the tissue leaves, and the bag is next.
Sequence L2Scene1S::L2Scene1Comp_fun() {
  const Object tissue = find("tissue");
  setBarFill(1);
  DustSpots::putAway(tissue);
  co_await wait(0.15);

  Bar1.deactivate();
  tissue.moveLocal({0.99, -2.202}, 0.1, Ease::Linear);
  co_await wait(0.3);

  co_await sendAway(tissue, -2.202, {-0.12, 0.35, 0.45}, {6.29, 0.53, 0.6});

  setBarFill(0);
  armTap("bag", {"BagInd", "AniBagInd"});
}

}  // namespace tv

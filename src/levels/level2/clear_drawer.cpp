// The child opens the drawer, packs ten old kits into a box, and wipes the dust away with a tissue.

#include <array>

#include "interaction/carry.h"
#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "levels/level2/l2_scene1_s.h"

namespace tv {

struct L2Scene1S::OldKit {
  const char* step;
  const char* name;
  const char* circle;
  int restingOrder;
  float scale;  // in the box
  Vec2 lifted;
  float angle;
  Vec2 landing;
};

namespace {

const std::array<L2Scene1S::OldKit, 10> kKits{{
    {"K1_Wait", "K1", "Indcircle2", 4, 0.8, {-1.41, 4.31}, 64.791, {-1.41, 3.09}},
    {"K2_Wait", "K2", "Indcircle10", 9, 0.8, {-1.41, 4.31}, -2.792, {-1.11, 3.02}},
    {"K3_Wait", "K3", "Indcircle6", 5, 0.8, {-1.41, 4.31}, -48.371, {-1.41, 3.09}},
    {"K4_Wait", "K4", "Indcircle9", 10, 0.75, {-1.3, 4.46}, 53.546, {-1.3, 3}},
    {"K5_Wait", "K5", "Indcircle1", 6, 0.75, {-1.3, 4.46}, 53.546, {-1.36, 3}},
    {"K6_Wait", "K6", "Indcircle4", 1, 0.75, {-1.3, 4.46}, 53.546, {-1.3, 3}},
    {"K7_Wait", "K7", "Indcircle8", 2, 0.75, {-1.3, 4.46}, 53.546, {-1.3, 3}},
    {"K8_Wait", "K8", "Indcircle7", 6, 0.75, {-1.3, 4.46}, 53.546, {-1.3, 3}},
    {"K9_Wait", "K9", "Indcircle5", 6, 0.75, {-1.3, 4.46}, -53.546, {-1.3, 3}},
    {"greenKit_Wait", "green-kit", "Indcircle3", 2, 0.75, {-1.3, 4.46}, -53.546, {-1.3, 3}},
}};

const Rect kBoxMouth = Rect::spanning(-2.75, -0.189, 2.22, 2.81);
// Sorting orders: in front of the box, and between its back and its front.
constexpr int kOverBox = 18;
constexpr int kInBox = 15;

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

  for (const OldKit& kit : kKits) {
    const Carry carry{kit.circle, "BrushBoxArrow", kit.restingOrder, kOverBox};
    DragRule kitRule = carry.to(kBoxMouth, [this, &kit] { Kit_Wait(kit); });
    kitRule.press = [&kit] { hide(kit.circle); };
    rule<Level2Drag1>(kit.name, kitRule);
  }

  for (const auto& [spot, share] : kSpots) dust.spots.push_back(dustSpot(spot, 0.07F, share));
  rule<Level2Drag1>("tissue", dust.clothRule(Bar1, kTissueHint));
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

  for (const OldKit& kit : kKits) {
    pulse(kit.circle);
    makeDraggable<Level2Drag1>(kit.name);
  }
}

// A kit shrinks, rises over the box, turns and drops in.
Sequence L2Scene1S::Kit_Wait(OldKit row) {
  traceStep(row.step);
  const Object kit = find(row.name);
  const Object box = find("brushBox");
  co_await wait(0.05);

  kit.scaleTo({row.scale, row.scale}, 0.07);
  co_await wait(0.07);

  box.scaleTo({0.7, 0.7}, 0.3);
  kit.moveLocal(row.lifted, 0.25, Ease::Linear);
  kit.setOrder(kInBox);
  co_await wait(0.25);

  kit.rotate(row.angle, 0.2, Ease::Linear);
  co_await wait(0.2);

  co_await dropInto(kit, box, {row.landing, 0.27, 1, "KitDropSound"});

  packInto(kit, box);
  if (++a == 10) BrushBox_fun();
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

  DustHelper = true;
  offer<Level2Drag1>("tissue", kTissueHint);
}

void L2Scene1S::pollDust() {
  if (!DustHelper || !dust.allDone()) return;
  DustHelper = false;
  L2Scene1Comp_fun();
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

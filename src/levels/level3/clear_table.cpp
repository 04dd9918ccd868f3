// The child bins four broken things and sponges the table clean.

#include <fmt/format.h>

#include <array>

#include "interaction/carry.h"
#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "levels/level3/l3_scene1.h"

namespace tv {

struct L3Scene1::Rubbish {
  const char* step;
  const char* name;
  const char* circle;
  int restingOrder;
  float angle;  // in the bin
};

namespace {

constexpr std::array<L3Scene1::Rubbish, 4> kRubbish{{
    {"LCap_Wait", "LCap", "Indcircle1", 2, 30.903F},
    {"L6_Wait", "L6", "Indcircle2", 8, -36.582F},
    {"L15_Wait", "L15", "Indcircle3", 6, -24.185F},
    {"L24_Wait", "L24", "Indcircle4", 9, -84.72F},
}};

const Hint kSpongeHint{"SpongeInd", "SpongeAnim"};

const Rect kBinMouth = Rect::spanning(-0.33, 0.891, -2.246, -2.02);

}  // namespace

void L3Scene1::setUpClearing() {
  for (const Rubbish& rubbish : kRubbish) {
    const Carry carry{rubbish.circle, "DustbinArrow", rubbish.restingOrder, 12};
    rule<L3Scene1Drag>(rubbish.name,
                       carry.to(kBinMouth, [this, &rubbish] { Rubbish_Wait(rubbish); }));
  }

  for (int n = 1; n <= 18; ++n) {
    const bool light = (n >= 6 && n <= 9) || n == 12 || n == 18;
    dust.spots.push_back(
        dustSpot(fmt::format("D{}", n), light ? 0.24F : 0.17F, n >= 17 ? 0.1F : 0.05F));
  }
  rule<L3Scene1Drag>("CleaningSponge", dust.clothRule(Bar1, kSpongeHint));
}

void L3Scene1::pollGates() {
  if (CheckUD1 && count1 == 4) {
    CheckUD1 = false;
    DustClean_fun();
  }
  if (DustCheck && dust.allDone()) {
    DustCheck = false;
    Popup1_fun();
  }
}

Sequence L3Scene1::opening() {
  co_await wait(0.05);

  for (const Rubbish& rubbish : kRubbish) pulse(rubbish.circle);
  co_await wait(0.3);

  arrive("Dustbin", {0.29, -2.9}, 0.52);
  co_await wait(0.53);

  for (const Rubbish& rubbish : kRubbish) makeDraggable<L3Scene1Drag>(rubbish.name);
  CheckUD1 = true;
}

// The bin ducks, and the thing hops over it, tips and drops in.
Sequence L3Scene1::Rubbish_Wait(Rubbish row) {
  traceStep(row.step);
  const Object item = find(row.name);
  const Object bin = find("Dustbin");
  co_await wait(0.05);

  item.scaleTo({0.54, 0.54}, 0.02);
  co_await wait(0.02);

  bin.scaleTo({0.7, 0.7}, 0.3);
  item.moveLocal({1.737, -1.548}, 0.14, Ease::Linear);
  co_await wait(0.14);

  show("DustbinFront");
  item.rotate(row.angle, 0.2, Ease::Linear);
  co_await wait(0.2);

  play("Star5Particles");
  co_await dropInto(item, bin, {{1.737, -2.532}, 0.25, 0.84, "OBBoxSound"});

  hide(item, "DustbinFront");
  ++count1;
}

// The bin leaves and the sponge comes.
Sequence L3Scene1::DustClean_fun() {
  const Object bin = find("Dustbin");
  co_await wait(0.15);

  co_await sendAway(bin, -2.9, {-0.61, 0.35, 0.42}, {6.57, 0.52, 0.55});

  arrive("CleaningSponge", {3.2, -2.68}, 0.5);
  co_await wait(0.52);

  DustCheck = true;
  offer<L3Scene1Drag>("CleaningSponge", kSpongeHint);
}

}  // namespace tv

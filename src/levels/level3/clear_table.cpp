// The child bins four broken things and sponges the table clean.

#include <fmt/format.h>

#include "interaction/hinted_drag.h"
#include "interaction/motions.h"
#include "interaction/packing.h"
#include "levels/level3/l3_scene1.h"

namespace tv {

namespace {

// The bin ducks, and each thing hops over it, tips and drops in.
const Packing kRubbish{.mouth = Rect::spanning(-0.33, 0.891, -2.246, -2.02),
                       .guide = "DustbinArrow",
                       .heldOrder = 12,
                       .hop = {.box = "Dustbin",
                               .shrink = {{.scale = 0.54, .seconds = 0.02}},
                               .duckTo = 0.7,
                               .over = {1.737, -1.548},
                               .riseSeconds = 0.14,
                               .front = "DustbinFront",
                               .frontAt = Beat::Tipping,
                               .particles = "Star5Particles",
                               .landing = {{1.737, -2.532}, 0.25, 0.84, "OBBoxSound"},
                               .keeps = false},
                       .things = {{"LCap_Wait", "LCap", "Indcircle1", 30.903F},
                                  {"L6_Wait", "L6", "Indcircle2", -36.582F},
                                  {"L15_Wait", "L15", "Indcircle3", -24.185F},
                                  {"L24_Wait", "L24", "Indcircle4", -84.72F}}};

const Hint kSpongeHint{"SpongeInd", "SpongeAnim"};

}  // namespace

void L3Scene1::setUpClearing() {
  carryRules<L3Scene1Drag>(kRubbish, binned);

  for (int n = 1; n <= 18; ++n) {
    const bool light = (n >= 6 && n <= 9) || n == 12 || n == 18;
    // Spots 6 to 9, 12 and 18 take 0.24 and the rest 0.17; separately, 17 and 18 take 0.1 in place
    // of 0.05. So D17 gets 0.17 and 0.1, and D18 gets 0.24 and 0.1.
    dust.spots.push_back(
        dustSpot(fmt::format("D{}", n), light ? 0.24F : 0.17F, n >= 17 ? 0.1F : 0.05F));
  }
  rule<L3Scene1Drag>("CleaningSponge", dust.clothRule(Bar1, kSpongeHint));
  dust.whenClean([this] { Popup1_fun(); });
}

void L3Scene1::pollGates() {
  binned.check();
  dust.check();
}

Sequence L3Scene1::opening() {
  co_await wait(0.05);

  kRubbish.ring();
  co_await wait(0.3);

  arrive("Dustbin", {0.29, -2.9}, 0.52);
  co_await wait(0.53);

  // The things are offered after the bin has come to rest, as the 0.53 wait outlasts its 0.52
  // slide. Earlier, the child could carry one to a bin still on its way.
  kRubbish.offer<L3Scene1Drag>();
}

// The bin leaves and the sponge comes.
Sequence L3Scene1::DustClean_fun() {
  const Object bin = find("Dustbin");
  co_await wait(0.15);

  // The bin rests at x 0.29, so it first draws back to -0.61 and then leaves to the right at 6.57.
  // The height passed is the -2.9 it arrived at, which keeps the path level.
  co_await sendAway(bin, -2.9, {-0.61, 0.35, 0.42}, {6.57, 0.52, 0.55});

  // Popup1_fun brings the sponge back to this same spot before sending it off, through its own
  // kSpongeRest, so change both together.
  arrive("CleaningSponge", {3.2, -2.68}, 0.5);
  co_await wait(0.52);

  offer<L3Scene1Drag>("CleaningSponge", kSpongeHint);
}

}  // namespace tv

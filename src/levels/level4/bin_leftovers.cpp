// The child throws the old caps and bottles on the table into the bin.

#include "interaction/packing.h"
#include "levels/level4/l4_scene1.h"

namespace tv {
namespace {

// The bin ducks, and each leftover hops over it, tips and falls in.
const Packing kLeftovers{.mouth = Rect::spanning(-0.844, 0.489, -2.163, -1.822),
                         .guide = "Dustbin2Arow",
                         .heldOrder = 13,
                         .hop = {.box = "Dustbin2",
                                 .shrink = {{.scale = 0.67, .seconds = 0.02}},
                                 .duckTo = 0.7,
                                 .over = {0.83, -3.23},
                                 .riseSeconds = 0.14,
                                 .behindOrder = 11,
                                 .behindAt = Beat::AtOnce,
                                 .landing = {{0.83, -4.51}, 0.25, 1, "OBBoxSound"},
                                 .keeps = false},
                         .things = {{"Scap1_Wait", "cap1", "cap1CircleInd", 66.138},
                                    {"Scap2_Wait", "cap2", "cap2CircleInd", -89.743},
                                    {.step = "Scap3_Wait",
                                     .item = "cap3",
                                     .circle = "cap3CircleInd",
                                     .angle = -58.015,
                                     .sound = nullptr},
                                    {"SP12_Wait", "P12", "P12CircleInd", -42.339},
                                    {"SP14_Wait", "P14", "P14CircleInd", 66.138},
                                    {"SP15_Wait", "P15", "P15CircleInd", 103.604}}};

}  // namespace

// Ties the drops to count7 and to PopUp4_fun, which takes over when the set is done. This runs
// once from configure, long before the bin is on screen, so the rules lie idle until armLeftovers
// offers the things.
void L4Scene1::setUpLeftovers() {
  carryRules<L4SubScene3_Drag>(kLeftovers, count7, [this] { PopUp4_fun(); });
}

// Static because it needs nothing from the scene object. FinalPerfume3_Wait calls it once Dustbin2
// has slid into place, so the child has a bin to aim at.
void L4Scene1::armLeftovers() { kLeftovers.ringAndOffer<L4SubScene3_Drag>(); }

// Turns off the whole of SubScene3, whose pop-up has closed by now, then hands over to
// On_SubScene4.
Sequence L4Scene1::PopUp4_fun() {
  SubScene3.deactivate();
  co_await wait(0.12);

  // Leaves to the right at -2.59, the height it arrived at. The wait outlasts the 0.57 second
  // slide by 0.05, so the next part is not armed while the bin is still moving.
  find("Dustbin2").moveLocal({6.5, -2.59}, 0.57, Ease::Linear);
  co_await wait(0.62);

  armNext([this] { On_SubScene4(); });
}

}  // namespace tv

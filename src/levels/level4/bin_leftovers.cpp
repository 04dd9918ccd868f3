// The child throws the old caps and bottles on the table into the bin.

#include <array>

#include "interaction/carry.h"
#include "interaction/motions.h"
#include "levels/level4/l4_scene1.h"

namespace tv {

struct L4Scene1::Leftover {
  const char* step;
  const char* item;
  float angle;  // at which it falls
  const char* sound = "OBBoxSound";

  std::string circle() const { return std::string(item) + "CircleInd"; }
};

namespace {

constexpr std::array<L4Scene1::Leftover, 6> kLeftovers = {{{"Scap1_Wait", "cap1", 66.138},
                                                           {"Scap2_Wait", "cap2", -89.743},
                                                           {"Scap3_Wait", "cap3", -58.015, nullptr},
                                                           {"SP12_Wait", "P12", -42.339},
                                                           {"SP14_Wait", "P14", 66.138},
                                                           {"SP15_Wait", "P15", 103.604}}};

constexpr Rect kBinMouth = Rect::spanning(-0.844, 0.489, -2.163, -1.822);

}  // namespace

void L4Scene1::setUpLeftovers() {
  for (const Leftover& leftover : kLeftovers) {
    const Carry carry{
        .circle = leftover.circle(), .guide = "Dustbin2Arow", .restingOrder = 3, .heldOrder = 13};
    const auto drop = [this, leftover](const Object& item) {
      item.setOrder(11);
      binLeftover(leftover);
    };
    rule<L4SubScene3_Drag>(leftover.item, carry.to(kBinMouth, drop));
  }
}

void L4Scene1::armLeftovers() {
  for (const Leftover& leftover : kLeftovers) {
    pulse(leftover.circle());
    makeDraggable<L4SubScene3_Drag>(leftover.item);
  }
}

Sequence L4Scene1::binLeftover(Leftover leftover) {
  traceStep(leftover.step);
  const Object item = find(leftover.item);
  const Object bin = find("Dustbin2");
  co_await wait(0.05);

  item.scaleTo({0.67, 0.67}, 0.02);
  co_await wait(0.02);

  bin.scaleTo({0.7, 0.7}, 0.3);
  item.moveLocal({0.83, -3.23}, 0.14, Ease::Linear);
  co_await wait(0.14);

  item.rotate(leftover.angle, 0.2, Ease::Linear);
  co_await wait(0.2);

  co_await dropInto(item, bin, {{0.83, -4.51}, 0.25, 1, leftover.sound});

  item.hide();
  if (++count7 == std::ssize(kLeftovers)) PopUp4_fun();
}

Sequence L4Scene1::PopUp4_fun() {
  SubScene3.deactivate();
  co_await wait(0.12);

  find("Dustbin2").moveLocal({6.5, -2.59}, 0.57, Ease::Linear);
  co_await wait(0.62);

  armNext([this] { On_SubScene4(); });
}

}  // namespace tv

// Before each of the last three pop-ups, the child packs what is worn out into the white box.

#include <array>

#include "interaction/carry.h"
#include "interaction/motions.h"
#include "levels/level3/l3_scene1.h"

namespace tv {

struct L3Scene1::WornThing {
  const char* step;
  const char* name;
  const char* circle;
  int restingOrder;
  float y = -3.65F;  // in the box
};

namespace {

constexpr std::array<L3Scene1::WornThing, 4> kGlosses{{
    {"LipGlose1_Wait", "L1", "LipGloseCInd1", 7, -3.34F},
    {"LipGlose5_Wait", "L5", "LipGloseCInd2", 3},
    {"LipGlose11_Wait", "L11", "LipGloseCInd3", 7},
    {"LipGlose10_Wait", "L10", "LipGloseCInd4", 7},
}};

constexpr std::array<L3Scene1::WornThing, 5> kCreamsAndLipsticks{{
    {"cream1_Wait", "cream1", "Cream1CInd", 2},
    {"cream2_Wait", "cream2", "Cream2CInd", 7},
    {"LG2_Wait", "L2", "LG1CircleInd", 7},
    {"LG8_Wait", "L8", "LG2CircleInd", 4},
    {"LG7_Wait", "L7", "LG3CircleInd", 3},
}};

constexpr std::array<L3Scene1::WornThing, 3> kMascaras{{
    {"M1_Wait", "M1", "L5M1CircleInd", 9},
    {"L13_Wait", "L13", "L5L13CircleInd", 8},
    {"L14_Wait", "L14", "L5L14CircleInd", 4},
}};

const Rect kWhiteBoxArea = Rect::spanning(-0.11, 2.23, -3.61, -2.36);

// Sorting orders: in front of the box's front, and between its back and its front.
constexpr int kOverBox = 14;
constexpr int kInBox = 12;

// The box slides in, and the things that go into it can be dragged.
template <class DragClass>
Sequence bringWhiteBox(std::span<const L3Scene1::WornThing> things) {
  find("WhiteBox").moveLocal({1.02, -3.28}, 0.53, Ease::Linear);
  co_await wait(0.57);

  for (const auto& thing : things) {
    pulse(thing.circle);
    makeDraggable<DragClass>(thing.name);
  }
}

}  // namespace

template <class DragClass>
void L3Scene1::packingRules(std::span<const WornThing> things, int& count,
                            Sequence (L3Scene1::*next)()) {
  const auto packed = [this, &count, next, all = std::ssize(things)] {
    if (++count == all) (this->*next)();
  };
  for (const WornThing& thing : things) {
    const Carry carry{thing.circle, "WhiteBoxArrow", thing.restingOrder, kOverBox};
    rule<DragClass>(thing.name,
                    carry.to(kWhiteBoxArea, [this, &thing, packed] { Pack_Wait(thing, packed); }));
  }
}

void L3Scene1::setUpPacking() {
  packingRules<L3SubScene3_Drag>(kGlosses, count5, &L3Scene1::PopUp4_fun);
  packingRules<L3SubScene4_Drag>(kCreamsAndLipsticks, count7, &L3Scene1::PopUp5_fun);
  packingRules<L3SubScene5_Drag>(kMascaras, count9, &L3Scene1::PopUp6_fun);
}

Sequence L3Scene1::On_SubScene4() {
  co_await switchSubScene(SceneName::L3Subscene_2);
  co_await bringWhiteBox<L3SubScene3_Drag>(kGlosses);
}

Sequence L3Scene1::On_SubScene5() {
  co_await switchSubScene(SceneName::L3Subscene_1);
  co_await bringWhiteBox<L3SubScene4_Drag>(kCreamsAndLipsticks);
}

Sequence L3Scene1::On_SubScene6() {
  co_await switchSubScene(SceneName::L3Subscene_2);
  co_await bringWhiteBox<L3SubScene5_Drag>(kMascaras);
}

// The box ducks, and the thing hops over it, stands up and drops in.
Sequence L3Scene1::Pack_Wait(WornThing row, std::function<void()> packed) {
  traceStep(row.step);
  const Object item = find(row.name);
  const Object box = find("WhiteBox");
  item.setOrder(kInBox);
  co_await wait(0.05);

  item.scaleTo({0.5, 0.5}, 0.02);
  co_await wait(0.02);

  box.scaleTo({0.85, 0.85}, 0.4);
  co_await wait(0.1);

  item.moveLocal({2.44, -2.88}, 0.14, Ease::Linear);
  co_await wait(0.14);

  item.rotate(73.547F, 0.2, Ease::Linear);
  co_await wait(0.2);

  co_await dropInto(item, box, {{2.44, row.y}, 0.3, 1, "OBBoxSound"});

  packInto(item, box);
  packed();
}

}  // namespace tv

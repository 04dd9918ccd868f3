// The child drops four dirty make-up sponges into the basket.

#include <array>

#include "interaction/carry.h"
#include "interaction/motions.h"
#include "levels/level1/basket.h"
#include "levels/level1/scene1_script.h"

namespace tv {

struct Scene1Script::DirtySponge {
  const char* step;
  const char* name;
  const char* circle;
  int restingOrder;
  bool hesitates;  // before it takes off
  float angle;     // in the basket
};

namespace {

constexpr std::array<Scene1Script::DirtySponge, 4> kSponges{{
    {"DirtSponge1_Wait", "Sponge1", "CSpongeInd1", 5, true, 46.364F},
    {"DirtSponge2_Wait", "Sponge2", "CSpongeInd2", 5, true, 75.10201F},
    {"DirtSponge3_Wait", "Sponge3", "CSpongeInd3", 4, false, -163.877F},
    {"DirtSponge4_Wait", "Sponge4", "CSpongeInd4", 5, false, -91},
}};

}  // namespace

void Scene1Script::setUpSpongeBoxing() {
  for (const DirtySponge& sponge : kSponges) {
    const Carry carry{sponge.circle, "SpongeArrow", sponge.restingOrder, kOverBasket};
    rule<L1PopUp6Drag>(sponge.name,
                       carry.to(kBasketMouth, [this, &sponge] { DirtSponge_Wait(sponge); }));
  }
}

// The basket comes back for the sponges; the glued brushes already stand in their holders.
Sequence Scene1Script::On_SubScene6() {
  co_await switchSubScene(SceneName::L1Subscene_2);

  SubScene6.activate();
  co_await wait(0.12);

  find("brushbox").moveLocal(kBasketOnTable, 0.5, Ease::Linear);
  co_await wait(0.54);

  for (const DirtySponge& sponge : kSponges) {
    pulse(sponge.circle);
    makeDraggable<L1PopUp6Drag>(sponge.name);
  }
}

// A sponge hops over the basket, tumbles and drops in.
Sequence Scene1Script::DirtSponge_Wait(DirtySponge row) {
  traceStep(row.step);
  const Object sponge = find(row.name);
  const Object basket = find("brushbox");
  if (row.hesitates) co_await wait(0.05);

  sponge.scaleTo({0.8, 0.8}, 0.07);
  co_await wait(0.07);

  basket.scaleTo({0.7, 0.7}, 0.3);
  sponge.moveLocal({-3.37, 4.23}, 0.25, Ease::Linear);
  sponge.setOrder(kInBasket);
  co_await wait(0.25);

  sponge.rotate(row.angle, 0.2, Ease::OutBounce);
  co_await wait(0.2);

  co_await dropInto(sponge, basket, {{-3.37, 2.63}, 0.27, 1, "OBDrawerSound"});

  packInto(sponge, basket);
  if (++b3 == 4) SpongeBrushBOut_Fun();
}

}  // namespace tv

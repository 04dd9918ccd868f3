// The child drops four dirty make-up sponges into the basket.

#include "interaction/packing.h"
#include "levels/level1/basket.h"
#include "levels/level1/scene1_script.h"

namespace tv {
namespace {

// A sponge hops over the basket, tumbles and drops in.
const Packing kSponges{.mouth = kBasketMouth,
                       .guide = "SpongeArrow",
                       .heldOrder = kOverBasket,
                       .hop = {.box = "brushbox",
                               .shrink = {{.scale = 0.8, .seconds = 0.07}},
                               .duckTo = 0.7,
                               .over = {-3.37, 4.23},
                               .riseSeconds = 0.25,
                               .tipEase = Ease::OutBounce,
                               .behindOrder = kInBasket,
                               .behindAt = Beat::Rising,
                               .landing = {{-3.37, 2.63}, 0.27, 1, "OBDrawerSound"}},
                       .things = {{"DirtSponge1_Wait", "Sponge1", "CSpongeInd1", 46.364F},
                                  {"DirtSponge2_Wait", "Sponge2", "CSpongeInd2", 75.10201F},
                                  {.step = "DirtSponge3_Wait",
                                   .item = "Sponge3",
                                   .circle = "CSpongeInd3",
                                   .angle = -163.877F,
                                   .hesitates = false},
                                  {.step = "DirtSponge4_Wait",
                                   .item = "Sponge4",
                                   .circle = "CSpongeInd4",
                                   .angle = -91,
                                   .hesitates = false}}};

}  // namespace

// The drag class must be the one that On_SubScene6 names when it offers the sponges, because the
// controller finds a rule by drag class and object name together. The callback holds a pointer to
// this controller and must not outlive it.
void Scene1Script::setUpSpongeBoxing() {
  carryRules<L1PopUp6Drag>(kSponges, b3, [this] { SpongeBrushBOut_Fun(); });
}

// The basket comes back for the sponges; the glued brushes already stand in their holders.
Sequence Scene1Script::On_SubScene6() {
  co_await switchSubScene(SceneName::L1Subscene_2);

  // The sub-scene is activated only once the awaited switch is over, and it stands for 0.12 s
  // before the basket starts to move.
  SubScene6.activate();
  co_await wait(0.12);

  // The move isn't awaited; the wait below outlasts its 0.5 s by 0.04 s, so the basket is at rest
  // before the sponges are offered. The mouth, the hop and the landing point in `kSponges` are
  // fixed numbers that don't follow the basket, so a change of `kBasketOnTable` means checking
  // them too.
  find("brushbox").moveLocal(kBasketOnTable, 0.5, Ease::Linear);
  co_await wait(0.54);

  // This comes last, so that no sponge is offered while the basket is still on its way.
  kSponges.ringAndOffer<L1PopUp6Drag>();
}

}  // namespace tv

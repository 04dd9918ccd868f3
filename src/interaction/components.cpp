/*
 * Enters the interaction components in the registry, each under a string name. The strings are
 * independent of the class names: renaming a class does not change its string, and whatever refers
 * to that string must still match it.
 */
#include "interaction/components.h"

#include "interaction/beckoning.h"
#include "interaction/drag_component.h"
#include "interaction/drawn_cues.h"
#include "interaction/follows.h"
#include "interaction/hints.h"
#include "interaction/liquid.h"

namespace tv {

void addInteractionComponents(ComponentRegistry& registry) {
  registry.add<Level1Script>("Level1Script");
  registry.add<Drag>("Drag");
  registry.add<DragSelection>("DragSelection");
  registry.add<HintIndicator>("HintIndicator");
  registry.add<Beckoning>("Beckoning");
  registry.add<CueHands>("CueHands");
  registry.add<WaitingPlace>("WaitingPlace");
  registry.add<FollowsStandIn>("FollowsStandIn");
  registry.add<ShowsWithParent>("ShowsWithParent");
  registry.add<ShowsWith>("ShowsWith");
  registry.add<StaysLevel>("StaysLevel");
  registry.add<LiquidLevel>("LiquidLevel");
}

}  // namespace tv

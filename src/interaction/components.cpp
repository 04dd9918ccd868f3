#include "interaction/components.h"

#include "interaction/drag_component.h"
#include "interaction/hints.h"

namespace tv {

void addInteractionComponents(ComponentRegistry& registry) {
  registry.add<Level1Script>("Level1Script");
  registry.add<Drag>("Drag");
  registry.add<DragSelection>("DragSelection");
  registry.add<HintIndicator>("HintIndicator");
}

}  // namespace tv

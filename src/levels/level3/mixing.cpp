/*
 * Builds what the pouring tasks share: a drag rule that raises an ingredient's layers and hides
 * its hint while it is held, and restacks them on release. It also prepares the looped sway.
 */
#include "levels/level3/mixing.h"

namespace tv {

DragRule Ingredient::over(Rect vessel, DragAction pour) const {
  // Both lambdas copy the whole ingredient, so the rule does not depend on the lifetime of the one
  // it was made from.
  return {.drag =
              [*this] {
                stackFrom(heldOrder);
                hint.hide();
              },
          .target = vessel,
          .drop = std::move(pour),
          .release = [*this] { stackFrom(restingOrder); }};
}

void Ingredient::stackFrom(int order) const {
  // Three layers stacked from 5 get 5, 6 and 7, so the last one listed ends up in front.
  for (const std::string& layer : layers) setOrder(order++, layer);
}

void setUpSway(FlipLoop& sway, std::string name, std::vector<std::string> sprites) {
  sway.mirror(std::move(name), std::move(sprites));
  sway.testsFirst = true;
}

}  // namespace tv

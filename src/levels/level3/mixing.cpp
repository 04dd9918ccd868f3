#include "levels/level3/mixing.h"

#include <glm/common.hpp>

namespace tv {

DragRule Ingredient::over(Rect vessel, DragAction pour) const {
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
  for (const std::string& layer : layers) setOrder(order++, layer);
}

void tipOver(const Named& item, Vec2 to, float angle) {
  item.moveLocal(to, 0.24, Ease::Linear);
  item.rotate(angle, 0.23, Ease::Linear);
}

DragRule raisedWhileHeld(DragRule rule, int restingOrder, int heldOrder) {
  rule.drag = [drag = rule.drag, heldOrder](const Object& tool) {
    tool.setOrder(heldOrder);
    drag(tool);
  };
  rule.release = [release = rule.release, restingOrder](const Object& tool) {
    tool.setOrder(restingOrder);
    release(tool);
  };
  return rule;
}

Sequence sendAway(Object item, float y, Slide back, Slide out) {
  item.moveLocal({back.x, y}, back.seconds, Ease::Linear);
  co_await wait(back.thenWait);

  item.moveLocal({out.x, y}, out.seconds, Ease::Linear);
  co_await wait(out.thenWait);
}

DragRule StrokeTool::rule(const Object& bar, const Object& marker) const {
  return {.press = [bar, marker] { activate(marker, bar); },
          .drag =
              [*this](const Object& tool) {
                if (hint) hint->hide();
                if (!sound.empty()) keepPlaying(sound);
                tool.setPosition(glm::clamp(tool.position(), reach.min, reach.max));
              },
          .release =
              [*this, bar] {
                if (!sound.empty()) stop(sound);
                bar.deactivate();
              }};
}

DragRule StrokeTool::stirring(const Object& bar, const Object& marker, FlipLoop& sway,
                              int restingOrder, int dippedOrder) const {
  const DragRule plain = raisedWhileHeld(rule(bar, marker), restingOrder, dippedOrder);
  return {.press = plain.press,
          .drag =
              [plain, &sway](const Object& stick) {
                sway.stopped = false;
                sway.start();
                plain.drag(stick);
              },
          .release =
              [plain, &sway](const Object& stick) {
                sway.stopped = true;
                plain.release(stick);
              }};
}

void setUpSway(FlipLoop& sway, std::string name, std::vector<std::string> sprites) {
  sway.name = std::move(name);
  sway.flip = [sprites = std::move(sprites)](bool flipped) {
    for (const std::string& sprite : sprites) find(sprite).setFlipX(flipped);
  };
  sway.testsFirst = true;
}

}  // namespace tv

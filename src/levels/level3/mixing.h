#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "interaction/flip_loop.h"
#include "interaction/hints.h"
#include "interaction/task_drag.h"

// What cooking the lipstick and mixing the gloss have in common.
namespace tv {

// Every stirring takes the same number of strokes.
constexpr std::array<int, 4> kStirMilestones{7, 24, 42, 57};
constexpr int kStirStrokes = 67;

// Over the gloss's mixing bowl, and later over its bottle.
constexpr Rect kGlossPouringArea = Rect::spanning(-1.77, 1.6, -0.53, 0.99);

// Something that is carried over a vessel to be poured into it.
struct Ingredient {
  std::vector<std::string> layers;  // back to front; the first is the one that is dragged
  Hint hint;
  int restingOrder = 0;  // of the first layer; each of the others is one higher
  int heldOrder = 0;

  const std::string& name() const { return layers.front(); }
  DragRule over(Rect vessel, DragAction pour) const;
  void stackFrom(int order) const;
};

void tipOver(const Named& item, Vec2 to, float angle);

// The rule, for a tool that is drawn at another order while it is held.
DragRule raisedWhileHeld(DragRule rule, int restingOrder, int heldOrder);

// One leg of a level journey, and the wait that begins with it.
struct Slide {
  float x;
  float seconds;
  double thenWait;
};
// A thing that has done its work backs off a little, then shoots out to the right.
Sequence sendAway(Object item, float y, Slide back, Slide out);

// A tool that stays within its reach while it is held, with the marker bar showing.
struct StrokeTool {
  Rect reach;
  std::optional<Hint> hint;
  std::string sound;  // empty for a silent tool

  DragRule rule(const Object& bar, const Object& marker) const;
  // The same for a stick: while it is held it dips into the mixture, which sways.
  DragRule stirring(const Object& bar, const Object& marker, FlipLoop& sway, int restingOrder,
                    int dippedOrder) const;
};

// Names the loop and makes it mirror these sprites. It does not start while its stick lies still.
void setUpSway(FlipLoop& sway, std::string name, std::vector<std::string> sprites);

}  // namespace tv

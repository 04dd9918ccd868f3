#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "playtest/walkthrough.h"

// What a player can tell by looking at the screen. Nothing here changes the game.
namespace tv::sight {

// A path is a name, or "Ancestor/Name" where names repeat.
bool isCalled(const Node& node, const std::string& path);
// Of the active objects at that path, one that takes presses, else a visible one, else the oldest.
Object lookUp(const std::string& path);
std::optional<Vec2> locate(const Place& place);

bool visible(const Object& object);
bool live(const Object& object);
bool holds(const Gesture::Until& until);
std::vector<Object> liveObjects();
// The middle of its collider, and the point that far across it: -0.5 to 0.5 each way.
Vec2 pointOn(const Object& object, Vec2 across = {0, 0});

// Whether a gesture can begin now.
struct Opening {
  std::string obstacle;  // empty if it can
  Object object;
  Vec2 press{0, 0};
  Vec2 carried{0, 0};  // the point of the object that is taken to the places

  explicit operator bool() const { return obstacle.empty(); }
};
// By eye, a thing is pressed at the middle of its drawing, and carried by that point, or by its
// pivot if it is a tool, to the middle of each place's drawing.
Opening openingFor(const Gesture& gesture, bool byEye = false);

// Names a hand that asks for a press where nothing takes one; empty if there is none.
std::string misleadingHint(const std::vector<std::string>& excused);
// Names an effect that is looping; empty if there is none.
std::string loopingEffect();

}  // namespace tv::sight

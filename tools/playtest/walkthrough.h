#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace tv {

// An object's pivot, shifted by `offset`; without an object, a point of the world.
struct Place {
  std::string object;
  Vec2 offset{0, 0};
};

// One line of a walkthrough; docs/playtest.md gives the language.
struct Gesture {
  enum class Kind { Tap, Drag, Hold, Rub, Swipe, Wait, Shot, Scene };
  enum class Sign { Shown, Gone, Live };
  struct Until {
    Sign sign;
    std::string object;
  };

  Kind kind = Kind::Tap;
  std::string name;  // of the object, the shot or the scene
  std::vector<Place> places;
  Vec2 by{0, 0};
  float seconds = 0;

  bool small = false;
  std::string standIn;
  // What the eye takes for each place: the drawing that shows it, and whether the carried thing is
  // a tool that aims with its pivot.
  std::vector<std::string> over;
  bool tip = false;
  std::string when;
  std::optional<Until> until;
  std::vector<std::string> despite;

  std::string task;                // its file's name, without the extension
  std::string source;              // file and line
  std::string text;                // as written, but for one member of a range
  std::vector<std::size_t> after;  // the earlier lines that it has to wait for

  bool carries() const { return kind == Kind::Drag || kind == Kind::Hold || kind == Kind::Rub; }
  bool touches() const { return carries() || kind == Kind::Tap || kind == Kind::Swipe; }
};

using Walkthrough = std::vector<Gesture>;

// The files, one after another; a folder stands for its .txt files in name order. Throws FatalError
// naming the file and the line.
Walkthrough readWalkthrough(const std::vector<std::filesystem::path>& paths);

// Whether `wanted` is the task's name, its number or the rest: "03_glue", "03" or "glue".
bool namesTask(const std::string& wanted, const std::string& task);

}  // namespace tv

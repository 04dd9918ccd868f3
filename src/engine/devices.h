#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/geometry.h"

// What the engine needs from the machine it runs on. `platform` implements these.
namespace tv {

// The game cannot start or go on; the message is the one line that the player is shown.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One baked drawing. Sprites live as long as the engine, so their addresses identify them.
struct Sprite {
  std::string name;           // "sheet/drawing"
  std::string file;           // the PNG
  Rect picture;               // what the PNG covers, in world units around the pivot
  Rect box;                   // what bounds and sprite-sized colliders use
  std::optional<Rect> solid;  // of a large picture: a part that hides all behind it
};

struct Vertex {
  Vec2 position;  // world units
  Vec2 uv;        // (0, 0) is the PNG's top left corner, (1, 1) its bottom right
};

// A run of triangles from one picture.
struct Batch {
  const Sprite* sprite = nullptr;
  Color color;      // multiplies the picture; within 0..1
  float scale = 1;  // how much larger than its own size the picture shows, along its longer axis
  std::size_t first = 0;
  std::size_t count = 0;  // vertices, three to a triangle
};

// Everything to draw, back to front, already clipped.
struct Frame {
  // The view spans -halfView..halfView, centred on the screen and as large as fits. A screen of
  // another shape gets bars at its sides, or above and below.
  Vec2 halfView{0, 0};
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  // Not drawn now, but likely to be drawn soon.
  std::vector<const Sprite*> standby;
};

// A short effect or the music, as it lies on disk.
struct Clip {
  std::string name;
  std::string file;  // the Ogg
  float seconds = 0;
};

// Mixes the sounding audio sources. A voice is a number that the engine gives each source.
class Speaker {
 public:
  virtual ~Speaker() = default;
  // Starts from the beginning, cutting off what the voice was playing.
  virtual void play(int voice, const Clip& clip, bool loop, float volume) = 0;
  virtual void stop(int voice) = 0;
  virtual void pause(int voice) = 0;
  virtual void resume(int voice) = 0;
  // Holds every voice while the game is paused; voices paused one by one stay paused afterwards.
  virtual void setSuspended(bool suspended) = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(const std::string& url) = 0;
};

struct PointerEvent {
  enum class Kind {
    Down,
    Move,
    Up,
    Lost,  // the window lost focus: whichever finger is down is released where it last was
  };
  Kind kind = Kind::Move;
  Vec2 screen{0, 0};  // pixels of the game's screen, from the bottom left
  long finger = 0;    // the mouse is one finger
};

}  // namespace tv

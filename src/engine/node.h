#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/devices.h"
#include "engine/particles.h"

// What a scene object is made of. Game code holds an Object instead.
namespace tv {

class Component;
struct Node;

struct SpriteEffect {
  enum class Kind { Wobble, Shimmer };
  Kind kind = Kind::Wobble;
  float strength = 0;  // world units
  float speed = 0;     // waves a second
  bool enabled = false;
};

struct SpriteRenderer {
  const Sprite* sprite = nullptr;  // null: an area with bounds but no picture
  std::optional<Rect> area;        // in place of the sprite's box
  bool shown = true;
  bool flipX = false;
  Color color;
  float fill = 1;  // how much of it shows, from the left
  std::optional<SpriteEffect> effect;
  std::vector<std::weak_ptr<Node>> masks;

  Rect box() const;
};

struct Collider {
  Rect box;
  bool enabled = true;
};

struct Mask {
  Rect box;
  bool keepsInside = false;  // otherwise it hides what is inside
};

struct Button {
  enum class Kind { Tap, Interface };  // fires on press; fires on release
  Kind kind = Kind::Tap;
  bool enabled = true;
  float pressedScale = 0.92F;
  std::string handlerName;
  std::function<void()> handler;
  // The dip of a pressed button is only drawn; its transform is never touched.
  long pressedUntil = -1000;
};

// All that a copy of an object shares with the original.
struct NodeData {
  std::string name;
  std::string tag;
  bool activeSelf = true;
  bool preload = false;  // its pictures are kept at hand while it waits to be activated
  bool blocksPresses = false;
  bool unpaused = false;  // takes presses while the game is paused

  Vec2 position{0, 0};
  Vec2 scale{1, 1};
  float angle = 0;
  Vec2 tilt{0, 0};  // turns about x and y
  int order = 0;

  std::optional<SpriteRenderer> renderer;
  std::optional<Collider> collider;
  std::optional<Mask> mask;
  std::optional<Button> button;
};

struct Node : NodeData, std::enable_shared_from_this<Node> {
  Node* parent = nullptr;
  std::vector<std::shared_ptr<Node>> children;
  std::vector<std::shared_ptr<Component>> components;
  std::optional<AudioSource> audio;
  std::unique_ptr<ParticleSystem> particles;

  bool active = true;  // itself and its whole ancestry
  int sceneOrder = 0;  // the sorting order that it was made with
  bool persistent = false;
  bool gone = false;
  float rocked = 0;  // degrees about the middle of its collider; only drawn

  const NodeData& data() const { return *this; }
  Affine local() const;
  Affine world() const;
  Affine parentWorld() const { return parent ? parent->world() : Affine{}; }
  // Sets position, angle and scale so that local() is as near to `wanted` as it can be.
  void setLocal(const Affine& wanted);
  // Gives it a collider the size of its sprite unless it has one.
  void requireCollider();
};

}  // namespace tv

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/devices.h"
#include "engine/tween.h"

namespace tv {

class Component;
struct Node;

// Degrees about each axis. A turn about x or y shows as a squash.
struct Turn {
  float x = 0;
  float y = 0;
  float z = 0;
};

// A handle to a scene object; cheap to copy. Using an empty one, one whose object is gone, or a
// part that the object lacks (a sprite, a collider, a sound) is a scene fault.
class Object {
 public:
  Object() = default;
  explicit Object(std::shared_ptr<Node> node) : node_(std::move(node)) {}

  explicit operator bool() const;
  bool operator==(const Object&) const = default;
  Node& node() const;

  const std::string& name() const;
  const std::string& tag() const;

  // The tree.
  void setActive(bool active) const;
  void activate() const { setActive(true); }
  void deactivate() const { setActive(false); }
  bool active() const;  // itself and its whole ancestry
  Object parent() const;
  Object child(int index) const;
  std::vector<Object> children() const;
  // Keeps the world position, rotation and scale. An empty parent is the top level.
  void setParent(const Object& parent) const;
  // An active copy of it and its children at the top level, placed as it is. Components, sounds,
  // particles and tweens are not copied.
  Object instantiate() const;
  void destroy() const;  // at the end of the tick
  void keepAcrossScenes() const;

  // The transform.
  Vec2 position() const;
  void setPosition(Vec2 world) const;
  Vec2 localPosition() const;
  void setLocalPosition(Vec2 local) const;
  Vec2 scale() const;
  void setScale(Vec2 scale) const;
  float angle() const;
  void setAngle(float degrees) const;

  // The sprite.
  void setShown(bool shown) const;
  void show() const { setShown(true); }
  void hide() const { setShown(false); }
  bool shown() const;
  const Sprite& sprite() const;
  void setSprite(const Sprite& sprite) const;
  float alpha() const;
  void setAlpha(float alpha) const { setColor({1, 1, 1, alpha}); }  // white: any tint goes
  void setColor(Color color) const;
  int order() const;
  void setOrder(int order) const;
  int sceneOrder() const;  // the one that its scene gave it, whatever steps have set since
  void setFlipX(bool flipped) const;
  float fill() const;
  void setFill(float amount) const;  // kept within 0..1
  void setEffectEnabled(bool enabled) const;
  Rect bounds() const;  // in the world; a hidden sprite keeps them

  // Tweens. All but `move` and `moveX` are in local coordinates.
  Tween moveLocal(Vec2 to, float seconds, Ease ease = Ease::OutQuad, float delay = 0) const;
  Tween moveLocalX(float to, float seconds, Ease ease = Ease::OutQuad, float delay = 0) const;
  Tween moveLocalY(float to, float seconds, Ease ease = Ease::OutQuad, float delay = 0) const;
  Tween move(Vec2 to, float seconds, Ease ease = Ease::OutQuad, float delay = 0) const;
  Tween moveX(float to, float seconds, Ease ease = Ease::OutQuad) const;
  Tween rotate(float to, float seconds, Ease ease = Ease::OutQuad) const;  // to (0, 0, to)
  Tween rotate(Turn to, float seconds, Ease ease = Ease::OutQuad) const;
  Tween scaleTo(Vec2 to, float seconds, Ease ease = Ease::OutQuad, float delay = 0) const;
  Tween scaleX(float to, float seconds, Ease ease = Ease::OutQuad) const;
  Tween scaleY(float to, float seconds, Ease ease = Ease::OutQuad) const;
  Tween fade(float to, float seconds, Ease ease = Ease::OutQuad) const;
  Tween fillTo(float to, float seconds, Ease ease = Ease::OutQuad) const;

  // The collider.
  void setColliderEnabled(bool enabled) const;
  void setColliderSize(Vec2 size) const;
  void setColliderCentre(Vec2 centre) const;
  void removeCollider() const;  // nothing, if it has none
  // The other active objects whose enabled colliders overlap its own.
  std::vector<Object> touching() const;

  // The tap button or user-interface button.
  void setTapEnabled(bool enabled) const;
  void setPressedScale(float scale) const;
  void setHandler(const std::string& method) const;  // one that a component has bound
  void setListener(std::function<void()> listener) const;

  // The audio source or particle system.
  void play() const;
  void keepPlaying() const;  // plays unless it is playing
  void stop() const;
  void pause() const;
  bool playing() const;

  // Components.
  template <class T>
  T& add() const {
    auto component = std::make_shared<T>();
    attach(component);
    return *component;
  }
  // Null if it has none.
  template <class T>
  T* get() const {
    for (Component* component : components()) {
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }
  // Nothing, if it has none.
  template <class T>
  void remove() const {
    if (T* component = get<T>()) component->remove();
  }

 private:
  void attach(const std::shared_ptr<Component>& component) const;
  std::vector<Component*> components() const;

  std::shared_ptr<Node> node_;
};

}  // namespace tv

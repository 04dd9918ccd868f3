/*
 * Carries out the calls made on a handle by reading and writing the node it shares. Access goes
 * through node(), which throws a SceneFault for an empty handle or a gone node, and the parts a
 * node may lack go through required(), which names the missing part in its fault. Activation,
 * reparenting, copying and destruction are passed on to the Scene, while simple properties are
 * written straight into the node. Playback uses the node's audio source if it has one and its
 * particles otherwise.
 */
#include "engine/object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"

namespace tv {
namespace {

// Works for anything that tests false when absent and can be dereferenced: the optional parts, the
// particles' unique_ptr and the plain sprite pointer.
template <class Part>
auto& required(const Node& node, Part& part, const char* what) {
  if (!part) throw SceneFault(fmt::format("\"{}\" has no {}", node.name, what));
  return *part;
}

SpriteRenderer& rendererOf(Node& node) { return required(node, node.renderer, "sprite"); }
Collider& colliderOf(Node& node) { return required(node, node.collider, "collider"); }
Button& buttonOf(Node& node) { return required(node, node.button, "button"); }
ParticleSystem& particlesOf(Node& node) {
  return required(node, node.particles, "sound or particles");
}

void tracePlayback(const Node& node, const char* what) {
  trace(node.audio ? "sound" : "particles", node.name, what);
}

}  // namespace

Object::operator bool() const { return node_ && !node_->gone; }

Node& Object::node() const {
  if (!node_) throw SceneFault("an object field is not set");
  // The handle's shared ownership keeps a gone node in memory, so its name can still be read for
  // the message.
  if (node_->gone) throw SceneFault(fmt::format("\"{}\" is gone", node_->name));
  return *node_;
}

const std::string& Object::name() const { return node().name; }
const std::string& Object::tag() const { return node().tag; }

void Object::setActive(bool active) const {
  // Compares the node's own switch, not its effective state, so activating a child that is
  // switched on under an inactive parent does nothing.
  if (node().activeSelf == active) return;
  trace(active ? "activate" : "deactivate", name());
  Scene::setActive(node(), active);
}

bool Object::active() const { return node().active; }

Object Object::parent() const {
  Node* above = node().parent;
  // A node whose parent has no parent of its own hangs from the scene's root. That counts as the
  // top level and gives an empty handle.
  return above->parent ? Object(above->shared_from_this()) : Object();
}

Object Object::child(int index) const {
  // A negative index turns into a huge unsigned one, so the single comparison below catches both
  // ends.
  const auto at = static_cast<std::size_t>(index);
  if (at >= node().children.size()) {
    throw SceneFault(fmt::format("\"{}\" has no child {}", name(), index));
  }
  return Object(node().children[at]);
}

std::vector<Object> Object::children() const {
  return std::vector<Object>(node().children.begin(), node().children.end());
}

void Object::setParent(const Object& parent) const {
  // Tests the pointer, not the handle's bool, so a parent that is gone faults in node() instead of
  // being taken for the top level.
  Scene::reparent(node(), parent.node_ ? parent.node() : engine().scene.root());
}

Object Object::instantiate() const { return engine().scene.instantiate(node()); }
void Object::destroy() const { engine().scene.destroyLater(*this); }

void Object::keepAcrossScenes() const {
  if (parent()) setParent({});
  node().persistent = true;
}

Vec2 Object::position() const { return node().parentWorld()(node().position); }

void Object::setPosition(Vec2 world) const {
  const Affine parentWorld = node().parentWorld();
  // A collapsed parent, such as one scaled to zero, has no inverse to bring the point into its
  // space, so the node stays where it is.
  if (!parentWorld.collapsed()) node().position = parentWorld.inverse()(world);
}

Vec2 Object::localPosition() const { return node().position; }
void Object::setLocalPosition(Vec2 local) const { node().position = local; }
Vec2 Object::scale() const { return node().scale; }
void Object::setScale(Vec2 scale) const { node().scale = scale; }
float Object::angle() const { return node().angle; }
void Object::setAngle(float degrees) const { node().angle = degrees; }

void Object::setShown(bool shown) const {
  // The exchange hands back the old value, so only a real change is traced.
  if (std::exchange(rendererOf(node()).shown, shown) != shown) {
    trace(shown ? "show" : "hide", name());
  }
}

bool Object::shown() const { return rendererOf(node()).shown; }
const Sprite& Object::sprite() const {
  // Two faults are possible here: no renderer at all, or a renderer that has an area but no
  // picture.
  return required(node(), rendererOf(node()).sprite, "picture");
}
void Object::setSprite(const Sprite& sprite) const { rendererOf(node()).sprite = &sprite; }
float Object::alpha() const { return rendererOf(node()).color.a; }
void Object::setColor(Color color) const { rendererOf(node()).color = color; }
int Object::order() const { return node().order; }
void Object::setOrder(int order) const { node().order = order; }
int Object::sceneOrder() const { return node().sceneOrder; }
void Object::setFlipX(bool flipped) const { rendererOf(node()).flipX = flipped; }
float Object::fill() const { return rendererOf(node()).fill; }
void Object::setFill(float amount) const { rendererOf(node()).fill = std::clamp(amount, 0.F, 1.F); }

void Object::setEffectEnabled(bool enabled) const {
  required(node(), rendererOf(node()).effect, "sprite effect").enabled = enabled;
}

Rect Object::bounds() const { return node().world().boxAround(rendererOf(node()).box()); }

void Object::setColliderEnabled(bool enabled) const { colliderOf(node()).enabled = enabled; }

void Object::setColliderSize(Vec2 size) const {
  Rect& box = colliderOf(node()).box;
  box = Rect::around(box.centre(), size);
}

void Object::setColliderCentre(Vec2 centre) const {
  Rect& box = colliderOf(node()).box;
  box = Rect::around(centre, box.size());
}

void Object::removeCollider() const { node().collider.reset(); }

std::vector<Object> Object::touching() const {
  std::vector<Object> others;
  // Unlike the collider setters, this gives an empty list when there is no collider.
  if (!node().collider || !node().collider->enabled) return others;
  const Rect own = node().world().boxAround(node().collider->box);
  engine().scene.forEachActive([&](Node& other) {
    if (&other != node_.get() && other.collider && other.collider->enabled &&
        own.overlaps(other.world().boxAround(other.collider->box))) {
      others.emplace_back(other.shared_from_this());
    }
  });
  return others;
}

void Object::setTapEnabled(bool enabled) const { buttonOf(node()).enabled = enabled; }
void Object::setPressedScale(float scale) const { buttonOf(node()).pressedScale = scale; }

void Object::setHandler(const std::string& method) const {
  buttonOf(node()).handler = engine().scene.handler(node(), method, {});
  buttonOf(node()).handlerName = method;
}

void Object::setListener(std::function<void()> listener) const {
  buttonOf(node()).handler = std::move(listener);
  // A listener has no method name, so the object's own name labels its traces and steps.
  buttonOf(node()).handlerName = name();
}

void Object::play() const {
  node().audio ? node().audio->play() : particlesOf(node()).play();
  tracePlayback(node(), "play");
}

void Object::keepPlaying() const {
  if (!playing()) play();
}

void Object::stop() const {
  // Traced before stopping, since playing() is false for stopped particles.
  if (playing()) tracePlayback(node(), "stop");
  node().audio ? node().audio->stop() : particlesOf(node()).stop();
}

void Object::pause() const {
  if (playing()) tracePlayback(node(), "pause");
  // Only sounds can pause; an object with just particles faults here.
  required(node(), node().audio, "sound").pause();
}

bool Object::playing() const {
  return node().audio ? node().audio->playing() : particlesOf(node()).playing();
}

void Object::attach(const std::shared_ptr<Component>& component) const {
  // The component joins its node before it wakes, because awake() may use object(), as
  // PersistentSingleton's does.
  engine().scene.attach(node(), component);
  component->awake();
}

std::vector<Component*> Object::components() const {
  std::vector<Component*> live;
  for (const auto& component : node().components) {
    // Removed components may still be in the node's list, so get() must not see them. The pointers
    // handed out own nothing.
    if (!component->removed()) live.push_back(component.get());
  }
  return live;
}

}  // namespace tv

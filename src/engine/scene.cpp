/*
 * Owns the tree of nodes and keeps indexes beside it: nodes by name, nodes with particles, and one
 * flat list of components. Creation and destruction keep these in step with the tree. A node's
 * active flag caches whether it and all its ancestors are switched on, and is worked out again
 * when a switch or a parent changes. Removal has two stages: handles are queued first, and sweep
 * later unlinks and dismantles their nodes.
 */
#include "engine/scene.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/engine.h"

namespace tv {
namespace {

void refreshActive(Node& node) {
  const bool active = node.activeSelf && node.parent->active;
  // A child's flag depends on its own switch and on this flag alone, so if this one stays the
  // same, everything below is already right and the walk can stop.
  if (active == node.active) return;
  node.active = active;
  if (!active && node.audio) node.audio->stop();
  if (!active && node.particles) node.particles->clear();
  for (const auto& child : node.children) refreshActive(*child);
}

void visitActive(const Node& node, const std::function<void(Node&)>& visit) {
  for (const auto& child : node.children) {
    if (!child->active) continue;
    visit(*child);
    visitActive(*child, visit);
  }
}

}  // namespace

Scene::Scene() : root_(std::make_shared<Node>()) {}

Node& Scene::create(Node& parent, NodeData data) {
  Node& node = *parent.children.emplace_back(std::make_shared<Node>());
  // Assigns the NodeData part alone, leaving the links that make it a node of the tree to the
  // lines below.
  static_cast<NodeData&>(node) = std::move(data);
  node.parent = &parent;
  node.active = node.activeSelf && parent.active;
  node.sceneOrder = node.order;
  // Appending keeps each list oldest first, which findActive relies on.
  byName_[node.name].push_back(&node);
  return node;
}

Node& Scene::copyTree(const Node& original, Node& parent) {
  Node& copy = create(parent, original.data());
  for (const auto& child : original.children) copyTree(*child, copy);
  return copy;
}

// The copy hangs directly under the root, so the original's world transform becomes its local one
// and it appears in the same place. "Coin" is copied as "Coin(Clone)" and switched on, while its
// descendants keep their names and switches.
Object Scene::instantiate(const Node& original) {
  NodeData data = original.data();
  data.name += "(Clone)";
  data.activeSelf = true;
  Node& copy = create(*root_, std::move(data));
  copy.setLocal(original.world());
  for (const auto& child : original.children) copyTree(*child, copy);
  return Object(copy.shared_from_this());
}

// The component enters two lists: its node's own, searched first for handlers, and the scene's,
// whose order is the order of starting and updating.
void Scene::attach(Node& node, const std::shared_ptr<Component>& component) {
  component->object_ = Object(node.shared_from_this());
  node.components.push_back(component);
  components_.push_back(component);
}

void Scene::addParticles(Node& node, std::unique_ptr<ParticleSystem> particles) {
  node.particles = std::move(particles);
  emitters_.push_back(&node);
}

void Scene::setActive(Node& node, bool active) {
  node.activeSelf = active;
  refreshActive(node);
}

void Scene::reparent(Node& node, Node& parent) {
  // The erase below drops the old parent's pointer to the node; this one keeps the node alive
  // until the new parent holds it.
  const auto kept = node.shared_from_this();
  // Keeps the node where it is in the world, so it must come before the parent link changes. Under
  // an unturned, unscaled parent at x = 10, a node at x = 12 gets the local x 2.
  node.setLocal(parent.world().inverse() * node.world());
  std::erase(node.parent->children, kept);
  parent.children.push_back(kept);
  node.parent = &parent;
  refreshActive(node);
}

const std::vector<Node*>& Scene::named(std::string_view objectName) const {
  static const std::vector<Node*> kNone;
  const auto found = byName_.find(objectName);
  return found == byName_.end() ? kNone : found->second;
}

Object Scene::findActive(std::string_view objectName) const {
  for (Node* node : named(objectName)) {
    if (node->active) return Object(node->shared_from_this());
  }
  return {};
}

void Scene::forEachActive(const std::function<void(Node&)>& visit) const {
  visitActive(*root_, visit);
}

std::function<void()> Scene::handler(const Node& node, const std::string& method,
                                     const Arguments& arguments) const {
  for (const auto* candidates : {&node.components, &components_}) {
    for (const auto& component : *candidates) {
      const Component::Binder* binder = component->binder(method);
      if (!binder || component->removed()) continue;
      // The arguments are bound now, once. The weak pointer leaves the component's lifetime alone,
      // so a call after its removal does nothing, while `live` holds the component during the
      // call.
      return [owner = component->weak_from_this(), call = (*binder)(arguments)] {
        if (const auto live = owner.lock(); live && !live->removed()) call();
      };
    }
  }
  throw SceneFault(fmt::format("no component has bound the handler \"{}\"", method));
}

// These two loops go by index because a component may attach others.
void Scene::startComponents() {
  // The size is read anew each round, so a component attached by another's start is started in
  // this same pass.
  for (std::size_t i = 0; i < components_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component& component = *components_[i];
    if (component.started_ || component.removed_ || !component.object_.active()) continue;
    // Set before the call, so that start() is not entered a second time if it leads back here.
    component.started_ = true;
    engine().steps.run("a component's start", [&] { component.start(); });
  }
}

void Scene::updateComponents() {
  startComponents();
  // By index, because an update may attach more components; those wait for the next tick.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component& component = *components_[i];
    // An earlier update in this loop may have activated an object whose components have not
    // started; they are skipped until the next tick starts them.
    if (!component.started_ || component.removed_ || !component.object_.active()) continue;
    engine().steps.run("a per-frame method", [&] { component.update(); });
  }
}

void Scene::advanceParticles(Random& random) {
  for (Node* node : emitters_) {
    if (node->active && !node->particles->idle()) node->particles->advance(node->world(), random);
  }
}

// Leaves the node in its parent's list, because the loop over the children would break if they
// erased themselves from it. The caller unlinks the topmost node.
void Scene::destroy(Node& node) {
  for (const auto& child : node.children) destroy(*child);
  if (node.audio) node.audio->stop();
  if (node.particles) std::erase(emitters_, &node);
  for (const auto& component : node.components) component->remove();
  // Finds the list by the name the node was filed under in create, so a node's name must not
  // change while it is in the tree.
  const auto entry = byName_.find(node.name);
  std::erase(entry->second, &node);
  if (entry->second.empty()) byName_.erase(entry);

  // Handles may outlive the object, so it must let go of all that could lead back to it.
  node.children.clear();
  node.components.clear();
  node.button.reset();
  node.parent = nullptr;
  node.active = false;
  node.gone = true;
}

void Scene::sweep() {
  // The queue is emptied before the loop, so a removal asked for meanwhile waits for the next
  // sweep instead of growing the list being walked.
  for (const Object& object : std::exchange(doomed_, {})) {
    // Passes over a handle that leads to nothing by now, such as one queued twice or one destroyed
    // along with its ancestor.
    if (!object) continue;
    const auto node = object.node().shared_from_this();
    std::erase(node->parent->children, node);
    destroy(*node);
  }
  std::erase_if(components_, [](const auto& component) {
    if (!component->removed_) return false;
    // A component removed on its own must also leave the list of its object, which lives on.
    if (component->object_) std::erase(component->object_.node().components, component);
    return true;
  });
}

void Scene::clear(bool everything) {
  for (const auto& child : root_->children) {
    // Queued rather than destroyed here, since sweep erases from the very list this loop walks.
    if (everything || !child->persistent) doomed_.emplace_back(child);
  }
  sweep();
}

}  // namespace tv

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"

namespace tv {

// The tree of objects that exist now: the loaded scene's, and those kept from earlier ones.
class Scene {
 public:
  Scene();

  std::string name;

  Node& root() { return *root_; }
  Node& create(Node& parent, NodeData data);
  Object instantiate(const Node& original);
  void attach(Node& node, const std::shared_ptr<Component>& component);
  void addParticles(Node& node, std::unique_ptr<ParticleSystem> particles);
  void destroyLater(const Object& object) { doomed_.push_back(object); }
  static void setActive(Node& node, bool active);
  static void reparent(Node& node, Node& parent);

  // The oldest active object of that name; empty if there is none.
  Object findActive(std::string_view objectName) const;
  // Active or not, oldest first.
  const std::vector<Node*>& named(std::string_view objectName) const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  // Parents before children, and siblings in their order.
  void forEachActive(const std::function<void(Node&)>& visit) const;

  // The call of a bound method: of `node`'s own components if one has it, else of any.
  std::function<void()> handler(const Node& node, const std::string& method,
                                const Arguments& arguments) const;

  void startComponents();
  void updateComponents();
  void advanceParticles(Random& random);
  // Carries out the removals that this tick asked for.
  void sweep();
  // Destroys the top-level objects; the persistent ones only if `everything`.
  void clear(bool everything);

 private:
  struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  Node& copyTree(const Node& original, Node& parent);
  void destroy(Node& node);

  std::shared_ptr<Node> root_;
  std::unordered_map<std::string, std::vector<Node*>, NameHash, std::equal_to<>> byName_;
  std::vector<std::shared_ptr<Component>> components_;
  std::vector<Node*> emitters_;
  std::vector<Object> doomed_;
};

}  // namespace tv

/*
 * Finds and calls component methods by the names they were bound under, once or on a timer, and
 * makes components by name. A Binder checks the arguments first and returns a call that is ready
 * to run.
 */
#include "engine/component.h"

#include <fmt/core.h>

#include "engine/fault.h"
#include "engine/node.h"

namespace tv {

const Component::Binder* Component::binder(const std::string& name) const {
  const auto found = binders_.find(name);
  return found == binders_.end() ? nullptr : &found->second;
}

void Component::bind(const std::string& name, std::function<void()> action) {
  binders_[name] = [action = std::move(action)](const Arguments& given) {
    requireCount(given, 0);
    return action;
  };
}

Sequence Component::invokeRepeating(std::string name, float first, float interval) {
  const Binder* bound = binder(name);
  if (!bound) throw SceneFault(fmt::format("no method is bound as \"{}\"", name));
  const std::function<void()> call = (*bound)({});
  // cancelInvoke raises this count. A repeat that noted 0 finds 1 after its wait and ends without
  // another call, while one begun after the cancelling notes 1 and carries on. Cancelling during
  // the first wait prevents even the first call.
  const int cancellations = cancellations_[name];

  co_await wait(first);
  while (cancellations_[name] == cancellations) {
    call();
    co_await wait(interval);
  }
}

void Component::requireCount(const Arguments& given, std::size_t count) {
  if (given.size() != count) throw SceneFault(fmt::format("the handler takes {} arguments", count));
}

void Component::wrongArgument() { throw SceneFault("an argument is of the wrong type"); }

void DragHandler::awake() { object().node().requireCollider(); }

std::shared_ptr<Component> ComponentRegistry::make(const std::string& name) const {
  const auto found = factories_.find(name);
  return found == factories_.end() ? nullptr : found->second();
}

}  // namespace tv

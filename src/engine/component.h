#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/object.h"
#include "engine/sequence.h"

namespace tv {

class Fields;

// What a scene's button passes to the method that it is bound to.
using Argument = std::variant<bool, float, std::string, Object>;
using Arguments = std::vector<Argument>;

// Behaviour attached to a scene object.
class Component : public std::enable_shared_from_this<Component> {
 public:
  // Makes the call of a bound method from its arguments; throws SceneFault if they do not fit.
  using Binder = std::function<std::function<void()>(const Arguments&)>;

  virtual ~Component() = default;

  // Reads its designer-set fields and binds its handlers. Only when a scene file carries it.
  virtual void configure(Fields& /*fields*/) {}
  // When it is attached, or when its whole scene has been read.
  virtual void awake() {}
  // Once, before its first update; for a scene's active objects, before the scene is first drawn.
  virtual void start() {}
  // Every tick, while its object is active.
  virtual void update() {}

  const Object& object() const { return object_; }
  // It hears nothing more from now on, but whatever it is doing runs to its end.
  void remove() { removed_ = true; }
  bool removed() const { return removed_; }

  // Null if it has bound no such method.
  const Binder* binder(const std::string& name) const;

 protected:
  // Lets buttons and invokeRepeating call `method` by name.
  template <class Self, class Result, class... Parameters>
  void bind(const std::string& name, Result (Self::*method)(Parameters...)) {
    binders_[name] = [self = static_cast<Self*>(this), method](const Arguments& given) {
      requireCount(given, sizeof...(Parameters));
      return callWith(self, method, given, std::index_sequence_for<Parameters...>{});
    };
  }
  void bind(const std::string& name, std::function<void()> action);

  // Calls a bound method after `first` seconds and then every `interval`, until cancelled.
  Sequence invokeRepeating(std::string name, float first, float interval);
  void cancelInvoke(const std::string& name) { ++cancellations_[name]; }

 private:
  friend class Scene;

  static void requireCount(const Arguments& given, std::size_t count);
  [[noreturn]] static void wrongArgument();

  template <class T>
  static T argument(const Argument& given) {
    using Stored = std::conditional_t<std::is_same_v<T, int>, float, T>;
    if (!std::holds_alternative<Stored>(given)) wrongArgument();
    return static_cast<T>(std::get<Stored>(given));
  }

  template <class Self, class Result, class... Parameters, std::size_t... Index>
  static std::function<void()> callWith(Self* self, Result (Self::*method)(Parameters...),
                                        [[maybe_unused]] const Arguments& given,
                                        std::index_sequence<Index...> /*unused*/) {
    return std::bind_front(method, self, argument<std::decay_t<Parameters>>(given[Index])...);
  }

  Object object_;
  std::map<std::string, Binder> binders_;
  std::map<std::string, int> cancellations_;
  bool started_ = false;
  bool removed_ = false;
};

// A component that takes the presses on its object's collider, and gives it one if it has none.
class DragHandler : public Component {
 public:
  void awake() override;

  virtual void onPress() = 0;
  // Once a tick while held, moving or not; not in the tick of the press or of the release.
  virtual void onDrag() = 0;
  virtual void onRelease() = 0;
};

// The components that scene files may name.
class ComponentRegistry {
 public:
  template <class T>
  void add(const std::string& name) {
    factories_[name] = []() -> std::shared_ptr<Component> { return std::make_shared<T>(); };
  }
  // Null for an unknown name.
  std::shared_ptr<Component> make(const std::string& name) const;

 private:
  std::map<std::string, std::shared_ptr<Component> (*)()> factories_;
};

}  // namespace tv

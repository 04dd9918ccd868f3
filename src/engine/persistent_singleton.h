#pragma once

#include "engine/script.h"

namespace tv {

// Base of a component T that exists once and survives scene loads.
template <class T>
class PersistentSingleton : public Component {
 public:
  // The one that exists, else one found in the scene, else a new one on an object of its own.
  static T& Instance() {
    if (!live()) {
      T* found = findComponent<T>();
      _instance = (found ? *found : createObject("").add<T>()).weak_from_this();
    }
    return static_cast<T&>(*live());
  }

  // The first to wake stays for the whole run; a later one takes its object away with it.
  void awake() override {
    if (!live()) {
      _instance = weak_from_this();
      object().keepAcrossScenes();
    } else if (live() != this) {
      object().destroy();
    }
  }

 protected:
  static inline std::weak_ptr<Component> _instance;

 private:
  static Component* live() {
    const auto instance = _instance.lock();
    return instance && !instance->removed() ? instance.get() : nullptr;
  }
};

}  // namespace tv

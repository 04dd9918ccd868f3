#pragma once

#include <string>
#include <string_view>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/fault.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/sequence.h"
#include "engine/trace.h"

// The vocabulary of game code: all that a step needs of the running engine.
namespace tv {

// The active object of that name. If there is none, a scene fault ends the step.
Object find(std::string_view name);
Object createObject(const std::string& name);

// An object, given by a handle or by a name that is looked up at once.
struct Named : Object {
  // NOLINTBEGIN(google-explicit-constructor)
  Named(const Object& object) : Object(object) {}
  Named(const char* objectName) : Object(find(objectName)) {}
  Named(const std::string& objectName) : Object(find(objectName)) {}
  Named(std::string_view objectName) : Object(find(objectName)) {}
  // NOLINTEND(google-explicit-constructor)
};

// Each of these takes any number of names or objects, and does them in order.
void show(const auto&... objects) { (Named(objects).show(), ...); }
void hide(const auto&... objects) { (Named(objects).hide(), ...); }
void activate(const auto&... objects) { (Named(objects).activate(), ...); }
void deactivate(const auto&... objects) { (Named(objects).deactivate(), ...); }
void setOrder(int order, const auto&... objects) { (Named(objects).setOrder(order), ...); }
// Sounds and particles.
void play(const auto&... objects) { (Named(objects).play(), ...); }
void keepPlaying(const auto&... objects) { (Named(objects).keepPlaying(), ...); }
void stop(const auto&... objects) { (Named(objects).stop(), ...); }

void playTween(std::string_view id);
void pauseTween(std::string_view id);

const std::vector<std::shared_ptr<Component>>& allComponents();

// The first component of that type on an active object; null if there is none.
template <class T>
T* findComponent() {
  for (const auto& component : allComponents()) {
    auto* match = dynamic_cast<T*>(component.get());
    if (match && !component->removed() && component->object().active()) return match;
  }
  return nullptr;
}

// At the end of the tick.
void loadScene(const std::string& name);
void loadScene(int buildIndex);

// A drawing under assets/art/resources, such as "Bags/Bag_1".
const Sprite& resourceSprite(const std::string& name);
// A text of assets/settings.json, such as "links/more".
std::string setting(const std::string& path);
void openUrl(const std::string& url);

// The user-interface button that was pressed last.
Object selectedObject();

Camera& camera();
Preferences& preferences();
Random& randomSource();

}  // namespace tv

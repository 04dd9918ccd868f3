/*
 * Free functions that reach the engine and its scene for callers that hold no reference to either.
 * Most only forward. Looking up an object, scene, sprite or setting that does not exist throws
 * instead of returning something empty, so callers can use the result directly.
 */
#include "engine/script.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace tv {

Object find(std::string_view name) {
  const Scene& scene = engine().scene;
  if (Object found = scene.findActive(name)) return found;
  // named() also lists inactive objects, which tells a wrong name from an object that is merely
  // switched off.
  throw SceneFault(scene.named(name).empty() ? fmt::format("there is no object \"{}\"", name)
                                             : fmt::format("\"{}\" is not active", name));
}

Object createObject(const std::string& name) {
  return Object(engine().scene.create(engine().scene.root(), {name}).shared_from_this());
}

void playTween(std::string_view id) { engine().tweens.setPlaying(id, true); }
void pauseTween(std::string_view id) { engine().tweens.setPlaying(id, false); }

const std::vector<std::shared_ptr<Component>>& allComponents() {
  return engine().scene.components();
}

void loadScene(const std::string& name) { engine().loadScene(name); }

void loadScene(int buildIndex) {
  // A negative index turns into a huge unsigned one, so the single comparison below rejects -1 as
  // well as an index past the end.
  const auto index = static_cast<std::size_t>(buildIndex);
  if (index >= engine().buildOrder.size()) {
    throw SceneFault(fmt::format("no scene has the build index {}", buildIndex));
  }
  loadScene(engine().buildOrder[index]);
}

const Sprite& resourceSprite(const std::string& name) {
  const Sprite* sprite = engine().assets.sprite("resources/" + name);
  if (!sprite) throw SceneFault(fmt::format("there is no resource sprite \"{}\"", name));
  return *sprite;
}

std::string setting(const std::string& path) {
  const nlohmann::json& settings = engine().assets.settings();
  // Slashes in the path step into nested objects: "a/b" becomes the pointer "/a/b" and reads
  // settings["a"]["b"].
  const nlohmann::json::json_pointer key("/" + path);
  if (!settings.contains(key) || !settings.at(key).is_string()) {
    throw FatalError(fmt::format("settings.json has no text at \"{}\"", path));
  }
  return settings.at(key).get<std::string>();
}

void openUrl(const std::string& url) {
  trace("link", url);
  // Without a browser the link is only traced.
  if (engine().browser()) engine().browser()->open(url);
}

Object selectedObject() { return engine().pointer.selected(); }

Camera& camera() { return engine().camera; }
Preferences& preferences() { return engine().preferences; }
Random& randomSource() { return engine().random; }

}  // namespace tv

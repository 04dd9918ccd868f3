#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/devices.h"
#include "engine/fault.h"
#include "engine/pointer.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/sequence.h"
#include "engine/trace.h"
#include "engine/tween.h"

namespace tv {

struct EngineConfig {
  std::string assetsFolder;
  std::string dataFolder;  // empty: nothing is kept
  Vec2 screen{720, 1280};
  std::uint64_t seed = 1;
  // Either may be null. They must outlive the engine.
  Speaker* speaker = nullptr;
  Browser* browser = nullptr;
};

// The running game, without any window. One exists at a time, and engine() finds it.
class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static bool exists();

  // Advances the game by 1/60 s. A scene that cannot be loaded is a FatalError.
  void tick();
  // Ticks so far; the clock stands still while the game is paused.
  long now() const { return now_; }
  void compose(Frame& frame);

  // Replaces the scene at the end of the tick.
  void loadScene(const std::string& name) { nextScene_ = name; }
  // The same at once; only between ticks.
  void openScene(const std::string& name);

  // Stops time and sound. Only objects marked `unpaused` take presses meanwhile.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  // How long the current or the last pause has lasted.
  long pausedTicks() const { return pausedTicks_; }

  // What the application hands to components beyond the devices. It must outlive the engine.
  template <class T>
  void provide(T& service) {
    services_[typeid(T)] = &service;
  }
  // Null if nobody provided one.
  template <class T>
  T* service() const {
    const auto found = services_.find(typeid(T));
    return found == services_.end() ? nullptr : std::any_cast<T*>(found->second);
  }

  const std::string& dataFolder() const { return config_.dataFolder; }
  Speaker* speaker() const { return config_.speaker; }
  Browser* browser() const { return config_.browser; }
  int newVoice() { return ++lastVoice_; }
  void failAfterTick(std::exception_ptr failure) { failure_ = std::move(failure); }

  TraceSink traceSink;
  ComponentRegistry components;
  std::vector<std::string> buildOrder;  // the scenes that have a build index

  Assets assets;
  Preferences preferences;
  Random random;
  Camera camera;
  Steps steps;
  Scene scene;
  Tweens tweens;
  Sequences sequences;
  Pointer pointer;

 private:
  void sweep();

  EngineConfig config_;
  std::map<std::type_index, std::any> services_;
  std::optional<std::string> nextScene_;
  std::exception_ptr failure_;
  long now_ = 0;
  long pausedTicks_ = 0;
  int lastVoice_ = 0;
  bool paused_ = false;
};

Engine& engine();

}  // namespace tv

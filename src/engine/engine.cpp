#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/drawing.h"
#include "engine/scene_loader.h"

namespace tv {
namespace {

Engine* current = nullptr;

// Until a scene says otherwise: the view of a 9:16 screen, made higher on a narrower one.
float defaultCameraSize(Vec2 screen) {
  constexpr float kNarrowestHalfView = 3.3F;
  constexpr float kHighestHalfView = 7.15F;  // backgrounds end just beyond
  return std::clamp(kNarrowestHalfView * screen.y / screen.x, Camera{}.orthographicSize,
                    kHighestHalfView);
}

}  // namespace

Engine& engine() { return *current; }
bool Engine::exists() { return current != nullptr; }

Engine::Engine(EngineConfig config)
    : assets(config.assetsFolder),
      preferences(config.dataFolder),
      random(config.seed),
      camera{config.screen},
      config_(std::move(config)) {
  if (current) throw std::logic_error("there is already an engine");
  current = this;
}

Engine::~Engine() {
  pointer = {};
  scene.clear(true);
  sequences.endScene();
  tweens.sweep();
  current = nullptr;
}

void Engine::tick() {
  // The press that ends a pause is not seen by the game beneath.
  const bool running = !paused_;
  ++(running ? now_ : pausedTicks_);
  pointer.dispatch();
  if (running) {
    scene.updateComponents();
    tweens.advance();
    sequences.advance();
    scene.advanceParticles(random);
  }
  sweep();
  if (nextScene_) openScene(*std::exchange(nextScene_, std::nullopt));
}

void Engine::sweep() {
  scene.sweep();
  tweens.sweep();
  sequences.sweep();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Engine::openScene(const std::string& name) {
  scene.clear(false);
  sequences.endScene();
  trace("scene", name);
  scene.name = name;
  camera.orthographicSize = defaultCameraSize(camera.screen);
  readScene(name);
  scene.sweep();  // a component may destroy its object on waking, and must then not start
  scene.startComponents();
  sweep();
}

void Engine::compose(Frame& frame) { composeFrame(scene.root(), camera, now_, frame); }

void Engine::setPaused(bool paused) {
  if (paused == paused_) return;
  if (paused) {
    pointer.cancel();
    pausedTicks_ = 0;
  }
  paused_ = paused;
  if (speaker()) speaker()->setSuspended(paused);
}

}  // namespace tv

/*
 * Drives an engine for tests: it collects trace events through the engine's sink, and turns
 * pointer gestures into queued events that are each followed by one tick. Gestures, waits and
 * scene opening all act on the same engine, so the ticks of their events can be compared. The
 * engine must outlive the stage, whose destructor still reads its faults.
 */
#include "support/stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/files.h"
#include "engine/ticks.h"

namespace tv {

EngineConfig testConfig() { return {.assetsFolder = TV_BUILD_DIR "/assets"}; }

Stage::Stage(Engine& engine) : engine_(engine) {
  engine_.traceSink = [this](const TraceEvent& event) { events_.push_back(event); };
}

Stage::~Stage() {
  // The sink captures this stage, so it is cleared before events_ is destroyed.
  engine_.traceSink = nullptr;
  if (!faultsExpected_) {
    EXPECT_THAT(engine_.steps.faults(), testing::IsEmpty());
  }
}

void Stage::open(std::string_view objects) {
  const std::string file = (folder_.path() / "fixture.json").string();
  writeFileAtomically(file, fmt::format(R"({{"objects": [{}]}})", objects));
  engine_.openScene(file);
}

void Stage::tick(long count) {
  for (long i = 0; i < count; ++i) engine_.tick();
}

void Stage::run(double seconds) { tick(ticksFor(seconds)); }

void Stage::send(PointerEvent::Kind kind, Vec2 point) {
  engine_.pointer.queue({kind, engine_.camera.toScreen(point)});
  tick();
}

void Stage::press(Vec2 point) { send(PointerEvent::Kind::Down, point); }
void Stage::moveTo(Vec2 point) { send(PointerEvent::Kind::Move, point); }
void Stage::release() { send(PointerEvent::Kind::Up, engine_.pointer.world()); }

void Stage::tap(Vec2 point) {
  press(point);
  release();
}

// Takes two ticks, one for the press and one for the move.
void Stage::carry(const Named& object, Vec2 point) {
  press(object.position());
  moveTo(point);
}

std::vector<long> Stage::ticksOf(std::string_view kind, std::string_view name,
                                 std::string_view detail) const {
  std::vector<long> ticks;
  for (const TraceEvent& event : events_) {
    if (event.kind == kind && event.name == name && (detail.empty() || event.detail == detail)) {
      ticks.push_back(event.tick);
    }
  }
  return ticks;
}

}  // namespace tv

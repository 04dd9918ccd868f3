#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/script.h"
#include "support/scratch_folder.h"

namespace tv {

// The built assets, and no data folder.
EngineConfig testConfig();

// Drives an engine in a test, and keeps its trace. A scene fault fails the test, unless the test
// has called expectFaults.
class Stage {
 public:
  explicit Stage(Engine& engine);
  ~Stage();

  // Opens a scene that is written in the test: the text of its "objects" list, without brackets.
  void open(std::string_view objects);
  void tick(long count = 1);
  void run(double seconds);

  // Each of these sends one event at a point of the world, and ticks once.
  void press(Vec2 point);
  void moveTo(Vec2 point);
  void release();
  void tap(Vec2 point);  // a press, then a release
  // Presses its pivot and moves it to `point`, without letting go.
  void carry(const Named& object, Vec2 point);

  const std::vector<TraceEvent>& events() const { return events_; }
  // The ticks of the events of that kind and name, and that detail if one is given.
  std::vector<long> ticksOf(std::string_view kind, std::string_view name,
                            std::string_view detail = {}) const;
  void expectFaults() { faultsExpected_ = true; }

 private:
  void send(PointerEvent::Kind kind, Vec2 point);

  Engine& engine_;
  ScratchFolder folder_;
  std::vector<TraceEvent> events_;
  bool faultsExpected_ = false;
};

}  // namespace tv

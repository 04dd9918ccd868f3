#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tv {

// Something that the player could notice, or that explains it.
struct TraceEvent {
  long tick = 0;
  std::string kind;  // "sequence", "tween", "sound", "particles", "show", "hide", "ad", ...
  std::string name;  // of the object, step or key
  std::string detail;

  std::string jsonLine() const;
};

using TraceSink = std::function<void(const TraceEvent&)>;

// Whether anybody listens; worth asking before formatting a detail.
bool tracing();
void trace(std::string_view kind, std::string_view name, std::string_view detail = {});

// Shows in the trace which row of a table of like steps is running.
inline void traceStep(std::string_view name) { trace("step", name); }

}  // namespace tv

/*
 * Stamps each event with the current tick and hands it to the engine's sink, or drops it while
 * there is none.
 */
#include "engine/trace.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace tv {

std::string TraceEvent::jsonLine() const {
  nlohmann::ordered_json line{{"tick", tick}, {"kind", kind}, {"name", name}};
  if (!detail.empty()) line["detail"] = detail;
  // Bytes that are not valid UTF-8 are replaced, where the default would throw.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool tracing() { return Engine::exists() && engine().traceSink; }

void trace(std::string_view kind, std::string_view name, std::string_view detail) {
  if (!tracing()) return;
  engine().traceSink({engine().now(), std::string(kind), std::string(name), std::string(detail)});
}

}  // namespace tv

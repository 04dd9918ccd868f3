#include "engine/json_reading.h"

#include "engine/log.h"

namespace tv {
namespace {

using Event = nlohmann::json::parse_event_t;

// The clock is read only now and then, since a value takes well under a microsecond.
constexpr unsigned kValuesBetweenClockReadings = 4096;

constexpr std::size_t kExcerptChars = 60;

}  // namespace

nlohmann::json parseJson(std::string_view text, const JsonLimits& limits) {
  unsigned sinceClockReading = 0;
  const auto bounded = [&](int depth, Event event, const nlohmann::json&) {
    if ((event == Event::object_start || event == Event::array_start) && depth >= limits.depth) {
      throw JsonTooDeep(limits.depth);
    }
    if (limits.deadline && ++sinceClockReading == kValuesBetweenClockReadings) {
      sinceClockReading = 0;
      if (std::chrono::steady_clock::now() > *limits.deadline) throw JsonTooSlow();
    }
    return true;
  };
  try {
    return nlohmann::json::parse(text, bounded, true, limits.comments);
  } catch (const nlohmann::json::parse_error& error) {
    // The library's message quotes the bytes that it stopped at, which may be anything.
    throw JsonError(printable(error.what(), 200), error.byte);
  } catch (const nlohmann::json::out_of_range& error) {
    throw JsonError(printable(error.what(), 200));
  }
}

std::string excerpt(const nlohmann::json& value) {
  if (value.is_object()) return value.empty() ? "{}" : "{...}";
  if (value.is_array()) return value.empty() ? "[]" : "[...]";
  return printable(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                   kExcerptChars);
}

}  // namespace tv

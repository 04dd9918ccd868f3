#include "engine/fault.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/log.h"

namespace tv {

void Steps::report(std::string_view what) {
  std::string line = fmt::format("scene fault in {}: {}", current_, what);
  // A per-frame step would otherwise repeat its fault sixty times a second.
  if (std::find(faults_.begin(), faults_.end(), line) != faults_.end()) return;
  logError(line);
  faults_.push_back(std::move(line));
}

}  // namespace tv

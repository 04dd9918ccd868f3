#pragma once

#include <string>

#include "engine/devices.h"

namespace tv {

// Opens links in the user's own browser. A failure is logged and play goes on.
class SystemBrowser : public Browser {
 public:
  void open(const std::string& url) override;
};

}  // namespace tv

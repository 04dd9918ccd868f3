#pragma once

#include <functional>
#include <string_view>

#include "ads/ad_network_base.h"

// The facade's log lines. People search logs for them, so their spelling stays as it is.
namespace tv::VantrelStudio {

void logSuccess(std::string_view action, const AdNetworkBase& network, int slot);
void logNotLoaded(std::string_view format, const AdNetworkBase& network, int slot);
void logNotFound(std::string_view format, std::string_view member, int slot);
void logOutsidePlan(int slot);

// Runs a call into a network; an error that it raises is logged and goes no further.
void guarded(std::string_view during, const AdNetworkBase& network,
             const std::function<void()>& call);

}  // namespace tv::VantrelStudio

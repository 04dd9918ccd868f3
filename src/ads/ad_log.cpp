/*
 * Builds the facade's marked-up log lines and keeps an error raised inside a network call from
 * reaching the facade. Each line names the adapter or plan member and, apart from the one
 * guarded() writes, the scene index.
 */
#include "ads/ad_log.h"

#include <fmt/format.h>

#include "engine/log.h"

namespace tv::VantrelStudio {
namespace {

// Rich-text markup, passed to fmt as an argument and so never parsed as a format string.
constexpr std::string_view kSuccess = "<color=green><b>SUCCESS:</b></color>";
constexpr std::string_view kWarning = "<color=yellow><b>WARNING:</b></color>";
constexpr std::string_view kError = "<color=red><b>ERROR:</b></color>";

}  // namespace

void logSuccess(std::string_view action, const AdNetworkBase& network, int slot) {
  log(fmt::format("{} {} ad <color=blue>{}</color> at scene index {}", kSuccess, action,
                  network.className(), slot));
}

void logNotLoaded(std::string_view format, const AdNetworkBase& network, int slot) {
  logWarning(
      fmt::format("{} Couldn't load {} ad network <color=blue>{}</color> at scene index {}. Trying "
                  "for another network",
                  kWarning, format, network.className(), slot));
}

// Takes the member as text, because no adapter need exist whose className() could be asked.
void logNotFound(std::string_view format, std::string_view member, int slot) {
  logError(fmt::format("{} Couldn't find {} ad network <color=blue>{}</color> at scene index {}",
                       kError, format, member, slot));
}

void logOutsidePlan(int slot) {
  logError(fmt::format("{} The ad plan has no entry at scene index {}", kError, slot));
}

void guarded(std::string_view during, const AdNetworkBase& network,
             const std::function<void()>& call) {
  try {
    // Catches what derives from std::exception, then returns normally, so the caller carries on
    // after a failed call.
    call();
  } catch (const std::exception& error) {
    logError(fmt::format("{} Exception Occured during {} <color=blue>{}</color>. Exeption: {}",
                         kError, during, network.className(), error.what()));
  }
}

}  // namespace tv::VantrelStudio

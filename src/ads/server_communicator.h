#pragma once

#include <chrono>
#include <string>

#include "ads/http_client.h"

namespace tv::VantrelStudio {

// The two requests to the maker's configuration server.
struct ServerCommunicator {
  static constexpr std::chrono::seconds SERVER_REQUEST_TIME_OUT{4};

  static constexpr const char* kTimeOutLine = "========== TIME OUT FETCHING JSON ==========";

  // The configuration's text, or "" if no whole answer came in time. The text is not logged
  // here: it is logged once it has been read, with its secrets masked.
  std::string GetNetworkIdsJson(const std::string& bundleId, const std::string& platform) const;

  // Returns the server's answer. Throws std::runtime_error if there is none.
  std::string SyncAppWithServer(const std::string& appDataJson) const;

  HttpClient* http = nullptr;  // without one, the game is offline
  std::string LINK_BASE;       // ends in "/"
};

}  // namespace tv::VantrelStudio

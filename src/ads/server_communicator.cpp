/*
 * Fetches the configuration from the server and pushes a new one to it. The two report trouble
 * differently: a failed fetch gives "", after a log line unless the game is offline, while a
 * failed push throws.
 */
#include "ads/server_communicator.h"

#include <stdexcept>

#include "ads/plan_json.h"
#include "engine/log.h"

namespace tv::VantrelStudio {

std::string ServerCommunicator::GetNetworkIdsJson(const std::string& bundleId,
                                                  const std::string& platform) const {
  if (!http) return "";
  const HttpAnswer answer =
      http->get(LINK_BASE + "api/fetch-app-data.php?b_id=" + bundleId + "&platform=" + platform,
                SERVER_REQUEST_TIME_OUT);
  switch (answer.outcome) {
    case HttpAnswer::Outcome::Complete:
      return answer.body;
    case HttpAnswer::Outcome::TimedOut:
      logWarning(kTimeOutLine);
      break;
    case HttpAnswer::Outcome::Failed:
      logError("ERROR: Couldn't download the json. " + answer.error);
      break;
  }
  return "";
}

std::string ServerCommunicator::SyncAppWithServer(const std::string& appDataJson) const {
  if (!http) throw std::runtime_error("The game is offline");
  const HttpAnswer answer =
      http->postForm(LINK_BASE + "api/push-app-data.php", "data", appDataJson);
  if (answer.outcome != HttpAnswer::Outcome::Complete) throw std::runtime_error(answer.error);
  // The answer may echo the pushed document, secrets included, so the log gets the masked form and
  // the caller the unmasked one.
  log(loggableBody(answer.body));
  return answer.body;
}

}  // namespace tv::VantrelStudio

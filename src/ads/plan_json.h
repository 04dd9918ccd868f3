#pragma once

#include <chrono>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ads/plan.h"

// The configuration as JSON. The server's answer, the pushed document and the designers' settings
// share one format; docs/ads.md describes it.
namespace tv::VantrelStudio {

// Its message never quotes the document, which holds secrets.
class ConfigurationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The server's answer, read once. Throws ConfigurationError, or JsonTooSlow once `deadline` has
// passed.
nlohmann::json readServerAnswer(std::string_view text,
                                std::chrono::steady_clock::time_point deadline);

// `configuration` overridden, key by key, by the server's answer. Throws ConfigurationError.
AdConfiguration withReadDocument(AdConfiguration configuration, const nlohmann::json& document);
AdConfiguration withServerDocument(AdConfiguration configuration, std::string_view text);

// Reads the keys that the server may set and those that it may not. Throws ConfigurationError.
AdConfiguration readDesignerValues(const nlohmann::json& values);

// Indented, in the form that readDesignerValues takes.
std::string writeConfiguration(const AdConfiguration& configuration);

// A server's answer as the log may show it: the ids that the log shows anyway, every other id and
// secret masked; or only its length if it is not JSON.
std::string loggable(nlohmann::json document);
std::string unparsable(std::string_view body);
std::string loggableBody(std::string_view body);

}  // namespace tv::VantrelStudio

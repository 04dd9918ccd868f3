#pragma once

#include <chrono>
#include <string>

namespace tv {

struct HttpAnswer {
  enum class Outcome {
    Complete,
    TimedOut,
    Failed,  // no connection, an error status, or a body cut short
  };
  Outcome outcome = Outcome::Failed;
  std::string body;   // empty unless complete
  std::string error;  // why it is not complete
};

// Both requests block the calling thread. `platform` implements this.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // The time-out covers everything from looking the host up to the body's last byte.
  virtual HttpAnswer get(const std::string& url, std::chrono::milliseconds timeOut) = 0;
  // Posts a form with one field.
  virtual HttpAnswer postForm(const std::string& url, const std::string& field,
                              const std::string& value) = 0;
};

}  // namespace tv

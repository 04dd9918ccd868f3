#pragma once

#include "ads/http_client.h"

namespace tv {

// Verifies certificates and host names, and follows redirects only to HTTPS addresses.
class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpAnswer get(const std::string& url, std::chrono::milliseconds timeOut) override;
  HttpAnswer postForm(const std::string& url, const std::string& field,
                      const std::string& value) override;
};

}  // namespace tv

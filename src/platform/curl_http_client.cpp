/*
 * Sends blocking HTTP requests with libcurl, each on a fresh handle. Both public methods go
 * through request(), which collects the body in memory and turns libcurl's result into an
 * HttpAnswer: complete, timed out, or failed with a message. A failure hands out no partial body.
 * The constructor and destructor set up and tear down libcurl itself, so requests belong between
 * them.
 */
#include "platform/curl_http_client.h"

#include <curl/curl.h>

#include <memory>

namespace tv {
namespace {

using Outcome = HttpAnswer::Outcome;

// Far above any real configuration; a server that never stops sending cannot fill the memory.
constexpr std::size_t kMaxBodyBytes = 1 << 20;

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which request()
  // reports as too long. A body of exactly 1,048,576 bytes still fits.
  if (body.size() + count > kMaxBodyBytes) return 0;
  body.append(bytes, count);
  return count;
}

std::string escaped(const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> bytes(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  if (!bytes) throw std::bad_alloc();
  // Escaping writes a zero byte as %00, so the result reads whole as a C string.
  return bytes.get();
}

// A POST if there is a form, else a GET. A time-out of 0 waits as long as it takes.
HttpAnswer request(const std::string& url, std::chrono::milliseconds timeOut, const char* form) {
  // The body and the error text are declared before the handle and so outlive it, as libcurl holds
  // pointers to both.
  std::string body;
  char detail[CURL_ERROR_SIZE] = "";
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(),
                                                                  curl_easy_cleanup);
  CURL* curl = owner.get();
  if (!curl) return {Outcome::Failed, "", "The HTTP client could not start"};

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // A status of 400 or above becomes a failure instead of a body.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut.count()));
  // Otherwise a name look-up that hangs is waited for, however long after the time-out.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  if (form) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form);

  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) return {Outcome::Complete, std::move(body), ""};
  if (code == CURLE_WRITE_ERROR) return {Outcome::Failed, "", "The answer is too long"};
  return {code == CURLE_OPERATION_TIMEDOUT ? Outcome::TimedOut : Outcome::Failed, "",
          detail[0] ? detail : curl_easy_strerror(code)};
}

}  // namespace

CurlHttpClient::CurlHttpClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }
CurlHttpClient::~CurlHttpClient() { curl_global_cleanup(); }

HttpAnswer CurlHttpClient::get(const std::string& url, std::chrono::milliseconds timeOut) {
  return request(url, timeOut, nullptr);
}

HttpAnswer CurlHttpClient::postForm(const std::string& url, const std::string& field,
                                    const std::string& value) {
  // libcurl does not copy the form; this temporary lasts until request() has returned.
  return request(url, {}, (escaped(field) + "=" + escaped(value)).c_str());
}

}  // namespace tv

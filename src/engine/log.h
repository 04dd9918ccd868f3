#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tv {

enum class LogLevel { Info, Warning, Error };

// A text may carry <color=name>...</color> or <color=#rrggbb>...</color> tags, and <b>...</b>. On
// a terminal they show as colour and bold; anywhere else they are dropped.
void log(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);

// `bytes` as one line of plain ASCII, each other byte written as \xNN, cut at about `maxChars`.
std::string printable(std::string_view bytes, std::size_t maxChars);

// The text with its colour tags turned into terminal colours, or removed.
std::string renderColorTags(std::string_view text, bool terminal);

// While it lives, lines go to `sink`, tags and all, instead of to standard error.
class LogRedirect {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;
  explicit LogRedirect(Sink sink);
  ~LogRedirect();
  LogRedirect(const LogRedirect&) = delete;
  LogRedirect& operator=(const LogRedirect&) = delete;

 private:
  Sink previous_;
};

}  // namespace tv

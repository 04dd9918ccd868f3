/*
 * Writes log lines to standard error, or to the sink of a living LogRedirect. The three log
 * functions share write(), which renders the tags for a terminal or strips them. printable()
 * serves callers that quote foreign bytes.
 */
#include "engine/log.h"

#include <fmt/core.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <utility>

namespace tv {
namespace {

LogRedirect::Sink& currentSink() {
  static LogRedirect::Sink sink;
  return sink;
}

std::string terminalColor(std::string_view color) {
  static const std::map<std::string_view, int> kNamed = {
      {"red", 31},  {"green", 32},   {"yellow", 33}, {"orange", 33},
      {"blue", 34}, {"magenta", 35}, {"cyan", 36},   {"white", 37}};
  if (const auto named = kNamed.find(color); named != kNamed.end()) {
    return fmt::format("\033[{}m", named->second);
  }
  // An unknown name or a short code gives no escape sequence, so the text keeps its colour.
  if (color.size() < 7 || color[0] != '#') return {};
  unsigned rgb = 0;
  std::from_chars(color.data() + 1, color.data() + 7, rgb, 16);
  return fmt::format("\033[38;2;{};{};{}m", rgb >> 16U, (rgb >> 8U) & 255U, rgb & 255U);
}

void write(LogLevel level, std::string_view text) {
  if (currentSink()) {
    currentSink()(level, text);
    return;
  }
  // Some lines name their severity themselves.
  const std::string plain = renderColorTags(text, false);
  const char* prefix = "";
  // Tested on the text without tags, so "<b>ERROR:</b> lost" gets no second prefix.
  if (level == LogLevel::Warning && !plain.starts_with("WARNING:")) prefix = "warning: ";
  if (level == LogLevel::Error && !plain.starts_with("ERROR:")) prefix = "error: ";
  std::fprintf(stderr, "%s%s\n", prefix, renderColorTags(text, isatty(STDERR_FILENO) != 0).c_str());
}

}  // namespace

void log(std::string_view text) { write(LogLevel::Info, text); }
void logWarning(std::string_view text) { write(LogLevel::Warning, text); }
void logError(std::string_view text) { write(LogLevel::Error, text); }

std::string printable(std::string_view bytes, std::size_t maxChars) {
  std::string result;
  for (const char byte : bytes) {
    // Tested before each byte, so the dots appear only if something is left out. An escape takes
    // four characters, so the result may run slightly past the limit.
    if (result.size() >= maxChars) return result + "...";
    const auto code = static_cast<unsigned char>(byte);
    // The backslash is escaped too, so that an escape in the result cannot be confused with the
    // same characters in the input.
    if (code >= ' ' && code < 0x7F && code != '\\') {
      result += byte;
    } else {
      result += fmt::format("\\x{:02x}", code);
    }
  }
  return result;
}

std::string renderColorTags(std::string_view text, bool terminal) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  std::string result;
  while (!text.empty()) {
    // An opening tag without its ">" is not a tag, and its characters are copied like any others.
    // Each pass removes at least one character, so the loop ends.
    const auto tagEnd = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
    if (tagEnd != std::string_view::npos) {
      if (terminal) result += terminalColor(text.substr(kOpen.size(), tagEnd - kOpen.size()));
      text.remove_prefix(tagEnd + 1);
    } else if (text.starts_with(kClose)) {
      if (terminal) result += "\033[0m";
      text.remove_prefix(kClose.size());
    } else if (text.starts_with("<b>") || text.starts_with("</b>")) {
      if (terminal) result += text[1] == 'b' ? "\033[1m" : "\033[22m";
      text.remove_prefix(text.find('>') + 1);
    } else {
      result += text.front();
      text.remove_prefix(1);
    }
  }
  return result;
}

// Redirects may nest if they end in reverse order, as each puts back the sink that it found. The
// outermost restores the empty one, which means standard error.
LogRedirect::LogRedirect(Sink sink) : previous_(std::exchange(currentSink(), std::move(sink))) {}
LogRedirect::~LogRedirect() { currentSink() = std::move(previous_); }

}  // namespace tv

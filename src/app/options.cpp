/*
 * Turns the words of the command line into an Options value, and holds the help text. parseOptions
 * walks the words once, from left to right, and passes the text after --screen and --seed to
 * parsers that can also be called on their own. A word that does not fit ends the walk with a
 * FatalError, so a caller gets either complete options or none.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/devices.h"

namespace tv {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8000;

template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and takes no plus sign, and `stop` must reach the end: "720px", "
  // 720", an empty text and a number too large for the type all give nothing.
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string_view usage() {
  return R"(Usage: tidy-vanity [OPTION]...
  --screen WxH   the size of the game's screen in pixels (720x1280)
  --scene NAME   start in this scene, such as MainMenu or Level2
  --assets DIR   read scenes, art and sounds from this folder
  --seed S       make everything random repeat
  --trace FILE   write a JSON line for each thing that happens
  --help         show this text
)";
}

glm::ivec2 parseScreen(std::string_view text) {
  const std::size_t cross = text.find('x');
  // A missing cross or an unreadable side leaves 0, which the range check below refuses like any
  // other bad size. "720x1280x2" fails there too, as its second part is "1280x2".
  glm::ivec2 size{0, 0};
  if (cross != std::string_view::npos) {
    size = {wholeNumber<int>(text.substr(0, cross)).value_or(0),
            wholeNumber<int>(text.substr(cross + 1)).value_or(0)};
  }
  for (const int side : {size.x, size.y}) {
    if (side < kShortestSide || side > kLongestSide) {
      throw FatalError(fmt::format("--screen needs WxH, each from {} to {}, not \"{}\"",
                                   kShortestSide, kLongestSide, text));
    }
  }
  return size;
}

std::uint64_t parseSeed(std::string_view text) {
  const auto seed = wholeNumber<std::uint64_t>(text);
  if (!seed) throw FatalError(fmt::format("--seed needs a whole number, not \"{}\"", text));
  return *seed;
}

Options parseOptions(const std::vector<std::string_view>& arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view option = *next++;
    // `next` already stands behind the option here. Taking the value moves it on once more, so the
    // loop resumes at the following option.
    const auto value = [&] {
      if (next == arguments.end() || next->empty()) {
        throw FatalError(fmt::format("{} needs a value", option));
      }
      return *next++;
    };
    if (option == "--screen") {
      options.screen = parseScreen(value());
    } else if (option == "--scene") {
      options.scene = value();
    } else if (option == "--assets") {
      options.assets = value();
    } else if (option == "--seed") {
      options.seed = parseSeed(value());
    } else if (option == "--trace") {
      options.trace = value();
    } else if (option == "--help") {
      // Reading goes on after this, so a wrong option behind --help still throws.
      options.help = true;
    } else {
      throw FatalError(fmt::format("unknown option \"{}\": try --help", option));
    }
  }
  return options;
}

}  // namespace tv

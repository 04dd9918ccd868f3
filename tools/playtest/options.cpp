/*
 * Turns the command line into PlayOptions and refuses what makes no sense. Two tables map each
 * option's name to its effect, one for plain switches and one for options with a value.
 * Combinations are checked after everything has been read, so the order of the options does not
 * matter. Any problem ends in a FatalError; no half-read options are returned.
 */
#include "playtest/options.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <thread>

#include "engine/devices.h"

namespace tv {
namespace {

// The type follows from `least`, so 1 reads an int and 0.01 a double. The whole text has to be the
// number: "12x", " 12" and "+12" are refused, and so is one too large for the type.
template <class Number>
Number numberOf(std::string_view text, Number least, Number most = 1'000'000'000) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end() || number < least || number > most) {
    throw FatalError(fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
  }
  return number;
}

std::pair<std::string, std::string> halvesOf(const std::string& text, char separator) {
  // Splits at the first separator: "a=b=c" gives "a" and "b=c", and the latter then fails as a
  // number.
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) throw FatalError(fmt::format("\"{}\" lacks '{}'", text, separator));
  return {text.substr(0, at), text.substr(at + 1)};
}

void requireSense(const PlayOptions& options) {
  // Adds up three truth values, so both none and two of them are refused. Level 0 stands for not
  // given, which works because --level accepts nothing below 1.
  if ((options.level != 0) + options.game + !options.scene.empty() != 1) {
    throw FatalError("give one of --level N, --game and --scene NAME; see docs/playtest.md");
  }
  if (options.shots.empty() && (!options.shotsOf.empty() || options.film > 0)) {
    throw FatalError("--shots-of and --film need --shots DIR");
  }
  const bool records = !options.shots.empty() || !options.trace.empty() || !options.mix.empty();
  // One clumsy run may still record, as it is a single run.
  if ((records || options.bench || options.redraws) && (options.clumsyRuns > 1 || options.leave)) {
    throw FatalError("--shots, --trace, --mix, --bench and --redraws record a single run");
  }
  if (options.game && (!options.until.empty() || !options.walkthroughs.empty())) {
    throw FatalError("--until and --walkthrough do not go with --game");
  }
  if (options.leave && options.clumsyRuns > 0)
    throw FatalError("--leave does not go with --clumsy");
  if (options.repeat > 1 && !options.scene.empty())
    throw FatalError("--repeat needs a level or the game");
  if (options.leave && options.level == 0) throw FatalError("--leave needs --level N");
  if (options.eye && (options.clumsyRuns > 0 || options.leave)) {
    throw FatalError("--eye plays with care, once: not with --clumsy or --leave");
  }
  if (options.strict && !options.eye) throw FatalError("--strict needs --eye");
}

}  // namespace

PlayOptions readPlayOptions(const std::vector<std::string>& arguments) {
  PlayOptions options;
  // hardware_concurrency may return 0 when it cannot tell, and there must be at least one job.
  options.jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  using Text = const std::string&;
  // Both tables point into `options`, so they must not outlive this call.
  const std::map<std::string, bool*> switches{
      {"--game", &options.game},      {"--leave", &options.leave}, {"--eye", &options.eye},
      {"--strict", &options.strict},  {"--bench", &options.bench}, {"--redraws", &options.redraws},
      {"--verbose", &options.verbose}};
  const std::map<std::string, std::function<void(Text)>> valued{
      {"--level", [&](Text text) { options.level = numberOf(text, 1, 4); }},
      {"--scene", [&](Text text) { options.scene = text; }},
      {"--walkthrough", [&](Text text) { options.walkthroughs.emplace_back(text); }},
      {"--until", [&](Text text) { options.until = text; }},
      {"--seed", [&](Text text) { options.seed = numberOf<std::uint64_t>(text, 0); }},
      {"--clumsy", [&](Text text) { options.clumsyRuns = numberOf(text, 1); }},
      {"--jobs", [&](Text text) { options.jobs = numberOf(text, 1, 256); }},
      {"--repeat", [&](Text text) { options.repeat = numberOf(text, 1); }},
      {"--shots", [&](Text text) { options.shots = text; }},
      {"--shots-of", [&](Text text) { options.shotsOf = text; }},
      {"--film", [&](Text text) { options.film = numberOf(text, 0.01); }},
      {"--trace", [&](Text text) { options.trace = text; }},
      {"--mix", [&](Text text) { options.mix = text; }},
      {"--pref",
       [&](Text text) {
         const auto [key, value] = halvesOf(text, '=');
         // A key given twice keeps its last value.
         options.preferences[key] = numberOf(value, -1'000'000'000);
       }},
      {"--screen", [&](Text text) {
         // "720x1280" gives a width of 720 and a height of 1280.
         const auto [width, height] = halvesOf(text, 'x');
         options.screen = {numberOf(width, 100, 8000), numberOf(height, 100, 8000)};
       }}};

  // A value cannot start with two dashes; this is what ends the list after --walkthrough and
  // catches an option whose value was left out.
  const auto isValue = [&](auto at) { return at != arguments.end() && !at->starts_with("--"); };
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& option = *next++;
    if (switches.contains(option)) {
      *switches.at(option) = true;
      continue;
    }
    if (!valued.contains(option)) throw FatalError("unknown option " + option);
    if (!isValue(next)) throw FatalError(option + " needs a value");
    // Takes one value, or for --walkthrough all that follow: "--walkthrough a b --eye" adds a and
    // b, then stops at --eye.
    do {
      valued.at(option)(*next++);
    } while (option == "--walkthrough" && isValue(next));
  }
  requireSense(options);
  return options;
}

}  // namespace tv

/*
 * Turns walkthrough files into one flat list of gestures, each holding the indices of the earlier
 * ones it waits for. A line is cut into words, multiplied out if its object is a range, and parsed
 * by a fresh LineReader, after which Reader adds the task, the source and the waits. The list and
 * the stack of groups live on from one file to the next, so the order of the files decides both
 * the indices and the waits. Parsing errors are thrown without a position, which readFile puts in
 * front.
 */
#include "playtest/walkthrough.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <map>
#include <regex>
#include <sstream>

#include "engine/devices.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;
using Kind = Gesture::Kind;

// The cut at '#' comes before quotes are read, so a quoted word can't hold one. A blank line or a
// mere remark gives no words, and readLine skips it.
Words wordsOf(const std::string& line) {
  std::istringstream stream(line.substr(0, line.find('#')));
  Words words;
  for (std::string word; stream >> std::quoted(word);) words.push_back(word);
  return words;
}

// "b1..3React" is b1React, b2React and b3React; any other word is itself.
Words membersOf(const std::string& word) {
  // The first group is lazy so that the number stays whole: "b12..14" splits into "b", 12 and 14,
  // where a greedy one would take "b1" and leave 2.
  static const std::regex kRange(R"((.*?)(\d+)\.\.(\d+)(.*))");
  std::smatch match;
  if (!std::regex_match(word, match, kRange)) return {word};
  Words members;
  for (int i = std::stoi(match[2]); i <= std::stoi(match[3]); ++i) {
    members.push_back(fmt::format("{}{}{}", match.str(1), i, match.str(4)));
  }
  // A range that runs backwards, such as "b3..1", ends here.
  if (members.empty()) throw FatalError("the range " + word + " is empty");
  return members;
}

// A line whose object is a range is one line for each member; its other ranges keep step.
std::vector<Words> linesOf(const Words& words) {
  // Only a range in the object's place multiplies the line. In a line with a single object, ranges
  // further on stay as they are, and readClause spreads them into its lists.
  const std::size_t count = words.size() < 2 ? 1 : membersOf(words[1]).size();
  if (count == 1) return {words};
  std::vector<Words> lines(count);
  for (const std::string& word : words) {
    const Words members = membersOf(word);
    if (members.size() != 1 && members.size() != count) throw FatalError("the ranges differ");
    // A plain word has one member, so the remainder is 0 and every line gets it. "drag a1..2 to
    // b5..6" becomes "drag a1 to b5" and "drag a2 to b6".
    for (std::size_t i = 0; i < count; ++i) lines[i].push_back(members[i % members.size()]);
  }
  return lines;
}

// "lid@3,-4" is the object lid with an offset, "3,-4" has an empty object, and a word that doesn't
// match is an object's name with no offset.
Place placeOf(const std::string& word) {
  static const std::regex kPlace(R"((?:(.+)@)?(-?\d*\.?\d+),(-?\d*\.?\d+))");
  std::smatch match;
  if (!std::regex_match(word, match, kPlace)) return {word};
  return {match[1], {std::stof(match[2]), std::stof(match[3])}};
}

// Parses one line, once: the position only moves forward and the gesture is built up in place.
class LineReader {
 public:
  explicit LineReader(Words words) : words_(std::move(words)) {}

  Gesture read() {
    static const std::map<std::string, Kind> kVerbs{
        {"tap", Kind::Tap},     {"drag", Kind::Drag}, {"hold", Kind::Hold}, {"rub", Kind::Rub},
        {"swipe", Kind::Swipe}, {"wait", Kind::Wait}, {"shot", Kind::Shot}, {"scene", Kind::Scene}};
    const auto verb = kVerbs.find(take());
    if (verb == kVerbs.end()) throw FatalError("unknown gesture " + words_.front());
    gesture_.kind = verb->second;
    gesture_.name = take();
    gesture_.text = fmt::format("{}", fmt::join(words_, " "));
    while (next_ < words_.size()) readClause();
    finish();
    return gesture_;
  }

 private:
  const std::string& take() {
    if (next_ == words_.size()) throw FatalError("the line ends too soon");
    return words_[next_++];
  }

  // Moves on only when the word matches, so readClause can try one keyword after another.
  bool takes(const char* word) {
    const bool found = next_ < words_.size() && words_[next_] == word;
    if (found) ++next_;
    return found;
  }

  void readClause() {
    if (takes("by")) {
      const Place by = placeOf(take());
      if (!by.object.empty()) throw FatalError("`by` takes dx,dy");
      gesture_.by = by.offset;
    } else if (takes("small")) {
      gesture_.small = true;
    } else if (takes("tip")) {
      gesture_.tip = true;
    } else if (takes("over")) {
      listing_ = Listing::Over;
      addTo(gesture_.over);
    } else if (takes("as")) {
      gesture_.standIn = take();
    } else if (takes("when")) {
      gesture_.when = take();
    } else if (takes("despite")) {
      gesture_.despite.push_back(take());
    } else if (takes("until")) {
      auto sign = Gesture::Sign::Shown;
      if (takes("gone")) sign = Gesture::Sign::Gone;
      if (takes("live")) sign = Gesture::Sign::Live;
      gesture_.until = {sign, take()};
    } else if (gesture_.carries() && (takes("to") || takes("on"))) {
      // The kind is known before any clause is read, so "to" and "on" are keywords for carrying
      // gestures only.
      listing_ = Listing::Places;
      addPlaces();
    } else if (listing_ == Listing::Places) {
      // Bare words come after all keywords, so "to a b" gives two places, but a listed name that
      // equals a keyword is taken as the keyword.
      addPlaces();
    } else if (listing_ == Listing::Over) {
      addTo(gesture_.over);
    } else {
      throw FatalError("unexpected " + take());
    }
  }

  void addPlaces() {
    for (const std::string& word : membersOf(take())) gesture_.places.push_back(placeOf(word));
  }

  void addTo(std::vector<std::string>& names) {
    const Words members = membersOf(take());
    names.insert(names.end(), members.begin(), members.end());
  }

  // These checks wait for the whole line because clauses may come in any order.
  void finish() {
    const Kind kind = gesture_.kind;
    if ((kind == Kind::Drag || kind == Kind::Hold) && gesture_.places.empty()) {
      throw FatalError("it names no place");
    }
    if (gesture_.tip && !gesture_.carries()) throw FatalError("only a carried tool has a `tip`");
    if (!gesture_.over.empty() && gesture_.places.empty()) throw FatalError("`over` needs a place");
    // Counted after ranges are spread, so "over d1..3" needs three places.
    if (!gesture_.over.empty() && gesture_.over.size() != gesture_.places.size()) {
      throw FatalError(fmt::format("`over` names {} drawings for {} places", gesture_.over.size(),
                                   gesture_.places.size()));
    }
    if ((kind == Kind::Rub || kind == Kind::Swipe) && gesture_.by == Vec2{0, 0}) {
      throw FatalError("it needs `by dx,dy`");
    }
    if (kind == Kind::Swipe) {
      if (gesture_.when.empty()) throw FatalError("a swipe needs `when HINT`");
      // A swipe has no places of its own up to here, since it doesn't carry; it starts at its
      // object, or at an offset from it.
      gesture_.places = {placeOf(gesture_.name)};
      if (!gesture_.until) gesture_.until = {Gesture::Sign::Gone, gesture_.when};
    }
    if (kind == Kind::Wait && !(std::istringstream(gesture_.name) >> gesture_.seconds)) {
      throw FatalError("`wait` takes seconds");
    }
  }

  Words words_;
  std::size_t next_ = 0;
  Gesture gesture_;
  // Which list a bare word adds to: the one begun last.
  enum class Listing { None, Places, Over } listing_ = Listing::None;
};

// Turns the nesting of groups into each line's list of what it waits for.
class Reader {
 public:
  Walkthrough walkthrough;

  void readFile(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw FatalError("cannot read " + path.string());
    int number = 0;
    for (std::string line; std::getline(file, line);) {
      const std::string source = fmt::format("{}:{}", path.filename().string(), ++number);
      try {
        readLine(wordsOf(line), path.stem(), source);
      } catch (const FatalError& error) {
        throw FatalError(fmt::format("{}: {}", source, error.what()));
      }
    }
    // Only the outermost group may stay open, so no group reaches into the next file.
    if (groups_.size() > 1) throw FatalError(path.filename().string() + ": a group has no `end`");
  }

 private:
  using Lines = std::vector<std::size_t>;
  struct Group {
    bool ordered = true;
    Lines before;  // what its next member waits for
    Lines last;    // what follows the group waits for these
  };

  void readLine(const Words& words, const std::string& task, const std::string& source) {
    if (words.empty()) return;
    if (words == Words{"any", "order"} || words == Words{"in", "order"}) {
      const Lines before = groups_.back().before;
      // `last` starts as `before` so that an empty group hands on the waits it was given.
      groups_.push_back({words[0] == "in", before, before});
    } else if (words == Words{"end"}) {
      if (groups_.size() == 1) throw FatalError("`end` without a group");
      const Lines last = groups_.back().last;
      groups_.pop_back();
      addMember(last);
    } else {
      for (const Words& line : linesOf(words)) {
        Gesture gesture = LineReader(line).read();
        gesture.task = task;
        gesture.source = source;
        // Taken before addMember, which in an ordered group would make the line wait for itself.
        gesture.after = groups_.back().before;
        walkthrough.push_back(std::move(gesture));
        addMember({walkthrough.size() - 1});
      }
    }
  }

  void addMember(const Lines& last) {
    Group& group = groups_.back();
    if (group.ordered) {
      group.before = group.last = last;
    } else {
      group.last.insert(group.last.end(), last.begin(), last.end());
    }
  }

  // Starts with one ordered group that is never popped, so a file's first line waits for the end
  // of the file before.
  std::vector<Group> groups_{1};
};

std::vector<fs::path> filesOf(const fs::path& path) {
  if (!fs::is_directory(path)) return {path};
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(path)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  // A directory iterator promises no order, and the waits depend on it.
  std::ranges::sort(files);
  return files;
}

}  // namespace

Walkthrough readWalkthrough(const std::vector<fs::path>& paths) {
  Reader reader;
  for (const fs::path& path : paths) {
    for (const fs::path& file : filesOf(path)) reader.readFile(file);
  }
  if (reader.walkthrough.empty()) throw FatalError("the walkthrough has no gestures");
  return reader.walkthrough;
}

bool namesTask(const std::string& wanted, const std::string& task) {
  // Splits at the first underscore. Without one, `gap` is npos and `gap + 1` wraps to 0, so both
  // parts are the whole name.
  const std::size_t gap = task.find('_');
  return wanted == task || wanted == task.substr(0, gap) || wanted == task.substr(gap + 1);
}

}  // namespace tv

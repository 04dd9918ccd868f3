/*
 * Plays a walkthrough line by line, as a child would who looks before acting. Each round of play()
 * either carries out a due line that needs no touch, or takes a turn: it waits until a due gesture
 * is open and steady, performs it and waits for its effect. The hand's callbacks feed deeds and
 * ticks to the progress, which decides what is done and what is due next. Failures leave play()
 * naming the line they belong to, once there is one.
 */
#include "playtest/player.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/ticks.h"
#include "playtest/drawing.h"

namespace tv {
namespace {

// The child takes a moment to see what has come, and waits a little for it to stand still.
constexpr long kLookTicks = ticksFor(0.45);
constexpr long kRestlessTicks = ticksFor(2);
constexpr double kAfterSeconds = 0.35;

// A failure that already names its line.
class LineFailure : public PlayFailure {
 public:
  LineFailure(const Gesture& gesture, const std::string& reason)
      : PlayFailure(fmt::format("{}: `{}`: {}", gesture.source, gesture.text, reason)) {}
};

// The first word and the name: the text "drag Cup to Table" with the name "Cup" gives "drag Cup".
// Without a space, find gives npos, adding 1 makes it 0, and the name stands alone.
std::string titleOf(const Gesture& gesture) {
  return gesture.text.substr(0, gesture.text.find(' ') + 1) + gesture.name;
}

std::string pointText(Vec2 point) { return fmt::format("{:.2f},{:.2f}", point.x, point.y); }

// Where the eye grabbed and let go, where the thing's pivot was then, and what it aimed at.
std::string missed(const Gesture& gesture, const sight::Opening& opening, Vec2 letGo, Vec2 pivot) {
  std::string text = fmt::format(
      "it was let go before it was done: grabbed at {}, the middle of "
      "its drawing, and let go at {} with its pivot{} at {}",
      pointText(opening.press), pointText(letGo), gesture.tip ? ", the tip," : "",
      pointText(pivot));
  for (std::size_t place = 0; place < gesture.places.size(); ++place) {
    text += "; " + sight::describeAim(gesture, place);
  }
  return text;
}

}  // namespace

void Player::play(Walkthrough walkthrough) {
  hand_.onDeed = [this](const Deed& deed) { notice(deed); };
  hand_.onTick = [this] { progress_.watch(); };
  hand_.onAdvertisement = [this] { shoot(lastTask_, lastTask_, "advertisement"); };
  // Cleared before progress_ is replaced, because it may point to a gesture of the previous
  // walkthrough.
  current_ = nullptr;
  // Read before the walkthrough is moved away; it must have at least one line.
  lastTask_ = walkthrough.front().task;
  progress_ = Progress(std::move(walkthrough));
  try {
    while (!progress_.finished()) {
      if (!passPause()) takeTurn();
    }
  } catch (const PlayFailure& failure) {
    shoot(lastTask_, progress_.finished() ? lastTask_ : progress_.due().front()->task, "FAILED");
    // Passed on as it is if it already names its line, or if no gesture has been attempted yet
    // that could be named.
    if (!current_ || dynamic_cast<const LineFailure*>(&failure)) throw;
    throw LineFailure(*current_, fmt::format("during or after it: {}", failure.what()));
  }
}

void Player::watch(double seconds) {
  for (long i = ticksFor(seconds); i > 0; --i) film();
}

// Carries out a line that is no gesture, if one is due.
bool Player::passPause() {
  const auto found = std::ranges::find_if_not(progress_.due(), &Gesture::touches);
  if (found == progress_.due().end()) return false;
  const Gesture& line = **found;
  if (line.kind == Gesture::Kind::Wait) watch(line.seconds);
  if (line.kind == Gesture::Kind::Shot) shoot(line.task, line.task, line.name);
  if (line.kind == Gesture::Kind::Scene) {
    // The scene is compared before the time is, so a change on the very last tick still counts.
    for (long left = ticksFor(kPatience); engine().scene.name != line.name; --left) {
      if (left == 0) throw LineFailure(line, "the scene is still " + engine().scene.name);
      film();
    }
  }
  progress_.markDone(line);
  return true;
}

sight::Opening Player::check(const Gesture& gesture) const {
  sight::Opening opening = sight::openingFor(gesture, byEye);
  const bool swipeDue =
      std::ranges::count(progress_.due(), Gesture::Kind::Swipe, &Gesture::kind) > 0;
  // Hints are not judged while a swipe is due, whichever gesture is being checked.
  if (opening && judgesHints && !swipeDue)
    opening.obstacle = sight::misleadingHint(gesture.despite);
  return opening;
}

void Player::takeTurn() {
  const std::vector<const Gesture*> due = progress_.due();
  const Gesture* chosen = nullptr;
  sight::Opening opening;
  long open = 0;
  long still = 0;
  // Ends when the same gesture has been open long enough with its press point at rest, or, for one
  // that keeps moving, after the longer kRestlessTicks. Another gesture coming first resets both
  // counts; a mere move resets `still` alone.
  for (long waited = 0; still < kLookTicks && open < kRestlessTicks; ++waited) {
    if (waited == ticksFor(kPatience)) giveUp();
    film();
    // What is due has changed by itself, perhaps through a late effect; play() starts afresh with
    // the new lines.
    if (progress_.due() != due) return;

    // Kept now, because the search below overwrites `opening` with each gesture it checks and
    // leaves it at the one it found.
    const Vec2 before = opening.press;
    const auto first = std::ranges::find_if(
        due, [&](const Gesture* gesture) { return static_cast<bool>(opening = check(*gesture)); });
    const Gesture* found = first == due.end() ? nullptr : *first;
    open = found && found == chosen ? open + 1 : 0;
    still = open > 0 && opening.press == before ? still + 1 : 0;
    chosen = found;
  }

  // Not null here: both counts stay at 0 while no gesture is open, so the loop cannot end without
  // one.
  lastTask_ = chosen->task;
  shoot(lastTask_, lastTask_, "before " + titleOf(*chosen));
  carryOut(*chosen, opening);
  hand_.wait(kAfterSeconds);
  shoot(lastTask_, lastTask_, "after " + titleOf(*chosen));
  // Counts the picture just taken, so the next film picture comes a full interval after it.
  lastPicture_ = engine().now();
}

void Player::attempt(const Gesture& gesture, const sight::Opening& opening, const Manner& manner) {
  // Remembered beyond the gesture itself, so that a failure in the ticks after it can still be put
  // down to it.
  current_ = &gesture;
  if (gesture.name == "NextBtn") {
    const std::string effect = sight::loopingEffect();
    if (!effect.empty()) throw LineFailure(gesture, fmt::format("\"{}\" is still looping", effect));
  }
  perform(hand_, gesture, opening, manner);
}

void Player::carryOut(const Gesture& gesture, const sight::Opening& opening) {
  const long deadline = engine().now() + ticksFor(kLongestGesture);
  const int interruptions = hand_.advertisementsClosed();
  Vec2 reached = opening.press;
  const auto goOn = [&] {
    // Asked on every tick of a drag, so this keeps the last known position should the object
    // vanish.
    if (opening.object) reached = opening.object.position();
    return !progress_.done(gesture) && engine().now() < deadline;
  };
  const auto midway = [&] {
    if (gesture.kind != Gesture::Kind::Tap) shoot(gesture.task, gesture.task, gesture.text);
    onMidway(gesture);
  };
  Vec2 letGo = opening.press;
  Vec2 pivot = opening.carried;
  const auto beforeRelease = [&] {
    letGo = hand_.at();
    if (opening.object) pivot = opening.object.position();
    onMidway(gesture);
  };
  attempt(gesture, opening,
          {.byEye = byEye,
           .strict = strict,
           .goOn = goOn,
           .midway = midway,
           .beforeRelease = beforeRelease});

  // An advertisement lifted the finger, so an unfinished gesture is no failure; it stays due and
  // gets another turn.
  if (hand_.advertisementsClosed() != interruptions) return;
  // By eye the places are visited once, so a carried thing let go too early fails at once instead
  // of being waited for.
  if (byEye && gesture.carries() && !progress_.done(gesture)) {
    throw LineFailure(gesture, missed(gesture, opening, letGo, pivot));
  }
  if (engine().now() >= deadline) {
    throw LineFailure(gesture, fmt::format("the drag has not ended after {} s; the pivot was at "
                                           "{:.2f},{:.2f}",
                                           kLongestGesture, reached.x, reached.y));
  }
  // The effect may come some ticks after the release, as when an animation has to end first.
  for (long left = ticksFor(kPatience); !progress_.done(gesture); --left) {
    if (left == 0) throw LineFailure(gesture, "it had no effect");
    hand_.tick();
  }
}

void Player::giveUp() const {
  const Gesture& first = *progress_.due().front();
  // Checks each due gesture anew, so the reasons are those of this moment; the first line due
  // gives its name to the failure.
  std::string reasons = fmt::format("after {} s, {}", kPatience, check(first).obstacle);
  for (const Gesture* other : progress_.due()) {
    if (other != &first)
      reasons += fmt::format("\n  nor `{}`: {}", other->text, check(*other).obstacle);
  }
  throw LineFailure(first, reasons);
}

void Player::film() {
  hand_.tick();
  if (engine().now() - lastPicture_ < ticksFor(filmSeconds)) return;
  lastPicture_ = engine().now();
  // Nothing is due once the walkthrough is finished, so the picture then goes to the last task.
  shoot(lastTask_, progress_.finished() ? lastTask_ : progress_.due().front()->task,
        fmt::format("at {:.1f} s", static_cast<float>(lastPicture_) * kTickSeconds));
}

}  // namespace tv

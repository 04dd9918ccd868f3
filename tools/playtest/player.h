#pragma once

#include <functional>
#include <string>

#include "playtest/motion.h"
#include "playtest/progress.h"

namespace tv {

// Plays walkthroughs as a careful child would, and checks each gesture before making it.
class Player {
 public:
  explicit Player(Hand& hand) : hand_(hand) {}
  virtual ~Player() = default;

  // Asked for a picture that belongs to a task, or failing that to `otherTask`.
  std::function<void(const std::string& task, const std::string& otherTask,
                     const std::string& caption)>
      shoot = [](auto&&...) {};
  double filmSeconds = 1.2;  // between pictures of what goes on between gestures
  // Called in the middle of each gesture, and again before the finger lifts.
  std::function<void(const Gesture&)> onMidway = [](const Gesture&) {};
  bool judgesHints = true;
  // Grabs and aims by the drawings, and lets go once: a drag not done by then fails.
  bool byEye = false;
  bool strict = false;  // by eye, the finger comes down on each place in one move

  // Throws PlayFailure with the line and the reason.
  void play(Walkthrough walkthrough);
  // Lets what the last gesture started run on.
  void watch(double seconds);

 protected:
  // How long anything may take to come, and a gesture to succeed, in seconds of the game.
  static constexpr double kPatience = 30;
  static constexpr double kLongestGesture = 90;

  // Brings the walkthrough on by a gesture, or tries to.
  virtual void takeTurn();
  virtual void notice(const Deed& deed) { progress_.credit(deed); }

  // Makes the gesture, and notes it for the report of a failure.
  void attempt(const Gesture& gesture, const sight::Opening& opening, const Manner& manner);
  [[noreturn]] void giveUp() const;

  Hand& hand_;
  Progress progress_;

 private:
  bool passPause();
  sight::Opening check(const Gesture& gesture) const;
  // Makes the gesture until it is done; throws if it never is.
  void carryOut(const Gesture& gesture, const sight::Opening& opening);
  void film();

  const Gesture* current_ = nullptr;  // the last one begun
  std::string lastTask_;
  long lastPicture_ = 0;
};

}  // namespace tv

#pragma once

#include <functional>
#include <string>

#include "playtest/motion.h"
#include "playtest/progress.h"

namespace tv {

// Plays walkthroughs as a careful child would, and checks each gesture before making it.
class Player {
 public:
  explicit Player(Hand& hand);
  virtual ~Player() = default;

  // Asked for a picture that belongs to a task, or failing that to `otherTask`.
  std::function<void(const std::string& task, const std::string& otherTask,
                     const std::string& caption)>
      shoot = [](auto&&...) {};
  double filmSeconds = 1.2;  // between pictures of what goes on between gestures

  // Throws PlayFailure with the line and the reason.
  void play(Walkthrough walkthrough);
  // Lets what the last gesture started run on.
  void watch(double seconds);
  int gesturesMade() const { return gesturesMade_; }

 protected:
  // How long anything may take to come, and a gesture to succeed, in seconds of the game.
  static constexpr double kPatience = 30;
  static constexpr double kLongestGesture = 90;

  // Brings the walkthrough on by a gesture, or tries to.
  virtual void takeTurn();
  virtual void notice(const Deed& deed) { progress_.credit(deed); }

  // Makes the gesture until it is done; throws if it never is.
  void carryOut(const Gesture& gesture, const sight::Opening& opening, float speed);
  [[noreturn]] void giveUp() const;

  Hand& hand_;
  Progress progress_;
  const Gesture* current_ = nullptr;  // the last one begun

 private:
  bool passPause();
  sight::Opening check(const Gesture& gesture) const;
  void film();

  std::string lastTask_;
  long lastPicture_ = 0;
  int gesturesMade_ = 0;
};

}  // namespace tv

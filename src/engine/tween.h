#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ease.h"

namespace tv {

struct Node;
struct TweenState;

enum class Loop { Restart, Yoyo };

// Sets the pose for an eased progress, 0 at the start and 1 at the end.
using TweenPose = std::function<void(float)>;
// Called when the tween first runs, so that it can note the value that it starts from.
using TweenStart = std::function<TweenPose()>;

struct TweenTiming {
  float seconds = 0;
  Ease ease = Ease::OutQuad;
  float delay = 0;
};

// A tween that has just been made, for saying more about it. It need not be kept.
class Tween {
 public:
  static constexpr int kEndless = -1;

  explicit Tween(TweenState* state) : state_(state) {}

  // There and back again are two runs.
  Tween loop(Loop kind, int runs = kEndless) const;
  // Lets playTween and pauseTween reach it.
  Tween id(const std::string& name) const;

 private:
  TweenState* state_;  // null if it lasted no time
};

class Tweens {
 public:
  Tweens();
  ~Tweens();

  Tween start(std::shared_ptr<Node> owner, TweenTiming timing, TweenStart begin);
  // One that touches nothing until its id is played.
  Tween addPaused(std::shared_ptr<Node> owner, TweenTiming timing, TweenStart begin);

  // An id that names no tween is a scene fault, but does not end the step.
  void setPlaying(std::string_view id, bool playing);
  bool playing(std::string_view id) const;
  std::size_t count() const { return tweens_.size(); }

  void advance();
  // Frees the tweens that have finished or lost their object.
  void sweep();

 private:
  friend class Tween;

  std::vector<std::unique_ptr<TweenState>> tweens_;  // oldest first
  std::unordered_map<std::string, std::vector<TweenState*>> byId_;
};

}  // namespace tv

/*
 * Runs coroutines in step with the engine's ticks. Calling one makes a shared SequenceState, lists
 * it in running_ and runs the body up to its first suspension. From then on it is resumed by
 * advance() when its wakeTick has come, or by the completion of a sequence that it awaits.
 * Promise, handles and list share the state, so a handle can still ask about a sequence whose
 * frame is gone. Cutting one short only marks it and its waiters; the frame is destroyed later, in
 * sweep().
 */
#include "engine/sequence.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/ticks.h"

namespace tv {

struct SequenceState {
  static constexpr long kNever = std::numeric_limits<long>::max();

  std::coroutine_handle<> coroutine;
  const char* name = "";
  std::shared_ptr<const Component> owner;
  std::shared_ptr<SequenceState> waiter;
  std::exception_ptr failure;
  long wakeTick = kNever;
  bool ended = false;
  bool completed = false;  // ran to its last line

  bool over() const { return ended || (owner && owner->removed()); }

  // Whoever waits for a sequence that was cut short is cut short too.
  void abandon() {
    ended = true;
    if (waiter) waiter->abandon();
  }
};

Sequence::promise_type::promise_type() : state_(std::make_shared<SequenceState>()) {}

void Sequence::promise_type::belongTo(const Component& owner) {
  state_->owner = owner.shared_from_this();
}

Sequence Sequence::promise_type::get_return_object(const char* name) {
  state_->name = name;
  return Sequence(state_);
}

void Sequence::promise_type::Start::await_suspend(std::coroutine_handle<promise_type> coroutine) {
  coroutine.promise().state_->coroutine = coroutine;
  engine().sequences.start(coroutine.promise().state_);
}

void Sequence::promise_type::unhandled_exception() { state_->failure = std::current_exception(); }

bool Sequence::running() const { return state_ && !state_->over(); }

bool Sequence::await_ready() const { return !state_ || state_->completed; }

void Sequence::await_suspend(std::coroutine_handle<promise_type> waiter) const {
  state_->waiter = waiter.promise().state_;
  // A completed sequence does not get here, because await_ready() lets the waiter go straight on.
  // One that is over was therefore cut short, and the waiter just noted has to end with it.
  if (state_->over()) state_->abandon();
}

void Wait::await_suspend(std::coroutine_handle<Sequence::promise_type> coroutine) const {
  // At least one tick: wait(0) gives 0 and is raised to 1, while wait(0.1) gives 6.
  coroutine.promise().state_->wakeTick = engine().now() + std::max(1L, ticksFor(seconds));
}

Sequences::~Sequences() {
  for (const auto& sequence : running_) sequence->ended = true;
  sweep();
}

void Sequences::start(const std::shared_ptr<SequenceState>& sequence) {
  trace("sequence", sequence->name);
  running_.push_back(sequence);
  resume(*sequence);
}

void Sequences::resume(SequenceState& sequence) {
  // Cleared first, so that a sequence which now awaits another is not woken by its old tick as
  // well.
  sequence.wakeTick = SequenceState::kNever;
  const bool sound = engine().steps.run(sequence.name, [&] {
    sequence.coroutine.resume();
    if (!sequence.failure) return;
    try {
      std::rethrow_exception(sequence.failure);
    } catch (const SceneFault&) {
      throw;
    } catch (...) {
      // Unwinding through the call that started a coroutine would free its frame twice.
      engine().failAfterTick(sequence.failure);
    }
  });
  if (!sound || sequence.failure) {
    sequence.abandon();
  } else if (sequence.coroutine.done()) {
    sequence.ended = sequence.completed = true;
    if (sequence.waiter && !sequence.waiter->over()) resume(*sequence.waiter);
  }
}

void Sequences::advance() {
  // Sequences that start meanwhile are appended, and cannot be due yet.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Refers to the state itself: a start during resume() may reallocate the list, but the states
    // stay where they are.
    SequenceState& sequence = *running_[i];
    if (sequence.wakeTick <= engine().now() && !sequence.over()) resume(sequence);
  }
}

void Sequences::sweep() {
  std::erase_if(running_, [](const auto& sequence) {
    if (!sequence->over()) return false;
    // This sets `ended`, without which over() would turn false again once the owner is reset
    // below.
    if (!sequence->completed) sequence->abandon();
    sequence->coroutine.destroy();
    sequence->owner.reset();
    sequence->waiter.reset();
    return true;
  });
}

void Sequences::endScene() {
  for (const auto& sequence : running_) {
    if (!sequence->owner) sequence->abandon();
  }
  sweep();
}

}  // namespace tv

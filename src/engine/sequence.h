#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>
#include <vector>

namespace tv {

class Component;
struct SequenceState;

// The result of a timed sequence: a coroutine that is started by calling it, runs to its first
// wait inside that call, and is then resumed by the engine. Another sequence may co_await the
// result to go on in the tick in which this one ends.
//
// A member function of a component ends with that component, any other sequence with the scene.
class Sequence {
 public:
  class promise_type {
   public:
    promise_type();
    template <class Self, class... Arguments>
    explicit promise_type(Self& self, const Arguments&... /*unused*/) : promise_type() {
      if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<Self>>) belongTo(self);
    }

    struct Start {
      static bool await_ready() { return false; }
      static void await_suspend(std::coroutine_handle<promise_type> coroutine);
      static void await_resume() {}
    };

    Sequence get_return_object(const char* name = __builtin_FUNCTION());
    static Start initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    void unhandled_exception();

   private:
    friend class Sequence;
    friend struct Wait;
    void belongTo(const Component& owner);

    std::shared_ptr<SequenceState> state_;
  };

  Sequence() = default;

  bool running() const;

  bool await_ready() const;
  void await_suspend(std::coroutine_handle<promise_type> waiter) const;
  static void await_resume() {}

 private:
  explicit Sequence(std::shared_ptr<SequenceState> state) : state_(std::move(state)) {}

  std::shared_ptr<SequenceState> state_;
};

struct [[nodiscard]] Wait {
  double seconds;

  static bool await_ready() { return false; }
  void await_suspend(std::coroutine_handle<Sequence::promise_type> coroutine) const;
  static void await_resume() {}
};

// Ends on the first tick at which the time has elapsed, and never in the same tick.
inline Wait wait(double seconds) { return {seconds}; }

class Sequences {
 public:
  ~Sequences();

  void start(const std::shared_ptr<SequenceState>& sequence);
  // Resumes those whose wait has ended, oldest first.
  void advance();
  // Frees those that have ended or lost their component.
  void sweep();
  // Ends every sequence but those of components that outlive the scene.
  void endScene();
  std::size_t count() const { return running_.size(); }

 private:
  static void resume(SequenceState& sequence);

  std::vector<std::shared_ptr<SequenceState>> running_;
};

}  // namespace tv

// Routines: work that takes time, written in order.
//
//     Routine Crocodile::Leave() {
//       co_await Seconds(kDigestTime);
//       co_await MoveTo(this, bank, 1.5f);   // another routine
//       Destroy(object());
//     }
//     StartRoutine(Leave());
//
// A routine outlives the call that made it, so it takes its arguments by value and is never a lambda with captures.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#if __has_include(<coroutine>) && (!defined(_LIBCPP_VERSION) || _LIBCPP_VERSION >= 14000)
#include <coroutine>
namespace vorby {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace vorby {
namespace coro = std::experimental;
}
#endif

#include "engine/core/time.h"

namespace vorby {

/// Does nothing until it is given to `Component::StartRoutine` or awaited by another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::exception_ptr failure;
    Routine get_return_object();
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine();

  bool await_ready() const { return false; }
  void await_suspend(coro::coroutine_handle<>);
  void await_resume() const;

 private:
  friend struct RunningRoutine;
  explicit Routine(coro::coroutine_handle<promise_type> frame) : frame_(frame) {}
  coro::coroutine_handle<promise_type> frame_;
};

/// What a routine waits for; made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { Frame, EndOfFrame, Physics, Time, Condition };
  Kind kind = Kind::Frame;
  Clock clock = Clock::Game;
  double until = 0;
  std::function<bool()> condition;

  bool await_ready() const;
  void await_suspend(coro::coroutine_handle<>);
  void await_resume() const {}
};

/// Frame waits go on while the game is frozen.
Wait NextFrame();
Wait EndOfFrame();
Wait NextPhysicsStep();
Wait Seconds(float seconds, Clock clock = Clock::Game);
Wait RealSeconds(float seconds);
/// Asks once a frame, and does not wait at all when it already holds.
Wait Until(std::function<bool()> condition);

/// A started routine or a delayed call.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<struct RunningRoutine> running) : running_(std::move(running)) {}
  /// True as well when it was stopped or never started.
  bool done() const;
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> running_;
};

/// Whatever can say that it is `done()` can be awaited: a started routine, a request, a scene load.
template <class T>
requires requires(const T& work) { work.done(); }
Wait operator co_await(T work) {
  return Until([work] { return work.done(); });
}

}  // namespace vorby

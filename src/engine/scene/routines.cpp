/*
 * Runs the coroutines that components start, including delayed calls, which are coroutines built
 * by `CallLater`. `Launch` lists one in `running` and runs it at once to its first wait; `Resume`
 * later continues those whose wait is over. During a run `executing` points to the routine, which
 * is how an awaited `Routine` or `Wait` finds where to record itself. Stopping only sets a flag,
 * and `Sweep` takes ended routines off the list.
 */
#include "engine/scene/routines.h"

#include "engine/scene/world.h"

namespace vorby {

/// A started routine with the routines that it is awaiting.
struct RunningRoutine {
  RunningRoutine(Routine started, Ref<Component> component, std::string_view startedAs, bool isCall)
      : root(std::move(started)), owner(component), name(startedAs), isDelayedCall(isCall), stack{root.frame_} {}

  // A routine whose owner is gone counts as ended, so code that goes on to dereference `owner`
  // checks this first.
  bool ended() const { return stopped || stack.empty() || !owner; }
  bool IsDue(routines::Moment moment) const;
  void Run();

  // Must stay declared before `stack`, whose first entry is read from this member's frame.
  Routine root;
  Ref<Component> owner;
  std::string name;
  bool isDelayedCall;
  bool stopped = false;
  std::vector<coro::coroutine_handle<>> stack;  ///< innermost last
  std::optional<Wait> wait;
  int64_t waitingSinceFrame = 0;
};

namespace {

/// Lets a wait of a whole number of frames end on that frame, whatever the rounding.
constexpr double kTimeTolerance = 1e-5;

std::vector<std::shared_ptr<RunningRoutine>> running;
RunningRoutine* executing = nullptr;

RoutineHandle Launch(Routine routine, Ref<Component> owner, std::string_view name, bool isCall) {
  const auto started = std::make_shared<RunningRoutine>(std::move(routine), owner, name, isCall);
  // Listed before its first run, so that the routine can already be found and stopped by name from
  // within its own body.
  running.push_back(started);
  Guarded(*owner, "a routine", [&] { started->Run(); });
  return RoutineHandle(started);
}

void StopIf(const auto& matches) {
  for (const auto& routine : running) {
    if (!routine->ended() && matches(*routine)) routine->stopped = true;
  }
}

Routine CallLater(float firstAfter, std::optional<float> interval, std::function<void()> action, Clock clock,
                  Ref<Component> owner) {
  Wait next = Seconds(firstAfter, clock);
  while (true) {
    co_await Wait(next);
    Guarded(*owner, "a delayed call", action);
    if (!interval) co_return;
    // Counts from the last due time and not from now, so late frames do not add up. With a first
    // delay of 1 and an interval of 0.5, started at 10, the calls are due at 11, 11.5 and 12.
    // After a long gap the missed calls follow at one a frame.
    next.until += *interval;
  }
}

/// A call of one of the receiver's named messages, with no argument.
std::function<void()> NamedCall(Component& receiver, std::string_view message) {
  const Messages::Handler* handler = World::HandlerOf(receiver, message);
  // The name is looked up when the call is scheduled, so an unknown one throws there and not when
  // the delay is over.
  if (!handler) throw std::invalid_argument(fmt::format("{} has no message \"{}\"", ClassName(receiver), message));
  return [handler, target = Ref<Component>(&receiver)] {
    Argument none;
    (*handler)(*target, none);
  };
}

}  // namespace

bool RunningRoutine::IsDue(routines::Moment moment) const {
  using routines::Moment;
  if (ended() || !wait) return false;
  if (wait->kind == Wait::Kind::Physics) return moment == Moment::Physics;
  if (wait->kind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
  // A wait begun in this frame lasts at least until the next, even `Seconds(0)`. Physics and
  // end-of-frame waits are answered above and may end in the frame in which they began.
  if (moment != Moment::Frame || waitingSinceFrame == FrameCount()) return false;
  if (wait->kind == Wait::Kind::Time) return Now(wait->clock) >= wait->until - kTimeTolerance;
  return wait->kind == Wait::Kind::Frame || wait->condition();
}

// Awaited routines are resumed from this loop, not from one another, so that no chain of them deepens the call stack.
void RunningRoutine::Run() {
  // A routine may start another from its body, which enters `Run` again through `Launch`, so the
  // outer one has to be put back.
  RunningRoutine* const outer = std::exchange(executing, this);
  wait.reset();
  while (!ended() && !wait) {
    // Returns when the innermost routine finishes, reaches a `Wait`, which ends the loop, or
    // awaits another routine, which is then on top of the stack and resumed next. A routine that
    // stops itself still runs on to that point.
    coro::coroutine_handle<>(stack.back()).resume();
    // Popped before the awaiting routine goes on, since that one then destroys the finished frame.
    if (stack.back().done()) stack.pop_back();
  }
  executing = outer;
  // A failure in an awaited routine is rethrown inside the one that awaits it. One that leaves the
  // outermost routine comes out here, to the caller of `Run`.
  if (stack.empty()) root.await_resume();
}

Routine Routine::promise_type::get_return_object() {
  return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
}

// Stored and not thrown on, so `resume` returns normally and `Run` can restore `executing`.
void Routine::promise_type::unhandled_exception() { failure = std::current_exception(); }

Routine::~Routine() {
  // Null after a move, when the frame belongs to the new `Routine`.
  if (frame_) frame_.destroy();
}

void Routine::await_suspend(coro::coroutine_handle<>) { executing->stack.push_back(frame_); }

void Routine::await_resume() const {
  if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

bool Wait::await_ready() const { return kind == Kind::Condition && condition(); }

void Wait::await_suspend(coro::coroutine_handle<>) {
  executing->wait = *this;
  executing->waitingSinceFrame = FrameCount();
}

Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {.kind = Wait::Kind::EndOfFrame}; }
Wait NextPhysicsStep() { return {.kind = Wait::Kind::Physics}; }
// The deadline is fixed when the wait is made, not when it is awaited.
Wait Seconds(float seconds, Clock clock) { return {Wait::Kind::Time, clock, Now(clock) + seconds}; }
Wait RealSeconds(float seconds) { return Seconds(seconds, Clock::Real); }
Wait Until(std::function<bool()> condition) {
  return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

bool RoutineHandle::done() const {
  const auto routine = running_.lock();
  return !routine || routine->ended();
}

void RoutineHandle::Stop() const {
  if (const auto routine = running_.lock()) routine->stopped = true;
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
  // A refused routine is destroyed without its body having begun, and the empty handle returned
  // reports that it is done.
  if (!Ref<Component>(this) || !active()) return {};
  return Launch(std::move(routine), this, name, false);
}

void Component::StopRoutine(std::string_view name) {
  StopIf([&](const RunningRoutine& routine) {
    // Delayed calls keep their message in the same `name`, so the flag is what separates a routine
    // "Joy" from a pending call of "Joy".
    return routine.owner == this && routine.name == name && !routine.isDelayedCall;
  });
}

void Component::StopAllRoutines() {
  StopIf([&](const RunningRoutine& routine) { return routine.owner == this && !routine.isDelayedCall; });
}

// Unlike `StartRoutine`, this does not ask whether the object is active, and
// `StopThoseOfInactiveObjects` spares delayed calls too.
RoutineHandle Component::After(float seconds, std::function<void()> action, Clock clock) {
  return Launch(CallLater(seconds, std::nullopt, std::move(action), clock, this), this, "(call)", true);
}

RoutineHandle Component::Every(float firstAfter, float interval, std::function<void()> action, Clock clock) {
  return Launch(CallLater(firstAfter, interval, std::move(action), clock, this), this, "(call)", true);
}

RoutineHandle Component::After(float seconds, std::string_view message, Clock clock) {
  return Launch(CallLater(seconds, std::nullopt, NamedCall(*this, message), clock, this), this, message, true);
}

RoutineHandle Component::Every(float firstAfter, float interval, std::string_view message, Clock clock) {
  return Launch(CallLater(firstAfter, interval, NamedCall(*this, message), clock, this), this, message, true);
}

void Component::CancelCalls() {
  StopIf([&](const RunningRoutine& routine) { return routine.owner == this && routine.isDelayedCall; });
}

void Component::CancelCalls(std::string_view message) {
  StopIf([&](const RunningRoutine& routine) {
    return routine.owner == this && routine.isDelayedCall && routine.name == message;
  });
}

bool Component::Calls(std::string_view message) const {
  return std::any_of(running.begin(), running.end(), [&](const auto& routine) {
    return !routine->ended() && routine->owner == this && routine->isDelayedCall && routine->name == message;
  });
}

bool routines::AnyRunning(const Component& owner) {
  return std::any_of(running.begin(), running.end(), [&](const auto& routine) {
    return !routine->ended() && routine->owner == &owner && !routine->isDelayedCall;
  });
}

void routines::Resume(Moment moment) {
  // Routines started meanwhile have already had their turn.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    // Refers to the routine itself and not to its place in the list, which may be reallocated when
    // the run starts further routines.
    RunningRoutine& routine = *running[i];
    if (routine.ended()) continue;
    Component& owner = *routine.owner;
    try {
      if (routine.IsDue(moment)) routine.Run();
    } catch (const std::exception& failure) {
      // A wait's condition can throw while the routine is still suspended; without this it would
      // be asked again in the next frame.
      routine.stopped = true;
      LogFailure(owner, "a routine", failure);
    }
  }
}

void routines::StopThoseOfInactiveObjects() {
  StopIf([](const RunningRoutine& routine) { return !routine.isDelayedCall && !routine.owner->active(); });
}

void routines::Sweep() {
  // Freeing a routine runs the destructors of its locals, which may touch the list.
  std::vector<std::shared_ptr<RunningRoutine>> ended;
  for (auto& routine : running) {
    // Moving leaves nulls behind for `erase`, and the routines are freed only when `ended` goes
    // out of scope, after the list is whole again. `Resume` fixes its count beforehand, so this
    // must not run inside it.
    if (routine->ended()) ended.push_back(std::move(routine));
  }
  std::erase(running, nullptr);
}

}  // namespace vorby

#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/run_state.h"
#include "engine/input/pointer.h"
#include "engine/runtime.h"

namespace vorby::input {
namespace {

using KeySet = std::set<std::string, std::less<>>;

/// What is true of one frame only.
struct Happenings {
  bool any = false, pressed = false, released = false, hidden = false;
  Vec2 movement;
  float wheel = 0;
  KeySet keysPressed, keysReleased;
  std::string typed;
};

struct State {
  std::deque<Event> queue;
  Vec2 position{-1, -1};
  Vec2 lastSeen{-1, -1};  ///< where the mouse was before it was last gone
  bool present = false;
  bool byFinger = false;
  bool pressedByMouse = false;
  std::optional<int> heldBy;  ///< the finger, or the mouse, that is the pointer
  std::set<int> otherFingers;
  KeySet keysHeld;
  Happenings now;
};

State& Input() { return RunWide<State>(); }

bool IsPointerEvent(const Event& event) {
  using Type = Event::Type;
  return event.type == Type::PointerMove || event.type == Type::PointerDown || event.type == Type::PointerUp;
}

bool EndsAllHolds(const Event& event) {
  return event.type == Event::Type::FocusLost || event.type == Event::Type::Hidden;
}

/// Ends the press with the pointer on nothing, so that it is no tap. A finger that is still down counts no more.
void LetGoOfPointer(State& state) {
  if (!state.heldBy) return;
  if (state.byFinger) state.otherFingers.insert(*state.heldBy);
  state.heldBy.reset();
  state.present = false;
  state.now.released = true;
}

void LetGoOfKeys(State& state) { state.now.keysReleased.merge(std::exchange(state.keysHeld, {})); }

/// Whether a press must replace the one being held: because that one's release was lost, or because it is only a hand
/// resting on the screen.
bool Supersedes(const State& state, const Event& event) {
  if (event.type != Event::Type::PointerDown || !state.heldBy) return false;
  return *state.heldBy == event.finger || (!PressedObject() && Pick(event.position));
}

void ApplyToPointer(State& state, const Event& event) {
  const bool isFinger = event.finger != Event::kMouse;
  if (event.type == Event::Type::PointerDown) state.otherFingers.erase(event.finger);
  const bool isPointer = state.heldBy ? *state.heldBy == event.finger : !state.otherFingers.contains(event.finger);
  if (!isPointer) {
    if (isFinger) state.otherFingers.insert(event.finger);
    if (event.type == Event::Type::PointerUp) state.otherFingers.erase(event.finger);
    return;
  }
  if (state.present && event.type != Event::Type::PointerDown) state.now.movement += event.position - state.position;
  state.position = event.position;
  state.present = true;
  state.byFinger = isFinger;
  if (event.type == Event::Type::PointerDown) {
    state.heldBy = event.finger;
    state.pressedByMouse = !isFinger;
    state.now.pressed = true;
  } else if (event.type == Event::Type::PointerUp) {
    state.now.released = std::exchange(state.heldBy, std::nullopt).has_value();
  }
}

void Apply(State& state, const Event& event) {
  // What the window does by itself is no sign that anybody is using the game: losing its focus, being hidden, or
  // another window coming over the mouse or going from it, which leaves the mouse gone or where it was.
  const bool gone = state.present && state.position == Event::kGone;
  const bool pointerStill = event.type == Event::Type::PointerMove &&
                            (event.position == Event::kGone || (gone && event.position == state.lastSeen) ||
                             (state.present && event.position == state.position));
  if (event.type == Event::Type::PointerMove && event.position == Event::kGone && state.present && !gone) {
    state.lastSeen = state.position;
  }
  state.now.any |= event.type != Event::Type::FocusLost && event.type != Event::Type::Hidden && !pointerStill;
  switch (event.type) {
    case Event::Type::Wheel:
      state.now.wheel += event.wheel;
      break;
    case Event::Type::KeyDown:
      state.keysHeld.insert(event.text);
      state.now.keysPressed.insert(event.text);
      break;
    case Event::Type::KeyUp:
      state.keysHeld.erase(event.text);
      state.now.keysReleased.insert(event.text);
      break;
    case Event::Type::Text:
      state.now.typed += event.text;
      break;
    case Event::Type::FocusLost:
    case Event::Type::Hidden:
      state.now.hidden |= event.type == Event::Type::Hidden;
      LetGoOfPointer(state);
      LetGoOfKeys(state);
      break;
    default:
      ApplyToPointer(state, event);
  }
}

/// Whether a key of this frame changes where the next characters go.
bool MovedTheCaret(const Happenings& now) {
  constexpr std::string_view kKeys[] = {"backspace", "left", "right", "return", "tab"};
  return std::any_of(std::begin(kKeys), std::end(kKeys), [&](auto key) { return now.keysPressed.contains(key); });
}

/// A frame shows one press or release, where it happened, and one key: so nothing is lost or reordered on a slow
/// device.
bool MustWait(const Happenings& now, const Event& event) {
  if (IsPointerEvent(event) || EndsAllHolds(event)) return now.pressed || now.released;
  if (event.type == Event::Type::Text) return MovedTheCaret(now);
  return event.type == Event::Type::KeyDown && !now.keysPressed.empty();
}

void Gather() {
  State& state = Input();
  state.now = {};
  if (state.byFinger && !state.heldBy) state.present = false;
  while (!state.queue.empty() && !MustWait(state.now, state.queue.front())) {
    if (Supersedes(state, state.queue.front())) return LetGoOfPointer(state);
    Apply(state, state.queue.front());
    state.queue.pop_front();
  }
}

const FrameHook kGather(Phase::FrameStart, Gather);

}  // namespace

Vec2 PointerPosition() { return Input().position; }
Vec2 PointerMovement() { return Input().now.movement; }
bool PointerPresent() { return Input().present; }
bool PointerHeld() { return Input().heldBy.has_value(); }
bool PointerPressed() { return Input().now.pressed; }
bool PointerReleased() { return Input().now.released; }
bool PressedByMouse() { return Input().pressedByMouse; }
float Wheel() { return Input().now.wheel; }

bool KeyHeld(std::string_view key) { return Input().keysHeld.contains(key); }
bool KeyPressed(std::string_view key) { return Input().now.keysPressed.contains(key); }
bool KeyReleased(std::string_view key) { return Input().now.keysReleased.contains(key); }
const std::string& TypedText() { return Input().now.typed; }
Vec2 Arrows() { return {KeyHeld("right") - KeyHeld("left"), KeyHeld("up") - KeyHeld("down")}; }
bool AnyActivity() { return Input().now.any || PointerHeld() || !Input().keysHeld.empty(); }
bool WasHidden() { return Input().now.hidden; }

void Post(Event event) { Input().queue.push_back(std::move(event)); }

}  // namespace vorby::input

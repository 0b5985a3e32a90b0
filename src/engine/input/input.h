// The pointer and the keys, as they are in this frame. A finger and the mouse are the same pointer.
// Of several fingers it is the first, unless that one rests on nothing and another lands on something.
// Positions are on the stage: (0, 0) is the bottom left of the picture and (32, 18) its top right.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/maths.h"

namespace vorby::input {

Vec2 PointerPosition();
/// How far it moved in this frame.
Vec2 PointerMovement();
/// Whether it points at anything: a lifted finger does not.
bool PointerPresent();
bool PointerHeld();
bool PointerPressed();
bool PointerReleased();
/// Whether the last press was the mouse's rather than a finger's. A computer with a mouse has real keys too.
bool PressedByMouse();
/// Notches turned in this frame, away from the user being positive.
float Wheel();

/// Keys are named in lower case: "a", "7", "'", "space", "return", "backspace", "delete", "tab", "escape", "left",
/// "right", "up", "down", "home", "end", "shift", "ctrl", "caps lock". The number pad gives the same names.
bool KeyHeld(std::string_view key);
/// Backspace, delete and the arrows are pressed again and again while held.
bool KeyPressed(std::string_view key);
bool KeyReleased(std::string_view key);
/// The characters typed in this frame.
const std::string& TypedText();
/// The arrow keys as a direction, each axis -1, 0 or 1.
Vec2 Arrows();
/// Whether the pupil touched, moved or typed anything in this frame.
bool AnyActivity();
/// True for one frame when the window or the browser's tab is hidden.
bool WasHidden();

/// What the window, or the pilot, reports.
struct Event {
  /// `FocusLost` and `Hidden` let go of whatever is held, as its release may never be reported. That is no tap.
  enum class Type { PointerMove, PointerDown, PointerUp, Wheel, KeyDown, KeyUp, Text, FocusLost, Hidden };
  static constexpr int kMouse = -1;
  /// Where the mouse is said to go when it leaves the window, or another window comes over it.
  static constexpr Vec2 kGone{-1000, -1000};

  Type type = Type::PointerMove;
  Vec2 position;
  int finger = kMouse;
  float wheel = 0;
  std::string text;  ///< the key's name, or the characters
};
/// Queues an event for the next frame. A press and its release never fall in the same frame.
void Post(Event event);

}  // namespace vorby::input

/*
 * Turns a dragged knob, touched arrow buttons or held arrow keys into one direction, and reports
 * it as messages. In each frame a control's Update picks its source, a finger before the keys, and
 * passes it to Steer, or calls LetGo when there is none; those two keep the state that both
 * controls share. The builders at the end put the objects together, and a stick must have its knob
 * before its first Update.
 */
#include "framework/widgets/steering.h"

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "framework/kit/buttons.h"

namespace vorby {
namespace {

/// A press shorter than this is a stray tap, and does not steer.
constexpr float kArmingSeconds = 0.1f;
constexpr float kGlidePerFrame = 0.2f;
constexpr float kFeedbackSeconds = 1;
// With the knob's half width of 1.1 and the default travel of 1.4, a knob pushed right out just
// meets the ring's edge: 1.4 + 1.1 = 2.5.
constexpr float kRingRadius = 2.5f;
constexpr float kKnobSize = 2.2f;

struct Way {
  const char* name;
  Vec2 direction;
};
constexpr Way kWays[] = {{"Left", {-1, 0}}, {"Right", {1, 0}}, {"Up", {0, 1}}, {"Down", {0, -1}}};

std::string IconOf(const Way& way) { return Lower(way.name); }

bool Allows(kit::Axes axes, const Way& way) {
  return axes != (way.direction.x != 0 ? kit::Axes::Vertical : kit::Axes::Horizontal);
}

template <class Control>
Ref<Control> NewControl(Ref<Node> parent, const char* name, Vec3 centre, kit::Axes axes) {
  const Ref<Control> control = NewObject(parent, name, centre)->Add<Control>();
  control->SetLayer(Layer::Hud);
  control->horizontal = axes != kit::Axes::Vertical;
  control->vertical = axes != kit::Axes::Horizontal;
  return control;
}

}  // namespace

void Steering::Steer(Vec2 direction) {
  direction_ = direction;
  grabbed_ = true;
  Tell("Joy", direction);
}

// Idle frames call this again and again; the exchange lets "EndJoy" out once for each hold.
void Steering::LetGo() {
  direction_ = {};
  if (std::exchange(grabbed_, false)) Tell("EndJoy");
}

Vec2 Steering::HeldArrowKeys() const { return TimeScale() > 0 ? AlongItsAxes(input::Arrows()) : Vec2{}; }

void Steering::Tell(std::string_view message, Argument argument) {
  const Ref<Node> listener = receiver ? receiver : Ref<Node>(Find("Player"));
  if (listener) listener->Send(message, std::move(argument));
}

void Joystick::OnStart() {
  pressed_ = false;
  LetGo();
  knob->SetLocalPosition({});
}

void Joystick::Feedback(bool positive) {
  Destroy(AddSprite(knob, positive ? "art/ui/right-mark" : "art/ui/wrong-mark", {}, kKnobSize), kFeedbackSeconds);
}

void Joystick::OnPress() {
  pressed_ = true;
  pressedAt_ = Now(Clock::Real);
}

// The knob moves at once, though steering waits for the arming time. Its distance is cut to
// `radius` and its angle kept: a pointer at (3, 4) puts it at (0.84, 1.12), which reads as (0.6,
// 0.8).
void Joystick::FollowPointer() {
  const Vec2 place = MoveTowards(Vec2{}, AlongItsAxes(ToLocal(PointerAt(this)).xy()), radius);
  knob->SetLocalPosition(place);
  if (Now(Clock::Real) - pressedAt_ < kArmingSeconds) return;
  // Nothing is rescaled beyond the tolerance: with the defaults, 0.1 out reads 0 and 0.7 reads
  // 0.5.
  const auto reading = [this](float out) { return std::abs(out) > tolerance ? out / radius : 0; };
  Steer({reading(place.x), reading(place.y)});
}

void Joystick::Update() {
  pressed_ = pressed_ && input::PointerHeld();
  const Vec2 keys = Normalised(HeldArrowKeys());
  if (grabable && pressed_) {
    FollowPointer();
  } else if (grabable && keys != Vec2{}) {
    knob->SetLocalPosition(keys * radius);
    Steer(keys);
  } else {
    LetGo();
    if (SlideBack) knob->SetLocalPosition(knob->localPosition() * (1 - kGlidePerFrame));
  }
}

void Joystick::ListMessages(Messages& messages) const { messages.Add("OnStart", &Joystick::OnStart); }

// The press must have begun on the pad, but the arrow is the one under the pointer now, which lets
// a finger slide across. Off the arrows it gives zero.
Vec2 ArrowPad::TouchedArrow() const {
  if (!PressedObject() || !PressedObject()->IsInside(object())) return {};
  for (const Arrow& arrow : arrows) {
    if (HoveredObject() == arrow.button->object()) return arrow.direction;
  }
  return {};
}

void ArrowPad::Update() {
  // Must be read before Steer or LetGo overwrites it, as it tells a fresh arrow from a held one.
  // Going from Right to Up, the dot product of (1, 0) and (0, 1) is 0, so `onPress` is called for
  // Up.
  const Vec2 before = direction();
  const Vec2 touched = TouchedArrow();
  const Vec2 wanted = !grabable ? Vec2{} : touched != Vec2{} ? touched : HeldArrowKeys();
  if (wanted == Vec2{}) {
    LetGo();
  } else {
    Steer(wanted);
  }
  for (const Arrow& arrow : arrows) {
    const bool down = Dot(wanted, arrow.direction) > 0;
    arrow.button->SetColour(down ? kit::kAttention : kit::kPaper);
    if (down && Dot(before, arrow.direction) <= 0 && onPress) onPress(arrow.direction);
  }
}

Ref<Joystick> kit::Stick(Ref<Node> parent, Vec3 centre, Axes axes) {
  const auto stick = NewControl<Joystick>(parent, "Joystick", centre, axes);
  const Ref<Panel> ring = AddOval(stick, {}, Vec2{2, 2} * kRingRadius, kInk.WithAlpha(0.6f));
  ring->borderWidth = 0.14f;
  ring->borderColour = kWhite.WithAlpha(0.7f);
  for (const Way& way : kWays) {
    if (Allows(axes, way)) AddSprite(stick, "art/ui/" + IconOf(way), way.direction * (kRingRadius * 0.73f), 0.8f);
  }
  AddSphere(stick, kRingRadius * 1.15f);
  stick->knob = NewObject(stick, "Knob");
  AddOval(stick->knob, {0, -0.15}, {kKnobSize, kKnobSize}, LipOf(kAttention));
  AddOval(stick->knob, {}, {kKnobSize, kKnobSize}, kAttention);
  AddOval(stick->knob, {}, Vec2{kKnobSize, kKnobSize} * 0.55f, kAttention.Lighter(0.45f));
  return stick;
}

Ref<ArrowPad> kit::Arrows(Ref<Node> parent, Vec3 centre, Axes axes, float pitch) {
  const auto pad = NewControl<ArrowPad>(parent, "ArrowPad", centre, axes);
  // Four arrows sit a whole pitch out and leave the middle free; a pair sits half a pitch to each
  // side, so the two are neighbours.
  const float fromMiddle = axes == Axes::Both ? pitch : pitch / 2;
  for (const Way& way : kWays) {
    if (!Allows(axes, way)) continue;
    const auto button = IconButton(pad, way.direction * fromMiddle, way.name, IconOf(way), kPaper, pitch * 0.94f);
    button->clicked.clear();
    pad->arrows.push_back({way.direction, button});
  }
  return pad;
}

}  // namespace vorby

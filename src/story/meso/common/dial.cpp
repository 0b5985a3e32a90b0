/*
 * Turns a ring of numbers under the pointer and settles it on one of them. Slot n is at the top
 * when the wheel's angle is n steps, and dragging, spinning and resting all rely on that. A
 * release and SpinToNumber both end in SettleOn, which fixes the number at once and leaves
 * FinishRotation to animate the wheel towards it.
 */
#include "story/meso/common/dial.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/text/label.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::meso {
namespace {

constexpr float kSettleSeconds = 0.5f;
/// A release this close to halfway between two slots counts as exactly halfway, whatever the angle's rounding.
constexpr float kHalfwayDegrees = 0.01f;

}  // namespace

size_t SlotAt(float angle, size_t count) {
  const float step = 360.f / static_cast<float>(count);
  const float lower = std::floor(angle / step);
  // Halfway between two slots, the wheel settles back on the lower.
  const bool upper = angle - lower * step > step / 2 + kHalfwayDegrees;
  // With 12 numbers a step is 30 degrees: 44 settles on slot 1 and 46 on slot 2. At 350 the upper
  // slot would be 12, which the remainder turns into 0.
  return static_cast<size_t>(lower + (upper ? 1 : 0)) % count;
}

void Dial::SetupNumbers(std::vector<int> numbers) {
  numbers_ = std::move(numbers);
  labels->DestroyChildren();
  for (size_t slot = 0; slot < numbers_.size(); ++slot) {
    // Slots run clockwise from the top, so turning the wheel anticlockwise by a slot's steps
    // brings that slot up.
    AddLabel(labels, std::to_string(numbers_[slot]), Direction(kDialTop - step() * slot) * labelRadius,
             {.size = 10, .colour = labelColour});
  }
  slot_ = 0;
  Rest();
}

void Dial::Rest() {
  StopAllRoutines();
  dragging_ = false;
  // Without numbers a step has no size, so there is no angle to turn to.
  if (numbers_.empty()) return;
  TurnTo(step() * slot_);
  marker->SetActive(!blank_);
}

void Dial::Blank() {
  // Stopping the routines keeps a turn in progress from showing the marker again when it ends. The
  // slot is kept, so currentNumber() still gives the old number.
  StopAllRoutines();
  dragging_ = false;
  blank_ = true;
  TurnTo(step() * slot_);
  marker->SetActive(false);
}

void Dial::SpinToNumber(int number) {
  const auto found = std::find(numbers_.begin(), numbers_.end(), number);
  if (found != numbers_.end()) SettleOn(found - numbers_.begin());
}

float Dial::PointerAngle() { return AngleOf((PointerAt(this) - position()).xy()); }

void Dial::OnPress() {
  if (locked) return;
  StopAllRoutines();
  dragging_ = true;
  blank_ = false;
  // Keeps the wheel from jumping to the pointer: gripped at 100 degrees with the wheel at 30, the
  // grip is -70, so moving to 110 turns the wheel to 40.
  grip_ = wheel->localAngle() - PointerAngle();
  marker->SetActive(false);
}

void Dial::OnDrag() {
  if (dragging_) TurnTo(PointerAngle() + grip_);
}

void Dial::OnRelease() {
  // Ignores a release that has no drag behind it, as when the dial was locked at the press or was
  // blanked meanwhile.
  if (!dragging_) return;
  SettleOn(SlotAt(wheel->localAngle(), numbers_.size()));
}

void Dial::TurnTo(float angle) {
  wheel->SetLocalAngle(angle);
  // The numbers stay upright, so that a 6 is never taken for a 9.
  for (const Ref<Object>& label : labels->children()) label->SetLocalAngle(-angle);
}

void Dial::SettleOn(size_t slot) {
  dragging_ = false;
  blank_ = false;
  slot_ = slot;
  StopAllRoutines();
  StartRoutine(FinishRotation(step() * slot));
  // Comes last, so the callback already finds the new number in currentNumber() and may itself
  // blank or renumber the dial.
  if (onNumber) onNumber();
}

Routine Dial::FinishRotation(float angle) {
  const float from = wheel->localAngle(), turn = AngleBetween(from, angle);
  const std::function<void(float)> turnPartWay = [this, from, turn](float share) { TurnTo(from + turn * share); };
  marker->SetActive(false);
  co_await Tween(kSettleSeconds, turnPartWay, Ease::Out);
  marker->SetActive(true);
  PlayEffect("tick");
}

}  // namespace vorby::meso

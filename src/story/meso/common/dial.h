// A wheel of numbers that is turned by dragging. Its number is the one at the top.
#pragma once

#include <functional>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace vorby::meso {

/// Where a wheel's number is read, in degrees anticlockwise from the right.
inline constexpr float kDialTop = 90;

/// The slot that a wheel of `count` numbers settles on when let go at `angle` degrees (0 to 360): the nearest, and
/// the lower of two that are as near.
size_t SlotAt(float angle, size_t count);

class Dial : public Component {
 public:
  Ref<Node> wheel;   ///< the part that turns
  Ref<Node> labels;  ///< on the wheel
  Ref<Node> marker;  ///< shown behind the top number while the wheel rests
  float labelRadius = 0;
  Colour labelColour = Hex(0x24204A);
  /// It ignores the pointer, but can still be spun.
  bool locked = false;
  /// Called as soon as its number is decided, before the wheel comes to rest.
  std::function<void()> onNumber;

  const std::vector<int>& numbers() const { return numbers_; }
  int currentNumber() const { return numbers_.at(slot_); }
  /// Lays them out clockwise, with the first at the top.
  void SetupNumbers(std::vector<int> numbers);
  /// Does nothing when the number is not on the wheel.
  void SpinToNumber(int number);
  /// Marks no number as chosen until the wheel is next turned or spun, so that it does not read as an answer.
  void Blank();

  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnPressCancelled() override { OnRelease(); }
  void OnEnable() override { Rest(); }

 private:
  float step() const { return 360.f / numbers_.size(); }
  float PointerAngle();
  void TurnTo(float angle);
  /// Ends any turning, with its number at the top.
  void Rest();
  void SettleOn(size_t slot);
  Routine FinishRotation(float angle);

  std::vector<int> numbers_;
  size_t slot_ = 0;  ///< of the number at the top
  bool dragging_ = false;
  bool blank_ = false;  ///< no number is chosen: the marker stays hidden
  float grip_ = 0;      ///< the wheel's angle less the pointer's, during a drag
};

}  // namespace vorby::meso

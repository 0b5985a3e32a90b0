// The pieces from which the scenes of the puzzle locks are built.
#pragma once

#include "story/meso/common/wheel_lock.h"

namespace vorby::meso {

inline constexpr Vec2 kLockCentre{8.2, 8.2};
/// The tip of the pointer above the wheels, which marks the number that they read, and the pointer's top.
inline constexpr float kPointerTip = 6.1f, kPointerTop = 7.4f;

/// How one lock differs from another.
struct LockStyle {
  std::string frame;  ///< the picture that the wheels are set in
  Colour outsideColour, insideColour;
  std::vector<int> outsideNumbers, insideNumbers;
  /// Where the wheels stand, and how large they are: a lock that the pupil only watches is smaller than the question.
  Vec2 centre = kLockCentre;
  float scale = 1;
};

/// The wheels, the calculation, and Vorby with the chest at his right. `vorbyX` is where he stands. When the pupil
/// turns the wheels to make the calculation's last number, `namesTheTarget` captions that number as the target, so
/// that it is not read as what the wheels make.
void AddLock(Scene& scene, Ref<WheelLock> game, const LockStyle& style, float vorbyX, bool namesTheTarget = false);

/// For a lock whose wheels the pupil turns: the live result, the submit button and the hints, which are three
/// paragraphs in a row from `firstHint`.
void AddWheelControls(Scene& scene, Ref<WheelLock> game, int firstHint);

/// A help picture: a small lock set to that pair of numbers, and its calculation.
std::function<void(Ref<Node>)> LockExample(LockStyle style, int outside, int inside);

}  // namespace vorby::meso

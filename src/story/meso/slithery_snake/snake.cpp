/*
 * Moves the head under the stick or a drag and lets the body follow its trail. Both go through
 * Shift, which sets the wanted angle and a short burst of motion. PhysicsStep spends the burst on
 * turning and stepping, and ShowBody lays the parts along positions_, newest point first.
 */
#include "story/meso/slithery_snake/snake.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "framework/motion/travel.h"

namespace vorby::meso::slithery_snake {
namespace {

constexpr float kBurstSeconds = 0.1f;
constexpr int kTrailPointsPerSegment = 3;
/// Against a wall, a step that keeps less than this share of its length is not taken.
constexpr float kLeastStepShare = 0.125f;

}  // namespace

void Snake::Start() {
  const Vec2 step = Direction(head->localAngle()) * speed * kPhysicsStepSeconds;
  // Fills the trail as if the head had come in a straight line: 12 segments × 3 + 1 = 37 points,
  // so that index 36, which the last segment reads, exists.
  for (int i = 0; i <= std::ssize(segments) * kTrailPointsPerSegment; ++i) {
    positions_.push_back(head->localPosition().xy() - step * i);
  }
  ShowBody();
}

void Snake::OnDrag() { Shift((PointerAt(this) - head->position()).xy()); }

void Snake::Shift(Vec2 direction) {
  if (direction == Vec2{}) return;
  wantedAngle_ = AngleOf(direction);
  burstLeft_ = kBurstSeconds;
}

void Snake::PhysicsStep() {
  // A zero direction leaves the burst to run out, so the snake stops about 0.1 seconds after the
  // last steering.
  Shift(joystick->direction());
  if (burstLeft_ <= 0) return;
  burstLeft_ -= DeltaTime();

  const float mostTurn = turnSpeed * DeltaTime(), angle = head->localAngle();
  head->SetLocalAngle(angle + std::clamp(AngleBetween(angle, wantedAngle_), -mostTurn, mostTurn));

  const float stepLength = speed * DeltaTime();
  const Vec2 ahead = positions_.front() + Direction(head->localAngle()) * stepLength;
  const Vec2 next = NearestIn(limits, ahead);
  // Returning before the trail changes keeps the body from bunching up at the wall. The turn above
  // still counts, so the snake can steer away.
  if (Distance(next, positions_.front()) <= stepLength * kLeastStepShare) return;
  positions_.push_front(next);
  positions_.pop_back();
  ShowBody();
}

void Snake::ShowBody() {
  head->SetLocalPosition(positions_.front());
  for (size_t i = 0; i < segments.size(); ++i) {
    // Segment 0 shows the head's place 3 steps ago, and segment 11 its place 36 steps ago.
    segments[i]->SetLocalPosition(positions_[(i + 1) * kTrailPointsPerSegment]);
  }
}

}  // namespace vorby::meso::slithery_snake

/*
 * Moves the paddle and the ball and breaks the bricks. Serve puts the ball at its start and blinks
 * it, and PhysicsStep holds it still until the blinking is over. Each step after that moves the
 * ball first, then tests the floor, the paddle, the walls and the bricks, which all steer it
 * through the shared direction_. A broken brick reports its digit through onBreak.
 */
#include "story/meso/dividing_wall/court.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::meso::dividing_wall {
namespace {

constexpr float kBallSpeed = 8, kPaddleSpeed = 14;  ///< units a second
constexpr float kSpinDegrees = 180;                 ///< a second
/// The least slant at which the ball leaves a side wall. The paddle's middle cannot reach the wall, so a ball that only
/// grazed it would be sent up the same empty lane for ever.
constexpr float kLeastRebound = 0.25f;
constexpr int kBlinks = 3;
constexpr float kBlinkSeconds = 0.3f;

}  // namespace

void BreakoutTile::SetupNumber(int digit) {
  number = digit;
  label->text = std::to_string(digit);
  SetActive(true);
}

void BreakoutPaddle::Update() {
  const Vec3 place = paddle->position();
  // A finger held on the area wins over the arrow keys.
  const float wanted = PressedObject() == object() ? input::PointerPosition().x : place.x + input::Arrows().x;
  // The limits keep the whole paddle in the court: with a width of 4, its middle stays between 5.4
  // and 16.4.
  const float target = std::clamp(wanted, kCourt.min.x + kPaddleSize.x / 2, kCourt.max.x - kPaddleSize.x / 2);
  const float x = MoveTowards(place.x, target, kPaddleSpeed * DeltaTime());
  carrier->FaceTowards(x);
  carrier->Play(x == place.x ? kit::Move::Idle : kit::Move::Walk);
  paddle->SetPosition({x, place.y});
}

void BreakoutBall::Serve() {
  SetActive(true);
  SetPosition(kBallStart);
  direction_ = {0, -1};
  // A blink still running would switch the sprite against the new one.
  blinking_.Stop();
  blinking_ = StartRoutine(Blink());
}

Routine BreakoutBall::Blink() {
  // Six turns of 0.3 seconds hold the ball for 1.8 seconds. The last turn is odd, so the sprite
  // ends up visible.
  for (int i = 0; i < 2 * kBlinks; ++i) {
    sprite->SetEnabled(i % 2 == 1);
    co_await Seconds(kBlinkSeconds);
  }
}

bool BreakoutBall::Touches(Ref<Node> box, Vec2 size) const {
  // Growing the box by the ball's radius on each side lets the ball be tested as a single point.
  return Rect::Around(box->position().xy(), size + Vec2{2, 2} * kBallRadius).Contains(position().xy());
}

void BreakoutBall::PhysicsStep() {
  if (!blinking_.done()) return;
  Move(direction_ * kBallSpeed * DeltaTime());
  sprite->SetLocalAngle(SceneTime() * kSpinDegrees);
  if (position().y < kCourt.min.y) {
    PlayEffect("fall", 0.4f);
    return Serve();
  }
  // Only a falling ball is turned, so one that still overlaps the paddle after its bounce is not
  // steered again.
  if (direction_.y < 0 && Touches(paddle, kPaddleSize)) {
    // The offset is measured in paddle widths: a hit 1 unit right of the middle gives 0.25, and so
    // the direction {0.25, 1} before normalising. The ball leaves upwards wherever it lands.
    const float hitFactor = (position().x - paddle->position().x) / kPaddleSize.x;
    direction_ = Normalised(Vec2{hitFactor, 1});
    PlayEffect("boing", 0.5f);
  }
  BounceOffWalls();
  BounceOffBricks();
}

void BreakoutBall::BounceOffWalls() {
  const Vec3 place = position();
  const float rebound = std::max(std::abs(direction_.x), kLeastRebound);
  // The sign is set by the wall and not flipped, so a ball still beyond the line at the next step
  // keeps heading inwards.
  if (place.x < kCourt.min.x + kBallRadius) direction_ = Normalised(Vec2{rebound, direction_.y});
  if (place.x > kCourt.max.x - kBallRadius) direction_ = Normalised(Vec2{-rebound, direction_.y});
  if (place.y > kCourt.max.y - kBallRadius) direction_.y = -std::abs(direction_.y);
}

void BreakoutBall::BounceOffBricks() {
  for (const Ref<BreakoutTile>& tile : tiles) {
    if (!tile->active() || !Touches(tile, kBrickSize)) continue;
    const Vec3 offset = position() - tile->position();
    // The axis on which the ball's middle lies further beyond the brick's edge is the side it hit.
    // An offset of {1.5, 0.5} gives 0.3 against -0.25, so that is a side hit.
    const bool onItsSide = std::abs(offset.x) - kBrickSize.x / 2 > std::abs(offset.y) - kBrickSize.y / 2;
    if (onItsSide) {
      direction_.x = std::copysign(direction_.x, offset.x);
    } else {
      direction_.y = std::copysign(direction_.y, offset.y);
    }
    tile->SetActive(false);
    kit::Puff(tile->position());
    PlayEffect("shatter", 0.6f);
    // Returning here limits a step to one brick, so two neighbours cannot both turn the ball.
    return onBreak(tile->number);
  }
}

}  // namespace vorby::meso::dividing_wall

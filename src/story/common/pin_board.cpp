#include "story/common/pin_board.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/body.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/generic_menus.h"

namespace vorby::story {
namespace {

/// Degrees of spin for each unit a second of sideways speed, each second.
constexpr float kSpinPerSpeed = -100;
/// A turned catapult throws less downwards, down to nothing at a right angle.
constexpr float kSidewaysSpeedPerDegree = 8.333f / 40;
constexpr float kRightAngle = 90;
/// After the strike: when the pin begins to fade, and when it is gone.
constexpr float kFadeAfter = 2, kGoneAfter = 3;
constexpr int kFadeSteps = 5;
constexpr float kFadeStep = 0.1f;

}  // namespace

float AimDegrees(float pointerX, float centreX) {
  return std::clamp((pointerX - centreX) * kAimDegreesPerUnit, -kWidestAim, kWidestAim);
}

Vec2 LaunchVelocity(float degrees) {
  return {degrees * kSidewaysSpeedPerDegree, (1 - std::abs(degrees) / kRightAngle) * -kDropSpeed};
}

Vec2 BallPath(Vec2 from, Vec2 velocity, float seconds) {
  const Vec2 gravity = Gravity().xy();
  return from + velocity * seconds + gravity * (seconds * seconds / 2);
}

// The ball.

void PinBall::Update() {
  const Ref<Body2D> body = Get<Body2D>();
  if (!body || body->gravityScale == 0) return;
  spin_ += body->velocity.x * DeltaTime() * kSpinPerSpeed;
  SetLocalAngle(spin_);
}

// The keys.

void DigitKeys::Start() {
  for (int digit = 0; digit < 10; ++digit) Show(digit);
}

void DigitKeys::Collect(int digit) {
  ++counts_.at(digit);
  Show(digit);
}

void DigitKeys::Press(int digit) {
  if (counts_.at(digit) < 1 || std::ssize(typed_) >= longest) return;
  typed_ += static_cast<char>('0' + digit);
  if (answer) answer->text = typed_;
  --counts_[digit];
  Show(digit);
  if (onType) onType();
}

void DigitKeys::Refund() {
  for (const char typed : typed_) Collect(typed - '0');
  ClearTyped();
}

void DigitKeys::Forget() {
  counts_.fill(0);
  for (int digit = 0; digit < 10; ++digit) Show(digit);
}

void DigitKeys::ClearTyped() {
  typed_.clear();
  if (answer) answer->text = "";
}

void DigitKeys::Show(int digit) {
  const int count = counts_.at(digit);
  if (const Ref<GenericMenus> key = keys.at(digit)) {
    if (count < 1) {
      key->DisableButton();
    } else {
      key->EnableButton();
    }
  }
  if (const Ref<Label> label = counts.at(digit)) {
    // A count of none shows nothing, on a key that is greyed.
    label->object()->parent()->SetActive(count > 0);
    label->text = std::to_string(count);
  }
}

// The pins.

void NumberPin::SetValue(int digit) {
  value_ = digit;
  if (this->digit) this->digit->text = std::to_string(digit);
}

void NumberPin::OnCollisionEnter(const Collision& collision) {
  if (struck_) return;
  const Ref<PinBall> ball = collision.other->GetInParents<PinBall>();
  if (!ball) return;
  struck_ = true;
  if (keys) keys->Collect(value_);
  if (body && struckPicture) body->picture = struckPicture;
  if (onStrike) onStrike(this, ball);
}

void NumberPin::FadeAway() { StartRoutine(Fade(), "Fade"); }

void NumberPin::Smash() {
  kit::Puff(position(), {.size = 0.6f});
  Destroy(object());
}

Routine NumberPin::Fade() {
  co_await Seconds(kFadeAfter);
  kit::Sparkles(position(), {.size = 0.5f});
  for (const Ref<Collider>& collider : object()->GetAllInChildren<Collider>()) collider->SetEnabled(false);
  for (int step = 1; step <= kFadeSteps; ++step) {
    co_await Seconds(kFadeStep);
    object()->SetOpacity(1 - static_cast<float>(step) / kFadeSteps);
  }
  co_await Seconds(kGoneAfter - kFadeAfter - kFadeSteps * kFadeStep);
  Destroy(object());
}

// The catapult.

void BallLauncher::Start() { degrees_ = 0; }

void BallLauncher::Aim(float pointerX) {
  degrees_ = AimDegrees(pointerX, centreX);
  if (arm) arm->SetLocalAngle(degrees_);
  if (onAim) onAim();
}

Ref<PinBall> BallLauncher::Load() {
  const Ref<PinBall> loadedBall = InstantiateAt(ball, spot->position() + Vec3{0, 0, -0.1f}, spot);
  loadedBall->SetActive(true);
  loaded_ = true;
  if (!locked_) {
    fired_ = false;
    if (line) line->object()->SetActive(true);
  }
  return loadedBall;
}

Ref<PinBall> BallLauncher::loadedBall() const {
  for (const Ref<Object>& child : spot->children()) {
    if (const Ref<PinBall> waiting = child->Get<PinBall>(); waiting && !IsDoomed(child)) return waiting;
  }
  return {};
}

bool BallLauncher::inFlight() const {
  for (const Ref<Object>& child : flying->children()) {
    if (!IsDoomed(child)) return true;
  }
  return false;
}

Ref<PinBall> BallLauncher::Fire() {
  if (fired_ || locked_ || inFlight()) return {};
  const Ref<PinBall> fired = loadedBall();
  if (!fired) return {};
  if (line) line->object()->SetActive(false);
  fired->original = true;
  Launch(fired);
  fired_ = true;
  loaded_ = false;
  return fired;
}

void BallLauncher::Launch(Ref<PinBall> launched) {
  launched->SetParent(flying);
  for (const Ref<Collider>& collider : launched->object()->GetAllInChildren<Collider>()) {
    collider->isTrigger = false;
    collider->bounciness = bounciness;
  }
  if (const Ref<Trail> trail = launched->object()->GetInChildren<Trail>()) {
    trail->Clear();
    trail->SetEnabled(true);
  }
  const Ref<Body2D> body = launched->Get<Body2D>();
  body->kinematic = false;
  body->gravityScale = 1;
  const Vec2 speed = velocity();
  body->velocity = {speed.x, speed.y, 0};
}

void BallLauncher::Lock() {
  locked_ = true;
  fired_ = true;
}

void BallLauncher::Unlock() {
  locked_ = false;
  fired_ = false;
  if (line) line->object()->SetActive(true);
}

// The aiming line.

void AimingLine::Start() {
  for (int i = kFirstDot; i <= kLastDot; ++i) {
    const Ref<Object> copy = Instantiate(dot, object());
    copy->SetActive(true);
    dots_.push_back(copy);
  }
  LateUpdate();
}

void AimingLine::LateUpdate() {
  if (!launcher) return;
  const Vec2 from = launchPoint->position().xy();
  const Vec2 velocity = launcher->velocity();
  bool blocked = false;
  shown_ = 0;
  for (int i = 0; i < std::ssize(dots_); ++i) {
    const Vec2 at = BallPath(from, velocity, (kFirstDot + i) * kDotSeconds);
    dots_[i]->SetPosition({at.x, at.y, dots_[i]->position().z});
    // The first dot always shows, so that the line never vanishes under the catapult.
    if (i > 0 && !blocked) {
      for (const Ref<Collider>& near : OverlapCircle2D(at, dotRadius)) {
        if (near->GetInParents<NumberPin>() && !near->isTrigger && near->enabled()) blocked = true;
      }
    }
    dots_[i]->SetActive(!blocked);
    if (!blocked) ++shown_;
  }
}

// The catchers.

void BallCatcher::OnTriggerEnter(Ref<Collider> other) {
  const Ref<PinBall> ball = other->GetInParents<PinBall>();
  if (ball && onCatch) onCatch(this, ball);
}

}  // namespace vorby::story

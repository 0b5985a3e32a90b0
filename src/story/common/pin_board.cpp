/*
 * Runs a board where a catapult throws balls at numbered pins, and struck pins pay out the digits
 * that the player spends to type an answer. BallLauncher keeps a waiting ball under spot and moves
 * it under flying when it is launched, and it reads those two parents to tell what is loaded and
 * what is still falling. NumberPin credits DigitKeys when a ball hits it, and BallCatcher reports
 * balls that enter its area. AimingLine previews the path from the launcher's own velocity. The
 * Add functions build these parts and link them.
 */
#include "story/common/pin_board.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/bursts.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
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
// Five steps of 0.1 seconds take half a second, which must fit between kFadeAfter and kGoneAfter,
// because Fade waits out what remains.
constexpr int kFadeSteps = 5;
constexpr float kFadeStep = 0.1f;

}  // namespace

// The angle grows in step with the pointer's distance from centreX and stops at kWidestAim on
// either side, however far away the pointer is.
float AimDegrees(float pointerX, float centreX) {
  return std::clamp((pointerX - centreX) * kAimDegreesPerUnit, -kWidestAim, kWidestAim);
}

// At 40 degrees the sideways speed is 8.333 and the downward speed is 50/90 of kDropSpeed, about
// 56 %. The sign of the angle only chooses the side, since the downward part uses its absolute
// value.
Vec2 LaunchVelocity(float degrees) {
  return {degrees * kSidewaysSpeedPerDegree, (1 - std::abs(degrees) / kRightAngle) * -kDropSpeed};
}

// Position under constant gravity with no drag: after half a second gravity has added an eighth of
// its value. It matches a real ball only while Launch gives the ball a gravityScale of 1.
Vec2 BallPath(Vec2 from, Vec2 velocity, float seconds) {
  const Vec2 gravity = Gravity().xy();
  return from + velocity * seconds + gravity * (seconds * seconds / 2);
}

// The ball.

void PinBall::Update() {
  const Ref<Body2D> body = Get<Body2D>();
  // A gravityScale of 0 marks a ball that has not been launched, so it does not spin. Launch sets
  // it to 1.
  if (!body || body->gravityScale == 0) return;
  // Moving right at 2 units a second turns the ball by -200 degrees each second.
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

// Typing spends a collected digit, so two collected sevens allow 77 but not a third seven. A press
// with none left, or with longest digits already typed, changes nothing. onType runs last, when
// the text and the count are both up to date.
void DigitKeys::Press(int digit) {
  if (counts_.at(digit) < 1 || std::ssize(typed_) >= longest) return;
  typed_ += static_cast<char>('0' + digit);
  if (answer) answer->text = typed_;
  --counts_[digit];
  Show(digit);
  if (onType) onType();
}

// Each typed digit goes back to its key before the text is cleared; clearing first would lose
// them. ClearTyped on its own leaves the digits spent.
void DigitKeys::Refund() {
  for (const char typed : typed_) Collect(typed - '0');
  ClearTyped();
}

// Empties the keys but leaves the typed text alone, so a Refund afterwards would still put those
// digits back.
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
  // A key shows while it holds a digit to type, never as a grey key that does nothing.
  if (const Ref<GenericMenus> key = keys.at(digit)) key->object()->SetActive(count > 0);
  if (const Ref<Label> label = counts.at(digit)) label->text = std::to_string(count);
}

// The pins.

void NumberPin::SetValue(int digit) {
  value_ = digit;
  // The parameter hides the member of the same name, so this-> is needed to reach the label.
  if (this->digit) this->digit->text = std::to_string(digit);
}

void NumberPin::OnCollisionEnter(const Collision& collision) {
  if (struck_) return;
  const Ref<PinBall> ball = collision.other->GetInParents<PinBall>();
  if (!ball) return;
  // Set before the callbacks so that a bounce or a second ball cannot pay the digit again. The
  // strike does not remove the pin; that takes a call to FadeAway or Smash.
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

// The struck pin stays solid for 2 seconds, fades to 0.8, 0.6, 0.4, 0.2 and 0 over the next half
// second, and is destroyed at 3 seconds.
Routine NumberPin::Fade() {
  co_await Seconds(kFadeAfter);
  kit::Sparkles(position(), {.size = 0.5f});
  // With its colliders off, the fading pin no longer stops balls, and AimingLine no longer ends
  // its dots there.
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
  // A ball loaded while the launcher is locked waits on the spot: fired_ stays set and the line is
  // left as it is until Unlock.
  if (!locked_) {
    fired_ = false;
    if (line) line->object()->SetActive(true);
  }
  return loadedBall;
}

Ref<PinBall> BallLauncher::loadedBall() const {
  for (const Ref<Object>& child : spot->children()) {
    // A ball marked for destruction can still hang under its parent, so it is skipped here and in
    // inFlight.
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
  // One shot for each load, none while locked, and none until the flying parent holds no live
  // ball.
  if (fired_ || locked_ || inFlight()) return {};
  const Ref<PinBall> fired = loadedBall();
  // An empty spot leaves fired_ unset, so a ball loaded later can still be fired.
  if (!fired) return {};
  if (line) line->object()->SetActive(false);
  fired->original = true;
  Launch(fired);
  fired_ = true;
  loaded_ = false;
  return fired;
}

void BallLauncher::Launch(Ref<PinBall> launched) {
  // Changing the parent is what makes inFlight count this ball and loadedBall stop finding it.
  launched->SetParent(flying);
  for (const Ref<Collider>& collider : launched->object()->GetAllInChildren<Collider>()) {
    // The ball must be solid to bounce and to raise the collision that strikes a pin.
    collider->isTrigger = false;
    collider->bounciness = bounciness;
  }
  if (const Ref<Trail> trail = launched->object()->GetInChildren<Trail>()) {
    // Cleared before it is enabled, so that no streak is drawn from where the ball was before.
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
  // fired_ is set as well, and Load does not reset it while locked, so only Unlock makes the
  // launcher ready again.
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
  // Places the dots at once instead of leaving them where they were copied.
  LateUpdate();
}

void AimingLine::LateUpdate() {
  if (!launcher) return;
  const Vec2 from = launchPoint->position().xy();
  const Vec2 velocity = launcher->velocity();
  // Once a dot meets a pin, it and all later dots are hidden, so the line ends at the first
  // obstacle.
  bool blocked = false;
  shown_ = 0;
  for (int i = 0; i < std::ssize(dots_); ++i) {
    const Vec2 at = BallPath(from, velocity, (kFirstDot + i) * kDotSeconds);
    dots_[i]->SetPosition({at.x, at.y, dots_[i]->position().z});
    // The first dot always shows, so that the line never vanishes under the catapult.
    if (i > 0 && !blocked) {
      for (const Ref<Collider>& near : OverlapCircle2D(at, dotRadius)) {
        // Only solid, enabled pin colliders block the line; triggers and fading pins let it
        // through.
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

namespace vorby::story {
namespace {

constexpr float kKeyPitch = 1.76f, kKeySize = 1.6f;
constexpr float kKeyRows[] = {8.75f, 6.85f};
constexpr float kButtonsRow = 4.75f, kFireRow = 2.25f;

}  // namespace

// Building a board's scene.

Ref<BallCatcher> AddCatcher(Ref<Node> parent, std::string name, Vec3 at, Vec2 size,
                            std::function<void(Ref<PinBall>)> onCatch) {
  const Ref<Object> object = NewObject(parent, std::move(name), at);
  const Ref<PolygonCollider2D> box = AddBox2D(object, size);
  box->isTrigger = true;
  // Keeps the invisible area from taking taps meant for what lies around it.
  box->pickable = false;
  const auto catcher = object->Add<BallCatcher>();
  // The wrapper drops the catcher argument. onCatch must hold a function, since the wrapper calls
  // it unchecked.
  catcher->onCatch = [onCatch = std::move(onCatch)](Ref<BallCatcher>, Ref<PinBall> ball) { onCatch(ball); };
  return catcher;
}

Ref<AimingLine> AddAimingLine(Ref<Node> parent, Ref<BallLauncher> launcher) {
  const Ref<Object> dot = NewTemplate("Dot");
  AddPanel(dot, {}, {0.26f, 0.26f}, kWhite, 0.13f)->oval = true;
  const Ref<Object> markers = NewObject(parent, "Markers", {0, 0, -0.3f});
  const auto line = markers->Add<AimingLine>();
  line->launcher = launcher;
  // Copied now, so the launcher's spot must be set before this call.
  line->launchPoint = launcher->spot;
  line->dot = dot;
  // The link back lets Fire hide the line, and Load and Unlock show it.
  launcher->line = line;
  return line;
}

std::vector<Ref<Object>> PinKeypad::controls() const {
  std::vector<Ref<Object>> all;
  // The row of digit keys as one, so that showing the controls again leaves put away the keys that hold nothing.
  all.insert(all.end(), {keys->object(), clear->object(), submit->object(), fire->object()});
  return all;
}

// The buttons get hotkeys here but no actions, so the caller must connect them to Press, Refund
// and Fire.
PinKeypad AddPinKeypad(Ref<Node> parent, float column, const PinKeypadWords& words, Colour badge) {
  PinKeypad pad;
  const Ref<Object> row = NewObject(parent, "buttons");
  pad.keys = row->Add<DigitKeys>();
  for (int digit = 0; digit < 10; ++digit) {
    // Digits 0 to 4 fill the upper row and 5 to 9 the lower: 7 gives 7 % 5 - 2 = 0, so it sits on
    // the column's centre at height 6.85.
    const Vec3 at{column + (digit % 5 - 2) * kKeyPitch, kKeyRows[digit / 5], 0};
    const Ref<GenericMenus> key =
        kit::Button(row, at, std::to_string(digit),
                    {.size = {kKeySize, kKeySize}, .fontSize = 9, .name = fmt::format("Key{}", digit)});
    key->hotkey = std::to_string(digit);
    const Ref<Object> count =
        NewObject(key->face ? Ref<Node>(key->face) : Ref<Node>(key), "Count", {0.62f, 0.62f, -0.05f});
    AddPanel(count, {}, {0.85f, 0.85f}, badge, 0.42f)->oval = true;
    pad.keys->counts[digit] = AddLabel(count, "0", {0, 0.02f}, {.size = 5.5f, .colour = kWhite, .name = "Count"});
    pad.keys->keys[digit] = pad.digitKeys[digit] = key;
  }
  // Two buttons 4.3 wide, centred 2.25 either side, leave a gap of 0.2 and span 8.8, the width of
  // the fire button below.
  pad.clear = kit::Button(parent, {column - 2.25f, kButtonsRow, 0}, words.clear,
                          {.size = {4.3f, 1.75f}, .colour = kit::kStop, .fontSize = 7, .name = "Clear"});
  pad.clear->hotkey = "backspace";
  pad.submit = kit::Button(parent, {column + 2.25f, kButtonsRow, 0}, words.submit,
                           {.size = {4.3f, 1.75f}, .colour = kit::kGo, .fontSize = 7, .name = "Submit"});
  pad.submit->hotkey = "return";
  pad.fire = kit::Button(parent, {column, kFireRow, 0}, words.fire,
                         {.size = {8.8f, 2.3f}, .colour = kit::kAttention, .fontSize = 9, .name = "Fire"});
  pad.fire->otherHotkey = "space";
  return pad;
}

}  // namespace vorby::story

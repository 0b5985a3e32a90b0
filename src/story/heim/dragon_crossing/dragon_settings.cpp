/*
 * Moves Vorby along a bank, over a row of dragons and up to the next bank, with one routine for
 * each part of the crossing. A jump is settled by two shared values: `airborne` says that a dragon
 * may catch Vorby, and `ridden` holds the one that did. The dragons report a catch from their own
 * updates through `HandleVorbyLanding`, and `Rise` and `Fall` stop as soon as `ridden` is set.
 * `Dismount` clears it again, which has to happen before another jump.
 */
#include "story/heim/dragon_crossing/dragon_settings.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/kit/bursts.h"
#include "framework/motion/travel.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/letter_keys.h"

namespace vorby::heim::dragon_crossing {
namespace {

constexpr float kVorbyMinX = 1, kVorbyMaxX = 31;
constexpr float kAcceleration = 23;
constexpr float kSlowingRate = 5;
constexpr float kLeastSpeed = 1;
constexpr float kBounce = -0.9f;

constexpr float kJumpSeconds = 0.5f, kFallSeconds = 0.5f, kSinkSeconds = 0.7f;
constexpr float kFallSpeed = 4;
constexpr float kCentringSeconds = 0.2f, kHopSeconds = 0.5f;
constexpr float kHopHeight = 1.2f;
constexpr float kRunSpeed = 16;

}  // namespace

void DragonSettings::Start() {
  GrammarSettings::Start();
  fadeScreen->SetOpacity(0);
  StartFromFirstBank();
}

void DragonSettings::SetupDragonRow(const std::vector<std::string>& options) {
  // Every row is hidden first, so only the current row can carry options or catch Vorby.
  for (const auto& row : dragonRows) {
    for (const Ref<Dragon>& dragon : row) dragon->HideDragon();
  }
  // `at` throws if there are more options than dragons in the row; spare dragons stay hidden.
  for (size_t i = 0; i < options.size(); ++i) dragonRows[currentRow_].at(i)->ResetDragon(options[i]);
}

void DragonSettings::update() {
  if (input::KeyPressed("up") || input::KeyPressed("w") || input::KeyPressed("space")) JumpForward();
}

void DragonSettings::PhysicsStep() {
  if (canMove) MoveVorby();
}

void DragonSettings::MoveVorby() {
  const float direction = story::SteeringOrLetterKeys(*arrows).x;
  if (direction != 0) {
    walkSpeed_ = std::clamp(walkSpeed_ + direction * kAcceleration * DeltaTime(), -walkSpeedMax, walkSpeedMax);
  } else {
    // Without steering the speed fades by a share of itself: at 0.02 seconds a step, 10 becomes 9.
    // That alone would never reach 0, so anything down to `kLeastSpeed` is cut to a stop, which
    // also lets the walk animation end.
    walkSpeed_ = std::abs(walkSpeed_) > kLeastSpeed ? walkSpeed_ * (1 - kSlowingRate * DeltaTime()) : 0;
  }

  const float x = vorby->position().x + walkSpeed_ * speedMult() * DeltaTime();
  // At the edge Vorby bounces back a little slower: a speed of 5 becomes −4.5, while the place is
  // clamped to the edge.
  if (x < kVorbyMinX || x > kVorbyMaxX) walkSpeed_ *= kBounce;
  vorby->SetPosition({std::clamp(x, kVorbyMinX, kVorbyMaxX), vorby->position().y});
  vorby->FaceTowards(vorby->position().x + direction);
  if (walkSpeed_ != 0) {
    vorby->Play(kit::Move::Walk);
  } else if (vorby->move() == kit::Move::Walk) {
    vorby->Play(kit::Move::Idle);
  }
}

void DragonSettings::JumpForward() {
  if (playing() && canMove) StartRoutine(JumpAndRecover());
}

Routine DragonSettings::JumpAndRecover() {
  // Held false until the jump is over, which blocks both walking and a second jump.
  canMove = false;
  walkSpeed_ = 0;
  tutorial->Finish();
  co_await Jump();
  canMove = true;
}

void DragonSettings::HandleVorbyLanding(Ref<Dragon> landedDragon) {
  // A dragon calls this in every update in which Vorby is within its reach. Taking the flag lets
  // the first catch of a jump through and ignores the rest, as well as touches outside a jump.
  if (!std::exchange(airborne, false)) return;
  ridden = landedDragon;
  vorby->SetParent(ridden);
  PlayEffect("land");
}

Vec3 DragonSettings::AboveVorby() const { return vorby->position() + Vec3{2.4, 2.2}; }

Routine DragonSettings::Rise() {
  airborne = true;
  vorby->Play(kit::Move::Jump);
  PlayEffect("jump");
  const Vec3 top = vorby->position() + Vec3{0, kJumpHeight};
  // Ends at the top or at a catch, whichever comes first. `airborne` stays true at the top, so a
  // dragon can still catch Vorby during the fall.
  while (!ridden && vorby->position() != top) {
    vorby->SetPosition(MoveTowards(vorby->position(), top, kJumpHeight / kJumpSeconds * DeltaTime()));
    co_await NextFrame();
  }
}

Routine DragonSettings::Fall() {
  vorby->Play(kit::Move::Fall);
  PlayEffect("fall");
  // Shrinking from full size takes 0.5 seconds, in which Vorby drops 4 × 0.5 = 2 units. A catch on
  // the way leaves the scale part shrunk, and `CenterVorbyOnDragon` restores it.
  while (!ridden && vorby->localScale().x > 0) {
    vorby->SetLocalScale(MoveTowards(vorby->localScale().x, 0, DeltaTime() / kFallSeconds));
    vorby->Move({0, -kFallSpeed * DeltaTime()});
    co_await NextFrame();
  }
  // A miss ends here, and from now on no dragon can catch Vorby.
  airborne = false;
}

Routine DragonSettings::CenterVorbyOnDragon() {
  vorby->Play(kit::Move::Idle);
  StartRoutine(ScaleTo(vorby, 1, kCentringSeconds));
  // As the dragon's child, Vorby goes to its origin, the place on its back, even while it flies
  // on.
  co_await MoveTo(vorby, {}, kCentringSeconds, Ease::Out);
}

Routine DragonSettings::SinkWithDragon() {
  vorby->Play(kit::Move::Fall);
  PlayEffect("fall");
  // Vorby shrinks along as the dragon's child. `ridden` must be set here, and stays set until
  // `Dismount`.
  co_await ridden->Sink(kSinkSeconds);
  kit::Puff(ridden->position());
}

void DragonSettings::Dismount() {
  // Read while still on the dragon. Leaving it without keeping the world placement avoids taking
  // over the dragon's scale, which is 0 after sinking, but the position then has to be put back by
  // hand.
  const Vec3 place = vorby->position();
  ridden = {};
  vorby->SetParent({}, /*keepWorldPlacement=*/false);
  vorby->SetPosition(place);
}

Routine DragonSettings::ComeBack(Vec3 place, float afterSeconds) {
  co_await Seconds(afterSeconds);
  Dismount();
  vorby->SetPosition(place);
  // Undoes the shrinking of a fall.
  vorby->SetLocalScale(1);
  vorby->Play(kit::Move::Idle);
  kit::Puff(place + Vec3{0, 1});
  PlayEffect("pop");
}

Routine DragonSettings::ClimbOntoBank() {
  Dismount();
  const Vec3 middle = MiddleOfBank() + Vec3{0, kBankSpacing};
  // The dragon may have carried Vorby close to a side, so the landing is kept within the range
  // that can be walked.
  const Vec3 landing{std::clamp(vorby->position().x, kVorbyMinX, kVorbyMaxX), middle.y};
  vorby->Play(kit::Move::Cheer);
  // Started without waiting, so the camera climbs during the hop and takes just as long.
  StartRoutine(MoveTo(MainCamera(), MainCamera()->position() + Vec3{0, kBankSpacing}, kHopSeconds));
  co_await HopTo(vorby, landing, kHopHeight, kHopSeconds);
  vorby->FaceTowards(middle.x);
  // The time follows from the distance to keep the running speed even: 8 units take 0.5 seconds.
  co_await WalkTo(vorby, middle, Distance(landing, middle) / kRunSpeed);
}

void DragonSettings::FaceNextRow() {
  // Raised before the question is drawn, because `SetupDragonRow` puts the options on the row that
  // this names.
  ++currentRow_;
  NewQuestion();
}

Routine DragonSettings::FadeToFirstBank(float secondsEachWay) {
  co_await FadeTo(fadeScreen, 1, secondsEachWay);
  // The jump back of camera and Vorby happens while the screen is fully covered, so it is not
  // seen.
  StartFromFirstBank();
  co_await FadeTo(fadeScreen, 0, secondsEachWay);
}

void DragonSettings::StartFromFirstBank() {
  ReturnToFirstBank();
  NewQuestion();
}

void DragonSettings::ReturnToFirstBank() {
  currentRow_ = 0;
  // Keeps the camera's depth and resets only its place across and up, undoing the climbs of
  // `ClimbOntoBank`.
  MainCamera()->SetPosition({kStageCentre, MainCamera()->position().z});
  vorby->SetPosition(MiddleOfBank());
}

}  // namespace vorby::heim::dragon_crossing

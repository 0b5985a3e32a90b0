#include "story/vevuzi/rivadoza_zevo/controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/text/label.h"
#include "framework/effects/generic_pulse.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vevuzi::rivadoza_zevo {
namespace {

constexpr Vec3 kFeedbackPlace{11, 8, -1};
/// From a right answer to the next nest, once a coconut is back on the catapult.
constexpr float kBeforeClearing = 2, kBeforeNextBoard = 0.5f;
constexpr float kFirePulse = 1.15f;
constexpr int kGrowthSteps = 10;
constexpr float kGrowthStep = 0.01f;
/// Yunna leans with the aim, this many degrees for each of her ways from the middle.
constexpr float kLeanPerSector = 3;
constexpr int kMiddleSector = 3;

/// The stages of the first steps: aim, fire, crack eggs, type, clear or submit; then nothing.
enum Stage { kAimStage, kFireStage, kPinsStage, kTypeStage, kSubmitStage, kDoneStage };

}  // namespace

// The pupil's drags.

void CatapultDrag::OnDrag() { settings->Aim(PointerAt(this).x); }

void CartDrag::OnDrag() {
  held_ = true;
  target_ = std::clamp(PointerAt(this).x, left, right);
}

void CartDrag::OnRelease() {
  held_ = false;
  if (vorby) vorby->Play(kit::Move::Idle);
}

bool CartDrag::crushed() const { return static_cast<float>(Now()) < crushedUntil; }

void CartDrag::Update() {
  if (!held_ || crushed() || TimeScale() == 0) return;
  const Vec3 at = cart->position();
  const float x = MoveTowards(at.x, target_, speed * DeltaTime());
  cart->SetPosition({x, at.y, at.z});
  if (!vorby) return;
  if (x == target_) return vorby->Play(kit::Move::Idle);
  vorby->FaceTowards(target_);
  vorby->Play(kit::Move::Walk);
}

// The game.

void EggcitingEggsSettings::Start() {
  GenericSettings::Start();
  started_ = false;
  // The fire button waits for the first aim.
  fireButton->DisableButton();
  keys->onType = [self = Ref<EggcitingEggsSettings>(this)] { self->AdvanceTutorial(kTypeStage); };
}

void EggcitingEggsSettings::StartGame() {
  GenericSettings::StartGame();
  if (started_) return;
  started_ = true;
  RandomQuestion();
  SpawnBall();
}

void EggcitingEggsSettings::update() {
  for (const Ref<story::PinBall>& ball : launcher->flying->GetAllInChildren<story::PinBall>()) {
    if (!field.Contains(ball->position().xy())) Caught(ball, false);
  }
  if (ballsIn_ && newQ_ && launcher->loaded() && !launcher->inFlight() && !reset_) {
    reset_ = true;
    StartRoutine(WaitReset(), "WaitReset");
  }
}

void EggcitingEggsSettings::AdvanceTutorial(int stage) {
  if (!gt || stage <= tutorialStage_) return;
  tutorialStage_ = stage;
  gt->ChangeStage(stage);
}

void EggcitingEggsSettings::Aim(float pointerX) {
  if (!playing()) return;
  AdvanceTutorial(kFireStage);
  if (!aimed_) {
    aimed_ = true;
    fireButton->EnableButton();
    fireButton->object()->Add<GenericPulse>()->maxPulse = kFirePulse;
  }
  launcher->Aim(pointerX);
  if (!yunna) return;
  const int sector = AimSector(launcher->degrees());
  if (sector != kMiddleSector) yunna->Face(sector < kMiddleSector ? kit::Facing::Left : kit::Facing::Right);
  yunna->SetLocalAngle(-(sector - kMiddleSector) * kLeanPerSector);
}

void EggcitingEggsSettings::RandomQuestion() {
  keys->ClearTyped();
  launcher->Unlock();
  if (current_) Destroy(current_);
  const std::array<int, 4> answerPins = DrawAnswerPins(Random());
  current_ = InstantiateAt(pins, boardPlace, hidestuff);
  current_->SetName("QUESTION");
  current_->SetActive(true);
  question_ = DrawQuestion(Random());
  keys->longest = static_cast<int>(question_.answer().size());
  const std::array<int, kPins> digits = BoardDigits(Random(), question_, answerPins);
  const std::vector<Ref<story::NumberPin>> eggs = current_->GetAllInChildren<story::NumberPin>();
  for (int i = 0; i < std::ssize(eggs) && i < kPins; ++i) eggs[i]->SetValue(digits[i]);
  questionText->text = Replace(question_.year ? yearWording : numberWording, "{0}", question_.numeral);
  log::Debug("Rivadoza Zevo: {} is {}, on eggs {} {} {} {}", question_.numeral, question_.number, answerPins[0],
             answerPins[1], answerPins[2], answerPins[3]);
}

void EggcitingEggsSettings::SpawnBall() {
  launcher->Load();
  ballsIn_ = true;
}

void EggcitingEggsSettings::Fire() {
  if (!playing()) return;
  AdvanceTutorial(kPinsStage);
  const Ref<story::PinBall> ball = launcher->Fire();
  if (!ball) return;
  PlayEffect("whoosh", 0.5f);
  if (!specialShot_) return;
  // A special coconut does not bounce: it smashes its way down.
  for (const Ref<Collider>& collider : ball->object()->GetAllInChildren<Collider>()) collider->bounciness = 0;
  StartRoutine(GrowBall(ball), "GrowBall");
}

Routine EggcitingEggsSettings::GrowBall(Ref<story::PinBall> ball) {
  const Vec3 scale = ball->localScale();
  for (int step = 1; step <= kGrowthSteps; ++step) {
    co_await Seconds(kGrowthStep);
    if (!ball) co_return;
    ball->SetLocalScale(scale * (1 + (kSpecialGrowth - 1) * step / kGrowthSteps));
  }
}

void EggcitingEggsSettings::Struck(Ref<story::NumberPin> pin) {
  if (specialShot_) {
    IncreaseScore(kSmashPoints);
    IncreaseScore(kSmashBonus);
    PlayEffect("shatter", 0.7f, 0.8f + 0.05f * pin->value());
    kit::Confetti(pin->position(), {.size = 0.5f});
    pin->Smash();
    return;
  }
  // Each digit rings at its own pitch.
  PlayEffect("chime", 0.6f, 0.8f + 0.05f * pin->value());
  IncreaseScore(kPinPoints);
  kit::Sparkles(pin->position(), {.size = 0.5f});
  pin->FadeAway();
}

void EggcitingEggsSettings::Caught(Ref<story::PinBall> ball, bool inCart) {
  // A coconut may touch the cart and leave the field in the same step; it counts once.
  if (IsDoomed(ball->object())) return;
  if (inCart && specialShot_) {
    // A special coconut is too heavy for the cart: it crushes it for a moment and drops through to the floor.
    cart->crushedUntil = static_cast<float>(Now()) + kCrushSeconds;
    kit::Puff(cart->cart->position(), {.size = 0.8f});
    PlayEffect("hurt", 0.7f);
    if (cart->vorby) cart->vorby->Play(kit::Move::Sad);
    return;
  }
  Destroy(ball->object());
  if (inCart) {
    PlayEffect("power-up", 0.7f);
    Instantiate(powerUp)->SetActive(true);
    if (cart->vorby) cart->vorby->Play(kit::Move::Cheer);
    if (ball->original) SpawnBall();
    specialShot_ = true;
    return;
  }
  kit::Puff(ball->position(), {.size = 0.5f});
  if (ball->original) {
    SpawnBall();
    specialShot_ = false;
  }
}

void EggcitingEggsSettings::PressKey(int digit) {
  if (!playing()) return;
  keys->Press(digit);
}

void EggcitingEggsSettings::Clear() {
  if (!playing()) return;
  keys->Refund();
  AdvanceTutorial(kSubmitStage);
}

void EggcitingEggsSettings::Submit() {
  if (!playing() || newQ_) return;
  if (keys->typed() == question_.answer()) {
    newQ_ = true;
    IncreaseScore(kRightPoints);
    GiveFeedback(kFeedbackPlace, true);
    NewChallenge(true);
    launcher->Lock();
    keys->ClearTyped();
    if (yunna) yunna->Play(kit::Move::Cheer);
    AdvanceTutorial(kSubmitStage);
  } else {
    IncreaseScore(kWrongPoints);
    GiveFeedback(kFeedbackPlace, false);
    NewChallenge(false);
    if (yunna) yunna->Play(kit::Move::Sad);
  }
}

Routine EggcitingEggsSettings::WaitReset() {
  co_await Seconds(kBeforeClearing);
  if (current_) Destroy(current_);
  current_ = {};
  questionText->text = "";
  newQ_ = false;
  ballsIn_ = false;
  keys->Forget();
  co_await Seconds(kBeforeNextBoard);
  reset_ = false;
  if (tutorialStage_ == kSubmitStage) AdvanceTutorial(kDoneStage);
  RandomQuestion();
}

}  // namespace vorby::vevuzi::rivadoza_zevo

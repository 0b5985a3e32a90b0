#include "story/zudezodez/zirevadi_dade/controller.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "framework/effects/generic_pulse.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::zirevadi_dade {
namespace {

constexpr Vec3 kFeedbackPlace{11, 8, -1};
/// From a right answer to the next board, once the ball is back on the catapult.
constexpr float kBeforeClearing = 2, kBeforeNextBoard = 0.5f;
/// How long the multishot's announcement keeps another from showing.
constexpr float kAnnouncementSeconds = 1.5f;
/// The fire button throbs when it first can be pressed.
constexpr float kFirePulse = 1.15f;
/// The extra balls of a multishot pass through one another for a moment as they leave.
constexpr float kExtraBallsSolidAfter = 0.1f;

/// The stages of the first steps: aim, fire, hit the pins, type, clear or submit; then nothing.
enum Stage { kAimStage, kFireStage, kPinsStage, kTypeStage, kSubmitStage, kDoneStage };

}  // namespace

// The elastic.

void Elastic::Hold() {
  released_ = false;
  Draw(ballSpot->position());
}

void Elastic::Release() {
  released_ = true;
  releasedAt_ = static_cast<float>(Now());
}

void Elastic::LateUpdate() {
  if (!released_) return Draw(ballSpot->position());
  const Vec3 from = ballSpot->position(), to = launchPoint->position();
  const float length = Distance(from, to);
  const float share = length > 0 ? std::clamp(speed * (static_cast<float>(Now()) - releasedAt_) / length, 0.f, 1.f) : 1;
  Draw(Lerp(from, to, share));
}

void Elastic::Draw(Vec3 to) {
  left->points = {leftPost->position(), to};
  right->points = {rightPost->position(), to};
}

// The arc.

void AimingArc::OnDrag() { settings->Aim(PointerAt(this).x); }

// The game.

void PPSettings::Start() {
  GenericSettings::Start();
  started_ = false;
  // The fire button waits for the first aim.
  fireButton->DisableButton();
  keys->onType = [self = Ref<PPSettings>(this)] { self->AdvanceTutorial(kTypeStage); };
}

void PPSettings::StartGame() {
  GenericSettings::StartGame();
  if (started_) return;
  started_ = true;
  RandomQuestion();
  SpawnBall();
}

void PPSettings::update() {
  for (const Ref<story::PinBall>& ball : launcher->flying->GetAllInChildren<story::PinBall>()) {
    if (!field.Contains(ball->position().xy())) Caught(ball, false);
  }
  if (ballsIn_ && newQ_ && launcher->loaded() && !launcher->inFlight() && !reset_) {
    reset_ = true;
    StartRoutine(WaitReset(), "WaitReset");
  }
}

void PPSettings::AdvanceTutorial(int stage) {
  if (!gt || stage <= tutorialStage_) return;
  tutorialStage_ = stage;
  gt->ChangeStage(stage);
}

void PPSettings::Aim(float pointerX) {
  if (!playing()) return;
  AdvanceTutorial(kFireStage);
  if (!aimed_) {
    aimed_ = true;
    fireButton->EnableButton();
    const Ref<GenericPulse> pulse = fireButton->object()->Add<GenericPulse>();
    pulse->maxPulse = kFirePulse;
  }
  launcher->Aim(pointerX);
  if (yunna) yunna->FaceTowards(launcher->position().x + launcher->velocity().x);
}

void PPSettings::RandomQuestion() {
  keys->ClearTyped();
  launcher->Unlock();
  if (current_) Destroy(current_);
  const std::array<int, 3> answerPins = DrawAnswerPins(Random());
  const int board = Random().Between(0, kBoards - 1);
  current_ = InstantiateAt(boards.at(board), boardPlace, hidestuff);
  current_->SetName("QUESTION");
  current_->SetActive(true);
  question_ = DrawQuestion(Random());
  const std::array<int, kPins> digits = BoardDigits(Random(), question_, answerPins);
  const std::vector<Ref<story::NumberPin>> pins = current_->GetAllInChildren<story::NumberPin>();
  for (int i = 0; i < std::ssize(pins) && i < kPins; ++i) pins[i]->SetValue(digits[i]);
  questionText->text = SceneText(0, kQuestionParagraph + question_.index);
  if (questionPicture) {
    questionPicture->picture = question_.index == kMinute      ? "stock/stopwatch"
                               : question_.index <= kLastMonth ? "stock/tear-off-calendar"
                                                               : "stock/spiral-calendar";
    questionPicture->SetEnabled(true);
  }
  log::Debug("question {} wants {}, on pins {} {} {} of board {}", question_.index, question_.number, answerPins[0],
             answerPins[1], answerPins[2], board);
}

void PPSettings::SpawnBall() {
  launcher->Load();
  ballsIn_ = true;
  if (elastic) elastic->Hold();
}

void PPSettings::Fire() {
  if (!playing()) return;
  AdvanceTutorial(kPinsStage);
  if (!launcher->Fire()) return;
  PlayEffect("whoosh", 0.5f);
  if (elastic) elastic->Release();
  if (specialShot_) FireExtraBalls();
}

void PPSettings::FireExtraBalls() {
  specialShot_ = false;
  for (const float side : {1.f, -1.f}) {
    const Ref<story::PinBall> extra = InstantiateAt(launcher->ball, launcher->spot->position(), launcher->spot);
    extra->SetActive(true);
    launcher->Launch(extra);
    extra->Get<Body2D>()->AddForce({multishotForce * side, 0, 0});
    const std::vector<Ref<Collider>> colliders = extra->object()->GetAllInChildren<Collider>();
    for (const Ref<Collider>& collider : colliders) collider->isTrigger = true;
    extra->After(kExtraBallsSolidAfter, [colliders] {
      for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->isTrigger = false;
      }
    });
  }
}

void PPSettings::Struck(Ref<story::NumberPin> pin) {
  // Each digit rings at its own pitch.
  PlayEffect("chime", 0.6f, 0.8f + 0.05f * pin->value());
  IncreaseScore(kPinPoints);
  kit::Sparkles(pin->position(), {.size = 0.5f});
  pin->FadeAway();
}

void PPSettings::Caught(Ref<story::PinBall> ball, bool cart) {
  // A ball may touch the cart and the floor in the same step; it counts once.
  if (IsDoomed(ball->object())) return;
  Destroy(ball->object());
  if (cart) {
    if (!poweredUp_) {
      PlayEffect("power-up", 0.7f);
      const Ref<Object> announcement = Instantiate(powerUp);
      announcement->SetActive(true);
      poweredUp_ = true;
      After(kAnnouncementSeconds, [self = Ref<PPSettings>(this)] { self->poweredUp_ = false; });
    }
    IncreaseScore(kCartPoints);
    specialShot_ = true;
  } else {
    kit::Puff(ball->position(), {.size = 0.5f});
  }
  if (ball->original) SpawnBall();
}

void PPSettings::PressKey(int digit) {
  if (!playing()) return;
  keys->Press(digit);
}

void PPSettings::Clear() {
  if (!playing()) return;
  keys->Refund();
  AdvanceTutorial(kSubmitStage);
}

void PPSettings::Submit() {
  if (!playing() || newQ_) return;
  if (question_.Accepts(keys->typed())) {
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

Routine PPSettings::WaitReset() {
  co_await Seconds(kBeforeClearing);
  if (current_) Destroy(current_);
  current_ = {};
  questionText->text = "";
  if (questionPicture) questionPicture->SetEnabled(false);
  newQ_ = false;
  ballsIn_ = false;
  keys->Forget();
  co_await Seconds(kBeforeNextBoard);
  reset_ = false;
  if (tutorialStage_ == kSubmitStage) AdvanceTutorial(kDoneStage);
  RandomQuestion();
}

}  // namespace vorby::zudezodez::zirevadi_dade

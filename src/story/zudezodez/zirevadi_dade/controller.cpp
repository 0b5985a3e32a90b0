/*
 * Deals a board whose pins carry the digits of the answer to a randomly drawn question, animates
 * the catapult's elastic, and scores struck pins and caught balls. DealBoard stores the question
 * that Accepts later compares typed answers with. Loaded stretches the elastic and Fired lets it
 * go. A catch in the cart sets specialShot_, which the next Fired spends on two extra balls.
 */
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

/// How long the multishot's announcement keeps another from showing.
constexpr float kAnnouncementSeconds = 1.5f;
/// The extra balls of a multishot pass through one another for a moment as they leave.
constexpr float kExtraBallsSolidAfter = 0.1f;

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
  // The share of the way covered since the release: at speed 30 over a length of 3, 0.05 s gives
  // 1.5 / 3 = 0.5. The clamp stops the bands at the launch point, and a zero length counts as
  // arrived instead of dividing by zero.
  const float share = length > 0 ? std::clamp(speed * (static_cast<float>(Now()) - releasedAt_) / length, 0.f, 1.f) : 1;
  Draw(Lerp(from, to, share));
}

void Elastic::Draw(Vec3 to) {
  left->points = {leftPost->position(), to};
  right->points = {rightPost->position(), to};
}

// The game.

void PPSettings::Aimed() {
  if (yunna) yunna->FaceTowards(launcher->position().x + launcher->velocity().x);
}

Ref<Object> PPSettings::DealBoard() {
  const std::array<int, 3> answerPins = DrawAnswerPins(Random());
  const int board = Random().Between(0, kBoards - 1);
  const Ref<Object> current = InstantiateAt(boards.at(board), boardPlace, hidestuff);
  current->SetName("QUESTION");
  current->SetActive(true);
  question_ = DrawQuestion(Random());
  // For 365 with answer pins 2, 9 and 20, those pins get 3, 6 and 5. For 60 the third answer pin
  // keeps its random digit.
  const std::array<int, kPins> digits = BoardDigits(Random(), question_, answerPins);
  const std::vector<Ref<story::NumberPin>> pins = current->GetAllInChildren<story::NumberPin>();
  // Digits are matched to pins by position in the list, so the pins must come in the layout's
  // order, from the top.
  for (int i = 0; i < std::ssize(pins) && i < kPins; ++i) pins[i]->SetValue(digits[i]);
  questionText->text = SceneText(0, kQuestionParagraph + question_.index);
  if (questionPicture) {
    // The minute is tested first because its index, 0, would also pass the test for months.
    questionPicture->picture = question_.index == kMinute      ? "stock/stopwatch"
                               : question_.index <= kLastMonth ? "stock/tear-off-calendar"
                                                               : "stock/spiral-calendar";
    questionPicture->SetEnabled(true);
  }
  log::Debug("question {} wants {}, on pins {} {} {} of board {}", question_.index, question_.number, answerPins[0],
             answerPins[1], answerPins[2], board);
  return current;
}

void PPSettings::Cleared() {
  if (questionPicture) questionPicture->SetEnabled(false);
}

void PPSettings::Loaded() {
  if (elastic) elastic->Hold();
}

void PPSettings::Fired(Ref<story::PinBall>) {
  if (elastic) elastic->Release();
  if (specialShot_) FireExtraBalls();
}

void PPSettings::FireExtraBalls() {
  // Spent before the balls leave, so one catch buys one multishot.
  specialShot_ = false;
  for (const float side : {1.f, -1.f}) {
    const Ref<story::PinBall> extra = InstantiateAt(launcher->ball, launcher->spot->position(), launcher->spot);
    extra->SetActive(true);
    launcher->Launch(extra);
    extra->Get<Body2D>()->AddForce({multishotForce * side, 0, 0});
    const std::vector<Ref<Collider>> colliders = extra->object()->GetAllInChildren<Collider>();
    for (const Ref<Collider>& collider : colliders) collider->isTrigger = true;
    // The colliders are captured by value, as the callback outlives this loop; each is checked
    // because its ball may be gone by then.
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
    // Guards just the sound and the announcement: another ball in the cart meanwhile still scores
    // and sets specialShot_.
    if (!poweredUp_) {
      PlayEffect("power-up", 0.7f);
      const Ref<Object> announcement = Instantiate(powerUp);
      announcement->SetActive(true);
      // It springs up where the hints lie: while it shows, it is the one box there.
      if (gt) gt->WaitWhileShowing(announcement);
      poweredUp_ = true;
      After(kAnnouncementSeconds, [self = Ref<PPSettings>(this)] { self->poweredUp_ = false; });
    }
    IncreaseScore(kCartPoints);
    specialShot_ = true;
  } else {
    kit::Puff(ball->position(), {.size = 0.5f});
  }
  // Extra balls must not each bring a new one, so the next ball depends on this mark.
  if (ball->original) SpawnBall();
}

}  // namespace vorby::zudezodez::zirevadi_dade

/*
 * Runs the round of a wheel lock: draw a question, let the wheels be turned, judge the submitted
 * pair and go on. `NewNumber` stores the question first, because `outsideDial()` picks the
 * multiplying or the dividing wheel by it. A right answer goes through `Unlock`, which scores and
 * draws the next question at once while the chest is still opening. A wrong one turns a wheel as a
 * hint and leaves the question standing.
 */
#include "story/meso/common/wheel_lock.h"

#include "engine/animation/tween.h"
#include "engine/core/numbers.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"

namespace vorby::meso {
namespace {

/// After a wrong answer, further wrong ones are not counted for this long.
constexpr float kSubmitDelaySeconds = 3;
constexpr int kMostHints = 2;
constexpr int kResultDecimals = 2;
constexpr float kLidAngle = 50;

}  // namespace

std::string LockText(LockWord word) { return TableText("Meso/Locks", 0, static_cast<int>(word)); }

void WheelLock::Start() {
  GenericSettings::Start();
  // Without a `result` label the wheels are not wired. Such a lock must also replace
  // `ShowQuestion`, since `ShowCalculation` writes to that label.
  if (result) {
    for (const Ref<Dial>& dial : {insideDial, multiplyDial, divideDial}) {
      dial->onNumber = [this, next = dial == insideDial ? kSubmitHint : kInsideHint] {
        ShowCalculation();
        tut->ChangeStage(next);
      };
    }
  }
  NewNumber(false);
}

void WheelLock::NewNumber(bool divides) {
  // `DrawQuestion` must be able to give a different target for this operation, or the loop never
  // ends.
  const int lastTarget = question_.target;
  while (question_.target == lastTarget) question_ = DrawQuestion(divides);
  attempts_ = 0;

  if (!outsideDial()->activeSelf()) StartRoutine(PopIn(outsideDial()));
  multiplyDial->SetActive(!divides);
  divideDial->SetActive(divides);
  if (divides) divideDial->SetupNumbers(question_.face);
  operation->text = SceneText(0, divides ? kDividedBy : kTimes);
  StartRoutine(PopIn(expectedMesh));
  ShowQuestion();
}

void WheelLock::ShowQuestion() {
  for (const Ref<Dial>& dial : {insideDial, multiplyDial, divideDial}) dial->locked = false;
  expectedMesh->text = std::to_string(question_.target);
  ShowCalculation();
}

void WheelLock::ShowCalculation() {
  const int outside = outsideDial()->currentNumber(), inside = insideDial->currentNumber();
  first->text = std::to_string(outside);
  second->text = std::to_string(inside);

  const double value = question_.divides ? static_cast<double>(outside) / inside : outside * inside;
  // 20 ÷ 6 is shown as 3.33 with ≈, because rounding changed it; 20 ÷ 4 is shown as 5 with =.
  const double shown = RoundHalfAway(value, kResultDecimals);
  result->text = fmt::format("{} {} {} {} {}", outside, SceneText(0, question_.divides ? kDivideSign : kTimesSign),
                             inside, shown == value ? "=" : "≈", FloatText(shown));
}

void WheelLock::Submit() {
  // Judged before the delay, so a right answer counts even straight after a wrong one.
  if (question_.SolvedBy(outsideDial()->currentNumber(), insideDial->currentNumber())) return Unlock();
  if (!submitDelay_.done()) return;
  submitDelay_ = After(kSubmitDelaySeconds, [] {});
  Reveal();
  // Whole-number division drops the half: a base score of 25 costs 12.
  IncreaseScore(-baseScore / 2);
  ShowVerdict(false);
}

void WheelLock::Reveal() {
  if (attempts_ == kMostHints) return;
  // The first hint turns the inside wheel, unless it is already right; otherwise the outside wheel
  // is turned. The attempt is counted either way, and after two there are no more hints.
  const bool inside = attempts_++ == 0 && insideDial->currentNumber() != question_.inside;
  const Ref<Dial> dial = inside ? insideDial : outsideDial();
  dial->SpinToNumber(inside ? question_.inside : question_.outside);
  dial->locked = locksRevealed;
}

void WheelLock::Unlock() {
  tut->Finish();
  IncreaseScore(baseScore);
  ShowVerdict(true);
  // The chest may still be moving from the last answer, and two routines would turn the lid
  // together.
  StopRoutine("OpenChest");
  StartRoutine(OpenChest(), "OpenChest");
  NewNumber(Random().Chance());
}

void WheelLock::ShowVerdict(bool right) {
  GiveFeedback(insideDial->position(), right);
  vorby->Play(right ? kit::Move::Cheer : kit::Move::Sad);
}

Routine WheelLock::OpenChest() {
  PlayEffect("unlock");
  // A stopped routine can leave the lid partly open, and the turns below are relative to where it
  // stands.
  chestLid->SetLocalAngle(0);
  co_await TurnBy(chestLid, kLidAngle, 0.3f, Ease::Back);
  kit::Sparkles(chestLid->parent()->position() + Vec2{0, 2.5}, {.size = 1.6f});
  co_await Seconds(1);
  co_await TurnBy(chestLid, -kLidAngle, 0.4f, Ease::Bounce);
}

}  // namespace vorby::meso

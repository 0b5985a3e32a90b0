/*
 * Plays each stage's jump as one coroutine that awaits the shared steps in turn and stops early on
 * a miss, a wrong dragon or the end of the game. After the rise, ridden tells whether a dragon
 * caught Vorby, and that dragon's text is checked against currentGrammarQuestion. A right landing
 * leads to the next row or, from the last one, back to the first bank.
 */
#include "story/heim/dragon_crossing/stages.h"

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::heim::dragon_crossing {
namespace {

constexpr int kFirstStagePoints = 40, kSecondStagePoints = 10, kPenalty = 5;
constexpr float kPitFallDelay = 0.5f, kSecondStageFallDelay = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr int kCrossingsPerMap = 3;
constexpr float kLiftHeight = 10, kLiftSeconds = 1;

}  // namespace

// Works on a copy, so the caller's question keeps all its right answers. If "run" and "swim" are
// right and "table" is wrong, picking "swim" leaves "table" and "swim" as options.
GrammarQuestion WithOneRightAnswer(GrammarQuestion question, RandomSource& random) {
  const std::string chosen = random.Pick(question.CorrectAnswers);
  question.Options = question.WrongOptions();
  question.Options.push_back(chosen);
  question.CorrectAnswers = {chosen};
  return question;
}

void DragonGameSimpleSettings::NewQuestion() {
  DrawQuestion();
  SetupDragonRow(OptionsToShow(currentGrammarQuestion, RowLength(), Random()));
}

Routine DragonGameSimpleSettings::Jump() {
  const Vec3 takeOff = vorby->position();
  co_await Rise();
  // A dragon can still catch him on the way down, so ridden is tested again after the fall.
  if (!ridden) co_await Fall();
  if (!ridden) co_return co_await ComeBack(takeOff, kPitFallDelay);

  co_await CenterVorbyOnDragon();
  // A landing after the clock has run out counts for nothing: the end page has already shown the score.
  if (reachedEndGame) co_return;
  const bool right = currentGrammarQuestion.IsRight(ridden->optionText->text);
  RecordOption(ridden->optionText->text);
  IncreaseScore(right ? kFirstStagePoints : -kPenalty);
  GiveFeedback(AboveVorby(), right);
  if (!right) {
    co_await SinkWithDragon();
    co_return co_await ComeBack(takeOff, kPitFallDelay);
  }

  co_await ClimbOntoBank();
  if (!OnLastRow()) co_return FaceNextRow();
  vorby->Play(kit::Move::Cheer);
  kit::Confetti(vorby->position());
  co_await FadeToFirstBank(2 * kFadeSeconds);
}

void DragonGameSettings::NewQuestion() {
  DrawQuestion();
  answerButtons->Offer(currentGrammarQuestion);
  GenerateMap();
}

void DragonGameSettings::GenerateMap() {
  SetupDragonRow(OptionsToShow(WithOneRightAnswer(currentGrammarQuestion, Random()), RowLength(), Random()));
}

void DragonGameSettings::CheckAnswer(const std::string& selectedAnswer) {
  if (!canMove) return;
  const bool right = currentGrammarQuestion.IsRight(selectedAnswer);
  IncreaseScore(right ? kSecondStagePoints : -kPenalty);
  GiveFeedback(AboveVorby(), right);
  vorby->Play(right ? kit::Move::Cheer : kit::Move::Sad);
  if (right) {
    answerButtons->Hide();
    tutorial->ChangeStage(1);
  } else if (OnLastRow()) {
    // Needed only from the upper row: on the first, a wrong tap costs just the points.
    StartRoutine(ResetVorbyToStartBank());
  }
}

Routine DragonGameSettings::ResetVorbyToStartBank() {
  canMove = false;
  co_await FadeTo(fadeScreen, 1, kFadeSeconds);
  ReturnToFirstBank();
  // Deals only after the return, because the row it fills follows from Vorby's current bank. The
  // right answer is picked afresh and may differ from the last one.
  GenerateMap();
  canMove = true;
  co_await FadeTo(fadeScreen, 0, kFadeSeconds);
}

Routine DragonGameSettings::Jump() {
  co_await Rise();
  // Landings stop counting before the fall, unlike in the first stage, so ridden needs no second
  // test below.
  airborne = false;
  if (!ridden) {
    co_await Fall();
    co_return co_await ComeBack(MiddleOfBank(), kSecondStageFallDelay);
  }

  co_await CenterVorbyOnDragon();
  if (reachedEndGame) co_return;
  const bool right = currentGrammarQuestion.IsRight(ridden->optionText->text);
  GiveFeedback(AboveVorby(), right);
  if (!right) {
    co_await SinkWithDragon();
    co_return co_await ComeBack(MiddleOfBank(), kSecondStageFallDelay);
  }

  IncreaseScore(kSecondStagePoints);
  answerButtons->Hide();
  co_await ClimbOntoBank();
  if (!OnLastRow()) co_return FaceNextRow();
  // Counts finished crossings of both rows: the third, sixth and ninth change the place, while the
  // others just fade back.
  if (++crossings_ % kCrossingsPerMap == 0) co_return co_await ChangeStage();
  vorby->Play(kit::Move::Cheer);
  co_await FadeToFirstBank(kFadeSeconds);
}

Routine DragonGameSettings::ChangeStage() {
  PlayEffect("level-up");
  kit::Sparkles(vorby->position(), {.size = 2});
  vorby->Play(kit::Move::Cheer);
  // Not awaited, so the screen darkens while he rises. Both take kLiftSeconds, which hides the
  // swap of maps that follows.
  StartRoutine(FadeTo(fadeScreen, 1, kLiftSeconds));
  co_await MoveTo(vorby, vorby->position() + Vec3{0, kLiftHeight}, kLiftSeconds, Ease::In);
  std::swap(allMaps[0], allMaps[1]);
  allMaps[0]->SetActive(true);
  allMaps[1]->SetActive(false);
  StartFromFirstBank();
  co_await FadeTo(fadeScreen, 0, kFadeSeconds);
}

}  // namespace vorby::heim::dragon_crossing

/*
 * Runs the round as a loop of stamping, moving on and, after a rightly rejected graph, a throw at
 * the range. Stamp judges the graph in view, CorrectStamp records it and UpdateClue advances the
 * index, so from then until NextTable the chart on the table is no longer the graph at judged_.
 * Graphs accepted under one clue become the pile for the next, and the round ends when the last
 * clue's pile is used up. The trip to the range comes back through PlaneHit, which the launcher
 * calls.
 */
#include "story/rurore/following_the_clues/controller.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"

namespace vorby::rurore::following_the_clues {
namespace {

constexpr ChartLayout kChartLayout{.pictures = kAnimals, .cell = {1.25, 1.85}};
constexpr int kStampPoints = 20, kWrongPoints = -30, kComboStep = 5, kMostCombo = 30;
constexpr int kCounterTemplate = 67;
constexpr float kSlideSeconds = 0.45f, kSlideDistance = 26;

}  // namespace

void LevelTwoSettings_Rurore::Start() {
  GenericSettings::Start();
  puzzle_ = TheRules(Random());
  toJudge_ = puzzle_.allGraphs;
  clue->text = Sentence(puzzle_.clues[0]);
  ShowCounter();
  ShowGraph();
}

void LevelTwoSettings_Rurore::ShowGraph() {
  chart_ = AddChart(table, {}, toJudge_[judged_], kChartLayout);
  open_ = true;
  nextButton->SetActive(false);
}

void LevelTwoSettings_Rurore::ShowCounter() {
  const std::string counter = Replace(SceneText(0, kCounterTemplate), "?", fmt::format("\n{}", judged_));
  numLeft->text = Replace(counter, "*", std::to_string(toJudge_.size()));
  // Like every counter, it shows nothing at nought: its card comes with the first graph filtered.
  numLeft->object()->SetActive(judged_ > 0);
}

void LevelTwoSettings_Rurore::NextTable() {
  tutorial->Finish();
  PlayEffect("whoosh");
  // The old chart has to be sent off before ShowGraph, which puts the new one in chart_. It is
  // destroyed after just the time that its slide takes.
  StartRoutine(MoveTo(chart_, {-kSlideDistance, 0}, kSlideSeconds));
  Destroy(chart_, kSlideSeconds);
  ShowGraph();
  chart_->SetLocalPosition({kSlideDistance, 0});
  StartRoutine(MoveTo(chart_, {}, kSlideSeconds));
}

void LevelTwoSettings_Rurore::Stamp(Vec2 place, bool accepts) {
  // The stamp may land up to 0.75 units outside the chart on any side.
  const Rect reach = Rect::Around(table->position().xy(), kChartLayout.size() + Vec2{1.5, 1.5});
  if (!playing() || !open_ || !reach.Contains(place)) return;
  // Rejecting a graph that breaks the clue is as right as accepting one that fits. A wrong stamp
  // leaves open_ set, so the same graph can be stamped again.
  const bool correct = accepts == puzzle_.clues[currentClue_].Fits(toJudge_[judged_]);
  NewChallenge(correct);
  GiveFeedback(vorby->position() + Vec3{0, 6.5}, correct);
  vorby->Play(correct ? kit::Move::Cheer : kit::Move::Sad);
  correct ? CorrectStamp(accepts) : WrongAnswer();
}

void LevelTwoSettings_Rurore::WrongAnswer() {
  IncreaseScore(kWrongPoints);
  combo_ = 0;
}

void LevelTwoSettings_Rurore::CorrectStamp(bool accepts) {
  open_ = false;
  const Ref<Sprite> mark = AddSprite(chart_, accepts ? "art/ui/right-mark" : "art/ui/wrong-mark", {4.5, 0}, 5);
  mark->SetName(accepts ? "GoodStamp" : "BadStamp");
  mark->SetOpacity(0.85f);
  mark->SetLocalAngle(12);
  PlayEffect("drop");
  // The bonus is paid before it grows: right stamps in a row earn 20, 25, 30 and so on, up to 50
  // from the seventh.
  IncreaseScore(kStampPoints + combo_);
  combo_ = std::min(combo_ + kComboStep, kMostCombo);

  // This must come before UpdateClue, which moves judged_ on and may take the accepted graphs away
  // as the next pile.
  if (accepts) accepted_.push_back(toJudge_[judged_]);
  UpdateClue();
  if (reachedEndGame) return;
  tutorial->ChangeStage(accepts ? kMoveOn : kThrowing);
  nextButton->SetActive(accepts);
  if (!accepts) StartRoutine(ChangeScreen(/*toRange=*/true));
}

void LevelTwoSettings_Rurore::UpdateClue() {
  if (++judged_ == std::ssize(toJudge_)) {
    if (currentClue_ == kClueCount - 1) return EndGame();
    ++currentClue_;
    // The pile is never empty, as the perfect graph fits every clue. The exchange also clears
    // accepted_ for the new clue.
    toJudge_ = std::exchange(accepted_, {});
    judged_ = 0;
    StartRoutine(Flip());
  }
  ShowCounter();
}

Routine LevelTwoSettings_Rurore::Flip() {
  constexpr float kHalfTurnSeconds = 0.5f;
  const Ref<Label> card = clue;
  const auto close = [card](float share) { card->SetLocalScale({1, 1 - share, 1}); };
  const auto open = [card](float share) { card->SetLocalScale({1, share, 1}); };
  PlayEffect("flip");
  co_await Tween(kHalfTurnSeconds, close, Ease::In);
  // The text changes while the card is squeezed to no height, so the swap is not seen.
  card->text = Sentence(puzzle_.clues[currentClue_]);
  co_await Tween(kHalfTurnSeconds, open, Ease::Out);
}

void LevelTwoSettings_Rurore::PlaneHit(int points, Vec3 place) {
  if (points > 0) {
    IncreaseScore(points);
    kit::Confetti(place);
  }
  // A miss earns nothing but must still lead back, since the return is what shows the Next button
  // after a throw.
  StartRoutine(ChangeScreen(/*toRange=*/false));
}

Routine LevelTwoSettings_Rurore::ChangeScreen(bool toRange) {
  co_await Seconds(0.6f);
  PlayEffect("whoosh");
  co_await Seconds(0.4f);
  co_await FadeTo(transition, 1, 0.7f);
  // The move is relative, so each trip down needs exactly one trip back. It waits until the
  // transition is opaque, 1.7 seconds in, by which time a Flip begun with the same stamp has had
  // its one second.
  MainCamera()->Move({0, toRange ? -kRangeDrop : kRangeDrop});
  if (toRange) {
    launcher->CreateArrow();
  } else {
    nextButton->SetActive(true);
    tutorial->ChangeStage(kMoveOn);
  }
  co_await FadeTo(transition, 0, 0.4f);
}

}  // namespace vorby::rurore::following_the_clues

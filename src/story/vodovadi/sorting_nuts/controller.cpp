/*
 * Runs the puzzle as a chain of routines: GenerateGame sets out the nuts, SelectScrew and TryMove
 * take the pupil's two taps, ScrewTransition flies the nut, and a solved stack leads through
 * NewGame back to GenerateGame. The flag running_ is shared by them all: taps are ignored while it
 * is set, and a routine that finds it set ends at once. The stacks hold nut numbers from 1, while
 * the nuts array counts from 0, hence the many "- 1".
 */
#include "story/vodovadi/sorting_nuts/controller.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vodovadi::sorting_nuts {

void LevelThreeSettings_Vodovadi::StartGame() {
  GenericSettings::StartGame();
  // The first puzzle stands ready as play begins, so the child sees at once what to tap; later ones drop in.
  StartRoutine(GenerateGame(0));
}

void LevelThreeSettings_Vodovadi::ContinueGame() {
  GenericSettings::ContinueGame();
  // A screw's "From" and "To" stand in one place, one at a time; none shows while nuts are on the move.
  running_ ? HideButtons() : ShowButtons();
}

Vec3 LevelThreeSettings_Vodovadi::RestPosition(int screw, int level) const {
  const Vec3 foot = screws[screw].body->position();
  // The half puts the nut's centre, not its foot, at this point: with a height of 2, level 0 is 1
  // above the screw's foot and level 3 is 7 above.
  return {foot.x, foot.y + nutHeight * (static_cast<float>(level) + 0.5f), foot.z - 0.5f};
}

Vec3 LevelThreeSettings_Vodovadi::FeedbackPlace(int nut) const { return nuts[nut].object->position() + Vec3{0, 0, -2}; }

void LevelThreeSettings_Vodovadi::ShowButtons() {
  for (int s = 0; s < kScrews; ++s) {
    screws[s].from->SetActive(chosenFrom_ < 0 && !puzzle_.stacks[s].empty());
    // The chosen screw gets a "To" button as well, so that the pupil can put the nut back.
    screws[s].to->SetActive(chosenFrom_ >= 0);
  }
}

void LevelThreeSettings_Vodovadi::HideButtons() {
  for (const Screw& screw : screws) {
    screw.from->SetActive(false);
    screw.to->SetActive(false);
  }
}

// The step sets the pace of the drop, and 0 means that the nuts are placed at rest with no
// animation.
Routine LevelThreeSettings_Vodovadi::GenerateGame(float step) {
  if (running_) co_return;
  running_ = true;
  chosenFrom_ = -1;
  HideButtons();
  // The higher the score, the less a nut's width gives away its fraction.
  const float tolerance = Tolerance(scoreCount);
  puzzle_ = DrawPuzzle(Random());
  for (int i = 0; i < kNuts; ++i) {
    const Fraction fraction = kPool[puzzle_.fractions[i]];
    Nut& nut = nuts[i];
    if (spoken) {
      nut.text->text = "?";
      nut.sayer->SetMessage(leadIn + " " + fractionNames.at(puzzle_.fractions[i]));
    } else {
      nut.text->text = fmt::format("<frac={}/{}>", fraction.top, fraction.bottom);
    }
    nut.body->size = {NutWidth(fraction.value(), tolerance) * nutScale, nutHeight};
    nut.glow->size = nut.body->size + Vec2{0.8f, 0.8f};
    nut.glow->object()->SetActive(false);
  }
  const float drop = step > 0 ? dropHeight : 0;
  for (int s = 0; s < kScrews; ++s) {
    const std::vector<int>& stack = puzzle_.stacks[s];
    for (int level = 0; level < std::ssize(stack); ++level)
      nuts[stack[level] - 1].object->SetLocalPosition(RestPosition(s, level) + Vec3{0, drop, 0});
  }
  // The largest drops in first, so that each lands on what is below it.
  for (int number = kNuts; number >= 1 && step > 0; --number) {
    const Ref<Object> nut = nuts[number - 1].object;
    // Takes off exactly the height added above, so the nut ends at its resting place. Each fall is
    // awaited before the next begins, 0.75 seconds apiece at a step of 0.5.
    co_await MoveTo(nut, nut->localPosition() - Vec3{0, dropHeight, 0}, step * 1.5f, Ease::In);
    PlayEffect("clang", 0.4f);
  }
  if (step <= 0) co_await NextFrame();  // the tutorial starts with play, a frame on
  if (tutorial) tutorial->ChangeStage(0);
  running_ = false;
  ShowButtons();
}

void LevelThreeSettings_Vodovadi::SelectScrew(int screw) {
  if (!playing() || running_ || puzzle_.stacks[screw].empty()) return;
  if (tutorial) tutorial->ChangeStage(1);
  chosenFrom_ = screw;
  nuts[puzzle_.stacks[screw].back() - 1].glow->object()->SetActive(true);
  ShowButtons();
}

void LevelThreeSettings_Vodovadi::TryMove(int screw) {
  if (!playing() || running_ || chosenFrom_ < 0) return;
  if (tutorial) tutorial->ChangeStage(2);
  // The choice is cleared before the move is judged, so every way out below leaves no screw
  // chosen. The stack read next cannot be empty, because SelectScrew refuses empty screws.
  const int from = std::exchange(chosenFrom_, -1);
  const int nut = puzzle_.stacks[from].back() - 1;
  nuts[nut].glow->object()->SetActive(false);
  if (!CanMove(puzzle_.stacks, from, screw)) {
    // Choosing the same screw again only ends the choice.
    if (from != screw) {
      IncreaseScore(-kRefusedCost);
      NewChallenge(false);
      vorby->Play(kit::Move::Sad);
      GiveFeedback(FeedbackPlace(nut), false);
    }
    ShowButtons();
    return;
  }
  // Must be worked out before the stacks change: the size of the target stack is the level that
  // the nut will take, and after the move it would be one too high.
  const Vec3 to = RestPosition(screw, static_cast<int>(puzzle_.stacks[screw].size()));
  sorting_nuts::Move(puzzle_.stacks, from, screw);
  NewChallenge(true);
  StartRoutine(ScrewTransition(nut, to, 0.25f));
}

Routine LevelThreeSettings_Vodovadi::ScrewTransition(int nut, Vec3 to, float step) {
  if (running_) co_return;
  running_ = true;
  HideButtons();
  const Ref<Object> object = nuts[nut].object;
  const Vec3 at = object->localPosition();
  PlayEffect("whoosh", 0.4f);
  // Up, across and down take 3, 2 and 3 steps, 2 seconds in all at 0.25. The stacks already hold
  // the new order while the nut flies.
  co_await MoveTo(object, {at.x, liftHeight, at.z}, 3 * step, Ease::InOut);
  co_await MoveTo(object, {to.x, liftHeight, to.z}, step * 2, Ease::InOut);
  co_await MoveTo(object, to, 3 * step, Ease::In);
  PlayEffect("clang", 0.4f);
  // Cleared before NewGame is started, which would otherwise end at once.
  running_ = false;
  ShowButtons();
  if (!Solved(puzzle_.stacks)) co_return;
  IncreaseScore(solvedPoints);
  vorby->Play(kit::Move::Cheer);
  // Nut 0 has the smallest fraction, so it is on top of the finished stack.
  GiveFeedback(FeedbackPlace(0), true);
  StartRoutine(NewGame(0.5f));
}

Routine LevelThreeSettings_Vodovadi::NewGame(float step) {
  if (running_) co_return;
  running_ = true;
  HideButtons();
  co_await Seconds(1);
  // The smallest, on top, flies off first.
  for (int number = 1; number <= kNuts; ++number) {
    const Ref<Object> nut = nuts[number - 1].object;
    co_await MoveTo(nut, nut->localPosition() + Vec3{0, dropHeight, 0}, step * 1.5f, Ease::In);
  }
  // GenerateGame also ends at once if this is still set.
  running_ = false;
  StartRoutine(GenerateGame(step));
}

}  // namespace vorby::vodovadi::sorting_nuts

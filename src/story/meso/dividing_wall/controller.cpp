/*
 * Runs the rounds: it deals a division, shows one slot for each digit of the quotient, renumbers
 * the bricks and serves the ball. A broken brick arrives at AddNumber, which puts its digit in the
 * tray; a dropped tile arrives at InputNumber, which fills a slot. Once the slots together spell
 * answer_, the score is given and the next question is timed.
 */
#include "story/meso/dividing_wall/controller.h"

#include "engine/animation/tween.h"
#include "framework/kit/bursts.h"
#include "framework/kit/layout.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::meso::dividing_wall {
namespace {

constexpr int kPoints = 100;
constexpr float kDropReach = 1.5f, kSlotPitch = 3, kShowAnswerSeconds = 1.2f;
enum Step { kSlide, kDrag };

}  // namespace

void BreakoutQuestion::Start() {
  GenericSettings::Start();
  GenerateQuestion();
}

void BreakoutQuestion::GenerateQuestion() {
  const BreakoutQ asked = DealDivision(divideQuestions_, Random());
  question->text = fmt::format("{} ÷ {} =", asked.bigNumber, asked.smallNumber);
  answer_ = std::to_string(asked.bigNumber / asked.smallNumber);
  // Unused slots are cleared as well as hidden, because UpdateAnswer joins the text of all slots.
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i]->text.clear();
    slots[i]->SetActive(i < answer_.size());
    slots[i]->SetLocalPosition({kit::FromMiddle(i, answer_.size()) * kSlotPitch, 0});
  }
  GenerateTiles();
}

void BreakoutQuestion::GenerateTiles() {
  tilesDestroyed_ = 0;
  std::vector<Ref<BreakoutTile>> tiles = ball->tiles;
  Random().Shuffle(tiles);
  // After the shuffle the first ten bricks carry 0 to 9 once each, so no answer lacks a digit.
  // With twelve bricks, the other two get random ones.
  for (int i = 0; i < std::ssize(tiles); ++i) tiles[i]->SetupNumber(i < kDigits ? i : Random().Range(0, kDigits));
  for (const Ref<GenericAnswerBoxes>& tile : answerTiles) tile->SetActive(false);
  trayCaption->SetActive(true);
  ball->Serve();
}

void BreakoutQuestion::AddNumber(int digit) {
  if (++tilesDestroyed_ == std::ssize(ball->tiles)) ball->SetActive(false);
  tutorial->ChangeStage(kDrag);
  const Ref<GenericAnswerBoxes> tile = answerTiles[digit];
  // A second brick with the same digit adds nothing: InputNumber leaves the tile active, so one
  // tile can fill both places of 11.
  if (tile->active()) return;
  trayCaption->SetActive(false);
  tile->SetActive(true);
  tile->SetLocalPosition({});
  StartRoutine(PopIn(tile));
}

void BreakoutQuestion::InputNumber(int digit) {
  for (size_t i = 0; i < answer_.size(); ++i) {
    // The reach of 1.5 is half the slot pitch of 3, so a tile is near enough to one slot at most.
    const bool dropped = Distance(slots[i]->position(), answerTiles[digit]->position()) < kDropReach;
    if (!dropped || !slots[i]->text.empty() || answer_[i] != '0' + digit) continue;
    slots[i]->text = std::to_string(digit);
    PlayEffect("drop");
    tutorial->Finish();
    return UpdateAnswer();
  }
}

void BreakoutQuestion::UpdateAnswer() {
  std::string answerInputted;
  for (const Ref<Label>& slot : slots) answerInputted += slot->text;
  // Empty slots add no text, so a part answer such as "1" for "12" cannot match.
  if (answerInputted != answer_) return;
  IncreaseScore(kPoints);
  GiveFeedback(kBallStart, true);
  kit::Confetti(question->position());
  // No more bricks should break while the answer is shown; the Serve of the next question switches
  // the ball on again.
  ball->SetActive(false);
  After(kShowAnswerSeconds, Call(this, &BreakoutQuestion::GenerateQuestion));
}

}  // namespace vorby::meso::dividing_wall

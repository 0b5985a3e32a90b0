/*
 * Runs the rounds: drags fill a map of laid cells, Go hands that map to CheckSolution, and timed
 * routines then play out the result. Pour, Cool and Submit run side by side and are kept in step
 * by their delays alone. Submit waits longest, because it replaces the question that Pour still
 * reads and clears the map. Until it is done, a flag holds off presses and a second Go. Blockers
 * share the map with the pipes, as entries with no open side.
 */
#include "story/vodovadi/projected_pipes/controller.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/panels.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::vodovadi::projected_pipes {
namespace {

// The two halves of a pour take 0.3 seconds together, less than the 0.4 between one depth and the
// next, so a pipe is full before water enters the one after it.
constexpr float kWarningSeconds = 2, kStepSeconds = 0.4f, kHalfPour = 0.15f, kSettleSeconds = 2, kCoolSeconds = 0.5f;
/// How far from a pipe's centre the middle of each side lies, as a share of a cell, and how wide the water is.
constexpr float kSideReach = 0.5f, kWaterWidth = 0.28f;
// Five robot parts at three net right boxes each make the fifteen of kBoxesToWin, so these numbers
// must change together.
constexpr int kPartsToCool = 3;

/// A strip of water from `from` that grows to `to` over `seconds`.
Routine Stream(Ref<Node> parent, Vec3 from, Vec3 to, Colour colour, float seconds) {
  const Vec3 along = to - from;
  const float length = std::hypot(along.x, along.y);
  const Ref<Object> stream = NewObject(parent, "Stream", from);
  stream->SetLocalAngle(std::atan2(along.y, along.x) * 180 / 3.14159265f);
  // The panel begins half a water width before `from` and ends as far past `to`, so strips that
  // meet at a pipe's centre overlap. The scale works from the object's origin at `from`, which
  // makes the strip grow from that end.
  AddPanel(stream, {length / 2, 0, 0}, {length + kWaterWidth, kWaterWidth}, colour, kWaterWidth / 2);
  stream->SetLocalScale({0, 1, 1});
  co_await Tween(seconds, [=](float t) { stream->SetLocalScale({t, 1, 1}); });
}

// Sides follow the order of Side, but y points up here, unlike in Neighbour. With cells of 2.3,
// the right side's middle is 1.15 to the right of the centre.
Vec3 SideMiddle(int side, float cellSize) {
  constexpr float kX[] = {0, 1, 0, -1}, kY[] = {1, 0, -1, 0};
  return {kX[side] * kSideReach * cellSize, kY[side] * kSideReach * cellSize, -0.05f};
}

}  // namespace

void PipePiece::ResetValues() {
  cell.reset();
  SlideBack = true;
  if (object()->active()) Return();
  tile->colour = baseColour;
  for (int i = water->childCount() - 1; i >= 0; --i) Destroy(water->Child(i));
}

void PipePiece::OnPress() {
  // One on its way home is not to be caught in passing over another stack.
  if (!settings->playing() || settings->animating() || IsTransition()) return;
  // Frees the cell before the drag begins; otherwise a pipe let go over its own cell would find it
  // taken.
  if (cell) settings->Lift(this);
  GenericAnswerBoxes::OnPress();
}

void ProjectedPipesSettings::StartGame() {
  GenericSettings::StartGame();
  pool_ = QuestionPool();
  for (const Ref<PipePiece>& piece : pieces) {
    piece->onLetGo = [this](Ref<GenericAnswerBoxes> let) { Drop(let.As<PipePiece>()); };
  }
  GenerateQuestion();
  if (tutorial) tutorial->ChangeStage(0);
}

void ProjectedPipesSettings::GenerateQuestion() {
  laid_.clear();
  blocked_ = BlockerCells(static_cast<int>(blockers.size()), Random());
  for (size_t i = 0; i < blockers.size(); ++i) {
    // Four closed sides make the cell taken for Drop and a dead end for CheckSolution, with no
    // special case in either.
    laid_[blocked_[i]] = {};
    blockers[i]->SetPosition(CellCentre(blocked_[i]) + Vec3{0, 0, -0.2f});
  }
  // NewQuestion takes each sum out of the pool and needs one to draw, so a sum comes back only
  // after all 166 have been used.
  if (pool_.empty()) pool_ = QuestionPool();
  question_ = NewQuestion(pool_, Random());
  const Sum& sum = question_.sum;
  firstFraction->text = fmt::format("<frac={}/{}>", sum.first, sum.denominator);
  secondFraction->text = fmt::format("<frac={}/{}>", std::abs(sum.second), sum.denominator);
  sign->text = sum.second >= 0 ? "+" : "−";
  for (int box = 0; box < 9; ++box) {
    const AnswerBox& answer = answers[box];
    answer.label->text = fmt::format("<frac={}/{}>", question_.boxes[box], sum.denominator);
    answer.body->colour = kit::kPaper;
    answer.body->lipColour = kit::LipOf(kit::kPaper);
    answer.mark->object()->SetActive(false);
  }
}

Vec3 ProjectedPipesSettings::CellCentre(Cell cell) const {
  // Rows count downwards while y points up, hence the minus. With the corner at 9.8, 11.3 and
  // cells of 2.3, cell {1, 2} is centred on 12.1, 6.7.
  return gridCorner + Vec3{cellSize * static_cast<float>(cell.x), -cellSize * static_cast<float>(cell.y), 0};
}

std::optional<Cell> ProjectedPipesSettings::CellUnder(Vec3 position) const {
  // Undoes CellCentre by rounding to the nearest centre: x 12.9 and y 7.5 give 1.35 and 1.65, so
  // cell {1, 2}.
  const Cell cell{static_cast<int>(std::lround((position.x - gridCorner.x) / cellSize)),
                  static_cast<int>(std::lround((gridCorner.y - position.y) / cellSize))};
  if (cell.x < 0 || cell.x >= kWidth || cell.y < 0 || cell.y >= kWidth) return std::nullopt;
  return cell;
}

void ProjectedPipesSettings::Lift(Ref<PipePiece> piece) {
  // The piece must be lying on a cell, since the optional is read unchecked; OnPress tests that
  // first.
  laid_.erase(*piece->cell);
  piece->cell.reset();
  piece->SlideBack = true;
}

void ProjectedPipesSettings::Drop(Ref<PipePiece> piece) {
  const std::optional<Cell> cell = CellUnder(piece->position());
  if (!cell) {
    PlayEffect("whoosh", 0.3f);
    return;  // off the grid: it slides back to its stack
  }
  if (laid_.count(*cell)) {
    Warn(0);
    return;
  }
  const Sides& sides = kShapes[piece->kind];
  laid_[*cell] = sides;
  piece->cell = cell;
  piece->SlideBack = false;
  piece->SetPosition(CellCentre(*cell) + Vec3{0, 0, -0.3f});
  PlayEffect("clang", 0.4f);
  if (tutorial) tutorial->ChangeStage(1);
  // Looks for an open side that faces an answer box, whether or not water could get there: a left
  // end on cell {0, 1} faces the box at {-1, 1}. The flag is not cleared between questions, so
  // this tutorial step is asked for once.
  for (int side = kUp; side <= kLeft && !nextToAnswer_; ++side) {
    const Cell next = Neighbour(*cell, side);
    if (!sides[side] || std::find(kAnswerCells.begin(), kAnswerCells.end(), next) == kAnswerCells.end()) continue;
    nextToAnswer_ = true;
    if (tutorial) tutorial->ChangeStage(2);
  }
}

void ProjectedPipesSettings::update() { RefreshNumbers(); }

// Counts afresh from the pieces' own states. Of each kind's copies in the stack only the first
// stays visible, and once it is grabbed the next one takes its place. Pieces that are held, moving
// or laid are left alone.
void ProjectedPipesSettings::RefreshNumbers() {
  for (int kind = 0; kind < static_cast<int>(kShapes.size()); ++kind) {
    int count = 0;
    for (const Ref<PipePiece>& piece : pieces) {
      if (piece->kind != kind || !piece->InStack()) continue;
      piece->object()->SetActive(count == 0);
      ++count;
    }
    if (counters[kind]) counters[kind]->text = fmt::format("×{}", count);
  }
}

void ProjectedPipesSettings::Warn(int which) {
  const Ref<Object> warning = warnings[which];
  PlayEffect("wrong", 0.4f);
  // A warning already showing keeps its first timer, so a second HideWarning never cuts a later
  // showing short.
  if (warning->activeSelf()) return;
  warning->SetActive(true);
  StartRoutine(HideWarning(which));
}

Routine ProjectedPipesSettings::HideWarning(int which) {
  co_await Seconds(kWarningSeconds);
  warnings[which]->SetActive(false);
}

void ProjectedPipesSettings::Go() {
  if (!playing() || animating_) return;
  const Flow flow = CheckSolution(laid_, question_);
  if (flow.fault == Flow::Fault::NoInlet) {
    log::Debug("Failed Immediatly");
    return;
  }
  if (flow.fault == Flow::Fault::OpenEnd) {
    Warn(1);
    return;
  }
  const int change = flow.right - flow.wrong;
  StartRoutine(Cool(change));
  for (int i = 0; i < flow.right; ++i) NewChallenge(true);
  for (int i = 0; i < flow.wrong; ++i) NewChallenge(false);
  int deepest = 0;
  for (const Flow::Step& step : flow.steps) {
    deepest = std::max(deepest, step.depth);
    for (const Ref<PipePiece>& piece : pieces) {
      if (piece->cell == step.cell) StartRoutine(Pour(piece, step, kStepSeconds * static_cast<float>(step.depth)));
    }
  }
  if (tutorial) tutorial->ChangeStage(3);
  PlayEffect("splash", 0.4f);
  // Waits for the farthest pipe: with a deepest step of 5 that is 2 + 0.4 × 5 = 4 seconds, while
  // the last pour and its colour fade end after 2.6.
  StartRoutine(Submit(kSettleSeconds + kStepSeconds * static_cast<float>(deepest)));
}

Routine ProjectedPipesSettings::Pour(Ref<PipePiece> piece, Flow::Step step, float delay) {
  co_await Seconds(delay);
  const Ref<Object> water = piece->water;
  const Sides& sides = kShapes[piece->kind];
  StartRoutine(Stream(water, SideMiddle(step.entry, cellSize), {0, 0, -0.05f}, waterColour, kHalfPour));
  co_await Seconds(kHalfPour);
  for (int side = kUp; side <= kLeft; ++side) {
    if (sides[side] && side != step.entry) {
      StartRoutine(Stream(water, {0, 0, -0.05f}, SideMiddle(side, cellSize), waterColour, kHalfPour));
    }
  }
  co_await Seconds(kHalfPour);
  if (step.box < 0) co_return;
  const bool isRight = question_.right(step.box);
  const AnswerBox& box = answers[step.box];
  GiveFeedback(box.root->position() + Vec3{0, 0, -5}, isRight);
  IncreaseScore(isRight ? kBoxPoints : -kBoxPoints);
  box.body->colour = isRight ? right : wrong;
  box.body->lipColour = kit::LipOf(box.body->colour);
  box.mark->picture = isRight ? rightMark : wrongMark;
  box.mark->object()->SetActive(true);
  const Colour from = piece->tile->colour, to = isRight ? right : wrong;
  const Ref<Panel> tile = piece->tile;
  co_await Tween(kHalfPour * 2, [=](float t) { tile->colour = Lerp(from, to, t); });
}

Routine ProjectedPipesSettings::Cool(int change) {
  const int before = totalCorrect_, after = totalCorrect_ + change;
  totalCorrect_ = after;
  // The count of finished parts never falls, and stops at 4 so that the fifth part still cools by
  // thirds. A total of 7 gives two cool parts and a third one at (7 - 6) / 3; dropping back to 5
  // heats only that third part again.
  if (after / kPartsToCool > partsComplete_) partsComplete_ = std::clamp(after / kPartsToCool, 0, 4);
  std::array<Colour, 5> from{}, to{};
  for (int part = 0; part < 5; ++part) {
    from[part] = robotParts[part]->colour;
    const float share = part < partsComplete_    ? 1
                        : part == partsComplete_ ? Clamp01(static_cast<float>(after - kPartsToCool * part) / 3)
                                                 : 0;
    to[part] = Lerp(hot, cool, share);
  }
  const float barFrom = Clamp01(static_cast<float>(before) / kBoxesToWin),
              barTo = Clamp01(static_cast<float>(after) / kBoxesToWin);
  if (vorby) vorby->Play(change > 0 ? kit::Move::Cheer : change < 0 ? kit::Move::Sad : kit::Move::Idle);
  co_await Tween(kCoolSeconds, [=, this](float t) {
    for (int part = 0; part < 5; ++part) robotParts[part]->colour = Lerp(from[part], to[part], t);
    bar->SetShare(Lerp(barFrom, barTo, t));
  });
}

Routine ProjectedPipesSettings::Submit(float wait) {
  animating_ = true;
  if (goButton) goButton->SetActive(false);
  co_await Seconds(wait);
  // This empties laid_ and places the new blockers. The pieces are then reset without Lift, which
  // would erase their old cells from the new map, perhaps a blocker's among them.
  GenerateQuestion();
  if (totalCorrect_ >= kBoxesToWin) {
    StartFinish();
    timeToScore->StartConvertingTimeToScore();
  }
  for (const Ref<PipePiece>& piece : pieces) piece->ResetValues();
  animating_ = false;
  if (goButton) goButton->SetActive(playing());
}

}  // namespace vorby::vodovadi::projected_pipes

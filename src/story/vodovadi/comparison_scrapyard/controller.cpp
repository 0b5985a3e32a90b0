/*
 * Runs the yard: boxes_ says which box owns each cell, and the boxes glide on screen to catch up
 * with it. While the game plays, update lets boxes fall, looks for a line once the yard is still,
 * and sends the dropper off when its time has come. Anything that alters the yard sets changed_,
 * which asks for that search. RemoveBoxes then takes over with removing_ set, which stops update,
 * new grabs and bomb blasts until the line is dealt with. If the line has a mystery box, it waits
 * for InputAnswer to close the bonus question.
 */
#include "story/vodovadi/comparison_scrapyard/controller.h"

#include <tuple>

#include "engine/animation/tween.h"
#include "engine/core/numbers.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/kit/bursts.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "texts/units.h"

namespace vorby::vodovadi::comparison_scrapyard {
namespace {

constexpr float kFallSeconds = 0.3f, kSlideSeconds = 0.1f, kSwapSeconds = 0.2f, kDropSeconds = 0.35f;
constexpr float kShowLineSeconds = 0.5f;
constexpr float kHeldScale = 1.1f;
constexpr float kSlowestSpawn = 3, kSpawnQuicker = 0.05f, kSpawnSlower = 0.1f;
/// The yard opens with boxes on its floor, apart, so that there is something to order from the first moment and no
/// line is made yet.
constexpr int kColumnsFilledAtStart[] = {0, 2, 4};
const Colour kCellColour = kit::kPaper.WithAlpha(0.35f);

}  // namespace

void WarehouseBox::OnPress() {
  if (!player_ || !player_->playing() || !player_->boxesFree() || !grabbable_ || moving_ || player_->removing()) return;
  held_ = true;
  SetLocalScale(kHeldScale);
  PlayEffect("pick-up", 0.4f);
}

// The distance is measured from the box's own position, so the pointer must be a whole cell away
// for each step. With cells 2.6 wide, a pointer 3 to the right moves the box one column; after the
// glide only 0.4 is left, and it stays. Both directions can step at once, and a step off the
// yard's edge becomes 0, which Step relies on since it checks no bounds.
void WarehouseBox::OnDrag() {
  if (!held_ || moving_ || !player_->playing()) return;
  const Vec2 pointer = input::PointerPosition();
  const float size = player_->SnapOffset;
  const float dx = pointer.x - position().x, dy = pointer.y - position().y;
  const int stepX = dx >= size && column_ < kColumns - 1 ? 1 : dx <= -size && column_ > 0 ? -1 : 0;
  const int stepY = dy >= size && row_ < kRows - 1 ? 1 : dy <= -size && row_ > 0 ? -1 : 0;
  if (stepX != 0 || stepY != 0) player_->Step(Ref<WarehouseBox>(this), stepX, stepY);
}

void WarehouseBox::OnRelease() {
  // A release also follows a press that OnPress refused; then there is nothing to undo.
  if (!std::exchange(held_, false)) return;
  SetLocalScale(1);
  player_->changed_ = true;
}

void WarehouseBox::Update() {
  if (MyType != BoxKind::Bomb || !player_ || !player_->playing() || player_->questionShown()) return;
  fuse_ = std::max(0.f, fuse_ - DeltaTime());
  Text->text = FixedText(fuse_, 1);
  // The fuse stays at 0 while a line is being removed or the bomb is gliding, so the bomb goes off
  // at the first update after that. Blowing during a removal would empty cells RemoveBoxes still
  // works with.
  if (fuse_ <= 0 && !player_->removing() && !moving_) player_->Blow(Ref<WarehouseBox>(this));
}

Routine WarehouseBox::Glide(Vec3 to, float seconds) {
  // The box already owns its new cell in boxes_ when the glide begins; moving_ keeps it from being
  // dragged, swapped or dropped further until it arrives.
  moving_ = true;
  co_await MoveTo(object(), to, seconds, Ease::Out);
  moving_ = false;
}

void WarehouseSettings::ListMessages(Messages& messages) const {
  GenericSettings::ListMessages(messages);
  messages.Add("InputAnswer", &WarehouseSettings::InputAnswer);
  messages.Add("SetBoxes", &WarehouseSettings::SetBoxes);
}

void WarehouseSettings::SetBoxes(bool status) {
  boxesFree_ = status;
  if (holdBoxes) holdBoxes->SetActive(status);
  if (freeBoxes) freeBoxes->SetActive(!status);
}

void WarehouseSettings::Start() {
  GenericSettings::Start();
  // Questions is read here, so a later change to it does not alter what drops.
  dropping_ = Dropping(Questions);
  // The first drop comes half a second after the start.
  spawnTimer_ = SpawnDelay - 0.5f;
  if (QuestionDisplay) QuestionDisplay->SetActive(false);
  for (auto& column : cells) {
    for (const Ref<Panel>& cell : column) cell->colour = kCellColour;
  }
}

void WarehouseSettings::StartGame() {
  GenericSettings::StartGame();
  for (const int column : kColumnsFilledAtStart) MakeBox(BoxKind::Box, column, 0, CellCentre(column, 0));
  if (tutorial) tutorial->ChangeStage(0);
}

Vec3 WarehouseSettings::CellCentre(int column, int row) const {
  return firstCell + Vec3{SnapOffset * static_cast<float>(column), SnapOffset * static_cast<float>(row), 0};
}

std::pair<int, int> WarehouseSettings::CellAt(Vec3 point) const {
  const Vec3 offset = (point - firstCell) / SnapOffset;
  return {RoundHalfEven(offset.x), RoundHalfEven(offset.y)};
}

Yard WarehouseSettings::yard() const {
  Yard yard{};
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (const Ref<WarehouseBox>& box = boxes_[column][row]) yard[column][row] = {true, box->MyType, box->number()};
    }
  }
  return yard;
}

void WarehouseSettings::update() {
  if (!playing() || removing_) return;
  const bool busy = Settle();
  bool holding = false;
  for (const auto& column : boxes_) {
    for (const Ref<WarehouseBox>& box : column) holding = holding || (box && box->held());
  }
  // The exchange comes last in the condition, so changed_ is cleared only when the yard is still
  // and no box is held. Tested earlier, a change made during a glide would be forgotten and its
  // line missed.
  if (!busy && !holding && std::exchange(changed_, false)) {
    if (const std::optional<Line> line = FindLine(yard(), LowestToHighest)) {
      StartRoutine(RemoveBoxes(*line));
      return;
    }
  }
  // The time goes on counting while boxes move, so an overdue drop starts as soon as the yard and
  // the dropper are at rest.
  spawnTimer_ += DeltaTime();
  if (spawnTimer_ >= SpawnDelay && !Dropper->Moving && !busy) MoveDropper();
}

bool WarehouseSettings::Settle() {
  bool busy = false;
  for (int column = 0; column < kColumns; ++column) {
    // Nothing in a column falls while a box of it is held.
    bool held = false;
    for (const Ref<WarehouseBox>& box : boxes_[column]) held = held || (box && box->held());
    // From the bottom up, so that a stack falls together: with row 0 empty and boxes in rows 1 and
    // 2, the first takes row 0 and leaves row 1 free for the second in the same pass. Each falls
    // one cell, then waits for its glide to end.
    for (int row = 0; row < kRows; ++row) {
      const Ref<WarehouseBox> box = boxes_[column][row];
      if (!box) continue;
      if (box->moving()) {
        busy = true;
        continue;
      }
      if (held || row == 0 || boxes_[column][row - 1]) continue;
      boxes_[column][row - 1] = std::exchange(boxes_[column][row], {});
      box->row_ = row - 1;
      box->StartRoutine(box->Glide(CellCentre(column, row - 1), kFallSeconds));
      busy = changed_ = true;
    }
  }
  return busy;
}

void WarehouseSettings::Step(Ref<WarehouseBox> box, int dx, int dy) {
  const int column = box->column_ + dx, row = box->row_ + dy;
  const Ref<WarehouseBox> other = boxes_[column][row];
  if (other && (other->moving() || !other->grabbable_)) return;
  // With no box in the target cell, other is empty and this clears the cell being left; otherwise
  // it completes the swap.
  boxes_[box->column_][box->row_] = other;
  boxes_[column][row] = box;
  if (other) {
    other->column_ = box->column_;
    other->row_ = box->row_;
    other->StartRoutine(other->Glide(CellCentre(other->column_, other->row_), kSwapSeconds));
  }
  box->column_ = column;
  box->row_ = row;
  box->StartRoutine(box->Glide(CellCentre(column, row), other ? kSwapSeconds : kSlideSeconds));
  PlayEffect("flip", 0.3f);
  if (tutorial) tutorial->ChangeStage(1);
}

void WarehouseSettings::MoveDropper() {
  spawnTimer_ = 0;
  // Never above the same column twice running.
  int column = Random().Between(0, kColumns - 2);
  // The draw covers one column fewer than there are, and this shifts it past the last one used:
  // after column 2, 0 and 1 stand, 2 becomes 3 and 3 becomes 4. At the start spawnIndex_ is -1 and
  // nothing is shifted.
  if (column >= spawnIndex_ && spawnIndex_ >= 0) ++column;
  spawnIndex_ = column;
  next_ = dropping_.Next(Random());
  if (next_ == BoxKind::Bomb && vezizodav) vezizodav->Play(kit::Move::Cheer);
  // SpawnBox reads spawnIndex_ and next_, so both are settled before the dropper sets off; update
  // starts no other run while it is Moving.
  Dropper->MyDelegate = [this] { SpawnBox(); };
  Dropper->StartRoutine(Dropper->MoveMe({CellCentre(column, 0).x, dropperHeight, Dropper->position().z}));
}

void WarehouseSettings::SpawnBox() {
  const int column = spawnIndex_;
  const Vec3 from = Dropper->position() - Vec3{0, 1.2f, 0};
  if (boxes_[column][kRows - 1]) {
    // The column is full: the box has nowhere to go.
    GiveFeedback(from - Vec3{0, 1, 0}, false);
    IncreaseScore(Points[1]);
    return;
  }
  // The box enters in the top row whatever lies below; Settle then brings it down cell by cell.
  const Ref<WarehouseBox> box = MakeBox(next_, column, kRows - 1, from);
  box->StartRoutine(box->Glide(CellCentre(column, kRows - 1), kDropSeconds));
  if (next_ == BoxKind::Bomb) PlayEffect("beep", 0.5f);
}

Ref<WarehouseBox> WarehouseSettings::MakeBox(BoxKind kind, int column, int row, Vec3 at) {
  // The kind is the index, so Spawnables must keep the order of BoxKind: box, mystery box, bomb.
  const Ref<WarehouseBox> box = InstantiateAt(Spawnables[static_cast<int>(kind)], at, Room)->Get<WarehouseBox>();
  box->player_ = Ref<WarehouseSettings>(this);
  box->column_ = column;
  box->row_ = row;
  box->fuse_ = box->BombDelay;
  if (kind == BoxKind::Box) {
    box->number_ = BoxValues.Draw(Random());
    box->Text->text = ShownBoxLabel(box->number_);
  }
  // Mystery boxes and bombs draw no number and keep 0, so their objects are named "0.00".
  box->object()->SetName(BoxLabel(box->number_));
  boxes_[column][row] = box;
  changed_ = true;
  return box;
}

void WarehouseSettings::Take(Ref<WarehouseBox> box) {
  // The cell is cleared only if this box still owns it, so that another box there is not lost from
  // the yard.
  if (boxes_[box->column_][box->row_] == box) boxes_[box->column_][box->row_] = {};
  Destroy(box);
}

void WarehouseSettings::Blow(Ref<WarehouseBox> bomb) {
  // Copied first, because the row's loop takes the bomb itself along with its neighbours. Another
  // bomb caught in the blast is simply removed and sets off no blast of its own.
  const int column = bomb->column_, row = bomb->row_;
  for (int other = 0; other < kColumns; ++other) {
    kit::Explosion(CellCentre(other, row), {.size = 1.6f});
    if (const Ref<WarehouseBox> box = boxes_[other][row]) Take(box);
  }
  for (int other = 0; other < kRows; ++other) {
    if (other != row) kit::Explosion(CellCentre(column, other), {.size = 1.6f});
    if (const Ref<WarehouseBox> box = boxes_[column][other]) Take(box);
  }
  PlayEffect("boom", 0.6f);
  changed_ = true;
}

void WarehouseSettings::Paint(const Line& line, bool marked) {
  for (auto [column, row] : line.cells) {
    const bool mystery = boxes_[column][row] && boxes_[column][row]->MyType == BoxKind::Mystery;
    cells[column][row]->colour = !marked ? kCellColour : mystery ? kit::kStop : kit::kGo;
  }
}

// The line is taken by value, since the routine goes on over many frames after update's own copy
// is gone.
Routine WarehouseSettings::RemoveBoxes(Line line) {
  removing_ = true;
  if (tutorial) tutorial->ChangeStage(2);
  std::vector<Ref<WarehouseBox>> boxes;
  for (auto [column, row] : line.cells) {
    boxes.push_back(boxes_[column][row]);
    boxes.back()->grabbable_ = false;
  }
  Paint(line, true);
  // A line without a question counts as right; SetQuestion turns this to false until an answer
  // comes.
  correct_ = true;
  if (line.hasMystery && QuestionDisplay) {
    SetQuestion();
    while (questionShown_) co_await NextFrame();
  }
  co_await Seconds(kShowLineSeconds);
  Paint(line, false);
  const auto [firstColumn, firstRow] = line.cells.front();
  const auto [lastColumn, lastRow] = line.cells.back();
  GiveFeedback((CellCentre(firstColumn, firstRow) + CellCentre(lastColumn, lastRow)) / 2, correct_);
  if (correct_) {
    // Four boxes at 15 points make 60; a right bonus answer has already added 30 in InputAnswer.
    IncreaseScore(static_cast<int>(line.cells.size()) * Points[0]);
    SpawnDelay = std::max(fastestSpawn, SpawnDelay - kSpawnQuicker);
    for (const Ref<WarehouseBox>& box : boxes) {
      if (!box) continue;
      kit::Sparkles(box->position(), {.size = 1.4f});
      Take(box);
    }
    PlayEffect("power-up", 0.5f);
    // At a score of 200 with the centre at 500, above becomes 200 and below 100, so new boxes run
    // from 4.00 to 7.00. Boxes already in the yard keep their numbers.
    BoxValues.Widen(scoreCount);
  } else {
    IncreaseScore(Points[1]);
    if (SpawnDelay < kSlowestSpawn) SpawnDelay += kSpawnSlower;
    for (const Ref<WarehouseBox>& box : boxes) {
      if (!box) continue;
      // After a wrong answer only the mystery boxes are lost; the plain ones stay where they are.
      if (box->MyType == BoxKind::Mystery) {
        kit::Explosion(box->position(), {.size = 1.6f});
        Take(box);
      } else {
        // Free to be moved again.
        box->grabbable_ = true;
      }
    }
  }
  removing_ = false;
  // What is left may fall or still make a line: if a mystery box at the end of five is lost, the
  // other four can be found again, this time with no question.
  changed_ = true;
}

void WarehouseSettings::SetQuestion() {
  questionShown_ = true;
  correct_ = false;
  // The pair is drawn afresh from the current range and has nothing to do with the numbers in the
  // line.
  std::tie(num1_, num2_) = ComparisonPair(BoxValues, Random());
  firstNumber->text = ShownBoxLabel(num1_);
  secondNumber->text = ShownBoxLabel(num2_);
  const bool symbols = Random().Chance();
  prompt->text = symbols ? symbolPrompt : statementPrompt;
  stem->text = symbols ? "?" : statementStem;
  symbolButtons->SetActive(symbols);
  statementButtons->SetActive(!symbols);
  QuestionDisplay->SetActive(true);
  StartRoutine(PopIn(QuestionDisplay));
}

void WarehouseSettings::InputAnswer(std::vector<std::string> args) {
  // Once an answer is in, questionShown_ is false, so a second tap scores nothing.
  if (args.empty() || !questionShown_) return;
  correct_ = args[0] == Comparison(num1_, num2_);
  IncreaseScore(correct_ ? 2 * Points[0] : Points[1]);
  GiveFeedback(QuestionDisplay->position(), correct_);
  // This lets RemoveBoxes go on, and it reads correct_, which therefore has to be set by now.
  questionShown_ = false;
  QuestionDisplay->SetActive(false);
}

}  // namespace vorby::vodovadi::comparison_scrapyard

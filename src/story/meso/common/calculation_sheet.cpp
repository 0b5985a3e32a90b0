/*
 * Lays out a sum as rows of digit boxes and opens them one at a time from the top. Show builds a
 * row for each step of the calculation, so rows_ and the steps share their indexes, and openRow_
 * divides the finished rows from the locked ones. After a digit is written, Check compares the
 * open row's total with its step, moves on as far as the rows are right, and redraws them all.
 * ShowSolved takes the same path with the digits filled in beforehand.
 */
#include "story/meso/common/calculation_sheet.h"

#include <algorithm>

#include "framework/kit/palette.h"
#include "story/meso/common/place_words.h"

namespace vorby::meso {
namespace {

using StepKind = WrittenStep::Kind;

constexpr float kNoteX = -3.25f, kOnesX = 3.3f, kTopLineY = 3.15f, kColumnPitch = 1.85f;
/// The carries are written small, so their row is a low one, which leaves the desk room below the paper.
constexpr Vec2 kBoxSize{1.6, 1.5}, kCarryBoxSize{1.6, 1.1}, kNoteSize{3.8, 2}, kHeadingSize{1.78, 0.8};
/// Between the rule under the numbers and the first row, and between one row and the next.
constexpr float kBelowRule = 0.2f, kRowGap = 0.15f;
/// From the number on top to the one that it is multiplied or divided by.
constexpr float kNumberPitch = 1.3f;
constexpr float kHeadingPadding = 0.4f;
constexpr float kDigitSize = 13, kCarrySize = 9;
/// How far from a box a number may be let go, in units.
constexpr float kDropReach = 1.5f;
/// A row with a box in this place has no room for a note.
constexpr int kWidestPlace = 3;
constexpr float kLockedOpacity = 0.3f;
/// Paper left below the last row's boxes, in units.
constexpr float kPaperFoot = 0.25f;

/// The second file of the written method's table.
enum class Word { Times, Divide, Carry, WithoutCarry };
std::string Text(Word word) { return TableText(kWrittenMethodTable, 1, static_cast<int>(word)); }

// Places count from the ones leftwards: place 0 is at 3.3, place 1 at 1.45 and place 2 at -0.4.
float ColumnX(int place) { return kOnesX - place * kColumnPitch; }

void AddDigits(Ref<Node> sheet, const char* name, int number, float y) {
  const Ref<Object> line = NewObject(sheet, name, {0, y});
  // Stops at the first place value larger than the number, so 304 draws 4, 0 and 3 from the right
  // and no leading zeros.
  for (int place = 0; number >= PlaceValue(place); ++place) {
    AddLabel(line, std::to_string(DigitAt(number, place)), {ColumnX(place), 0}, {.size = kDigitSize});
  }
}

/// A heading too long for its column spreads to the left, and pushes those beyond it along.
Ref<Object> AddHeadings(Ref<Node> sheet, int highestPlace) {
  const Ref<Object> line = NewObject(sheet, "Headings", {0, kTopLineY + 1.15f});
  // This is the right edge of the next heading. It starts at 3.3 + 0.89 = 4.19, which centres a
  // heading of ordinary width over the ones.
  float right = kOnesX + kHeadingSize.x / 2;
  for (int place = 0; place <= highestPlace; ++place) {
    const auto heading = AddPanel(line, {}, kHeadingSize, kPlaceColours[place], 0.3f);
    const float wordsWidth = AddLabel(heading, PlaceName(place), {}, {.size = 5.5})->localBounds().size().x;
    heading->size.x = std::max(kHeadingSize.x, wordsWidth + kHeadingPadding);
    heading->SetLocalPosition({right - heading->size.x / 2, 0});
    // An ordinary heading moves the edge by 1.85, exactly one column. One that is 2.4 wide moves
    // it by 2.47, which keeps the same 0.07 gap but leaves the later headings left of their
    // columns.
    right -= heading->size.x + kColumnPitch - kHeadingSize.x;
  }
  return line;
}

Vec2 BoxSize(const WrittenStep& step) { return step.kind == StepKind::Carry ? kCarryBoxSize : kBoxSize; }

Ref<DigitBox> AddDigitBox(Ref<Node> row, int place, Vec2 size, float fontSize) {
  const auto box = NewObject(row, fmt::format("Box{}", place), {ColumnX(place), 0})->Add<DigitBox>();
  box->place = place;
  box->background = AddPanel(box, {}, size, kWhite, 0.3f);
  box->background->borderWidth = 0.16f;
  box->background->borderColour = kPlaceColours[place];
  // Empty until a number is let go in it, or its row comes right.
  box->label = AddLabel(box, "", {}, {.size = fontSize});
  return box;
}

}  // namespace

void DigitBox::Write(int newDigit) {
  digit = newDigit;
  label->text = std::to_string(digit);
  label->colour = kit::kInk;
}

// The rows are cleared along with the child nodes, since their references point to boxes that have
// just been destroyed.
void CalculationSheet::Show(WrittenCalculation calculation) {
  calculation_ = std::move(calculation);
  DestroyChildren();
  rows_.clear();
  openRow_ = 0;

  float y = kTopLineY;
  // The last step sets the number of columns, with two as the least. There must be at least one
  // step, because back() on an empty vector is undefined.
  const int highestPlace = std::max(1, calculation_.steps.back().highestPlace);
  headings_ = AddHeadings(this, highestPlace);
  AddDigits(this, "Top", calculation_.top, y);
  y -= kNumberPitch;
  AddDigits(this, "By", calculation_.by, y);
  AddLabel(this, Text(calculation_.divides ? Word::Divide : Word::Times), {ColumnX(highestPlace), y},
           {.size = kDigitSize, .name = "Sign"});
  const float left = ColumnX(highestPlace);
  const float rule = y - 0.8f;
  AddPanel(this, {(left + kOnesX) / 2, rule}, {kOnesX - left + kColumnPitch, 0.1}, kit::kInk);
  // The rule is at 1.05, so the rows start at 0.85. A first row of full-sized boxes has its centre
  // at 0.1, and the next row starts at -0.8; after a row of carries it would start at -0.4.
  float top = rule - kBelowRule;
  for (const WrittenStep& step : calculation_.steps) {
    const float half = BoxSize(step).y / 2;
    rows_.push_back(AddRow(step, top - half));
    top -= 2 * half + kRowGap;
  }
  // The loop leaves a gap below each row, so the last one is added back to get the foot of the
  // boxes.
  FitPaper(top + kRowGap);
  // Sets the ticks, padlocks and notes for the first time. A first step worth 0 is ticked off
  // here, as empty boxes count as 0.
  Check();
}

void CalculationSheet::FitPaper(float lastRowFoot) {
  if (!paper) return;
  const float top = paper->localPosition().y + paper->size.y / 2;
  // Adds the sheet's own position to a height within the sheet, which holds when paper and sheet
  // share a parent and the sheet is not scaled.
  const float foot = localPosition().y + lastRowFoot - kPaperFoot;
  // With the top at 4.9, the sheet at 0 and the last row's foot at -2.5, the paper is 4.9 + 2.75 =
  // 7.65 high and its centre moves to 1.075. As the top edge stays put, this can be repeated for
  // each new calculation.
  paper->size.y = std::min(kSheetSize.y, top - foot);
  paper->SetLocalPosition({paper->localPosition().x, top - paper->size.y / 2});
}

void CalculationSheet::ShowSolved(WrittenCalculation calculation) {
  Show(std::move(calculation));
  headings_->SetActive(false);
  for (size_t row = 0; row < rows_.size(); ++row) {
    // Reads the steps from calculation_, because the parameter has been moved from.
    for (const Ref<DigitBox>& box : rows_[row].boxes) box->Write(DigitAt(calculation_.steps[row].value, box->place));
  }
  Check();
}

CalculationSheet::Row CalculationSheet::AddRow(const WrittenStep& step, float y) {
  const Ref<Object> line = NewObject(this, "Step", {0, y});
  Row row;
  for (int place = step.lowestPlace; place <= step.highestPlace; ++place) {
    row.boxes.push_back(
        AddDigitBox(line, place, BoxSize(step), step.kind == StepKind::Carry ? kCarrySize : kDigitSize));
  }
  // The printed 0 is not a box and adds nothing to the total. A part of 120 with boxes from the
  // tens up needs 2 and 1, which already count as 20 + 100.
  if (step.kind == StepKind::Part && step.lowestPlace > 0) AddLabel(line, "0", {kOnesX, 0}, {.size = kDigitSize});
  // The note stays empty until ShowRows, which writes it again at each check because a sum's note
  // changes with the digits.
  row.note = AddLabel(line, "", {kNoteX, 0}, {.size = 7.5, .colour = kit::kSoftText, .box = kNoteSize, .name = "Note"});
  row.tick = AddSprite(line, "art/ui/right-mark", {kOnesX + 1.4f, 0}, 0.9f);
  row.padlock = AddSprite(line, "stock/locked", {kOnesX + 1.4f, 0}, 1.1f);
  return row;
}

std::string CalculationSheet::NoteFor(const WrittenStep& step) const {
  const auto times = [&](int number) { return fmt::format("{} {} {}", number, Text(Word::Times), calculation_.by); };
  switch (step.kind) {
    case StepKind::Carry:
      return Text(Word::Carry);
    case StepKind::Part:
      // Dividing the part by the multiplier gives back the piece of the top number it came from:
      // for 34 times 6, the part 180 is noted as 30 times 6.
      return times(step.value / calculation_.by);
    case StepKind::WithoutCarry:
      return Text(Word::WithoutCarry);
    case StepKind::Sum:
      // Uses what the first two rows hold at the moment, so those rows have to be the two parts
      // that are added.
      return fmt::format("{} + {}", Entered(0), Entered(1));
    case StepKind::Answer:
      break;
  }
  if (calculation_.divides) return fmt::format("{} {} {}", calculation_.top, Text(Word::Divide), calculation_.by);
  return step.highestPlace < kWidestPlace ? times(calculation_.top) : "";
}

int CalculationSheet::Entered(size_t row) const {
  int value = 0;
  for (const Ref<DigitBox>& box : rows_[row].boxes) value += box->digit * PlaceValue(box->place);
  return value;
}

Ref<DigitBox> CalculationSheet::BoxAt(Vec3 position) const {
  if (complete()) return {};
  Ref<DigitBox> nearest;
  for (const Ref<DigitBox>& box : rows_[openRow_].boxes) {
    // The first box has to be within the drop reach, and a later one nearer than the best so far.
    // On a tie the lower place wins, since the boxes are stored from the lowest place up.
    const float reach = nearest ? Distance(nearest->position(), position) : kDropReach;
    if (Distance(box->position(), position) < reach) nearest = box;
  }
  return nearest;
}

// Asks complete() before reading a row, so the index stays in range. The open row moves forward
// here and goes back to the first only in Show, so a finished row stays finished.
void CalculationSheet::Check() {
  while (!complete() && Entered(openRow_) == calculation_.steps[openRow_].value) ++openRow_;
  ShowRows();
}

void CalculationSheet::ShowRows() {
  for (size_t i = 0; i < rows_.size(); ++i) {
    // The open row is neither right nor locked, so it shows no tick and no padlock, and the two
    // marks can share one place.
    const bool right = i < openRow_;
    const bool locked = i > openRow_;
    rows_[i].note->text = NoteFor(calculation_.steps[i]);
    rows_[i].tick->SetActive(right);
    rows_[i].padlock->SetActive(locked);
    for (const Ref<DigitBox>& box : rows_[i].boxes) {
      box->SetOpacity(locked ? kLockedOpacity : 1);
      box->background->colour = right ? kPlaceColours[box->place] : kWhite;
      // Writes a 0 into boxes that were left empty, so that a finished row shows all its digits.
      if (right) box->Write(box->digit);
    }
  }
}

// Until Show is called the sheet has no rows, so it counts as complete and BoxAt finds nothing.
Ref<CalculationSheet> AddCalculationSheet(Ref<Node> parent, Vec2 centre) {
  return NewObject(parent, "Sheet", centre)->Add<CalculationSheet>();
}

std::function<void(Ref<Node>)> WorkedExamples(std::vector<WrittenCalculation> calculations) {
  // The calculations are kept inside the function, so it can be called after the caller's list is
  // gone, and more than once.
  return [calculations = std::move(calculations)](Ref<Node> page) {
    constexpr float kScale = 0.8f, kPitch = 11;
    // Centres the group on the page: two sheets stand at -5.5 and 5.5, three at -11, 0 and 11.
    float x = -kPitch * (calculations.size() - 1) / 2;
    for (const WrittenCalculation& calculation : calculations) {
      const Ref<CalculationSheet> sheet = AddCalculationSheet(page, {x, calculation.steps.size() < 3 ? -0.3 : 0.3});
      sheet->SetLocalScale(kScale);
      sheet->ShowSolved(calculation);
      x += kPitch;
    }
  };
}

}  // namespace vorby::meso

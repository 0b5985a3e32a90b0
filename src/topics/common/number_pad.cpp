/*
 * Lays out a form of words and answer boxes beside a keypad, and turns what is keyed into an
 * Answer. Build adds the keypad, then the form, and selects the first box last, since the boxes
 * must exist by then. The keypad's calls go to Type, Delete and Submit, which share `boxes_` and
 * `selected_`. A box's index in `boxes_` is also its index in each accepted answer, so the order
 * in which the form creates boxes matters. Submit compares the boxes with the accepted answers in
 * turn, and Reveal writes the first of those into the boxes.
 */
#include "topics/common/number_pad.h"

#include <algorithm>
#include <cctype>

#include "engine/core/numbers.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "framework/kit/buttons.h"
#include "framework/kit/keypads.h"
#include "framework/kit/panels.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::topics {
namespace {

constexpr Vec2 kKeypadCentre{27.15, 7.9};
constexpr Rect kCard{{kQuestionArea.min.x, 4.75}, {22.3, kQuestionArea.max.y}};
constexpr Vec2 kFormCentre{13.4, 2.35};
constexpr float kWidestForm = 13.2f;
constexpr float kBoxHeight = 2.4f, kStackedBoxHeight = 1.6f, kSpacing = 0.25f;

/// The way up that the pupil likes the keypad, which lasts from one question to the next.
struct KeypadOrder {
  // AddKeypad reads this to turn a new keypad the same way up, and ShowSwapRows to label the key.
  bool flipped = false;
};

// The cast is needed because std::isdigit is undefined for a negative char, which a byte of a
// character beyond ASCII may be.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

/// Sets pieces in a row, and centres the row on its parent's origin.
class RowOfPieces {
 public:
  explicit RowOfPieces(Ref<Node> parent) : row_(NewObject(parent, "Row")) {}

  // The piece is built round its slot's origin before its width is known, then the slot moves to
  // the middle of its span and the row shifts back by half the new total. Pieces 3 and 2 wide put
  // their slots at 1.5 and 4.25, and the row at -2.625.
  void Add(const std::function<float(Ref<Node> slot)>& addPiece) {
    const Ref<Object> slot = NewObject(row_, "Piece");
    const float left = width_ > 0 ? width_ + kSpacing : 0;
    width_ = left + addPiece(slot);
    slot->SetLocalPosition({(left + width_) / 2, 0});
    row_->SetLocalPosition({-width_ / 2, 0});
  }
  float width() const { return width_; }

 private:
  Ref<Object> row_;
  float width_ = 0;
};

}  // namespace

Rect NumberPad::cardArea() const { return kCard; }

Vec2 NumberPad::listenPlace() const { return {kCard.max.x - 0.85f, kFormCentre.y}; }

void NumberPad::Build() {
  AddKeypad();
  AddForm();
  Select(0);
}

// An extra key appears if the entry asks for it or if an accepted answer contains its character,
// so a point or minus in an accepted answer can be typed. The boxes of all the accepted answers
// are joined only to be searched.
void NumberPad::AddKeypad() {
  std::string typed;
  for (const NumberEntry::Boxes& boxes : entry_.accepted) typed += Join(boxes, "");
  kit::KeypadOptions options{.tray = true};
  if (entry_.point || Contains(typed, ".") || Contains(typed, DecimalMark())) options.extraKeys.push_back(".");
  if (entry_.minus || Contains(typed, "-")) options.extraKeys.push_back("-");
  keypad_ = kit::NumberKeypad(this, kKeypadCentre, options);
  // The point key types the pupil's decimal mark, which the box shows as it was typed.
  keypad_->onKey = [pad = Ref(this)](const std::string& character) { pad->Type(character); };
  keypad_->onDelete = Call(this, &NumberPad::Delete);
  keypad_->onSubmit = Call(this, &NumberPad::Submit);
  // This turns the keypad alone. The pad's own SwapNumbers would also change the stored flag, and
  // so undo the pupil's choice on each new question.
  if (RunWide<KeypadOrder>().flipped) keypad_->SwapNumbers();
  AddSwapKey();
}

void NumberPad::AddSwapKey() {
  // In the top bar beside the exit key on every screen, where a key is looked for, rather than floating over the
  // keypad on a wide or a tall one. It pictures the keypad's top and bottom rows, one over the other, beside the
  // arrows that trade them, so that the key says what it does: it turns the keypad from the calculator's way up to
  // the telephone's, and back.
  const auto swap = KeepToEdges(kit::Button(this, {kKeypadCentre.x, 16.75}, "",
                                            {.size = {3.9, 1.7}, .colour = kit::kCalm, .name = "SwapNumbers"}),
                                {1, 1});
  for (const int side : {1, -1}) {
    AddSprite(swap->face, side > 0 ? "art/ui/up" : "art/ui/down", {-1.35, 0.3 * side}, 0.6f)->colour = kit::kInk;
  }
  // The upper row comes first, because ShowSwapRows takes index 0 as the upper label and index 1
  // as the lower.
  for (const int side : {1, -1}) {
    // The digits as large as the key's two rows allow, so that each stands as tall as any other text on the screen.
    rowsOnKey_.push_back(AddLabel(swap->face, "", {0.4, 0.4f * side}, {.size = 8, .box = {2.6, 0.85}}));
  }
  ShowSwapRows();
  swap->OnTap(this, &NumberPad::SwapNumbers);
}

void NumberPad::ShowSwapRows() {
  const bool flipped = RunWide<KeypadOrder>().flipped;
  rowsOnKey_[0]->text = flipped ? "1 2 3" : "7 8 9";
  rowsOnKey_[1]->text = flipped ? "7 8 9" : "1 2 3";
}

// The stored flag, the keypad and the key's labels have to change together, and the flag goes
// first because ShowSwapRows reads it.
void NumberPad::SwapNumbers() {
  RunWide<KeypadOrder>().flipped ^= true;
  keypad_->SwapNumbers();
  ShowSwapRows();
}

// In the form, a space parts the words, "#" stands for a box, and a word with both "#" and "/" is
// stacked as a fraction: "#/#" is stacked, while "# / #" is three pieces in a line. A form that is
// just "#" has no card behind it.
void NumberPad::AddForm() {
  const Ref<Object> form = NewObject(this, "Form", kFormCentre);
  // This size is provisional, as the row's width is known only once its pieces are in.
  const Ref<Panel> paper = entry_.form == "#" ? nullptr : kit::Card(form, {}, {kWidestForm, kBoxHeight});
  RowOfPieces row(form);
  float height = kBoxHeight;
  for (const std::string& word : Split(entry_.form, " ")) {
    const bool stacked = Contains(word, "#") && Contains(word, "/");
    if (stacked) height = 2 * kStackedBoxHeight + kSpacing;
    row.Add([&](Ref<Node> slot) { return stacked ? AddStacked(slot, word) : AddInline(slot, word, kBoxHeight); });
  }
  if (paper) paper->size = {row.width() + 1.2f, height + 0.4f};
  // A long form shrinks as a whole, and a short one is never enlarged: a row 16.4 wide needs 17.6
  // with its margins, so it is drawn at 0.75.
  form->SetLocalScale(std::min(1.f, kWidestForm / (row.width() + 1.2f)));
}

// Splitting at "#" leaves one more piece than there are boxes, so a box goes before each piece but
// the first. "#cm" gives an empty piece, which is skipped, then a box, then "cm".
float NumberPad::AddInline(Ref<Node> slot, const std::string& text, float height) {
  RowOfPieces row(slot);
  const std::vector<std::string> pieces = Split(text, "#");
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) row.Add([&](Ref<Node> place) { return AddBox(place, height); });
    if (pieces[i].empty()) continue;
    row.Add([&](Ref<Node> place) {
      return AddLabel(place, pieces[i], {}, {.size = std::min(13.f, 6 * height)})->localBounds().size().x;
    });
  }
  return row.width();
}

float NumberPad::AddStacked(Ref<Node> slot, const std::string& word) {
  const size_t stroke = word.find('/');
  constexpr float kRise = (kStackedBoxHeight + kSpacing) / 2;
  // The numerator is built before the denominator, so its boxes take the lower indices; accepted
  // answers must list them in that order.
  const float top = AddInline(NewObject(slot, "Numerator", {0, kRise}), word.substr(0, stroke), kStackedBoxHeight);
  const float foot = AddInline(NewObject(slot, "Denominator", {0, -kRise}), word.substr(stroke + 1), kStackedBoxHeight);
  const float width = std::max(top, foot) + 0.4f;
  AddPanel(slot, {}, {width, 0.11f}, kit::kInk, 0.05f);
  return width;
}

float NumberPad::AddBox(Ref<Node> slot, float height) {
  constexpr float kDigitWidth = 0.8f;
  // The index is taken before the box is added, and the tap handler keeps it. The width allows for
  // as many characters as Limit lets in: 4 characters need 4.2, while 2 need only 2.6 and get the
  // least width of 3.
  const int box = static_cast<int>(boxes_.size());
  const float width = std::max(entry_.form == "#" ? 6.5f : 3.f, kDigitWidth * Limit(box) + 1);
  boxes_.push_back(kit::AnswerBox(slot, {}, {width, height}));
  kit::MakeTappable(boxes_.back(), {width, height})->OnTap(this, &NumberPad::Select, box);
  return width;
}

// The longest accepted text for this box, and at least 1, plus the entry's spare. With "10" and
// "8.5" accepted and a spare of 1, the box takes 4. Each accepted answer must have an entry for
// the box, or `at` throws.
int NumberPad::Limit(int box) const {
  int limit = 1;
  for (const NumberEntry::Boxes& boxes : entry_.accepted) limit = std::max(limit, CharacterCount(boxes.at(box)));
  return limit + entry_.spare;
}

// Whether noughts in front matter, as after a decimal mark, where 05 is not 5. A box straight
// after the mark makes this true for every box in the form. An accepted "07" also counts, but "0"
// and "0.5" do not.
bool NumberPad::KeepsZeros(int box) const {
  const auto startsWithZero = [&](const NumberEntry::Boxes& boxes) {
    return boxes[box].size() > 1 && boxes[box][0] == '0' && IsDigit(boxes[box][1]);
  };
  return entry_.keepsZeros || Contains(entry_.form, ".#") || Contains(entry_.form, DecimalMark() + "#") ||
         std::any_of(entry_.accepted.begin(), entry_.accepted.end(), startsWithZero);
}

void NumberPad::Select(int box) {
  if (!open()) return;
  selected_ = box;
  for (int i = 0; i < std::ssize(boxes_); ++i) {
    const Ref<Panel> frame = boxes_[i]->Get<Panel>();
    frame->borderColour = i == box ? kit::kAttention : kit::kLilac;
    frame->borderWidth = i == box ? 0.2f : 0.08f;
  }
}

// A character that meets a full box is dropped. Filling a box moves the selection on, except from
// the last one.
void NumberPad::Type(const std::string& character) {
  if (!open()) return;
  std::string& text = boxes_[selected_]->text;
  // A lone nought gives way to the next digit, so 0 then 5 reads "5", but 0 then a decimal mark
  // keeps its nought.
  if (text == "0" && IsDigit(character[0]) && !KeepsZeros(selected_)) text.clear();
  if (CharacterCount(text) < Limit(selected_)) text += character;
  if (CharacterCount(text) == Limit(selected_) && selected_ + 1 < std::ssize(boxes_)) Select(selected_ + 1);
}

void NumberPad::Delete() {
  if (!open()) return;
  // In an empty box, one press both steps back and takes a character from the box before.
  if (boxes_[selected_]->text.empty() && selected_ > 0) Select(selected_ - 1);
  boxes_[selected_]->text = WithoutLastCharacter(boxes_[selected_]->text);
}

bool NumberPad::Matches(const NumberEntry::Boxes& typed, const NumberEntry::Boxes& accepted) const {
  if (typed.size() != accepted.size()) return false;
  for (size_t i = 0; i < typed.size(); ++i) {
    // Read in the pupil's marks, and as numbers where noughts tell nothing: 2,50 is 2.5, and 1 000 is 1000.
    const int language = TextReader::getLang();
    const std::string given = PointedIn(language, typed[i]), right = PointedIn(language, accepted[i]);
    if (given == right) continue;
    const std::optional<double> givenValue = ParseReal(given), rightValue = ParseReal(right);
    // Differing texts pass only if both read as equal numbers and noughts tell nothing here; text
    // that is not a number has to match exactly.
    if (KeepsZeros(static_cast<int>(i)) || !givenValue || !rightValue || *givenValue != *rightValue) return false;
  }
  return true;
}

// The form needs at least one box, since `front` is read unchecked. While the first box is empty,
// nothing is given.
void NumberPad::Submit() {
  NumberEntry::Boxes typed;
  for (const Ref<Label>& box : boxes_) typed.push_back(box->text);
  if (typed.front().empty()) return;
  const bool right = std::any_of(entry_.accepted.begin(), entry_.accepted.end(),
                                 [&](const NumberEntry::Boxes& accepted) { return Matches(typed, accepted); });
  Answer answer{right, Filled(entry_.form, typed)};
  // `recorded` is set only where TypedNumber changes the text; otherwise `given` stands alone.
  if (const std::string pointed = TypedNumber(answer.given); pointed != answer.given) answer.recorded = pointed;
  Give(answer);
}

// The first accepted answer is the one shown, so it should be the form that a pupil ought to see.
// It is written straight into the boxes, past Type and its limits.
void NumberPad::Reveal() {
  for (size_t i = 0; i < boxes_.size(); ++i) {
    boxes_[i]->text = entry_.accepted.front().at(i);
    boxes_[i]->colour = kit::kGoText;
    boxes_[i]->Get<Panel>()->borderColour = kit::kGo;
  }
}

}  // namespace vorby::topics

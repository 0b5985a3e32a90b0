// Ratio and proportion: questions written out in the sheet, some with a picture or a table.
#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "engine/platform/resources.h"
#include "topics/common/pictures/ink.h"
#include "topics/common/written_question.h"

namespace vorby::topics::ratio {
namespace {

using namespace pictures;

constexpr WrittenLayout kLayout{.rightColumn = 8, .leastAnswers = 4};
constexpr int kPictureColumn = 7;
constexpr std::string_view kPictureKey = "Ratio1", kTableKey = "Ratio3";
constexpr int kMostInRow = 10, kTableCells = 4;

/// One side of a pictured ratio.
struct Quantity {
  std::string picture;
  int count = 0;
};

/// The picture cell "duck:frog" with the answer "3:2" is three ducks and two frogs.
std::vector<Quantity> QuantitiesOf(const Row& row) {
  const std::vector<std::string> names = Split(row[kPictureColumn], ":"), counts = Split(row[kLayout.rightColumn], ":");
  std::vector<Quantity> quantities;
  for (size_t i = 0; i < std::min(names.size(), counts.size()); ++i) {
    quantities.push_back({"stock/" + names[i], ParseInt(counts[i]).value_or(0)});
  }
  return quantities;
}

std::vector<std::string> TableCellsOf(const Row& row) {
  return Split(Replace(row[kPictureColumn], "Table of ", ""), ",");
}

/// Both rows start at the left, so that their lengths can be compared.
Figure TwoRows(const Quantity& upper, const Quantity& lower) {
  constexpr float kCell = 2.5f;
  const int columns = std::max(upper.count, lower.count);
  const auto draw = [=](Ref<Node> parent) {
    const auto drawRow = [&](const Quantity& quantity, int firstCell) {
      for (int i = 0; i < quantity.count; ++i) {
        AddSprite(parent, quantity.picture, CellCentre(firstCell + i, columns, 2, kCell), 0.88f * kCell);
      }
    };
    drawRow(upper, 0);
    drawRow(lower, columns);
  };
  return {fmt::format("{} {} over {} {}", upper.count, upper.picture, lower.count, lower.picture),
          Vec2{columns, 2} * kCell, draw};
}

Figure Table(const std::vector<std::string>& cells) {
  constexpr Vec2 kCell{6, 2.4};
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> grid = AddDrawing(parent);
    for (int i = 0; i < kTableCells; ++i) {
      const Vec2 centre{kCell.x * (i % 2 - 0.5f), kCell.y * (0.5f - i / 2)};
      grid->Box(Rect::Around(centre, kCell), FillFor(cells[i], i % 2 == 0 ? kKnown : kGreen), kOutline);
      Write(parent, Trim(cells[i]), centre, 11, kCell - Vec2{0.4, 0});
    }
  };
  return {"table " + Join(cells, ", "), 2 * kCell + Vec2{0.2, 0.2}, draw};
}

/// "2:3" is said "2 to 3". The shared speech rules cannot do this, as they would spoil times of day.
std::string Spoken(const Question& question) {
  static const Pattern kRatioSign(R"((?<=\d) ?: ?(?=\d))");
  return AudioTextReplacerStatic::ReplaceText(kRatioSign.Replace(RecordedText(question), " to "), TextType::Numeracy);
}

Question Make(const Row& row, Asking& asking) {
  Question question = WrittenQuestion(row, kLayout, asking.random);
  question.spoken = Spoken(question);
  if (row.key == kPictureKey) {
    const std::vector<Quantity> quantities = QuantitiesOf(row);
    question.picture = TwoRows(quantities[0], quantities[1]);
  } else if (row.key == kTableKey) {
    question.picture = Table(TableCellsOf(row));
  }
  return question;
}

std::string PictureFault(const std::vector<Quantity>& quantities) {
  if (quantities.size() != 2) return "its picture and its answer must each be a pair joined by a colon";
  for (const Quantity& quantity : quantities) {
    if (!resources::Exists(quantity.picture)) return "there is no picture " + quantity.picture;
    if (quantity.count < 1 || quantity.count > kMostInRow) return fmt::format("a row holds 1 to {}", kMostInRow);
  }
  return "";
}

std::string Fault(const Row& row) {
  if (const std::string fault = WrittenFault(row, kLayout); !fault.empty()) return fault;
  if (row.key == kTableKey && std::ssize(TableCellsOf(row)) < kTableCells) return "its table needs four cells";
  return row.key == kPictureKey ? PictureFault(QuantitiesOf(row)) : "";
}

const SubjectEntry kSubject({
    .name = "ratio",
    .app = kRatioApp,
    .stem = "Ratio",
    .make = Make,
    .fault = Fault,
    .dealing = Dealing::FromBag,
    // A shop of the town behind would otherwise seem to stand on the last answer on a wide screen.
    .nothingStandsOnTheAnswers = true,
    .howToAnswer = "Read each question, then tap the right answer.",
    .props = {.aloft = {"stock/balloon", "stock/dove", "stock/butterfly"},
              .onTables = {"stock/cupcake", "stock/glass-of-milk"},
              .aside = {"stock/shopping-cart", "stock/basket"}},
});

}  // namespace
}  // namespace vorby::topics::ratio

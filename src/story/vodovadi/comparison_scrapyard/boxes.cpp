/*
 * Finds ordered lines in a yard, picks what drops next, and turns numbers held in hundredths into
 * labels and comparison questions. FindLine cuts the yard into strips of cells and hands each to
 * LineIn, stopping at the first strip that holds a line. Only Dropping keeps state between calls;
 * the other functions work from their arguments.
 */
#include "story/vodovadi/comparison_scrapyard/boxes.h"

#include "texts/units.h"

namespace vorby::vodovadi::comparison_scrapyard {
namespace {

/// The longest run of four or more filled cells in the strip, with no bomb, whose numbers are in order.
std::optional<Line> LineIn(const Yard& yard, const std::vector<std::pair<int, int>>& strip, bool lowestToHighest) {
  const int length = static_cast<int>(strip.size());
  const auto cell = [&](int k) -> const Cell& { return yard[strip[k].first][strip[k].second]; };
  // Longest first, so that five ordered boxes go as one line, not as four with one left over.
  for (int size = length; size >= kLineLength; --size) {
    for (int first = 0; first + size <= length; ++first) {
      bool ordered = true, mystery = false;
      std::optional<int> last;
      for (int k = first; k < first + size && ordered; ++k) {
        const Cell& here = cell(k);
        if (!here.filled || here.kind == BoxKind::Bomb) {
          ordered = false;
        } else if (here.kind == BoxKind::Mystery) {
          mystery = true;
        } else {
          // A mystery box leaves last alone, so its neighbours are compared across it: 3.00, ?,
          // 2.50 does not run from lowest to highest.
          if (last) ordered = lowestToHighest ? here.hundredths >= *last : here.hundredths <= *last;
          last = here.hundredths;
        }
      }
      if (ordered) return Line{{strip.begin() + first, strip.begin() + first + size}, mystery};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Line> FindLine(const Yard& yard, bool lowestToHighest) {
  for (int row = 0; row < kRows; ++row) {
    std::vector<std::pair<int, int>> strip;
    for (int column = 0; column < kColumns; ++column) strip.emplace_back(column, row);
    if (auto line = LineIn(yard, strip, lowestToHighest)) return line;
  }
  for (int column = 0; column < kColumns; ++column) {
    std::vector<std::pair<int, int>> strip;
    for (int row = 0; row < kRows; ++row) strip.emplace_back(column, row);
    if (auto line = LineIn(yard, strip, lowestToHighest)) return line;
  }
  return std::nullopt;
}

BoxKind Dropping::Next(RandomSource& random) {
  if (random.Real(0, 1) <= bomb_) {
    bomb_ = 0;
    return BoxKind::Bomb;
  }
  // A mystery drop raises the bomb's chance too, but a bomb leaves the mystery box's chance as it
  // was.
  bomb_ += 0.01f;
  if (!mysteries_) return BoxKind::Box;
  if (random.Real(0, 1) <= mystery_) {
    mystery_ = 0;
    return BoxKind::Mystery;
  }
  mystery_ += 0.1f;
  return BoxKind::Box;
}

// For numbers from zero up: 305 gives "3.05", which without the padding zero would read "3.5".
std::string BoxLabel(int hundredths) {
  return std::to_string(hundredths / 100) + "." + (hundredths % 100 < 10 ? "0" : "") + std::to_string(hundredths % 100);
}

std::string ShownBoxLabel(int hundredths) { return NumberMarks(BoxLabel(hundredths)); }

std::pair<int, int> ComparisonPair(const NumberRange& range, RandomSource& random) {
  constexpr float kEqualChance = 0.15f;
  const int first = range.Draw(random);
  // The second draw may match the first by itself, so equal pairs can come up more often than
  // kEqualChance.
  return {first, random.Chance(kEqualChance) ? first : range.Draw(random)};
}

std::string Comparison(int first, int second) { return first > second ? ">" : first < second ? "<" : "="; }

}  // namespace vorby::vodovadi::comparison_scrapyard

/*
 * Deals the pages of the game and judges them. BuildingPage cuts the next four fractions from the
 * list, and ShuffledPage gives each column its own order of them. CheckConnections serves both
 * ends: it rejects shuffles that start with a finished row, and it counts the rows the pupil has
 * matched.
 */
#include "story/daverod/rureve/power_map.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/numbers.h"
#include "texts/sheet.h"
#include "texts/units.h"

namespace vorby::daverod::rureve {
namespace {

/// A page of mostly equal values always has a connected row.
constexpr int kMostShuffles = 100;

// Cross-multiplying compares without rounding: 1/2 equals 2/4 because 1 * 4 = 2 * 2.
bool SameValue(Fraction a, Fraction b) { return a.numerator * b.denominator == b.numerator * a.denominator; }

// Each pass looks at the whole page, so the last column's pass settles the page as dealt. After
// the last try the order stands, connected or not: four equal values would match in every order.
void ShuffleRange(Page& page, int column, RandomSource& random) {
  for (int tries = 0; tries < kMostShuffles; ++tries) {
    random.Shuffle(page[column]);
    if (CheckConnections(page) == 0) return;
  }
}

}  // namespace

std::vector<Fraction> LoadFractions() {
  std::vector<Fraction> fractions = LoadSheet("Daverod/PowerFractions", [](const SheetRow& row) {
    return Fraction{row.Int(0, 0, 1000), row.Int(1, 1, 1000)};
  });
  // Leftover fractions are dropped: 30 rows leave 28, or seven pages.
  fractions.resize(fractions.size() - fractions.size() % kFractionsPerPage);
  return fractions;
}

std::string WindowText(Fraction fraction, Column column) { return NumberMarks(TitleOf(fraction, column)); }

std::string TitleOf(Fraction fraction, Column column) {
  if (column == kFractionColumn) return fmt::format("<frac={}/{}>", fraction.numerator, fraction.denominator);
  // The cast keeps the division from cutting 3/4 down to 0. It gives 0.75 in the decimal column
  // and 75% in the last.
  const double value = static_cast<double>(fraction.numerator) / fraction.denominator;
  return column == kDecimalColumn ? FloatText(value) : FloatText(value * 100) + "%";
}

int CheckConnections(const Page& page) {
  int connected = 0;
  for (size_t row = 0; row < page[kFractionColumn].size(); ++row) {
    const Fraction fraction = page[kFractionColumn][row];
    connected += SameValue(fraction, page[kDecimalColumn][row]) && SameValue(fraction, page[kPercentageColumn][row]);
  }
  return connected;
}

Page ShuffledPage(const std::vector<Fraction>& fractions, RandomSource& random) {
  Page page{fractions, fractions, fractions};
  for (int column = 0; column < kColumnCount; ++column) ShuffleRange(page, column, random);
  return page;
}

Page BuildingPage(std::vector<Fraction>& fractions, int building, RandomSource& random) {
  const int pageCount = static_cast<int>(fractions.size()) / kFractionsPerPage;
  if (pageCount == 0) throw std::runtime_error("there are too few fractions for a building");
  const int pageIndex = building % pageCount;
  // With eight fractions there are two pages, so building 4 is page 0 again and reshuffles the
  // list, and building 5 takes page 1 of that new order. Buildings must be asked for in turn, once
  // each, for a round to use each fraction once.
  if (pageIndex == 0 && building > 0) random.Shuffle(fractions);
  const auto first = fractions.begin() + pageIndex * kFractionsPerPage;
  return ShuffledPage({first, first + kFractionsPerPage}, random);
}

}  // namespace vorby::daverod::rureve

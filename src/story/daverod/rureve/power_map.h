// A building's wiring: three columns that show the same numbers as fractions, decimals and percentages.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::daverod::rureve {

inline constexpr int kFractionsPerPage = 4;

enum Column { kFractionColumn, kDecimalColumn, kPercentageColumn, kColumnCount };

struct Fraction {
  int numerator = 0, denominator = 1;
};

/// Each column from its top row down.
using Page = std::array<std::vector<Fraction>, kColumnCount>;

/// The level's fractions in the order of their sheet, in whole pages.
std::vector<Fraction> LoadFractions();

/// How a column writes the number.
std::string TitleOf(Fraction fraction, Column column);
/// The same as its window shows it, with the pupil's decimal mark: "0,75" in French.
std::string WindowText(Fraction fraction, Column column);

/// The rows whose three entries have the same value, whichever fractions they were made from.
int CheckConnections(const Page& page);

/// Shuffles every column so that, if the values allow it, no row starts connected.
Page ShuffledPage(const std::vector<Fraction>& fractions, RandomSource& random);

/// The page of the building of that number, from 0: the fractions are taken a page at a time, and shuffled each
/// time that they have all been used. It throws when there are too few for a page.
Page BuildingPage(std::vector<Fraction>& fractions, int building, RandomSource& random);

}  // namespace vorby::daverod::rureve

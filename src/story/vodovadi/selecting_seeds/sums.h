// The sums of Selecting Seeds: two fractions with different denominators, added or the smaller taken from the larger.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace vorby::vodovadi::selecting_seeds {

struct Fraction {
  int numerator = 0, denominator = 1;
  bool operator==(const Fraction&) const = default;
};

int GCD(int a, int b);
Fraction SimplifiedFraction(Fraction fraction);
/// Written for a label, as a fraction with a bar.
std::string Shown(Fraction fraction);

struct SeedQuestion {
  Fraction first, second;  ///< in the order shown: for a subtraction the larger comes first
  bool subtract = false;
  Fraction answer;  ///< in lowest terms
};

SeedQuestion NewQuestion(RandomSource& random);

/// Which fraction the next seed carries: the answer now and then, and never more than two wrong seeds in a row.
class SeedLabels {
 public:
  Fraction Next(Fraction answer, RandomSource& random);
  /// How many seeds may still come before the answer must.
  int fakes() const { return fakes_; }

 private:
  int fakes_ = 3;
};

/// A fraction that looks like the answer but is not: its numerator or its denominator made larger.
Fraction WrongLabel(Fraction answer, RandomSource& random);

}  // namespace vorby::vodovadi::selecting_seeds

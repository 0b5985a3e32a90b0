// The maths of Vovoro Zedezevorir: its own number-bond questions, which grow with the score, and the labels that the
// five birds of a formation carry.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::radazoz::vovoro_zedezevorir {

inline constexpr int kBirds = 5;

/// `sum[0] + sum[1] = sum[2]`, asked as "? + b = c" or as "a - b = ?".
struct BondSum {
  int sum[3] = {};
  bool isPositive = true;
  /// The total was a bond of whole tens to 100, and the wrong labels are whole tens too.
  bool multipleOfTen = false;
  int hundred = 0;  ///< added from the score
  int bond = 1;     ///< the bond to ten that it is built on, 1 to 5

  int answer() const { return isPositive ? sum[0] : sum[2]; }
};

/// A bond of `bond` and 10 - `bond`, raised by ten for every two right answers of `points` in `score`, and by the
/// hundreds of the score; one that would pass 99 becomes a bond of whole tens to 100.
BondSum SetNumbers(int bond, bool isPositive, int score, int points);

/// Five different labels, the answer at `answerAt` and near misses elsewhere.
std::vector<std::string> BondLabels(const BondSum& question, int answerAt, RandomSource& random);

}  // namespace vorby::radazoz::vovoro_zedezevorir

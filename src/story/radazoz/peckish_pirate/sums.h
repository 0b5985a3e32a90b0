// The maths of Peckish Pirate: its own three-digit sums, the numbers on the fruit, and what a cut is worth.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "story/radazoz/common/additions_sheet.h"

namespace vorby::radazoz::peckish_pirate {

/// A three-digit number with a one-, two- or three-digit number added or taken away.
struct PirateSum {
  int number1 = 0, number2 = 0;
  bool subtract = false;

  int answer() const { return subtract ? number1 - number2 : number1 + number2; }
};

PirateSum SpawnQuestion(RandomSource& random);

/// The game's text table, which `pilot questions` reads too.
inline constexpr char kTextTable[] = "Radazoz/PeckishPirate";
/// The question of a sum, from the line of `table` that words it: "How much is 354 + 436?".
std::string QuestionText(std::string_view table, const PirateSum& sum);

/// Which number the next fruit carries: the answer now and then, and never more than two wrong fruit in a row; the
/// wrong ones are those that the addition subject offers beside the answer.
class FruitNumbers {
 public:
  int Next(const AdditionQuestion& asked, RandomSource& random);
  /// How many fruit may still come before the answer must.
  int fakes() const { return fakes_; }

 private:
  int fakes_ = 3;
  Decoys decoys_;
};

/// Points for a cut of a fruit that has been up for `tenths` of a second: a right cut scores less the longer it waited,
/// but never below nothing; a wrong one costs less the later it comes, but never gains.
int CutPoints(bool right, int tenths);

}  // namespace vorby::radazoz::peckish_pirate

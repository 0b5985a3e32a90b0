// The maths of Scrapping Satellites: a number of tenths or hundredths to write as a decimal, the digits of its answer
// hidden among filler digits on the satellites, and whether the digits lined up on the bar say the same amount.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace vorby::vodovadi::scrapping_satellites {

struct PoolQuestion {
  /// "What is X ÷ Y?", or "What is X tenths (hundredths) as a decimal number?".
  bool division = false;
  int x = 2, y = 10;
};

/// A question of the table, "What is X tenths as a decimal number?", with its numbers in place of X and Y, and the
/// noun after X in the form that X takes in `language`.
std::string Filled(std::string text, const PoolQuestion& question, int language);

/// Every pair of numerator and denominator that can be asked.
inline constexpr int kPairs = 2 * (8 + 90);

/// X from 2 to 9, or as often from 10 to 99, over 10 or 100; never a pair already in `asked`, which it extends. Once
/// every pair has been asked, `asked` starts again.
PoolQuestion NewPoolQuestion(std::vector<std::pair<int, int>>& asked, RandomSource& random);

/// The answer's digits as it is written shortest, without the point: 45 ÷ 100 is 0, 4, 5; 40 ÷ 10 is 4.
std::vector<int> AnswerDigits(int x, int y);
/// x ÷ y written shortest, with the pupil's decimal mark: "0.45" ("0,45" in French), "4".
std::string AnswerText(int x, int y);
/// A digit for each of `count` satellites: all the answer's digits among random filler digits.
std::vector<int> SatelliteLabels(const std::vector<int>& digits, int count, RandomSource& random);

/// Whether the bar's labels, read left to right as a decimal ("0", ".", "5", "0"), are worth x ÷ y; none when they do
/// not read as a number.
std::optional<bool> BarIsWorth(const std::vector<std::string>& bar, int x, int y);

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kObjective = 3,
  kInstructions,
  kConvertHeading,
  kWriteHeading,
  kTenthNote,
  kTenthExample,
  kTenthDivision,
  kHundredthNote,
  kHundredthExample,
  kHundredthDivision,
  kDecimalsNote,
  kTenthsWord,
  kHundredthsWord,
  kDivisionQuestion = 17,
  kTenthsQuestion,
  kHundredthsQuestion,
  kMoving = 21,
  kWhatToKnock,
  kWorkedQuestion,
  kArranging,
  kAiming = 26,
  kBuilding,
  kSubmitting,
  kFuel,
};

}  // namespace vorby::vodovadi::scrapping_satellites

// Zirevadi Dade's questions on units of time, and where their digits go on a board of 25 pins.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace vorby::zudezodez::zirevadi_dade {

/// Question 0 asks for the seconds in a minute; 1 to 13 for the days of January, of February in a regular and in a
/// leap year, and of March to December; 14 and 15 for the days of a regular and of a leap year.
inline constexpr int kQuestions = 16, kMinute = 0, kFirstMonth = 1, kLastMonth = 13, kRegularYear = 14, kLeapYear = 15;
/// The text table has the questions at 41 + k and the facts that answer them at 18 + k.
inline constexpr int kQuestionParagraph = 41, kFactParagraph = 18;

struct TimeQuestion {
  int index = kMinute;
  int number = 60;  ///< the answer
  /// What may be typed for it: "60" or "060", but only "365".
  std::vector<std::string> accepted;

  std::string digits() const { return std::to_string(number); }
  bool Accepts(std::string_view typed) const;
};

TimeQuestion QuestionAt(int index);
/// A quarter of the questions ask for the seconds in a minute, half for the days in a month, and a quarter for the
/// days in a year.
TimeQuestion DrawQuestion(RandomSource& random);

/// A board of 25 pins has room for an answer of three digits: its first goes on one of pins 0 to 7, its second on one
/// of 8 to 15, its third on one of 16 to 23. Pin 24 never carries one.
inline constexpr int kPins = 25;
std::array<int, 3> DrawAnswerPins(RandomSource& random);
/// A digit for every pin, with the answer's digits at `answerPins` and random digits elsewhere.
std::array<int, kPins> BoardDigits(RandomSource& random, const TimeQuestion& question,
                                   const std::array<int, 3>& answerPins);

/// The pins of each of the four boards, row by row from the top, about the middle of the top row.
inline constexpr int kBoards = 4;
std::array<Vec2, kPins> BoardLayout(int board);
/// How far above the top row of pins the ball leaves the catapult.
inline constexpr float kLaunchAboveTopRow = 2.55f;

}  // namespace vorby::zudezodez::zirevadi_dade

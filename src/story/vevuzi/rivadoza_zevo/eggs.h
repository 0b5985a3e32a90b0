// Rivadoza Zevo's questions, a Roman numeral to read as a number or a year, and where the answer's digits go on the
// nest of eleven egg pins.
#pragma once

#include <array>
#include <string>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace vorby::vevuzi::rivadoza_zevo {

/// A number from 1 to 1000 comes twice as often as a year from 1990 to 2020.
struct RomanQuestion {
  int number = 1;
  bool year = false;
  std::string numeral;

  std::string answer() const { return std::to_string(number); }
};

RomanQuestion QuestionFor(int number, bool year);
RomanQuestion DrawQuestion(RandomSource& random);

/// Eleven pins. The answer's first digit goes on pin 0 or 1, its second on one of 2 to 4, its third on one of 5 to 7
/// and its fourth on one of 8 to 10, as far as it has digits; every other pin has a random digit.
inline constexpr int kPins = 11;
std::array<int, 4> DrawAnswerPins(RandomSource& random);
std::array<int, kPins> BoardDigits(RandomSource& random, const RomanQuestion& question,
                                   const std::array<int, 4>& answerPins);

/// The pins, row by row from the top, about the middle of the top row.
std::array<Vec2, kPins> BoardLayout();
/// How far above the top row of pins the ball leaves the catapult.
inline constexpr float kLaunchAboveTopRow = 2.6f;

/// Which of Yunna's seven ways of leaning, from far left (0) to far right (6), suits an aim in degrees.
int AimSector(float degrees);

}  // namespace vorby::vevuzi::rivadoza_zevo

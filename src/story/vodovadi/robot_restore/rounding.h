// The sums of Robot Restore: a number with two decimals to be rounded to the nearest whole number or to one decimal
// place, as the digit wheels answer it. Numbers are held as whole hundredths, so no rounding of their own creeps in.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace vorby::vodovadi::robot_restore {

struct Rounding {
  int hundredths = 0;    ///< the number asked about: 4565 is 45.65
  bool toWhole = false;  ///< to the nearest whole number; else to one decimal place
  /// The rounded value in hundredths, halves away from zero: 4570 for 45.65 to one decimal place.
  int answer() const;
};

/// From 1.15 to 99.49, so that the answer never reaches 100, which two wheels before the point cannot show; its
/// hundredths digit is never 0, so that it is never rounded already.
Rounding NewRounding(RandomSource& random);

/// Hundredths with exactly two decimals: "4.00", "45.70".
std::string TwoDecimals(int hundredths);

/// Hundredths with no needless places, as an answer is written: "57", "88.6", "4.05".
std::string NoNeedlessPlaces(int hundredths);

/// What the four wheels show, two before the point and two after, in hundredths: 0, 4, 5, 0 is 450.
int WheelsValue(const int (&digits)[4]);

}  // namespace vorby::vodovadi::robot_restore

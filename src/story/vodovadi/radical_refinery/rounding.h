// The rules of Radical Refinery: scrap cubes carry a decimal with one decimal place, to be rounded to the nearest
// whole number; toxic barrels come between them, and everything comes faster as the score grows. Decimals are held as
// whole tenths, so no rounding of their own creeps in.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace vorby::vodovadi::radical_refinery {

/// A cube's decimal, in tenths: 47 is 4.7. Its tenths digit is never 0 or 9.
struct Scrap {
  int tenths = 11;
  /// Halves round up: 4.5 gives 5, 4.4 gives 4.
  int answer() const { return (tenths + 5) / 10; }
};

/// Below 100 points a whole part from 1 to 8, from 100 points one from 1 to 98; a tenths digit from 1 to 8.
Scrap NewScrap(int score, RandomSource& random);

/// "7.3", with the language's decimal sign.
std::string ScrapLabel(Scrap scrap, const std::string& decimalSign = ".");

/// Seconds until the next drop: 8 at no points, a second less for each hundred, and 2.5 from 600.
float DropGap(int score);
/// The belt's speed in units a second: a fifteenth of a unit faster for each hundred points.
float BeltSpeed(float baseSpeed, int score);

/// Whether the next drop is a barrel: a roll from 0 to 100 under the chance, which falls by 40 after a barrel and
/// rises by 20 after a cube, so that barrels never come one after another for long, nor stay away.
class ToxicOdds {
 public:
  explicit ToxicOdds(float start) : chance_(start) {}
  bool NextIsToxic(RandomSource& random);
  float chance() const { return chance_; }

 private:
  float chance_;
};

/// The points: a right rounding, a wrong one, a barrel put in the recycling, a barrel in the machine, and anything
/// that falls off the table because the machine is busy.
inline constexpr int kRightPoints = 25, kWrongCost = kRightPoints / 2, kRecycledPoints = 15, kExplodeCost = 10,
                     kFallOffCost = 5;

}  // namespace vorby::vodovadi::radical_refinery

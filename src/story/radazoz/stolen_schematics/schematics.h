// The rules of Stolen Schematics: its estimating sums, the numbers that the falling schematics carry, the test of a
// turned-round sum, and what each upgrade of Vorby's ship gives.
#pragma once

#include <array>

#include "engine/core/random.h"

namespace vorby::radazoz::stolen_schematics {

/// A sum of three-digit numbers whose answer is estimated by rounding both numbers to the nearest ten, halves up.
struct EstimationSum {
  int num1 = 0, num2 = 0;
  bool addition = true;

  int answer() const { return addition ? num1 + num2 : num1 - num2; }
  int roundedAnswer() const;
};

/// Rounds to the nearest ten, halves up: 377 gives 380, 125 gives 130.
int RoundToTen(int number);

/// An addition of two numbers from 100 to 493, or a subtraction of a number from 100 to 101 below the first, which is
/// from 300 to 999, whose exact answer rounds to the nearest ten as its estimate does.
EstimationSum RandomQuestion(RandomSource& random);

/// Whether the slots, read as `first` op `second` = `third` with the inverse operator, turn the sum round. Every slot
/// must hold a number: an empty slot reads 0.
bool IsInverse(const EstimationSum& sum, int first, int second, int third);

/// How the big ship chooses what its next schematic carries. Right with a chance of one in `fakeChance`; after a right
/// one the odds start again at one in four, and after each decoy they grow, so at most three decoys fall in a row.
class SchematicDraw {
 public:
  /// Whether the next schematic is the right one.
  bool NextIsRight(RandomSource& random);
  int fakeChance() const { return fakeChance_; }

 private:
  int fakeChance_ = 2;
};

/// A decoy for an estimate: ten more or less than it, never below nothing. A question of the sheet or of the tables
/// has the addition subject's wrong answers, `Decoys`.
int EstimateDecoy(int estimate, RandomSource& random);

/// What one upgrade gives, in the order they come.
enum class Upgrade { TripleCannons, FasterSailing, RapidFire, MultipleTorpedoes, Health, MoreTorpedoes };
/// The upgrade that follows `upgrades` earlier ones: health when the ship has 50 or less, else torpedoes, once the
/// first four are done.
Upgrade NextUpgrade(int upgrades, float health);

}  // namespace vorby::radazoz::stolen_schematics

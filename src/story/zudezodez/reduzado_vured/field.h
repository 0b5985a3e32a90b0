// Reduzado Vured's numbers: where a rock rests on the metre ruler, what a typed distance must be in each unit, the
// six challenge cards and what their goals are worth, and where the traps lie along the field.
#pragma once

#include <array>
#include <vector>

#include "engine/core/random.h"

namespace vorby::zudezodez::reduzado_vured {

/// The units of the keypad, in the order that its unit key goes round.
enum class Unit { Millimetres, Centimetres, Metres };
Unit NextUnit(Unit unit);
/// How many make a metre: 1000, 100 or 1.
int PerMetre(Unit unit);
/// "mm", "cm" or "m", as the keypad writes it after the number.
const char* Symbol(Unit unit);

/// The ruler runs from 0 to 1000 m, a metre to a unit of the field.
inline constexpr int kFieldMetres = 1000;
/// The mark on which a rock at `x` comes to rest, the ruler's 0 being at `zero`: halves go to the even mark.
int MetresAt(float x, float zero);
/// Whether the typed number, in that unit, is exactly that many metres.
bool IsDistance(long long typed, Unit unit, int metres);

/// Points for a shot, through `IncreaseScore`.
inline constexpr int kWrongPoints = -5, kRightPoints = 30, kHoopPoints = 25, kUnitPoints = 75, kReachPoints = 25;
/// What the distance itself is worth: a tenth of the metres, rounded down.
int DistancePoints(int metres);

/// A card's distance goal: none, at least so many metres, or at most so many.
enum class Reach { Any, AtLeast, AtMost };

/// What a card's goal asks for: a shot through the hoop, an answer in its unit, or a distance.
enum class Goal { Hoop, Unit, Reach };

/// One of the six challenge cards, shown in turn, one for each rock, with its two goals.
struct Challenge {
  std::array<Goal, 2> goals;
  std::array<int, 2> captions;  ///< paragraphs of the table that word the goals
  Unit unit = Unit::Metres;     ///< for a unit goal
  Reach reach = Reach::Any;     ///< for a distance goal
  int reachMetres = 0;

  bool Has(Goal goal) const { return goals[0] == goal || goals[1] == goal; }
  /// Which of the two it is, or -1.
  int IndexOf(Goal goal) const { return goals[0] == goal ? 0 : goals[1] == goal ? 1 : -1; }
};

/// The card for the first rock first. Their captions say "further than" and "less than"; a rock resting on the mark
/// itself meets the goal too.
extern const std::array<Challenge, 6> kChallenges;

bool ReachMet(const Challenge& card, int metres);
/// What a right answer on that card wins beyond the distance and the answer: the hoop, the unit and the distance goals.
int CardBonus(const Challenge& card, int metres, bool throughHoop, Unit answeredIn);

/// A trap on the field: oil slows a rolling rock, a bomb throws it on.
enum class Trap { Oil, Bomb };
struct TrapPlace {
  Trap trap;
  int metres;  ///< where it lies on the ruler
};
/// None in the first 20 m, which even the widest screen shows from the start, where a puddle would lie by the tape's
/// reel like a place to land on; then one trap in every 10 m to 400 m, a quarter of them bombs, and one in every 20 m
/// to the end, half of them bombs.
std::vector<TrapPlace> LayTraps(RandomSource& random);

}  // namespace vorby::zudezodez::reduzado_vured

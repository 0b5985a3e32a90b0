// Deviridi Rodor's numbers: where the potatoes stand, what their labels read in kilometres or miles, how long a turn
// lasts and what a rock on a potato is worth. Distances along the ground are counted in steps of 500 m from the
// catapult.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::zudezodez::deviridi_rodor {

/// A mile, exactly. The level teaches the rule of thumb "5 miles = 8 km", which lands within the half that scores
/// for every distance that a label can read.
inline constexpr double kKilometresPerMile = 1.609344;
inline constexpr float kNearest = 1, kFarthest = 18;
/// Two potatoes placed at the start, or brought in on the near ground, stand at least this far apart.
inline constexpr float kSpacing = 1.6f;

/// A one-decimal distance from `kNearest` to `kFarthest` at least `kSpacing` from every one of `used`, or none when
/// the draws find no room.
std::optional<float> FreeDistance(RandomSource& random, const std::vector<float>& used);

/// Whether any of the potatoes at these distances stands on the near ground, where the child can aim at it.
bool AnyOnTheNearGround(const std::vector<float>& potatoes);

/// Where a potato brought in by the clock stands: far out, beyond the starting ground, or, when a potato is already
/// near that spot, at a free distance on the near ground. None when there is no room there either. When no potato
/// stands on the near ground it comes onto it, clear of those still on their way, so that a child who has freed
/// every potato in sight has the next one to convert at once rather than turns later.
std::optional<float> ArrivalDistance(RandomSource& random, const std::vector<float>& potatoes,
                                     const std::vector<float>& used);

/// How long a turn lasts at that score: 15 s, a second less for every 100 points, never less than 3 s.
int TurnSeconds(int score);

/// What a potato's label reads, to one decimal, at that many steps from the catapult. The label is 100 m ahead of
/// the potato, which walks on toward it.
float LabelValue(float steps, bool kilometres);
/// A distance to one decimal with its unit, as a potato's label writes it in the pupil's language: "4.3 km", "4,3 mi"
/// in French, "4,3 км" in Russian.
std::string DistanceText(float value, bool kilometres);

/// The exact distance in the other unit: kilometres to miles, or miles to kilometres.
float Converted(float value, bool fromKilometres);

/// Points for a rock set to `counter` in one unit that lands on a potato labelled `label` in the other: 75 when it is
/// within 0.5 of the exact conversion, else 25.
int PointsFor(float counter, float label, bool labelInKilometres);

/// The game's own words, in file `kOwn` of its table, which `pilot questions` reads too.
enum OwnWord { kMission, kAim, kTurns, kGoal, kCloser, kMilesToKm, kKmToMiles, kConvertPotato, kMilesWord };
inline constexpr int kOwn = 2;

}  // namespace vorby::zudezodez::deviridi_rodor

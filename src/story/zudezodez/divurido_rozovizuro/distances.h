// Divurido Rozovizuro's numbers: where the buildings stand, and what their labels read. Distances along the ground are
// counted in steps of 500 m from the catapult.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::zudezodez::divurido_rozovizuro {

inline constexpr float kMetresPerStep = 500;
inline constexpr float kNearest = 1, kFarthest = 18;
/// Two buildings of a round stand at least this far apart.
inline constexpr float kSpacing = 2;

/// A distance from `low` to `high`, to one decimal with halves to even.
float DrawDistance(RandomSource& random, float low = kNearest, float high = kFarthest);

/// Up to `count` distances, each at least `spacing` from the others. When the draws find no room for one, the round
/// has fewer. `first`, when given, is the first of them.
std::vector<float> SpreadDistances(RandomSource& random, int count, std::optional<float> first = std::nullopt,
                                   float spacing = kSpacing);

/// A stretch of the road, from `from` to `to`, in units across the stage.
struct Lane {
  float from = 0, to = 0;
};

/// Up to `count` stretches of the road from `nearest` to `farthest` for the Vezlings to walk along: each at least
/// `narrowest` long, `gap` or more from the next, and none within `clearance` of a building standing at one of
/// `buildings`, so that no Vezling ever stands in front of one. The room is shared out so that the shortest lane is as
/// long as it can be; where there is no more room, there are fewer.
std::vector<Lane> VezlingLanes(std::vector<float> buildings, float nearest, float farthest, int count, float clearance,
                               float narrowest, float gap);

/// What a label says of a distance, in whole metres: rounded down to a hundred.
int LabelMetres(float distance);

/// "3km", "2.5km", "3100m".
std::string LabelText(int metres, bool kilometres);

/// A label read aloud in the pupil's language, the unit in its form after that number: "three kilometres", "two point
/// five kilometres", "three thousand one hundred metres", "три тысячи сто метров", "deux virgule cinq kilomètres".
std::string SpokenDistance(int metres, bool kilometres);

/// How a shot set to `shotMetres` in one unit fares against a target labelled in the other or the same unit.
enum class Verdict { Right, SameUnit, WrongDistance };
Verdict Judge(int shotMetres, bool shotInKilometres, int targetMetres, bool targetInKilometres);

/// The paragraphs of the game's text table that its scene shows, and `pilot questions` reads too.
enum Text {
  kMission = 1,
  kMetresWord = 81,
  kKilometresWord = 82,
  kFireWord = 78,
  kConvertFirst = 68,
  kFireToLaunch = 69,
  kConvertedRight = 70,
  kConvertTargets = 77,
  kWarningMiss = 94,
  kPressPlusMinus = 202,
  kConvertBuilding = 203,
  kPressFire = 204,
  kSetAndFire = 205,
  kUnitRule = 57,
};

/// The spoken stage's own file of the table, and its paragraphs.
inline constexpr int kSpokenFile = 3, kListenGoal = 0, kListenHint = 1;

}  // namespace vorby::zudezodez::divurido_rozovizuro

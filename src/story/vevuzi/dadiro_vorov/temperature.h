// Dadiro Vorov's sums: a fire's temperature, the target the pupil must keep every fire near, and the blizzard's rhythm.
#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace vorby::vevuzi::dadiro_vorov {

/// A fire within this many degrees of the target, either way, is warm enough.
inline constexpr int kReach = 8;
/// A fire's health from 0 to 100 is its temperature from -50° to 50°.
inline constexpr int kHealthAtZero = 50;

inline int ConvertToTemp(int health) { return health - kHealthAtZero; }
inline int ConvertFromTemp(int temperature) { return temperature + kHealthAtZero; }

/// "at T°", "D° lower than T + D°" or "D° higher than T - D°".
enum class Wording { Direct, Lower, Higher };

struct Target {
  int wanted = 0;
  Wording wording = Wording::Direct;
  int degrees = 0;  ///< D, in the two other wordings
  /// The temperature that the question names: `wanted` itself, or the one D degrees away from it.
  int reference() const;
};

Target NewTarget(RandomSource& random);
/// The question as it reads, from the target's wording with "{0}" and "{1}" for its numbers.
std::string Asked(const Target& target, const std::string& wording);
/// Whether every fire lies from `wanted` - 8 to `wanted` + 8.
bool Meets(const std::vector<int>& temperatures, int wanted);
/// The seconds before the blizzard's next blow: a second less for each 300 points, down to `minmaxDelay.x`.
float BlizzardWait(int score, Vec2 minmaxDelay);
/// One blow, two above 400 points, three above 800.
int BlowsAt(int score);

}  // namespace vorby::vevuzi::dadiro_vorov

// The rules of Robotic Recycling: each asteroid carries a fraction equal to one half, one third, one quarter or one
// fifth, such as 7/21, and the beam of its unit fraction turns it into a gem.
#pragma once

#include "engine/core/random.h"

namespace vorby::vodovadi::robotic_recycling {

struct AsteroidFraction {
  int unit = 2;  ///< it equals 1 / unit, from 2 to 5
  int top = 6;   ///< from 6 to 9
  int bottom() const { return unit * top; }
};
AsteroidFraction NewAsteroidFraction(RandomSource& random);

/// The beams, by their buttons: 1/2, 1/3, 1/4 and 1/5.
inline constexpr int kBeams = 4;
constexpr int BeamUnit(int beam) { return beam + 2; }

/// How many asteroids stay in play: 3 up to 200 points, one more for each further 200, and 7 above 800.
int MinMeteors(int score);

/// Of the level's text table: the asteroid's fraction, as its top, its bottom and its words on lines of their own.
constexpr int WordsParagraph(AsteroidFraction fraction) { return 20 + (fraction.unit - 2) * 5 + fraction.top - 6; }

/// The stage whose asteroids are heard and not read.
inline constexpr int kListeningStage = 4;

/// Of the level's text table: what the ship's health says, from full to critical.
int HealthParagraph(int health);

/// A converted asteroid, a gem picked up, and what an asteroid does to the ship or a gem gives back.
inline constexpr int kRightPoints = 15, kGemPoints = 5, kRamDamage = 10, kGemHealing = 10, kFullHealth = 100;

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kObjective = 3,
  kInstructions = 5,
  kLearnHalf,
  kLearnThird,
  kLearnQuarter,
  kLearnFifth,
  kMoving,
  kTask,
  kFiring,
  kConverting,
  kHealth,
  kMovePrompt,
  kFirePrompt,
  kLeadIn = 52,
  kListening,
  kNothingHeardText,
  kListenPrompt,
  /// What the card asks of the asteroid that the robot faces, its fraction in place of the #.
  kWhichBeam,
  kWhichBeamHeard,
  kListenGoal,
};

}  // namespace vorby::vodovadi::robotic_recycling

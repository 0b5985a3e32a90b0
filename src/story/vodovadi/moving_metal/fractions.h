// The maths of Moving Metal: pieces of metal marked with fractions equal to one half, one third, one quarter or one
// fifth, and the bins that they belong in.
#pragma once

#include <string>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace vorby::vodovadi::moving_metal {

/// The bins are marked with the unit fractions' denominators, from one half to one fifth.
inline constexpr int kFirstBin = 2, kLastBin = 5;

struct MetalFraction {
  int numerator = 1, denominator = 2;
};

/// A fraction equal to 1/`unit` whose numerator is 2 to 5, so never the unit fraction itself.
MetalFraction EquivalentOf(int unit, RandomSource& random);
/// The bin that a fraction belongs in; 0 for one that equals no unit fraction.
int BinOf(MetalFraction fraction);
/// What a piece of metal shows: the numerator over the denominator, written as the bins' fractions are; in the stage
/// that says each piece, on one line, as "3 / 12".
std::string MetalLabel(MetalFraction fraction, bool onOneLine = false);
/// Won or lost for a piece that reaches a bin; the third stage pays more.
int PointsFor(bool right, int stage);

/// How far the magnet reaches, in units, and how far from straight below it, in degrees.
inline constexpr float kMagnetReach = 7.5f, kMagnetCone = 15;
/// Units a second at which a pulled piece flies up to the magnet.
inline constexpr float kPullSpeed = 10;
/// Whether a piece at `piece` lies within the magnet's reach, at most `kMagnetCone` from its `down` axis.
bool WithinPull(Vec3 magnet, Vec3 down, Vec3 piece);

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kInstructions = 5,
  kFirstLesson = 6,
  kHowToMove = 10,
  kHowToGrab,
  kHowToSort,
  kMoveHint,
  kGrabHint,
  kDropHint,
  kFirstCard = 18,
  kGrabWord = 41,
  kWaitWord,
  kDropWord,
  kChooseBin,
  kListenToMetal,
  kThisMetalIs,
  kChooseBinHint,
  kBinRule
};

}  // namespace vorby::vodovadi::moving_metal

// The rules of Mixing Fuel: beakers whose levels are counted in tenths, targets that move by one tenth while a beaker
// is right, and a score that is the purity of all the beakers.
#pragma once

#include <vector>

#include "engine/core/random.h"

namespace vorby::vodovadi::mixing_fuel {

inline constexpr int kLeastTenths = 1, kMostTenths = 10;

/// A beaker's first target, which its liquid starts at.
int FirstTarget(RandomSource& random);

/// How a target moves: up or down one tenth, at random, but never past 10 or below 1.
int TargetChange(int target, RandomSource& random);

/// Seconds until a right beaker's target moves again: quicker as the score grows.
float ChangeInterval(int score);

/// Ten points for every whole second of purity of each beaker.
int PurityPoints(const std::vector<float>& purities);

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kObjective = 3,
  kInstructions = 5,
  kLearning,
  kCompare,
  kFlaskHint,
  kDropperHint,
  kDragEither,
  kMatch,
  kFirstTenth = 14,
  kAdd = 27,
  kRemove,
  kTargets,
  kLeadIn,
  kListen,
  kNoSound,
  /// The listening stage's own goal, in its own table.
  kListenGoal,
};

}  // namespace vorby::vodovadi::mixing_fuel

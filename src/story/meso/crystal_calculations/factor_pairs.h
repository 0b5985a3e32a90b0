// The maths of Crystal Calculations: which number is asked, and what stands on the slots.
#pragma once

#include <vector>

#include "engine/core/random.h"

namespace vorby::meso::crystal_calculations {

inline constexpr int kSlotsPerColumn = 5;
inline constexpr int kPairsToFind = 3;

/// A number with at least three factor pairs. The choice widens as the score grows to 1000.
int DrawTotal(int score, RandomSource& random);

/// The left column and then the right: three factor pairs, each with its smaller number on the left, among numbers
/// that belong to no pair.
std::vector<int> DealSlots(int total, RandomSource& random);

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kFactorsHeading = 4,
  kPairsHeading,
  kFactorsLesson,
  kFactorsSum,
  kFactor,
  kResult,
  kPairsLesson,
  kPairsSums,
  kQuestion = 14,
  kHowToConnect,
  kFirstEndHint = 20,
  kSecondEndHint,
  kPairsHint,
  kHowToSubmit,
  kSubmitHint,
  kSubmit,
  kMorePairs = 27,
  kHowToPlay
};

}  // namespace vorby::meso::crystal_calculations

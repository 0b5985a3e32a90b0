// The questions of Combination Challenge.
#pragma once

#include "story/meso/common/lock_question.h"

namespace vorby::meso::combination_challenge {

/// The numbers round the outside wheel, which is multiplied, and the inside wheel.
inline const std::vector<int> kOutsideNumbers{3, 4, 8, 3, 4, 8}, kInsideNumbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
/// The outside wheel that is divided, before the first division.
inline const std::vector<int> kFirstDivisionFace{12, 15, 16, 18, 20, 21, 24, 28, 32, 36, 40, 48};

/// A division by a number from 1 to 12, on a new wheel of twelve different products. The target comes from
/// `lastFace`, the wheel as it was.
LockQuestion DrawDivision(const std::vector<int>& lastFace, RandomSource& random);

}  // namespace vorby::meso::combination_challenge

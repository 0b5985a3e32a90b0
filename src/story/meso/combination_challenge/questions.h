// The questions of Combination Challenge.
#pragma once

#include "story/meso/common/lock_question.h"

namespace vorby::meso::combination_challenge {

/// A division by a number from 1 to 12, on a new wheel of twelve different products. The target comes from
/// `lastFace`, the wheel as it was.
LockQuestion DrawDivision(const std::vector<int>& lastFace, RandomSource& random);

}  // namespace vorby::meso::combination_challenge

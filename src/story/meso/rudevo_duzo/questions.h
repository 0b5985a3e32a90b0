// The questions of Rudevo Duzo: a division, or a product of two or three factors.
#pragma once

#include "engine/core/random.h"
#include "story/common/number_problem.h"

namespace vorby::meso::rudevo_duzo {

/// Its three wrong numbers differ from each other and from the answer.
story::NumberProblem GenQuestion(RandomSource& random);

}  // namespace vorby::meso::rudevo_duzo

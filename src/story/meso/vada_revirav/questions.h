// The questions of Vada Revirav: a two-digit product, or a problem about sets.
#pragma once

#include "engine/core/random.h"
#include "story/common/number_problem.h"

namespace vorby::meso::vada_revirav {

inline constexpr char kTextTable[] = "Meso/VorbyEscape";

/// They grow harder with the score and the number of right answers. Its three wrong numbers are all different.
story::NumberProblem GenerateQuestion(int score, int correct, RandomSource& random);

}  // namespace vorby::meso::vada_revirav

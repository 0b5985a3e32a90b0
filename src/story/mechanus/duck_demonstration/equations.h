// The one-step equations of Duck Demonstration.
#pragma once

#include "engine/core/random.h"
#include "story/common/number_problem.h"

namespace vorby::mechanus::duck_demonstration {

/// "7x = 42", "x + 17 = 30" or "x - 8 = 21". Its three decoys differ from each other and from x.
story::NumberProblem GenQuestion(RandomSource& random);

}  // namespace vorby::mechanus::duck_demonstration

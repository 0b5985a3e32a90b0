// Answers a fractions question from what a child is shown.
#pragma once

#include "topics/common/subject_checks.h"

namespace vorby::topics::fractions {

/// Throws at a question that it does not understand, so that none goes unchecked but the word problems that it lists.
Solution Solve(const Shown& shown);

}  // namespace vorby::topics::fractions

// The first number of a sum such as "add3++", to which a small fixed number is added or from which it is taken.
//
// The grades: none, one digit; "+", a teen; "++", two digits that do not cross a ten; "+E", digits that do.
#pragma once

#include <string_view>

#include "engine/core/random.h"

namespace vorby::topics::AdditionRules {

/// 0, with no draw, for a key that has no rule.
int RandomInt(std::string_view rule, RandomSource& random = Random());

}  // namespace vorby::topics::AdditionRules

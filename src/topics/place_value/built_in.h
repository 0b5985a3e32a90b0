// The place value topics whose questions are made in code. Their rows in the sheet only name and level them.
#pragma once

#include "topics/common/subject.h"

namespace vorby::topics::place_value {

bool IsCustomGenerated(const std::string& key);
/// The catch-up assessment asks only a few of them.
bool IsCatchUpKey(const std::string& key);
Question BuiltInQuestion(const std::string& key, Asking& asking);

}  // namespace vorby::topics::place_value

// The eleven kinds of algebra question. Each fills the placeholders of a row's wording and makes four options.
#pragma once

#include "topics/common/subject.h"

namespace vorby::topics::algebra {

Question AlgebraQuestion(const std::string& key, const std::string& wording, Asking& asking);
/// Why a key and a wording make no question, or "".
std::string WordingFault(const std::string& key, const std::string& wording);

}  // namespace vorby::topics::algebra

// The pictures of the short assessment's questions that ask about one, drawn from the numbers of their fixed answers.
#pragma once

#include <string_view>

#include "topics/common/figure.h"

namespace vorby::legacy {

/// Empty for a question without one.
topics::Figure QuizPicture(std::string_view questionId);

}  // namespace vorby::legacy

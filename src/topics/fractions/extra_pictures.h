// The pictures of the fractions questions that are written out in full. The topic key says which cells describe one.
#pragma once

#include <optional>

#include "topics/common/figure.h"
#include "topics/common/sheet.h"

namespace vorby::topics::fractions {

/// Nothing when the row's topic has no picture, and an empty figure when its cells describe none.
std::optional<Figure> ExtraPicture(const ExtraTopicQuestionAdditions& extra);

}  // namespace vorby::topics::fractions

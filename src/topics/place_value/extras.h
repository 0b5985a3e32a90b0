// The place value questions that are written out in full. A row's topic key decides its picture and how it is answered.
#pragma once

#include "topics/common/subject.h"

namespace vorby::topics::place_value {

Question NewExtraQuestion(const ExtraTopicQuestionAdditions& extra, Asking& asking);
/// Why the row cannot be shown as its key asks, or "".
std::string ExtraFault(const ExtraTopicQuestionAdditions& extra);

}  // namespace vorby::topics::place_value

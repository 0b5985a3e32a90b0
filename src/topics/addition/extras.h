// The questions of the extra sheet, and the pictures that their topic keys call for.
#pragma once

#include "topics/common/subject.h"

namespace vorby::topics::addition {

Question MakeExtra(const ExtraTopicQuestionAdditions& extra, Asking& asking);
/// Empty when the row has the values that its picture needs.
std::string ExtraFault(const ExtraTopicQuestionAdditions& extra);

}  // namespace vorby::topics::addition

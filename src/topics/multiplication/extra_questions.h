// The multiplication questions that are written out in full, with the pictures that their rows ask for.
#pragma once

#include "topics/common/subject.h"

namespace vorby::topics::multiplication {

Question MakeExtra(const ExtraTopicQuestionAdditions& extra, Asking& asking);
/// Why the row cannot be asked, or "".
std::string ExtraFault(const ExtraTopicQuestionAdditions& extra);

}  // namespace vorby::topics::multiplication

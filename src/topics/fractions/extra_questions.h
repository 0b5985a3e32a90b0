// The fractions questions that are written out in full. docs/content.md tells how to write a row.
#pragma once

#include "topics/common/subject.h"

namespace vorby::topics::fractions {

Question MakeExtra(const ExtraTopicQuestionAdditions& extra, Asking& asking);
/// Why the row cannot be asked, or "".
std::string ExtraFault(const ExtraTopicQuestionAdditions& extra);

}  // namespace vorby::topics::fractions

// Turns the rows of the measurement sheets into questions. docs/measurement-and-statistics.md explains the cells.
#pragma once

#include "topics/common/subject.h"

namespace vorby::topics::measurement {

Question NewQuestion(const Row& row, Asking& asking);
Question NewExtraQuestion(const ExtraTopicQuestionAdditions& extra, Asking& asking);
/// Why a row cannot be asked, or "".
std::string FaultOf(const Row& row);

}  // namespace vorby::topics::measurement

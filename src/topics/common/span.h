// The whole numbers that a question or its wrong options are drawn from.
#pragma once

#include "topics/common/subject.h"

namespace vorby::topics {

/// Both ends are included, and are multiples of the step.
struct Span {
  int low, high, step = 1;
};

int Draw(Asking& asking, Span span);
/// The right answer, shuffled among three other numbers of the span.
Choice Among(int right, Span wrong, Asking& asking);

}  // namespace vorby::topics

// The pictures on the pages of the maths papers.
#pragma once

#include "topics/common/figure.h"

namespace vorby::exams {

/// The picture that a question names, such as "clock|4|15"; docs/content.md lists them. None for an empty name, and
/// none, with an error, for one that cannot be drawn.
topics::Figure PaperPicture(const std::string& name);

}  // namespace vorby::exams

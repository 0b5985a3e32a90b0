// Rows that hold a whole question: its two lines in columns 5 and 6, and four answer cells with the right one first.
#pragma once

#include "topics/common/subject.h"

namespace vorby::topics {

struct WrittenLayout {
  int rightColumn = 0;
  /// The answer cells after this many may be left empty.
  int leastAnswers = 2;
  /// Turns the second line and each answer into what is shown.
  std::string (*show)(const std::string& cell) = StackFractions;
};

Question WrittenQuestion(const Row& row, const WrittenLayout& layout, RandomSource& random);
/// Why the row cannot be asked, or "".
std::string WrittenFault(const Row& row, const WrittenLayout& layout);

}  // namespace vorby::topics

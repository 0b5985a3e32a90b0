// A line of evenly spaced marks, with labels, pointers and a jump.
#pragma once

#include <optional>

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

/// Places are counted in marks from the left end, and may lie between two.
struct NumberLineParts {
  /// One for each mark; an empty one leaves its mark bare.
  std::vector<std::string> labels;

  struct Pointer {
    float place = 0;
    std::string label;
  };
  std::vector<Pointer> pointers;

  struct Jump {
    float from = 0, to = 0;
    std::string label;
  };
  std::optional<Jump> jump;
  /// A shorter line leaves its labels larger beside a keypad.
  float length = 17;
  /// The place of a wrong answer, which gets a cross.
  std::optional<float> crossed;
};

Figure NumberLine(const NumberLineParts& parts);

}  // namespace vorby::topics::pictures

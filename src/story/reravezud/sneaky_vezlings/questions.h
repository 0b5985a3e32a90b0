// Sneaky Vezlings' questions: a part of a circle to find among pictures of circles, or the radius of a circle of a
// given diameter among lengths. No scene.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::reravezud::sneaky_vezlings {

/// The part of a circle that a picture marks.
enum Part { kCircumference, kDiameter, kRadius, kParts };

/// One answer, carried on an animal's sign: a picture of a circle with a part marked, or a length.
struct SneakyVezlingAnimal {
  int circle = -1;       ///< the part marked, or -1 for a length
  std::string radOrDia;  ///< the length, such as "7cm", or empty for a picture
  bool correct = false;
};

struct Question {
  std::string line;
  std::vector<SneakyVezlingAnimal> answers;  ///< four, the right one first
};

/// `lines` are the questions as the pupil reads them: the three parts, then the radius of a diameter of "XXX"cm.
Question NewQuestion(RandomSource& random, const std::array<std::string, 4>& lines);

}  // namespace vorby::reravezud::sneaky_vezlings

// The questions of Daring Descent: word problems from its sheet, each with its right answer and two wrong ones.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::meso::daring_descent {

struct DDQuestions {
  std::string question;
  std::array<std::string, 3> answers;  ///< the first is right
};

/// A question on the plates over the three lanes.
struct DealtQuestion {
  DDQuestions asked;
  std::array<int, 3> lanes;  ///< the lane of each answer
};

/// Takes a question from `deck`, which is dealt afresh from the sheet once it is empty, so that none comes twice
/// before all have been asked.
DealtQuestion DealQuestion(std::vector<DDQuestions>& deck, RandomSource& random);

/// What the pupil reads: the question in the pupil's language and the three plates, lane by lane, with the
/// language's marks in their numbers ("3.400" in Spanish).
struct ShownQuestion {
  std::string question;
  std::array<std::string, 3> plates;
};
ShownQuestion Shown(const DealtQuestion& dealt);

}  // namespace vorby::meso::daring_descent

// The list of wrong answers that a pupil can look through after a test.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace vorby::exams {

/// One wrongly answered question, each part as it is shown.
struct FeedbackObject {
  std::string question, answer, youranswer;
};

/// Opens the list over everything else. It closes itself.
void ShowFeedback(const std::vector<FeedbackObject>& feedback);

/// Adds the button that opens the list, unless there is nothing to list.
void AddReviewButton(Ref<Node> parent, Vec2 position, const std::vector<FeedbackObject>& feedback);

}  // namespace vorby::exams

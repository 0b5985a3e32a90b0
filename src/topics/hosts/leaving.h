// How a topic game is left.
#pragma once

namespace vorby::topics {

/// Leaves a topic game for where the pupil came from, as the edition says, and forgets its custom questions.
void LeaveTopicGame();

}  // namespace vorby::topics

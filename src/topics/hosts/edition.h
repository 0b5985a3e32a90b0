// Where the topic games differ between the school edition and the home edition.
#pragma once

#include <string>

namespace vorby::topics {

bool IsHomeEdition();
/// The preference that holds an app's ability level at home; empty for an app that has none.
std::string HomeRankKey(int app);

/// Leaves a topic game for where the pupil came from.
void LeaveTopicGame();

}  // namespace vorby::topics

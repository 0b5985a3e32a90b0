// Which game a homework or a clash battle opens, and how that game is to run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "service/game_choice.h"
#include "service/records/homework.h"

namespace vorby::hub {

/// All that starting a homework changes in the save object.
struct Launch {
  std::string scene;
  GameChoice choice;
  std::vector<HwTopic> worksheetTopics;                  ///< for a spelling story game
  std::optional<std::vector<std::string>> practiceKeys;  ///< set for topic practice
};

/// Nothing when the homework lacks something that its game needs. It changes nothing itself.
std::optional<Launch> PlanLaunch(const Homework& homework);
/// Whether it has a plan, and this build has that plan's scene and its questions.
bool CanLaunch(const Homework& homework);
/// Leaves the hub for the homework's game. When it cannot, the pupil is told so.
void LaunchHomework(const Homework& homework);

/// Goes to a game through the Loading scene, without saving on the way.
void LeaveHubFor(std::string scene);

}  // namespace vorby::hub

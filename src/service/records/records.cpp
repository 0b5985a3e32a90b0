/*
 * Works out what the records can tell from their own data, without asking the service. The pack
 * lists are built from one another through JoinNames, which leaves out empty names. GenerateStats
 * fills a league row's totals, and LeagueSubmission::Fields runs it once the topics are read.
 */
#include <algorithm>

#include "service/records/account.h"
#include "service/records/app.h"
#include "service/records/competitions.h"
#include "service/records/progress.h"
#include "service/records/results.h"

namespace vorby {
namespace {

using Names = std::vector<std::string>;

Names JoinNames(Names first, const Names& second) {
  first.insert(first.end(), second.begin(), second.end());
  // A pack that is not set is an empty name and would otherwise be listed; duplicates stay.
  std::erase(first, "");
  return first;
}

}  // namespace

Names BundleInfo::GetPacks() const { return JoinNames(GetMenupacks(), GetZavadLevelPacks()); }
Names BundleInfo::GetMenupacks() const { return JoinNames(menu, {transition}); }
Names BundleInfo::GetZavadLevelPacks() const { return JoinNames({levelPack}, GetRatingPacks()); }
Names BundleInfo::GetRatingPacks() const { return JoinNames({audioPack}, levelAssetPacks); }
Names Levels::GetBundes() const { return JoinNames({levelPack, audioPack}, levelAssetPaths); }

int AbilityLevelFor(int rating) {
  constexpr int kRatingPerLevel = 150;
  constexpr int kTopLevel = 10;
  // Whole-number division: 149 gives 0, 150 gives 1, and 1500 or more gives 10. Negative ratings
  // give 0.
  return std::clamp(rating / kRatingPerLevel, 0, kTopLevel);
}

bool ClassroomSettings::AppEnabled(std::string_view backendID) const {
  // An app with no entry counts as enabled.
  return std::none_of(service_states.begin(), service_states.end(),
                      [&](const ServiceState& state) { return state.service_id == backendID && state.enabled == 0; });
}

Submission::Submission(std::string homeworkId, std::vector<TopicInfoHolder> allTopics,
                       std::vector<QuestionAnswered> answers)
    : homework_id(std::move(homeworkId)),
      topics(std::move(allTopics)),
      questionsAnswered(std::move(answers)),
      exists(true) {}

Submission::Submission(std::string homeworkId, int levelAchieved, std::vector<TopicInfoHolder> allTopics)
    : Submission(std::move(homeworkId), std::move(allTopics)) {
  level_achieved = levelAchieved;
  rating = 0;
}

void LeagueSubmission::GenerateStats() {
  correctAmount = totalAnswered = 0;
  average_answer_time = total_time_taken = 0;
  for (const TopicInfoHolder& topic : sub_topicstats) {
    correctAmount += topic.num_correct;
    totalAnswered += topic.num_asked;
    average_answer_time += topic.average_ans_time;
    total_time_taken += topic.total_time_taken;
  }
  // The plain mean of the topics' averages, not weighted by num_asked: 2 s and 4 s give 3 s.
  // Without topics it stays 0 instead of dividing by zero.
  if (!sub_topicstats.empty()) average_answer_time /= static_cast<float>(sub_topicstats.size());
}

}  // namespace vorby

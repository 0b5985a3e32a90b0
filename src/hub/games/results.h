// What the games page works out from the pupil's results: plain values, with no scene.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "service/records/app.h"
#include "service/records/competitions.h"

namespace vorby::hub {

/// "1st", "12th", "23rd"; "?" for 0, which is no ranking.
std::string RankingText(int ranking);

/// One pupil's row of an app's league.
struct PlayerStats {
  int pupil_id = 0;
  std::string pName;
  int rating = 0;  ///< a level from 0 to 10
  int correct = 0;
  float time = 0;  ///< seconds

  /// Seconds for each right answer; infinite without one.
  float average() const;
};

/// Quickest first. Rating games, and results with no mode or no time, do not count.
std::vector<PlayerStats> RankLeague(const ZavadApp& app, const std::vector<LeagueSubmission>& submissions,
                                    const std::vector<RatingsObject>& ratings);

/// Right answers out of those asked.
struct Tally {
  int correct = 0, asked = 0;

  /// Rounded down. Something must have been asked.
  int percent() const { return correct * 100 / asked; }
};

/// A test's results are summed over three spans of days, each of which reaches back from now.
using Spans = std::array<int, 3>;
inline constexpr int kAllTime = 1'000'000;
using ResultRow = std::array<Tally, std::tuple_size_v<Spans>>;

/// Which of a pupil's results make up a table, and how.
struct ResultQuery {
  int gameId = 0;
  int pupilId = 0;
  Spans days{};
  int rows = 0;
  /// The row of a topic key, from 0. A row that the table lacks counts nowhere.
  std::function<int(const std::string&)> rowOf;
};

/// No rows at all when the pupil has no result in that test.
std::vector<ResultRow> TallyResults(const std::vector<LeagueSubmission>& submissions, const ResultQuery& query,
                                    DateTime now);

inline constexpr int kTopicLevels = 10;

/// An app's played topics at each level from 1. A topic that has no level of its own takes it from `topicIds`.
std::array<std::vector<TopicStat>, kTopicLevels> StatsByLevel(const ZavadApp& app, const std::vector<TopicStat>& stats,
                                                              const std::vector<TopicId>& topicIds);

/// Where an amount of experience stands on a season's ladder.
struct SeasonProgress {
  int level = 0;      ///< the checkpoints passed
  int remaining = 0;  ///< experience towards the next
  int goal = 0;       ///< what the next takes; 0 at the top
  float share = 0;    ///< of the way from the first checkpoint to the last
};

/// Each checkpoint is the experience that its level takes beyond the level before.
SeasonProgress ProgressOn(const std::vector<int>& checkpoints, int experience);
std::string SeasonEndText(DateTime end, DateTime now);

}  // namespace vorby::hub

/*
 * Turns submissions, ratings, topic counts and experience into the plain values that the games
 * pages draw. Nothing here reads the save object or the clock: callers pass in the records and the
 * current time. Submissions are filtered first, then summed by pupil for a league or by row and
 * span for a test's table. Topic statistics are split by level, and experience is walked up a
 * season's checkpoints.
 */
#include "hub/games/results.h"

#include <algorithm>
#include <limits>

#include "engine/core/strings.h"
#include "texts/app_words.h"
#include "texts/number_words.h"

namespace vorby::hub {
namespace {

// 64 bits wide on purpose: kAllTime days come to 86,400,000,000 seconds, which a 32-bit int cannot
// hold.
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

bool CountsForLeague(const LeagueSubmission& result, const ZavadApp& app) {
  return std::to_string(result.game_id) == app.gameID && !result.platform.empty() &&
         !Contains(result.platform, "Rating") && result.total_time_taken > 0;
}

// The pointer leads into the vector and is good only until the league grows, so RankLeague() looks
// the row up again for each record.
PlayerStats* RowOf(std::vector<PlayerStats>& league, int pupilId) {
  for (PlayerStats& row : league) {
    if (row.pupil_id == pupilId) return &row;
  }
  return nullptr;
}

void AddToSpans(ResultRow& row, const TopicInfoHolder& topic, int64_t ageSeconds, const Spans& days) {
  for (size_t span = 0; span < days.size(); ++span) {
    // Spans overlap, so one result can count in several: at 10 days old it misses a span of 7 but
    // adds to one of 30 and to all time. Using `continue` means the spans need not be in order.
    if (ageSeconds > days[span] * kSecondsPerDay) continue;
    row[span].correct += topic.num_correct;
    row[span].asked += topic.num_asked;
  }
}

int LevelOf(const TopicStat& stat, const std::vector<TopicId>& topicIds) {
  if (stat.difficulty != -1) return stat.difficulty;
  for (const TopicId& topic : topicIds) {
    if (topic.topic_key == stat.topic_key) return topic.level;
  }
  return -1;
}

}  // namespace

std::string RankingText(int ranking) { return ranking > 0 ? PlaceText(ranking) : "?"; }

float PlayerStats::average() const {
  return correct > 0 ? time / static_cast<float>(correct) : std::numeric_limits<float>::infinity();
}

std::vector<PlayerStats> RankLeague(const ZavadApp& app, const std::vector<LeagueSubmission>& submissions,
                                    const std::vector<RatingsObject>& ratings) {
  std::vector<PlayerStats> league;
  for (const LeagueSubmission& result : submissions) {
    if (!CountsForLeague(result, app)) continue;
    PlayerStats* row = RowOf(league, result.pupil_id);
    // The first counted result supplies the name and a starting rating, with a negative one raised
    // to 0. Later results only add to the sums.
    if (!row) row = &league.emplace_back(PlayerStats{result.pupil_id, result.pname, std::max(result.rating, 0)});
    row->correct += result.correctAmount;
    row->time += result.total_time_taken;
  }
  for (const RatingsObject& entry : ratings) {
    PlayerStats* row = RowOf(league, entry.pupil_id);
    // A rating by itself puts nobody in the league; it only replaces the rating of a pupil who has
    // a counted result.
    if (row && entry.service_id == app.backendID) row->rating = AbilityLevelFor(entry.rating);
  }
  // Pupils without a right answer have an infinite average and so come last. Being stable, the
  // sort keeps equal averages in the order in which the pupils first appeared.
  std::stable_sort(league.begin(), league.end(),
                   [](const PlayerStats& a, const PlayerStats& b) { return a.average() < b.average(); });
  return league;
}

std::vector<ResultRow> TallyResults(const std::vector<LeagueSubmission>& submissions, const ResultQuery& query,
                                    DateTime now) {
  std::vector<ResultRow> rows;
  for (const LeagueSubmission& result : submissions) {
    if (result.game_id != query.gameId || result.pupil_id != query.pupilId) continue;
    for (const TopicInfoHolder& topic : result.sub_topicstats) {
      // Done once a matching result has a topic, even if that topic has no row, so an empty table
      // means nothing was recorded. Repeating it with the same size leaves the sums alone.
      rows.resize(query.rows);
      const int row = query.rowOf(topic.topic_key);
      if (row < 0 || row >= query.rows) continue;
      AddToSpans(rows[row], topic, now.SecondsSince(result.date_created_at), query.days);
    }
  }
  return rows;
}

std::array<std::vector<TopicStat>, kTopicLevels> StatsByLevel(const ZavadApp& app, const std::vector<TopicStat>& stats,
                                                              const std::vector<TopicId>& topicIds) {
  std::array<std::vector<TopicStat>, kTopicLevels> levels;
  for (const TopicStat& stat : stats) {
    if (stat.galaxy_id != app.backendID) continue;
    const int level = LevelOf(stat, topicIds);
    // Also drops the -1 that LevelOf() gives when no level is known.
    if (level >= 1 && level <= kTopicLevels) levels[level - 1].push_back(stat);
  }
  return levels;
}

SeasonProgress ProgressOn(const std::vector<int>& checkpoints, int experience) {
  // These starting values stand if the loop passes all the checkpoints: a full share and a goal of
  // 0.
  SeasonProgress progress{.remaining = experience, .share = 1};
  for (const int checkpoint : checkpoints) {
    if (progress.remaining < checkpoint) {
      progress.goal = checkpoint;
      // With checkpoints 0, 100 and 200 and 150 experience, two are passed and 50 remain, so steps
      // is 2 - 1 + 50/200 = 1.25 and the share 1.25 / 2 = 0.625. Before the first checkpoint steps
      // is negative, hence the floor of 0.
      const float steps = progress.level - 1 + static_cast<float>(progress.remaining) / checkpoint;
      progress.share = std::max(0.f, steps / static_cast<float>(checkpoints.size() - 1));
      break;
    }
    progress.remaining -= checkpoint;
    ++progress.level;
  }
  return progress;
}

std::string SeasonEndText(DateTime end, DateTime now) {
  const int64_t days = end.SecondsSince(now) / kSecondsPerDay;
  if (days < 1) return AppText("This season has ended. A new one starts soon.");
  return AppCount("This season ends in {} {one:day|other:days}.", static_cast<int>(days));
}

}  // namespace vorby::hub

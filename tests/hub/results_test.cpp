/*
 * Checks ranking text, the league table, the tallies of national test results and the season's
 * progress against small inputs written out here. The league and ladder tests call the functions
 * directly with literal data. The tally test mounts its own topic sheets, then goes through one
 * helper that turns dated results into a row of percentages. One fixed time serves as the present
 * throughout.
 */
#include "hub/games/results.h"

#include <gtest/gtest.h>

#include "engine/platform/resources.h"
#include "hub/games/national_tests.h"
#include "pilot/pilot.h"

namespace vorby::hub {
namespace {

const DateTime kNow(2026, 3, 16, 10);

TEST(HubResults, RankingsReadAsOrdinals) {
  // Numbers ending in 11, 12 or 13 take "th" whatever their last digit, so 112 differs from 101;
  // zero, no ranking, reads "?".
  const std::pair<int, const char*> kCases[] = {{0, "?"},       {1, "1st"},    {2, "2nd"},   {3, "3rd"},
                                                {4, "4th"},     {11, "11th"},  {13, "13th"}, {22, "22nd"},
                                                {101, "101st"}, {112, "112th"}};
  for (const auto& [ranking, text] : kCases) EXPECT_EQ(RankingText(ranking), text);
}

TEST(HubResults, TheLeagueMergesAPupilsGamesAndRanksBySecondsForEachRightAnswer) {
  const auto game = [](int pupil, int correct, float seconds, const char* mode = "Practice|Linux", int gameId = 2) {
    return LeagueSubmission{
        .pupil_id = pupil, .game_id = gameId, .platform = mode, .correctAmount = correct, .total_time_taken = seconds};
  };
  // Pupils 5 to 8 must drop out: a rating game, a time of zero, an empty mode and another game's
  // id. Pupil 4 stays, but the rating belongs to backend 9, so it counts as 0.
  const std::vector<PlayerStats> league =
      RankLeague({.backendID = "14", .gameID = "2"},
                 {game(1, 0, 9), game(2, 10, 50), game(3, 5, 20), game(2, 5, 10), game(4, 9, 9),
                  game(5, 9, 1, "Rating|Linux"), game(6, 9, 0), game(7, 9, 1, ""), game(8, 9, 1, "Practice", 3)},
                 {{2, "14", 1650}, {3, "14", 1499}, {4, "9", 900}});
  std::vector<std::pair<int, int>> pupilsAndRatings;
  for (const PlayerStats& row : league) pupilsAndRatings.emplace_back(row.pupil_id, row.rating);
  // Seconds for each right answer give 1 for pupil 4 and 4 for both 2 and 3; pupil 1, with nothing
  // right, comes last rather than dividing by zero.
  EXPECT_EQ(pupilsAndRatings, (std::vector<std::pair<int, int>>{{4, 0}, {2, 10}, {3, 9}, {1, 0}}));
  EXPECT_FLOAT_EQ(league[1].average(), 4);
}

/// The percentage in each span of one row, or -1, after results of 3 right out of 4.
std::vector<int> Percentages(int app, const std::vector<std::pair<const char*, int>>& keysAndDaysAgo, int row) {
  std::vector<LeagueSubmission> results;
  for (const auto& [key, daysAgo] : keysAndDaysAgo) {
    results.push_back({.pupil_id = 1, .date_created_at = kNow.AddDays(-daysAgo), .sub_topicstats = {{key, 4, 3}}});
  }
  const NationalTest& test = *NationalTestOf(app);
  const std::vector<ResultRow> rows = TallyResults(results, {0, 1, test.days, test.parts, test.PartFinder()}, kNow);
  std::vector<int> percentages;
  // The -1 keeps a span without questions apart from a real score of 0%.
  for (const Tally& tally : rows.at(row)) percentages.push_back(tally.asked > 0 ? tally.percent() : -1);
  return percentages;
}

TEST(HubResults, TestResultsGoToTheirOwnRowAndToTheSpansThatReachThem) {
  Pilot pilot;
  // Part 3 is row 2, as rows count from zero; a spelling missing from the sheet is expected in row
  // 0.
  resources::Mount("sheets/Vadoriraru/SpellingSatsTopics.tsv", "topic\n3|ough\n");
  resources::Mount("sheets/Vadoriraru/KS1Questions.json", R"({"questions": [{"Round": 2, "Subtopic": "halves"}]})");
  using Row = std::vector<int>;
  // Tables start at 2, so table 12 is row 10.
  EXPECT_EQ(Percentages(kTablesCheckApp, {{"MTC12", 400}}, 10), (Row{-1, -1, 75}));
  EXPECT_EQ(Percentages(kTablesCheckApp, {{"MTC12", 1}}, 0), (Row{-1, -1, -1})) << "table 12 is not table 2";
  EXPECT_EQ(Percentages(kSpellingSatsApp, {{"ough", 20}}, 2), (Row{-1, 75, 75}));
  EXPECT_EQ(Percentages(kSpellingSatsApp, {{"unlisted", 60}}, 0), (Row{-1, -1, 75}));
  EXPECT_EQ(Percentages(kKeyStage1App, {{"ks1_halves", 7}}, 1), (Row{75, 75, 75}));
  // Day 91 is past the longest span, and the unlisted topic must not count towards this row.
  EXPECT_EQ(Percentages(kKeyStage1App, {{"ks1_halves", 91}, {"ks1_unlisted", 1}}, 1), (Row{-1, -1, -1}));
}

TEST(HubResults, ExperienceClimbsTheSeasonsLadder) {
  const std::vector<int> ladder{0, 100, 200, 300, 400, 500};
  const SeasonProgress middle = ProgressOn(ladder, 250);
  // Rungs are paid in turn: 250 less 0 and 100 leaves 150 towards the next 200. The share is (1 +
  // 150/200) of 5 steps, 0.35.
  EXPECT_EQ(std::tuple(middle.level, middle.remaining, middle.goal), std::tuple(2, 150, 200));
  EXPECT_FLOAT_EQ(middle.share, 0.35f);
  const SeasonProgress top = ProgressOn(ladder, 1600);
  EXPECT_EQ(std::tuple(top.level, top.goal, top.share), std::tuple(6, 0, 1.f));
  const SeasonProgress below = ProgressOn({50, 100}, 10);
  EXPECT_EQ(std::tuple(below.level, below.share), std::tuple(0, 0.f));

  // Only whole days count, so a second short of 11 days reads as 10.
  EXPECT_EQ(SeasonEndText(kNow.AddDays(11).AddSeconds(-1), kNow), "This season ends in 10 days.");
  EXPECT_EQ(SeasonEndText(kNow.AddDays(2).AddSeconds(-1), kNow), "This season ends in 1 day.");
  EXPECT_EQ(SeasonEndText(kNow.AddSeconds(3600), kNow), "This season has ended. A new one starts soon.");
}

}  // namespace
}  // namespace vorby::hub

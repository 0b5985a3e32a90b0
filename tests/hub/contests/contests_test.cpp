// Class clashes, cups, ranks and the trophy cabinet.
#include <gmock/gmock.h>

#include "hub/contests/clash_rules.h"
#include "hub/contests/cup_rules.h"
#include "hub/contests/rank_rules.h"
#include "hub/homework/routes.h"
#include "hub/hub_driver.h"
#include "hub/menu/menu_driver.h"
#include "hub/organiser.h"
#include "pilot/inspection.h"
#include "pilot/players.h"
#include "pilot/test_edition.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::hub {
namespace {

using menu::IsOpen;
using testing::ElementsAre;
using testing::StartsWith;

// The clash rules are tested against this fixed moment, 10:00 on 16 March 2026, so their results
// do not hang on the day the tests run.
const DateTime kNow(2026, 3, 16, 10);

TEST(Clash, ARunningBattleComesBeforeTheNextToStart) {
  // Makes a ten-minute battle that starts that many seconds from kNow and allows two attempts.
  // Empty submissions stand for the attempts already used.
  const auto battle = [](int startsIn, int attemptsUsed = 0) {
    return std::make_shared<Homework>(Homework{.startDate = kNow.AddSeconds(startsIn),
                                               .dueDate = kNow.AddSeconds(startsIn + 600),
                                               .assessment_type = "clash",
                                               .max_attempts = 2,
                                               .submissions = std::vector<LeagueSubmission>(attemptsUsed)});
  };
  // The battle called over began 600 seconds ago, so it is due at kNow itself: an end equal to the
  // present moment already counts as past. usedUp is still running, but both its attempts are
  // spent.
  const auto running = battle(-60, 1), usedUp = battle(-60, 2), over = battle(-600), soon = battle(50),
             later = battle(100);
  EXPECT_EQ(ChooseBattle({running, soon, usedUp}, kNow), running);
  EXPECT_EQ(ChooseBattle({later, soon, usedUp}, kNow), soon);
  EXPECT_EQ(ChooseBattle({over, usedUp}, kNow), nullptr);
}

TEST(Clash, TablesSumAttemptsAndRankByAverage) {
  // Pupil 1's two attempts add up to 15 right of 20, which is 75%. Bo's 2 of 3 is 66.67%, cut to
  // 66% and not rounded. Bo is first in the input, so the order must come from the average.
  const Standings results = BattleResults({{.pupil_id = 2, .pname = "Bo", .correctAmount = 2, .totalAnswered = 3},
                                           {.pupil_id = 1, .correctAmount = 6, .totalAnswered = 10},
                                           {.pupil_id = 1, .correctAmount = 9, .totalAnswered = 10}},
                                          1);
  EXPECT_THAT(results.rows.at(0).cells, ElementsAre("1. YOU", "15", "75%"));
  EXPECT_THAT(results.rows.at(1).cells, ElementsAre("2. Bo", "2", "66%"));

  // The last cell is 50 / 4 cut to a whole 12, which ties with Al's 60 / 5, while Cy's 90 / 10
  // gives only 9. The highest score therefore does not put Cy above Bo.
  const std::vector<ClashData> league = {{3, "Cy", 90, 10}, {1, "Al", 60, 5}, {2, "Bo", 50, 4}};
  EXPECT_THAT(ClashLeague(league, 2).rows.at(1).cells, ElementsAre("2. YOU", "50", "4", "12"));
  EXPECT_THAT(ClashLeague(league, 9).ownLine, ElementsAre("N/A", "N/A", "N/A", "N/A"));

  const std::vector<LeagueSubmission> latest = {{.date_created_at = kNow}};
  // Pupil 1 gets T029 once twenty minutes have passed since the latest submission, and not yet at
  // nineteen. Pupil 3 lacks it even a day later, but has T028.
  EXPECT_THAT(ClashTrophies(league, latest, 1, kNow.AddSeconds(19 * 60)), ElementsAre("T026", "T027"));
  EXPECT_THAT(ClashTrophies(league, latest, 1, kNow.AddSeconds(20 * 60)), ElementsAre("T026", "T027", "T029"));
  EXPECT_THAT(ClashTrophies(league, latest, 3, kNow.AddDays(1)), ElementsAre("T026", "T027", "T028"));
}

TEST(Clash, AnUnplayedBattleHoldsTheGamesAndItsAttemptsRunOut) {
  Pilot pilot({.pupil = "omar"});
  OpenHub(pilot);
  EXPECT_EQ(HubOrganiser::Current()->openTab(), Tab::Clash);
  EXPECT_EQ(pilot.Read("Countdown"), "The battle has begun!");
  EXPECT_FALSE(IsOpen("GamesTab"));
  Inspect(pilot, "clash-begun");
  // The label is read before each join, so it counts the plays already made. One play is enough to
  // open the games, while Join stays until the second has used the last attempt.
  for (const char* attempts : {"0/2 attempts", "1/2 attempts"}) {
    EXPECT_EQ(pilot.Read("Attempts"), attempts);
    pilot.Tap("Join");
    pilot.WaitForScene(ZavadSave::save->allAppInfo[kAdditionApp].gamePath);
    PlayToTheEnd(pilot);
    ReturnToHub(pilot);
    EXPECT_TRUE(IsOpen("GamesTab"));
    OpenTab(pilot, "Clash");
  }
  EXPECT_FALSE(IsOpen("Join"));
  pilot.Tap("Results");
  EXPECT_EQ(pilot.Read("BoardTitle"), "Addition - 16/03/2026");
  EXPECT_EQ(RowText(pilot, "Row 1"), "1. YOU|24|100%");
  pilot.Tap("League");
  pilot.Tap("Refresh");
  pilot.Wait(1);
  EXPECT_THAT(RowText(pilot, "OwnRow"), StartsWith("YOU|24|"));
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("T026"));
}

TEST(Clash, ATablesCheckAndALearnGameAreBattlesToo) {
  // Each entry is the inside of a homework object without its braces, which are added below with
  // the fields that all four share. In the last three, clash is only one word of the type and must
  // still be found.
  const char* const battles[] = {
      R"("app": "mtc", "type": "clash", "topics": [{"key": "MTC2", "name": "Multiply by 2"}])",
      R"("app": "assessments", "type": "mtcnetlimited|clash")",
      R"("app": "multiplication", "type": "learn|lower|clash", "topics": [{"key": "mult3", "name": "Threes"}])",
      R"("app": "addition", "type": "learn|clash", "topics": [{"key": "learnbonds10", "name": "Bonds"}])"};
  for (const std::string battle : battles) {
    SCOPED_TRACE(battle);
    Pilot pilot({.pupil = "noah"});
    SetHomework(R"({"key": "b", "name": "Battle", "starts": "today", "ends": "today+1", "max_attempts": 1, )" + battle +
                "}");
    OpenHub(pilot);
    EXPECT_EQ(HubOrganiser::Current()->openTab(), Tab::Clash);
    // The plan is asked for its scene after the tab has been checked, so a build without that game
    // still proves that the battle opens the hub on its tab.
    const std::string scene = PlanLaunch(*HomeworkNamed("Battle")).value().scene;
    if (!SceneExists(scene)) continue;
    pilot.Tap("Join");
    pilot.WaitForScene(scene);
    PlayToTheEnd(pilot);
    ReturnToHub(pilot);
    OpenTab(pilot, "Clash");
    EXPECT_TRUE(IsOpen("GamesTab"));
    EXPECT_FALSE(IsOpen("Join"));
    EXPECT_EQ(pilot.Read("Attempts"), "1/1 attempts");
    EXPECT_THAT(RowText(pilot, "OwnRow"), testing::EndsWith("|100%"));
  }
}

TEST(Clash, ABattleBeginsAndEndsWhileThePupilWatches) {
  Pilot pilot({.pupil = "noah"});
  // The first battle lasts one minute and names no max_attempts, which the page shows as
  // unlimited. The second starts tomorrow, so that a battle still lies ahead when the first has
  // ended.
  SetHomework(R"({"key": "soon", "app": "addition", "type": "clash", "starts": "today 10:01", "ends": "today 10:02",
                  "topics": [{"key": "add1", "name": "Add 1"}]},
                 {"key": "next", "app": "addition", "type": "clash", "starts": "today+1", "ends": "today+2",
                  "topics": [{"key": "add1", "name": "Add 1"}]})");
  OpenHub(pilot);
  pilot.WaitFor("A battle starts in\n0:49");
  Inspect(pilot, "clash-countdown");
  EXPECT_FALSE(IsOpen("Join") || IsOpen("GamesTab"));
  pilot.WaitFor("The battle has begun!", 60);
  EXPECT_TRUE(IsOpen("Join"));
  EXPECT_EQ(pilot.Read("Attempts"), "Unlimited Attempts");
  // 62 seconds outlast the minute that the battle runs. The open page must notice the end by
  // itself, as nothing is refreshed here.
  pilot.Wait(62);
  EXPECT_FALSE(IsOpen("Join"));
  EXPECT_TRUE(IsOpen("GamesTab")) << "tomorrow's battle holds nothing back";
  pilot.Tap("Results");
  Inspect(pilot, "clash-results");
  pilot.Tap("League");
  Inspect(pilot, "clash-league");
}

TEST(Cups, AGroupIsListedOnceFiveDifferentPupilsHavePlayed) {
  SchoolData school;
  // These are five scores but only four different pupils, since pupil 4 has two, so the group is
  // not listed yet. Its own line shows all the same: 7 right of 9 is 77.78.
  for (const int pupil : {1, 2, 3, 4, 4})
    school.warScores.push_back({.pupil_id = pupil, .school_id = 8, .rank = pupil});
  school.myWarScore = school.warScores.front();
  school.warSchools = {
      {.school_id = 8, .school_name = "Hill", .total_asked = 9, .total_correct = 7, .average_rank = 2.5}};
  EXPECT_TRUE(GroupStandings(school).rows.empty());
  EXPECT_THAT(GroupStandings(school).ownLine, ElementsAre("Hill", "77.78", "7", "2.50"));
  school.warScores.back().pupil_id = 5;
  EXPECT_THAT(GroupStandings(school).rows.at(0).cells, ElementsAre("Hill", "77.78%", "7", "2.50"));
  // A French child reads the decimal comma.
  TextReader::ChangeLanguage(kFrench);
  // The cells are copied while French is set, and English is put back before they are checked, so
  // that the tests that follow do not run in French.
  const std::vector<std::string> french = GroupStandings(school).rows.at(0).cells;
  TextReader::ChangeLanguage(kEnglish);
  EXPECT_THAT(french, ElementsAre("Hill", testing::StartsWith("77,78"), "7", "2,50"));
}

TEST(Cups, TheCountdownRoundsUp) {
  // Part of a unit counts as a whole one: 25 hours become 2 days and 90 seconds become 2 minutes.
  // Exactly 24 hours are still told in hours, and 30 seconds get words instead of a number.
  for (const auto& [seconds, text] : {std::pair(25 * 3600, "2 days until event"),
                                      {24 * 3600, "24 hours until event"},
                                      {3600, "1 hour until event"},
                                      {90, "2 minutes until event"},
                                      {30, "Event starting very soon!"},
                                      {0, "Event has started!"}}) {
    EXPECT_EQ(CountdownValue(seconds), text);
  }
}

// Imports a tables cup under the key that the demonstration's own cup has, so that it takes that
// cup's place. The members are raw JSON without braces, and the comma before them is supplied
// here.
void ReplaceTablesCup(const std::string& members) {
  PilotSchool().Import(R"({"competitions": [{"key": "demonstration-tables-cup", "app": "mtc", "schools": [1], )" +
                       members + "}]}");
}

TEST(Cups, TheSchoolsScoresFillThePupilClassAndTrustTables) {
  Pilot pilot;
  OpenHub(pilot);
  OpenTab(pilot, "Cups");
  EXPECT_EQ(pilot.Read("CupTitle"), "MTC Cup\nEnd Date: 06/04/2026");
  EXPECT_EQ(RowText(pilot, "Row 1"), "Priya|Willow Class|24|1");
  EXPECT_EQ(RowText(pilot, "OwnRow"), "YOU|Oak Class|21|3");
  Inspect(pilot, "cup-pupils");
  pilot.Tap("Classroom Results");
  EXPECT_THAT(RowText(pilot, "Row 1"), StartsWith("Oak Class|72.00%|108|"));
  Inspect(pilot, "cup-classes");

  // A cup in trust mode compares schools and trusts, so its page must not offer the table of
  // pupils.
  ReplaceTablesCup(R"("mode": "trust", "starts": "today-5", "ends": "today+1")");
  OpenHub(pilot);
  OpenTab(pilot, "Cups");
  Inspect(pilot, "cup-schools");
  EXPECT_FALSE(pilot.CanTap("Pupil Results"));
  pilot.Tap("School Results");
  EXPECT_EQ(pilot.Read("Row 1"), "Vorby Primary School");
  pilot.Tap("Trust Results");
  EXPECT_EQ(pilot.Read("Row 1"), "Starlight Trust");
  Inspect(pilot, "cup-trusts");
}

TEST(Cups, AnEntryIsPlayedAndCounted) {
  Pilot pilot;
  const std::string scene = ZavadSave::Create()->allAppInfo[kTablesCheckApp].gamePath;
  if (!SceneExists(scene)) GTEST_SKIP() << "the tables check is not in this build";
  ReplaceTablesCup(R"("mode": "y3", "starts": "today-5", "ends": "today+1")");
  OpenHub(pilot);
  OpenTab(pilot, "Cups");
  pilot.Tap("Play");
  pilot.WaitForScene(scene);
  // The cup's y3 mode has to reach the game through this flag in the save, which is set by the
  // time the scene is open.
  EXPECT_TRUE(ZavadSave::save->mtcy3);
  PlayToTheEnd(pilot);
  ReturnToHub(pilot);
  OpenTab(pilot, "Cups");
  EXPECT_EQ(RowText(pilot, "Row 1"), "YOU|Vorby Primary School|46|1");
}

TEST(Cups, TheSpellingAndArithmeticCupsCountTheirOwnTests) {
  for (const auto& [app, score] : {std::pair(kSpellingSatsApp, 50), {kKeyStage1App, 25}}) {
    Pilot pilot({.pupil = "noah"});
    const ZavadApp& test = ZavadSave::Create()->allAppInfo[app];
    if (!SceneExists(test.gamePath)) GTEST_SKIP() << "the tests are not in this build";
    // The tables cup is moved into the past so that the cup imported next is the one that the page
    // shows and that Play enters.
    ReplaceTablesCup(R"("starts": "today-9", "ends": "today-8")");
    PilotSchool().Import(R"({"competitions": [{"key": "cup", "schools": [1], "starts": "today-1", "ends": "today+1",
                                               "app": ")" +
                         test.id + R"("}]})");
    OpenHub(pilot);
    EXPECT_EQ(RowText(pilot, "CupsTab"), "Cups|!");
    OpenTab(pilot, "Cups");
    pilot.Tap("Play");
    pilot.WaitForScene(ZavadSave::save->allAppInfo[app].gamePath);
    PlayToTheEnd(pilot);
    ReturnToHub(pilot);
    OpenTab(pilot, "Cups");
    EXPECT_EQ(RowText(pilot, "Row 1"), fmt::format("YOU|Vorby Primary School|{}|1", score));
    Inspect(pilot, fmt::format("cup-{}", app));
  }
}

TEST(Cups, TheNextCupIsAnnouncedIfThereIsOne) {
  Pilot pilot;
  ReplaceTablesCup(R"("starts": "today+3", "ends": "today+9")");
  OpenHub(pilot);
  OpenTab(pilot, "Cups");
  EXPECT_TRUE(pilot.Sees("Starts: 19/03/2026\n3 days until event"));
  Inspect(pilot, "cup-upcoming");

  // Both cups are replaced by ones that ended eight days ago. If either still ran or lay ahead,
  // the page would show it instead of saying that there are none.
  PilotSchool().Import(R"({"competitions": [
      {"key": "demonstration-tables-cup", "app": "mtc", "schools": [1], "starts": "today-9", "ends": "today-8"},
      {"key": "demonstration-spelling-cup", "app": "mtc", "schools": [1], "starts": "today-9", "ends": "today-8"}]})");
  OpenTab(pilot, "Cups");
  Inspect(pilot, "cup-none");
  EXPECT_TRUE(pilot.Sees("No Competitions"));
}

TEST(Ranks, BarsSpreadTheTopTenAndMedalsHaveTheirBands) {
  struct Case {
    RankBar bar;
    float length;  ///< out of 4
    int colour;
    const char* label;
  };
  // Ranks 1, 5 and 10 fill 0.999, 0.95 and 0.891 of the global bar, so the first ten places spread
  // over more than a tenth of its length. Rank 500 fills 0.45 and rank 1512 nothing. An ability of
  // 7 fills 0.7. Zero means no rank: an empty bar with an empty label.
  const Case cases[] = {{GlobalBar(1), 3.996f, 5, "1st"},     {GlobalBar(5), 3.8f, 2, "5th"},
                        {GlobalBar(10), 3.564f, 2, "10th"},   {GlobalBar(500), 1.8f, 1, "500th"},
                        {GlobalBar(1512), 0, 0, "1512th"},    {GlobalBar(0), 0, 0, ""},
                        {SchoolBar(150), 1.333f, 1, "150th"}, {SchoolBar(2), 3.733f, 4, "2nd"},
                        {AbilityBar(7), 2.8f, 2, "7"},        {AbilityBar(0), 0, 0, ""}};
  for (const Case& each : cases) {
    EXPECT_NEAR(each.bar.share * 4, each.length, 0.001) << each.label;
    EXPECT_EQ(each.bar.colour, each.colour) << each.label;
    EXPECT_EQ(each.bar.label, each.label);
  }
  // Each band includes its upper end: gold goes up to 100, silver from 101 to 1000, and bronze
  // starts at 1001. Rank 0 earns no medal, although it is below 100.
  EXPECT_THAT((std::vector{MedalFor(0), MedalFor(100), MedalFor(101), MedalFor(1000), MedalFor(1001)}),
              ElementsAre(Medal::None, Medal::Gold, Medal::Silver, Medal::Silver, Medal::Bronze));
}

TEST(Ranks, APupilWithNoRankWinsNothing) {
  Pilot pilot({.pupil = "noah"});
  OpenHub(pilot);
  OpenTab(pilot, "Ranks");
  EXPECT_FALSE(ZavadSave::save->HasUnlockedTrophy("TR1000"));
  Inspect(pilot, "ranks-none");
}

TEST(Ranks, TheTrophiesAndCoinsWonPopUpOneAtATimeInTheBarOverNothingElse) {
  constexpr int kMostFrames = 60 * 120, kQuietFrames = 30;
  Pilot pilot;
  OpenHub(pilot);
  pilot.Tap("RanksTab");
  pilot.WaitUntil([] { return Find("TrophyPop") != nullptr; }, 20);
  bool coinsSeen = false;
  // The loop ends after 30 frames in a row without a pop-up, so a shorter gap between two of them
  // does not end it early. kMostFrames makes the test fail, and not hang, if they never stop.
  for (int frame = 0, quiet = 0; quiet < kQuietFrames; ++frame, pilot.Step()) {
    ASSERT_LT(frame, kMostFrames);
    const bool trophy = Find("TrophyPop") != nullptr, coins = Find("NewCoins") != nullptr;
    ASSERT_FALSE(trophy && coins) << "one at a time";
    coinsSeen |= coins;
    quiet = trophy || coins ? 0 : quiet + 1;
    // On every fifteenth frame that has a pop-up, each text inside Placed is compared with each
    // text outside it. Two texts that are both inside belong to the pop-up and may touch.
    if (frame % 15 != 0 || !(trophy || coins)) continue;
    const Ref<Object> placed = Find("Placed");
    ASSERT_TRUE(placed) << "in the hub's own place";
    const std::vector<SeenText> texts = pilot.Texts();
    for (const SeenText& popped : texts) {
      if (!popped.label->IsInside(placed)) continue;
      for (const SeenText& other : texts) {
        if (!other.label->IsInside(placed))
          EXPECT_FALSE(popped.area.Overlaps(other.area)) << popped.text << " lies over " << other.text;
      }
    }
  }
  // The wait above has already proved that a trophy popped up. Without this line the test would
  // also pass if the coins never came.
  EXPECT_TRUE(coinsSeen);
}

TEST(Ranks, EachChartsEndsStandApartOnEveryScreen) {
  // "1000th" once ran into "1st" under the global chart.
  for (const auto& [width, height] : {std::pair{1024, 768}, {2400, 1080}}) {
    Pilot pilot({.width = width, .height = height});
    OpenHub(pilot);
    OpenTab(pilot, "Ranks");
    // Opening the ranks can set off the trophy and coin pop-ups, and this wait leaves them time to
    // pass before the charts are inspected.
    pilot.Wait(20);
    for (const char* chart : {"Ability Level", "Global Rank", "School Rank"}) {
      pilot.Tap(chart);
      Inspect(pilot, fmt::format("ranks-{}x{}-{}", width, height, chart[0]));
    }
  }
}

TEST(Ranks, ALongRankKeepsToItsOwnColumnAtAReadableSizeInEveryLanguage) {
  // "1000th" and more once ran into the next column's names, and six figures or more then shrank too small to read.
  Pilot pilot;
  for (int language = 0; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    OpenHub(pilot);
    OpenTab(pilot, "Ranks");
    pilot.Wait(20);
    for (const int ranking : {12345, 123456, 1234567}) {
      // The ranks are written straight into the save once the page is open, and the tap on each
      // chart then shows them. The tap goes by AppText because the button's words change with the
      // language.
      for (ZavadApp& app : ZavadSave::save->allAppInfo) app.global_ranking = app.school_ranking = ranking;
      for (const char* chart : {"Global Rank", "School Rank"}) {
        pilot.Tap(AppText(chart));
        Inspect(pilot, fmt::format("ranks-{}-{}-{}", kLanguages[language].id, chart[0], ranking));
      }
    }
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST(Ranks, TheTopRankWinsTrophiesThatTheCabinetShowsFirst) {
  Pilot pilot;
  OpenHub(pilot);
  // The ranks are opened before the cabinet because the trophies for rank are won there.
  OpenTab(pilot, "Ranks");
  pilot.Wait(20);
  EXPECT_EQ(pilot.Read("Rank"), "1");
  Inspect(pilot, "ranks");
  pilot.Tap("School Rank");
  EXPECT_EQ(RowText(pilot, "RankChart/Addition"), "Addition|1st");
  Inspect(pilot, "ranks-school");

  OpenTab(pilot, "Trophies");
  Inspect(pilot, "trophies");
  ScrollTo(pilot, Find("Event"));
  pilot.Tap("Event");
  pilot.Tap("TR1");
  EXPECT_EQ(RowText(pilot, "TrophyStand"), "Number One|Reach first place.");
  // TR1 is won and T026 is not, so TR1 must stand before it. The stand gives a won trophy's name
  // and what it was for, but for T026 below only how to win it.
  EXPECT_LT(Find("TR1")->siblingIndex(), Find("T026")->siblingIndex());
  Inspect(pilot, "trophies-won");
  pilot.Tap("T026");
  EXPECT_EQ(RowText(pilot, "TrophyStand"), "Take part in a class clash.");
}

TEST(TrophyCabinet, SecretTrophiesHaveNoBoxAndAnEditionOfFewerSubjectsHasSix) {
  Pilot pilot;
  OpenHub(pilot);
  // Both changes are made after the hub has loaded the save and before the tab is opened, so that
  // the cabinet is built from them.
  for (ZavadTrophy& trophy : ZavadSave::save->trophies) trophy.showMe = false;
  UseTestEdition().off = {Feature::AllSubjects};
  OpenTab(pilot, "Trophies");
  EXPECT_TRUE(Find("Shelves")->GetAllInChildren<GenericMenus>().empty());
  EXPECT_EQ(RowText(pilot, "TrophySubjects"),
            "Virtual Pet|Addition|Multiplication|Fractions|Number And Place|Completionist");
}

}  // namespace
}  // namespace vorby::hub

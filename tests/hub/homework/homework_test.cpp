/*
 * Plays homework, worksheets and the daily workout from the hub as a pupil would, and checks the
 * cards, locks, grades and coins that follow. PlayFromCard takes one homework from its card
 * through its game and back, and ExpectGraded then compares the school's new record with a copy
 * made before. Pages and tests share ZavadSave::save, while SetHomework and AddUnplayableHomework
 * change what the school sends and so come before the hub is opened. The two long walks, over the
 * homework and over the workout levels, are split into shards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "framework/kit/minigame.h"
#include "framework/widgets/dropdown.h"
#include "framework/widgets/generic_menus.h"
#include "hub/homework/routes.h"
#include "hub/homework/summary.h"
#include "hub/homework/workout.h"
#include "hub/hub_driver.h"
#include "hub/menu/menu_driver.h"
#include "hub/organiser.h"
#include "pilot/inspection.h"
#include "pilot/players.h"
#include "pilot/shards.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "topics/common/player.h"

namespace vorby::hub {
namespace {

using menu::IsOpen;

// The button is looked up anew on each call, so it is the one on the card as it stands now. The
// homework's card must be on the page.
Ref<GenericMenus> PlayButton(const Homework& homework) { return CardOf(homework)->Child("Play")->Get<GenericMenus>(); }

// Give it a copy of the homework and not a reference into the save, whose list may be replaced
// when the hub comes back.
void PlayFromCard(Pilot& pilot, const Homework& homework) {
  const std::string scene = PlanLaunch(homework).value().scene;
  ScrollTo(pilot, CardOf(homework));
  pilot.Tap(PlayButton(homework));
  if (!homework.pin.empty()) {
    pilot.WaitFor("Homework PIN");
    pilot.Wait(0.5f);
    pilot.Type(homework.pin);
    pilot.Key("return");
  }
  pilot.WaitForScene(scene);
  PlayToTheEnd(pilot);
  ReturnToHub(pilot);
}

void ExpectGraded(Pilot& pilot, const Homework& before) {
  // The homework is fetched again by its id, as the one passed in still holds the state before the
  // play.
  const auto after = ZavadSave::save->GetHomeworkFromID(std::to_string(before.id));
  const HomeworkSummary summary = Summarise(*after, "");
  EXPECT_GT(after->submissions.size(), before.submissions.size());
  EXPECT_GT(after->combinedScore, 0);
  EXPECT_EQ(summary.grade, Grade::Good);
  if (summary.results.starts_with("Highest Level")) EXPECT_EQ(after->combinedScore, 6);
  ScrollTo(pilot, CardOf(*after));
  EXPECT_TRUE(pilot.Sees(summary.results));
  // An assessment can be played only once, so its button must now be shut, while other homework
  // may be repeated.
  EXPECT_EQ(PlayButton(*after)->canPress(), after->galaxy_id != galaxy::kAssessments);
}

class HomeworkKinds : public Sharded {};

// Each shard plays the homework whose number falls to it.
TEST_P(HomeworkKinds, EveryKindThatTheDemonstrationSetsIsPlayedFromItsCardAndComesBackGraded) {
  // Pupils can share homework, so the ids already played are remembered and each is played for the
  // first pupil who has it.
  std::set<int> walked;
  for (const char* pupil : {"sam", "mia", "ruby"}) {
    Pilot pilot({.pupil = pupil});
    OpenHub(pilot);
    OpenTab(pilot, "Homework");
    for (const auto& homework : HomeworkList(ZavadSave::save->allHomework)) {
      // The insertion stands last so that an id is remembered only if it is this shard's and not a
      // clash.
      if (homework->assessment_type == "clash" || !IsMine(homework->id) || !walked.insert(homework->id).second)
        continue;
      SCOPED_TRACE(fmt::format("{}'s homework {}: {}", pupil, homework->id, TitleOf(*homework, homework->subject)));
      ASSERT_TRUE(CardOf(*homework));
      // Homework whose game is not in this build, or which has not started, cannot be played; its
      // button must be shut instead.
      if (!SceneExists(PlanLaunch(*homework).value().scene) || homework->startDate > DateTime::Now()) {
        EXPECT_FALSE(PlayButton(*homework)->canPress());
        continue;
      }
      const Homework before = *homework;
      PlayFromCard(pilot, before);
      ExpectGraded(pilot, before);
    }
    Inspect(pilot, fmt::format("homework-done-{}-{}", pupil, GetParam() + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, HomeworkKinds, testing::Range(0, kShards), ShardName);

TEST(Homework, TheListIsFilteredAndShowsTopics) {
  Pilot pilot;
  OpenHub(pilot);
  OpenTab(pilot, "Homework");
  Inspect(pilot, "homework");
  EXPECT_TRUE(CardOf(*HomeworkNamed("Quick adding"))->FindChild("DueSoon"));
  EXPECT_FALSE(CardOf(*HomeworkNamed("Adding with a PIN"))->FindChild("DueSoon"));

  ScrollTo(pilot, CardOf(*HomeworkNamed("Quick adding")));
  pilot.Tap(CardOf(*HomeworkNamed("Quick adding"))->Child("Topics"));
  pilot.Wait(0.5f);
  EXPECT_EQ(RowText(pilot, "TopicsPopup"), "Topics|• Add 1|• Add 2|Close");
  Inspect(pilot, "homework-topics");
  pilot.Tap("Close");

  pilot.Tap("All Months");
  pilot.Tap("April");
  EXPECT_FALSE(CardOf(*HomeworkNamed("Quick adding")));
  EXPECT_TRUE(CardOf(*HomeworkNamed("Adding with a PIN")));
  pilot.Tap("All Subjects");
  pilot.Tap("Spelling");
  EXPECT_FALSE(CardOf(*HomeworkNamed("Adding with a PIN")));
  EXPECT_TRUE(CardOf(*HomeworkNamed("Our space words")));
  // The filter now bears the name of its chosen entry, so it is opened by April and no longer by
  // All Months. Spelling stays chosen, and February has none.
  pilot.Tap("April");
  pilot.Tap("February");
  EXPECT_TRUE(pilot.Sees("There is no homework for that"));
  Inspect(pilot, "homework-none");

  // A chosen filter wears a ring, and its first entry clears it.
  const auto ringed = [] {
    std::vector<std::string> chosen;
    for (const Ref<GenericDropdown>& filter : FindAll<GenericDropdown>()) {
      if (filter->button->IsToggled()) chosen.push_back(filter->button->label->text);
    }
    return chosen;
  };
  EXPECT_THAT(ringed(), testing::UnorderedElementsAre("February", "Spelling"));
  pilot.Tap("February");
  pilot.Tap("All Months");
  pilot.Tap("Spelling");
  pilot.Tap("All Subjects");
  EXPECT_THAT(ringed(), testing::IsEmpty());
  EXPECT_TRUE(CardOf(*HomeworkNamed("Quick adding")));
}

TEST(Homework, ImportantHomeworkLocksGamesAndWorkoutUntilItIsDone) {
  Pilot pilot({.pupil = "ruby"});
  OpenHub(pilot);
  Inspect(pilot, "homework-important");
  EXPECT_EQ(HubOrganiser::Current()->openTab(), Tab::Homework);
  EXPECT_FALSE(IsOpen("GamesTab"));
  EXPECT_TRUE(FindFirst<DailyWorkout>()->lock().starts_with("Finish your important homework"));
  // The homework is copied out of the save because playing it changes the list that it comes from.
  PlayFromCard(pilot, Homework(*ZavadSave::save->currentHomework.front()));
  EXPECT_TRUE(IsOpen("GamesTab"));
}

/// Adds to the school's homework list copies of its last homework, each changed as given. The import refuses these, but
/// an older service, or another, may send them.
void AddUnplayableHomework(const std::vector<nlohmann::json>& changes) {
  // Requests still go to the pilot's school, and only the reply with the homework list is changed.
  // That list must not be empty, as its last entry is the pattern for the first addition.
  http::SetTransport([changes](const HttpRequest& request) {
    HttpResponse reply = AskSchool(PilotSchool(), request);
    if (!request.url.ends_with("/api/homework")) return reply;
    nlohmann::json list = nlohmann::json::parse(reply.body);
    for (std::size_t i = 0; i < changes.size(); ++i) {
      nlohmann::json homework = list.back();
      // The common fields are set first so that a change can override them, and the id last so
      // that each addition has its own: 1000, 1001 and so on.
      homework.update({{"galaxy_id", 35}, {"subject", "maths"}, {"topics", nlohmann::json::array()}});
      homework.update(changes[i]);
      homework["id"] = 1000 + i;
      list.push_back(homework);
    }
    reply.body = list.dump();
    return reply;
  });
}

TEST(Homework, WhatCannotBePlayedLocksNothing) {
  Pilot pilot;
  // Later is important but starts only at 10:30, half an hour after the pilot's clock begins, so
  // it must not lock the games yet.
  SetHomework(R"(
      {"key": "a", "name": "Later", "app": "addition", "starts": "today 10:30", "ends": "today+2", "important": true,
       "topics": [{"key": "add1", "name": "Add 1"}]},
      {"key": "e", "app": "spelling", "starts": "today", "ends": "today+1", "topics": [{"key": "y3-ture"}]})");
  // The import refuses a learn topic that has no questions; a service of another make may send one.
  const nlohmann::json unheardOf = {{"id", 99}, {"name", "Unheard of"}, {"topic_key", "unheard-of"}, {"galaxy_id", 10}};
  AddUnplayableHomework({{{"homework_name", "Odd"}, {"assessment_type", "3_"}, {"important", 1}},
                         {{"homework_name", ""}, {"assessment_type", "9_maths_progress_1"}, {"important", 1}},
                         {{"homework_name", ""}, {"assessment_type", "clash"}},
                         {{"homework_name", "Learn"},
                          {"important", 1},
                          {"galaxy_id", 10},
                          {"subject", "english"},
                          {"assessment_type", "learn"},
                          {"topics", nlohmann::json::array({unheardOf})}}});
  OpenHub(pilot);
  OpenTab(pilot, "Homework");
  Inspect(pilot, "homework-unavailable");
  EXPECT_TRUE(IsOpen("GamesTab"));
  EXPECT_EQ(PlayButton(*HomeworkNamed("Later"))->label->text, "Starts on 16/03/2026");
  EXPECT_EQ(PlayButton(*HomeworkNamed("Odd"))->label->text, "Unavailable");
  EXPECT_EQ(PlayButton(*HomeworkNamed("Learn"))->label->text, "Unavailable");

  // The message goes straight to the page, past the shut button, so the page itself must refuse.
  // useHWID then shows that no homework was taken up.
  Find("Homework")->Send("PlayGame", std::to_string(HomeworkNamed("Odd")->id));
  pilot.WaitFor("This homework is not available.");
  EXPECT_EQ(ZavadSave::save->useHWID, "");
}

TEST(Homework, ACardOpensAtItsStartWhileThePupilWaits) {
  Pilot pilot;
  SetHomework(R"({"key": "a", "name": "Soon", "app": "addition", "starts": "today 10:01", "ends": "today+2",
                  "important": true, "topics": [{"key": "add1", "name": "Add 1"}]})");
  OpenHub(pilot);
  OpenTab(pilot, "Homework");
  EXPECT_FALSE(PlayButton(*HomeworkNamed("Soon"))->canPress());
  // The start at 10:01 passes during this minute. The page is not reloaded, so it must open the
  // card itself, and from then on the important homework locks the games.
  pilot.Wait(60);
  EXPECT_TRUE(PlayButton(*HomeworkNamed("Soon"))->canPress());
  EXPECT_FALSE(IsOpen("GamesTab"));
}

TEST(Homework, AWorksheetIsOpenedByItsCodeAndItsAnswersReachTheSchool) {
  Pilot pilot;
  OpenHub(pilot);
  OpenTab(pilot, "Homework");
  const auto enter = [&](const char* code) {
    menu::Go(pilot, "Worksheet");
    pilot.Type(code);
    pilot.Tap("Go");
  };
  enter("nonsense");
  pilot.WaitFor("Invalid Code");
  Inspect(pilot, "worksheet-invalid");
  pilot.Wait(2.5f);
  Inspect(pilot, "worksheet-code");
  menu::Go(pilot, "CloseCode");

  for (const auto& [code, app] : {std::pair("add1", kAdditionApp), {"mtc", kTablesCheckApp}}) {
    const int before = topics::AnswersAtSchool(pilot);
    enter(code);
    pilot.WaitForScene(ZavadSave::save->allAppInfo[app].gamePath);
    // The worksheet's id must be the one in use while its game is played, so that the answers
    // count for it.
    EXPECT_EQ(ZavadSave::save->useHWID, std::to_string(ZavadSave::save->worksheetTask->id));
    PlayToTheEnd(pilot);
    ReturnToHub(pilot);
    EXPECT_GT(topics::AnswersAtSchool(pilot), before) << code;
  }
}

TEST(Homework, ASetTablesCheckLeavesNothingBehindForTheNext) {
  // Two ways lead to a tables check: straight from the app, or through practice of one table. Each
  // has to clear the flags that an earlier set check left in the save.
  for (const auto& buttons : {std::vector{"PlayApp"}, std::vector{"Practise", "× 7", "StartPractice"}}) {
    Pilot pilot;
    OpenHub(pilot);
    ZavadSave& save = *ZavadSave::save;
    save.NETMTC = save.mtcy3 = true;
    ScrollTo(pilot, Find("mtc"));
    menu::Go(pilot, "mtc");
    for (const char* button : buttons) menu::Go(pilot, button);
    pilot.WaitFor("You have 6 seconds");
    EXPECT_FALSE(save.NETMTC || save.mtcy3);
  }
}

// The pilot is there only while the save is made. The levels are returned as a copy, so they
// outlast it and each test can start its own.
std::vector<Levels> AllLevels() {
  const Pilot pilot;
  return ZavadSave::Create()->levels;
}

class DailyWorkoutLevels : public Sharded {};

TEST_P(DailyWorkoutLevels, EveryLevelThatCanBeDrawnPlaysAsItsOwnSubjectAndLeadsBack) {
  const std::vector<Levels> levels = AllLevels();
  for (int index = 0; index < std::ssize(levels); ++index) {
    if (!IsMine(index)) continue;
    const Levels& level = levels[index];
    SCOPED_TRACE(level.levelPath);
    Pilot pilot;
    // The save is changed before the hub is built. With a single level the draw can give no other,
    // and the current app is set to the tables check so that the workout has to switch to the
    // level's own subject.
    pilot.Open(kHubScene, [&] {
      ZavadSave::save->levels = {level};
      ZavadSave::save->currentApp = kTablesCheckApp;
    });
    OpenTab(pilot, "Homework");
    // A level that the workout will not draw leaves no button, and there is nothing to play.
    if (!IsOpen("PlayWorkout")) continue;
    pilot.Tap("PlayWorkout");
    pilot.WaitForScene(level.levelPath);
    EXPECT_EQ(ZavadSave::save->CurrentApp().myTrophyGroup, static_cast<int>(level.belongsTo));
    pilot.StartPlaying();
    const int coins = ZavadSave::save->coins;
    GenericSettings::Current()->EndGame();
    pilot.Wait(5);
    pilot.Tap("Exit");
    pilot.WaitForScene(kHubScene);
    // The workout pays at least 300 coins; the game may add some of its own, so the sum is not
    // exact.
    EXPECT_GE(ZavadSave::save->coins, coins + 300);
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, DailyWorkoutLevels, testing::Range(0, kShards), ShardName);

TEST(DailyWorkout, PaysOnceAndIsThenLockedForTheDay) {
  constexpr char kLevel[] = "Tests/WorkoutLevel";
  // The scene is registered only once, as it stays known if the test is repeated in the same
  // process.
  if (!SceneExists(kLevel))
    SceneEntry(kLevel, [](Scene& scene) { kit::Minigame<GenericSettings>(scene, {.title = "Workout"}); });
  Pilot pilot;
  pilot.Open(kHubScene, [&] {
    ZavadSave::save->levels = {{.levelPath = kLevel, .belongsTo = BelongsTo::Fractions},
                               {.levelPath = kHubScene, .belongsTo = BelongsTo::Geometry}};
  });
  OpenTab(pilot, "Homework");
  const int coins = ZavadSave::save->coins;
  pilot.Tap("PlayWorkout");
  pilot.WaitForScene(kLevel);
  pilot.Tap("Play");
  GenericSettings::Current()->EndGame();
  pilot.Wait(3);
  pilot.Tap("Exit");
  pilot.WaitForScene(kHubScene);
  pilot.Wait(2);
  EXPECT_GE(ZavadSave::save->coins, coins + 300);
  // The lock must still hold after a refresh, so it cannot rest only on what the page remembers.
  pilot.Tap("Refresh");
  pilot.Wait(1);
  EXPECT_FALSE(IsOpen("PlayWorkout"));
  EXPECT_EQ(FindFirst<DailyWorkout>()->lock(), "You can only do the daily workout once a day.");
}

TEST(DailyReward, ShowsTheDayOfTheStreakAndItsCoins) {
  Pilot pilot;
  OpenHub(pilot);
  // The number sent counts the days of the streak from 0, so 2 is shown as Day 3, which earns 20
  // coins.
  Find("DailyRewardPopup")->Send("DailyPopup", 2);
  pilot.Wait(1);
  EXPECT_TRUE(pilot.Sees("You've earned 20 coins!"));
  EXPECT_EQ(RowText(pilot, "Today"), "Day 3|20");
  Inspect(pilot, "daily-reward");
  pilot.Tap("Collect");
  EXPECT_FALSE(pilot.Sees("You've earned"));
}

}  // namespace
}  // namespace vorby::hub

/*
 * Drives the apps' menus and their topic pages through a Pilot, checking what can be pressed, what
 * is said when it can't, and which choice is handed on to the game. Tests that need special
 * content swap a catalogue table before OpenMenu puts the pupil's level in the save and shows the
 * menu. Choices are read back from the topic list in GenericGetZavadText and, for learning, also
 * from the topic stored in the save.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "framework/kit/panels.h"
#include "hub/menu/menu_driver.h"
#include "hub/menu/topic_list.h"
#include "pilot/inspection.h"
#include "service/zavad_save.h"
#include "topics/common/stored_values.h"
#include "topics/hosts/launchers.h"

namespace vorby::menu {
namespace {

using testing::ElementsAre;
using topics::GenericGetZavadText;

// Refers to the live list, so a later call or a kept reference shows the taps made since.
// Current() is asked each time rather than held from one scene to the next.
const std::vector<std::string>& Chosen() { return GenericGetZavadText::Current()->SelectedTopic; }

// Every level's button must be on the page, pressable or not, since IsOpen looks inside what it
// finds. The result is in ascending order.
std::vector<int> OpenLevels() {
  std::vector<int> open;
  for (int level = 1; level <= topics::kLevels; ++level) {
    if (IsOpen(fmt::format("Level {}", level))) open.push_back(level);
  }
  return open;
}

/// Gives an app a learn game, whichever of the real ones this build has.
void OfferLearning(const std::string& app) { UseCatalogue("apps", app + "\tplanet\t\tApp/Loading\n"); }

TEST(AppMenu, EveryAppHasAReadableMenuWhosePagesLeadBack) {
  Pilot pilot(kMenu);
  for (int app = 0; app < std::ssize(ZavadSave::save->allAppInfo); ++app) {
    // A copy, because OpenMenu rewrites the rating, level and progress of the save's own record.
    const ZavadApp record = ZavadSave::save->allAppInfo[app];
    if (record.menuPath.empty()) continue;
    OpenMenu(pilot, app, 4);
    EXPECT_EQ(pilot.Read("Home Page/Pill/Title"), record.shortName);
    Inspect(pilot, "home-" + record.id);
    // Story Mode comes last because it may leave the menu for a game with no way back here; a page
    // listed after it would be sought in the wrong scene. The next app's OpenMenu restores the
    // menu. Pages an app lacks are skipped.
    for (const std::string page : {"Practice", "Learn", "Story Mode"}) {
      if (!Find("Home Page/" + page)) continue;
      Go(pilot, page);
      if (CurrentScenePath() != kMenu) {
        // An app with one story game opens it at once.
        EXPECT_EQ(page, "Story Mode") << record.id;
        pilot.WaitUntil([] { return CurrentScenePath().starts_with("Levels/"); });
        continue;
      }
      Inspect(pilot, page + "-" + record.id);
      Go(pilot, "Back");
      EXPECT_TRUE(Find("Home Page")) << record.id << ", " << page;
    }
  }
}

TEST(AppMenu, MostGamesWaitForAFreshRating) {
  struct Case {
    int rating, progress, abilityLevel;
    bool open, coins;
  };
  Pilot pilot;
  // In both open cases progress equals the level, while 10 against 9 is refused; a pupil with zero
  // everywhere is refused too. The last two cases sit either side of 1500, where the coins
  // disappear.
  for (const Case c : {Case{0, 0, 0, false, true}, Case{1200, 10, 9, false, true}, Case{1499, 9, 9, true, true},
                       Case{1500, 10, 10, true, false}}) {
    // These values replace the ones OpenMenu has just set: level 9 alone would have given a rating
    // of 1351 and no progress.
    OpenMenu(pilot, kAdditionApp, c.abilityLevel, [&] {
      ZavadSave::save->CurrentApp().rating = c.rating;
      ZavadSave::save->CurrentApp().progress = c.progress;
    });
    Inspect(pilot, fmt::format("rating-{}", c.rating));
    EXPECT_EQ(static_cast<bool>(Find("RatingCoins")), c.coins) << c.rating;
    pilot.Tap("Endless");
    if (c.open) {
      pilot.WaitForScene(topics::kEndlessScene);
    } else {
      pilot.WaitFor("Play the rating game first");
    }
  }
}

TEST(AppMenu, TheTeachersSwitchTakesEffectWhenItArrives) {
  Pilot pilot(kMenu);
  EXPECT_TRUE(IsOpen("Story Mode"));
  // Changed while the menu is already showing, so the menu has to notice it without being opened
  // again; one step gives it the chance.
  ZavadSave::save->classSettings.storymode_enabled = false;
  pilot.Step();
  Go(pilot, "Story Mode");
  EXPECT_TRUE(pilot.Sees("Your teacher has disabled the story mode feature"));
  EXPECT_FALSE(Find("Story Page"));
}

TEST(AppMenu, OffersNothingThatLeadsNowhere) {
  Pilot pilot;
  // Both sources of pages are cut off: the app's row names scenes that don't exist, and the suffix
  // below spoils the path of each level in the save.
  UseCatalogue("apps", "multiplication\tplanet\tLevels/No/Such/Stage1\tLevels/No/Such/Stage2\n");
  OpenMenu(pilot, kMultiplicationApp, 4, [] {
    for (Levels& level : ZavadSave::save->levels) level.levelPath += "Missing";
  });
  EXPECT_FALSE(pilot.Sees("Story Mode"));
  EXPECT_FALSE(pilot.Sees("Learn"));
}

TEST(AppMenu, AnAppWithNoMapPlaysItsEasyGameAsItsStory) {
  Pilot pilot;
  UseCatalogue("apps", fmt::format("roman\tnone\t{}\n", kGemGenerator));
  OpenMenu(pilot, kRomanApp, 4);
  pilot.Tap("Story Mode");
  pilot.WaitForScene(kGemGenerator);
}

TEST(TopicList, OpensTheLevelsAroundThePupilsOwn) {
  // The pupil's own level and one either side, cut to the range 1 to 10: level 4 opens 3, 4 and 5,
  // level 10 opens 9 and 10, and level 0 reaches only 1.
  const std::map<int, std::vector<int>> cases{{0, {1}}, {4, {3, 4, 5}}, {10, {9, 10}}};
  Pilot pilot;
  for (const auto& [ability, open] : cases) {
    OpenMenu(pilot, kAdditionApp, ability);
    Go(pilot, "Practice");
    EXPECT_EQ(OpenLevels(), open);
    EXPECT_EQ(pilot.Read("OpenLevel"), fmt::format("Level {} topics", std::max(ability, 1)));
    // Level 7 is shut in all three cases, above the pupil for 0 and 4 and below for 10, so both
    // refusals are met.
    pilot.Tap("Level 7");
    EXPECT_TRUE(pilot.Sees(ability < 7 ? "Raise your rating" : "You have outgrown"));
  }
}

TEST(TopicList, TheChosenTopicsArePractisedEvenAfterARatingGameWasLeft) {
  Pilot pilot;
  OpenMenu(pilot, kAdditionApp, 1);
  pilot.Tap("Rating Game");
  pilot.WaitForScene(topics::kRatingScene);
  // The rating game is abandoned, not finished, so whatever it set is still there when practice
  // begins. The last line of the test expects that flag cleared.
  OpenMenu(pilot, kAdditionApp, 1);
  Go(pilot, "Practice");
  EXPECT_FALSE(IsOpen("PlayButton"));

  pilot.Tap("Select all");
  EXPECT_EQ(Chosen().size(), GenericGetZavadText::Current()->TopicsAt(1).size());
  pilot.Tap("Select all");
  EXPECT_TRUE(Chosen().empty());

  // Practice adds up topics from different levels in the order tapped. Level 2 is open to a level
  // 1 pupil, and its second topic is used, hence the two required there.
  ASSERT_GE(GenericGetZavadText::Current()->TopicsAt(1).size(), 1u);
  ASSERT_GE(GenericGetZavadText::Current()->TopicsAt(2).size(), 2u);
  const topics::Topic first = GenericGetZavadText::Current()->TopicsAt(1)[0];
  const topics::Topic second = GenericGetZavadText::Current()->TopicsAt(2)[1];
  pilot.Tap(first.name);
  pilot.Tap("Level 2");
  pilot.Tap(second.name);
  Inspect(pilot, "topics-chosen");
  pilot.Tap("Play");
  pilot.WaitForScene(ZavadSave::save->CurrentApp().gamePath);
  EXPECT_THAT(Chosen(), ElementsAre(first.key, second.key));
  EXPECT_FALSE(GenericGetZavadText::Current()->RatingGame);
}

TEST(TopicList, ADuelTakesUpToFiveTopicsOfOneLevel) {
  Pilot pilot;
  OpenMenu(pilot, kAdditionApp, 2);
  const Ref<Object> page = kit::Overlay({}, "Duel", Layer::Menu);
  // The page is switched off while the list is added and told its purpose, and comes on only once
  // both are in place.
  page->SetActive(false);
  page->Add<GenericSelectedTopics>()->Setup(GenericSelectedTopics::Purpose::Duel, [] {});
  page->SetActive(true);
  // With five topics or fewer, choosing them all would pass without any limit being applied.
  ASSERT_GT(GenericGetZavadText::Current()->TopicsAt(2).size(), 5u);
  pilot.Tap("Select all");
  EXPECT_EQ(Chosen().size(), 5u);
  // Clears the choice even though the limit left some topics unchosen.
  pilot.Tap("Select all");
  EXPECT_TRUE(Chosen().empty());
  pilot.Tap("Select all");
  // Changing level empties a duel's choice, whereas practice keeps it.
  pilot.Tap("Level 3");
  EXPECT_TRUE(Chosen().empty());
  EXPECT_FALSE(IsOpen("PlayButton"));
}

TEST(TopicList, LearningTakesOneTopicAndRemembersAnUnfinishedGame) {
  Pilot pilot;
  OfferLearning("addition");
  // Without its tiles, Learn shows the list of topics instead of the picker that the addition app
  // otherwise gets.
  UseCatalogue("learn_tiles", "");
  OpenMenu(pilot, kAdditionApp, 1);
  const std::vector<topics::Topic> topics = GenericGetZavadText::Current()->TopicsAt(1);
  ASSERT_GE(topics.size(), 2u) << "this build holds fewer than two topics of the subject";
  // Only the second topic has a game begun, so the button's word tells the two apart. Tapping it
  // also replaces the first choice instead of joining it.
  ZavadSave::save->playerLearnSaves.push_back({.subject = "14", .topic = topics[1].key, .round = 2});
  Go(pilot, "Learn");
  pilot.Tap(topics[0].name);
  EXPECT_EQ(pilot.Read("PlayButton"), "Play");
  pilot.Tap(topics[1].name);
  EXPECT_EQ(pilot.Read("PlayButton"), "Continue");
  EXPECT_THAT(Chosen(), ElementsAre(topics[1].key));
  EXPECT_EQ(ZavadSave::save->LearnSpellingTopic, topics[1].key);
}

TEST(TopicList, LearningPhonicsSkipsLevelsThreeAndFour) {
  Pilot pilot;
  OfferLearning("phonics");
  OpenMenu(pilot, kPhonicsApp, 3);
  Go(pilot, "Learn");
  // Around level 3 would lie 2, 3 and 4; with 3 and 4 left out, the neighbours become 2 and 5, and
  // the page opens at the higher one.
  EXPECT_THAT(OpenLevels(), ElementsAre(2, 5));
  EXPECT_EQ(pilot.Read("OpenLevel"), "Level 5 topics");

  OpenMenu(pilot, kPhonicsApp, 1);
  Go(pilot, "Learn");
  EXPECT_EQ(pilot.Read("OpenLevel"), "Level 1 topics");
}

TEST(LearnPicker, NeedsAWholeChoiceMadeInItsOwnApp) {
  Pilot pilot;
  OfferLearning("addition");
  OpenMenu(pilot, kAdditionApp, 1);
  Go(pilot, "Learn");
  EXPECT_FALSE(IsOpen("PlayButton"));
  pilot.Tap("+7");
  EXPECT_TRUE(IsOpen("PlayButton"));
  EXPECT_EQ(ZavadSave::save->LearnSpellingTopic, "learnadding7");
  Inspect(pilot, "learn-addition");

  OfferLearning("multiplication");
  OpenMenu(pilot, kMultiplicationApp, 1);
  Go(pilot, "Learn");
  pilot.Tap("×7");
  // One half of the choice is not enough, nor may the addition topic saved just above count here.
  // The two halves are stored joined, as "7|higher".
  EXPECT_FALSE(IsOpen("PlayButton"));
  pilot.Tap("Higher");
  EXPECT_TRUE(IsOpen("PlayButton"));
  EXPECT_EQ(ZavadSave::save->LearnSpellingTopic, "7|higher");
  Inspect(pilot, "learn-multiplication");
}

}  // namespace
}  // namespace vorby::menu

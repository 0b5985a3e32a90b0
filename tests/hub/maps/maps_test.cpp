/*
 * Checks which story cards are open to a pupil, then drives the card maps and the planet map
 * through their screens as a child would. The rule tests need no game running: they build topics
 * and a standing by hand and compare the pages as short strings of locks. The other tests start a
 * Pilot, narrow the catalogue or the level list to known contents, open an app's menu and go on to
 * Story Mode. ZavadSave::save is the state they share with the game: scores and levels are planted
 * there through the callback given to OpenMenu, and what a map hands to a game is read back from
 * it.
 */
#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/generic_menus.h"
#include "hub/hub_driver.h"
#include "hub/maps/card_rules.h"
#include "hub/maps/story_levels.h"
#include "hub/menu/menu_catalogue.h"
#include "hub/menu/menu_driver.h"
#include "pilot/inspection.h"
#include "pilot/look_faults.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "texts/sheet.h"
#include "topics/common/stored_values.h"

namespace vorby::maps {
namespace {

using menu::Go;
using menu::kGemGenerator;
using menu::OpenMenu;

/// One topic for each digit of `levels`, whose key is its place.
std::vector<topics::Topic> TopicsAt(const std::string& levels) {
  std::vector<topics::Topic> topics;
  // The size is read before the push, so keys count from zero: "112" gives keys "0", "1" and "2"
  // with levels 1, 1 and 2. StandingOf relies on this to turn a key back into an index.
  for (char level : levels) topics.push_back({.key = std::to_string(topics.size()), .level = level - '0'});
  return topics;
}

// Scores are given in the order of the topics. Padding to 100 makes a topic without a score count
// as 0, so a case lists only the scores that matter, and keys must stay below "100" because the
// lookup has no bounds check.
Standing StandingOf(int abilityLevel, std::vector<int> scores) {
  scores.resize(100);
  return {abilityLevel, [scores](const std::string& key) { return scores[std::stoi(key)]; }};
}

/// "o" for an open card and "-" for a locked one, with a space after each page.
std::string Locks(const std::vector<CardPage>& pages) {
  std::string locks;
  for (const CardPage& page : pages) {
    for (const TopicCard& card : page.cards) locks += card.open ? 'o' : '-';
    locks += ' ';
  }
  // Without the trim, the space after the last page would have to be written in each expected
  // string. No pages at all give an empty string.
  return Trim(locks);
}

/// Makes the map `count` copies of Gem Generator's level, each with its own name and score, and no film.
void UseLevels(int count) {
  menu::UseCatalogue("story_videos", "");
  // Held by value, because the assign below overwrites the list of levels.
  const Levels model = *ZavadSave::save->FindLevel("Lvl_m10");
  std::vector<Levels>& levels = ZavadSave::save->levels;
  levels.assign(count, model);
  for (int i = 1; i < count; ++i) {
    levels[i].id = fmt::format("Lvl_test{}", i);
    levels[i].name = fmt::format("Combination Challenge {}", i);
    // Scores run 300, 600, 900, 0 and round again, so level 10 has 10 % 4 * 300 = 600. The first
    // level keeps the id, name and score of the model.
    levels[i].score = i % 4 * 300;
  }
}

// Both maps open cards below the pupil's ability, the first card at it, and a card whose
// forerunner scored 400. They differ in paging, since the spelling map starts a new page at each
// level, and in what a score beyond a locked card does.
TEST(CardMaps, EachHasItsOwnUnlockRule) {
  struct Case {
    std::string levels;
    int ability;
    std::vector<int> scores;
    std::string topicMap, spellingMap;
  };
  // In "1122334" with ability 3, the four cards of levels 1 and 2 are open and so is the first of
  // level 3, while its second waits for a score: "ooooo--". The pair 400 and 399 fixes the
  // threshold from both sides. With 25 topics of one level, pages hold twelve cards, and the
  // spelling map stops at twenty where the topic map shows all 25.
  const Case cases[] = {
      {"112", 0, {}, "o--", "o- -"},
      {"112", 0, {400, 399}, "oo-", "oo -"},
      {"1122334", 3, {}, "ooooo--", "oo oo o- -"},
      {"33334", 3, {450, 820, 120}, "ooo--", "ooo- -"},
      // A score beyond a gap opens the next card of the topic map only.
      {"1111", 1, {0, 0, 800}, "o--o", "o---"},
      {std::string(25, '1'), 2, {}, "oooooooooooo oooooooooooo o", "oooooooooooo oooooooo"},
      {"", 4, {}, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Locks(TopicPages(TopicsAt(c.levels), StandingOf(c.ability, c.scores))), c.topicMap) << c.levels;
    EXPECT_EQ(Locks(SpellingPages(TopicsAt(c.levels), StandingOf(c.ability, c.scores))), c.spellingMap) << c.levels;
  }
}

TEST(CardMaps, TheFirstDemonstrationPupilHasEveryCardOpen) {
  Pilot pilot;
  SignIn(pilot, school::kOpenPupil.username);
  for (const ZavadApp& app : ZavadSave::save->allAppInfo) {
    if (app.id != "spelling" && app.id != "grammar") continue;
    std::vector<topics::Topic> topics;
    ForEachRow("Vadoriraru/" + app.id, [&](const SheetRow& row) {
      // A topic fills several rows of the sheet and is taken from the first of them. Only the last
      // key is compared, so this counts on the rows of a topic standing together.
      if (topics.empty() || topics.back().key != row.Text(1))
        topics.push_back({.key = row.Text(1), .level = row.Int(3)});
    });
    const Standing standing{app.abilityLevel, TopicScore};
    const auto pages = app.id == "spelling" ? SpellingPages(topics, standing) : TopicPages(topics, standing);
    // The pattern must match the whole string, so one "-" fails it, and so does an empty string: a
    // sheet that gave no topics can't pass unnoticed.
    EXPECT_THAT(Locks(pages), testing::MatchesRegex("[o ]+")) << app.id;
  }
}

TEST(CardMaps, TwoGemsOpenTheNextCardWhoseGameIsGivenItsTopic) {
  Pilot pilot;
  menu::UseCatalogue("apps", "addition\ttopics\n");
  // Two games are offered for the cards, the first with a scene that isn't in the build. Play has
  // to pass it over and reach Gem Generator.
  menu::UseCatalogue("card_games",
                     fmt::format("addition\tcards\tLevels/No/Such\naddition\tcards\t{}\n", kGemGenerator));
  OpenMenu(pilot, kAdditionApp, 1);
  const std::vector<topics::Topic> topics = topics::GenericGetZavadText::Current()->TopicsAt(1);
  // Stops the test here, because topics[1] is read further down.
  ASSERT_GE(topics.size(), 2u) << "this build holds fewer than two topics of the subject";
  Go(pilot, "Story Mode");
  EXPECT_FALSE(Find("Previous"));
  pilot.Tap("1-2");
  EXPECT_TRUE(pilot.Sees("Reach Rating 1 or 2 gems to unlock."));

  // 400 is the lowest score that opens the next card. Topic scores are kept in spellingSaves under
  // the topic's key, for addition as well.
  OpenMenu(pilot, kAdditionApp, 1, [&] { ZavadSave::save->spellingSaves = {{topics[0].key, 400}}; });
  Go(pilot, "Story Mode");
  Inspect(pilot, "topic-map");
  pilot.Tap("Next");
  EXPECT_EQ(pilot.Read("PageTitle"), "Page 2");
  pilot.Tap("Previous");
  Go(pilot, "1-1");
  EXPECT_EQ(pilot.Read("BestScore"), "400");
  Go(pilot, "Close");
  Go(pilot, "1-2");
  EXPECT_EQ(pilot.Read("LevelName"), topics[1].name);
  pilot.Tap("Play");
  pilot.WaitForScene(kGemGenerator);
  EXPECT_TRUE(ZavadSave::save->storyModeMap);
  // The game learns its topic from this list, so it must hold the tapped card's topic and nothing
  // else.
  ASSERT_EQ(ZavadSave::save->worksheetTopics.size(), 1u);
  EXPECT_EQ(ZavadSave::save->worksheetTopics[0].topic_key, topics[1].key);
}

TEST(CardMaps, TheSpellingMapLeadsIntoTheEnchantedForestAndBackOutOfIt) {
  Pilot pilot;
  OpenMenu(pilot, kSpellingApp, 1);
  Go(pilot, "Story Mode");
  pilot.Tap("Enchanted Forest");
  pilot.WaitForScene("Heim/EnchantedForest");
  EXPECT_TRUE(pilot.Sees("Tap an arrow to choose a path"));
  pilot.Tap("Play");
  pilot.Tap("GoRight");
  // The choice is final: once one arrow is tapped the other is dead, and the scene leads back to
  // the menu.
  EXPECT_FALSE(pilot.CanTap("GoLeft"));
  pilot.WaitForScene(menu::kMenu);
}

TEST(CardMaps, TheSpellingMapOffersItsCardsMorphologyAndTheEasyGame) {
  Pilot pilot;
  menu::UseCatalogue("apps", fmt::format("spelling\tspelling\t{}\n", kGemGenerator));
  menu::UseCatalogue("card_games", fmt::format("spelling\tcards\t{0}\nspelling\tmorphology\t{0}\n", kGemGenerator));
  OpenMenu(pilot, kSpellingApp, 3);
  Go(pilot, "Story Mode");
  Inspect(pilot, "spelling-modes");
  EXPECT_TRUE(pilot.CanTap("Easy Game"));
  pilot.Tap("Spelling");
  EXPECT_EQ(pilot.Read("PageTitle"), "Difficulty 3 - Page 1");
  EXPECT_TRUE(Find("Cards")->Child(0)->Get<GenericMenus>()->canPress());
  EXPECT_FALSE(Find("Cards")->Child(1)->Get<GenericMenus>()->canPress());
  Inspect(pilot, "spelling-map");

  pilot.Tap("Back");
  pilot.Tap("Morphology");
  Inspect(pilot, "morphology");
  pilot.Tap("Gem Generator");
  pilot.WaitForScene(kGemGenerator);
  EXPECT_TRUE(ZavadSave::save->storyModeMap);
  // A morphology game is tied to no card, so no topic may be handed to it, though it still counts
  // as played from the story map.
  EXPECT_TRUE(ZavadSave::save->worksheetTopics.empty());
}

TEST(PlanetMap, TheShipFliesByWayOfEveryLevelAndTheMapFollowsIt) {
  Pilot pilot;
  OpenMenu(pilot, kMultiplicationApp, 4, [] { UseLevels(14); });
  Go(pilot, "Story Mode");
  const Ref<Object> ship = Find("Flight/Ship");
  pilot.Tap("Lvl_test8");
  // Passing within 0.1 of the third stop on the way to the eighth shows that the ship follows the
  // stops instead of cutting across.
  pilot.WaitUntil([&] { return Distance(ship->localPosition(), Find("Lvl_test3")->localPosition()) < 0.1f; });
  pilot.Wait(0.25f);
  Inspect(pilot, "planet-flight");
  EXPECT_FALSE(Find("Back"));
  // Both taps come in mid-flight and must do nothing: no popup opens and the ship still lands at
  // level 8. Its number is 9 because Lvl_m10 is the first stop.
  pilot.Tap("Lvl_test1");
  pilot.Tap("Select Level");
  pilot.WaitFor("9. Combination Challenge 8");
  EXPECT_FALSE(Find("Popup"));
  EXPECT_EQ(ship->localPosition(), Find("Lvl_test8")->localPosition());
  EXPECT_NEAR(AngleBetween(0, ship->angle()), 0, 0.01);

  pilot.Tap("Lvl_test12");
  pilot.WaitFor("13. Combination Challenge 12");
  pilot.Tap("Combination Challenge 10");
  pilot.WaitFor("11. Combination Challenge 10");
  Go(pilot, "Select Level");
  EXPECT_EQ(pilot.Read("BestScore"), "600");
}

TEST(PlanetMap, NoNameIsCutOffAtTheEdgeWhereverTheMapIsScrolled) {
  Pilot pilot;
  OpenMenu(pilot, kMultiplicationApp, 4, [] { UseLevels(14); });
  Go(pilot, "Story Mode");
  const auto shownNames = [&] {
    int shown = 0;
    // The stops' numbers are kept whole too, and only the names are counted.
    for (const Ref<Label>& label : Find("Chart/Map")->GetAllInChildren<Label>()) {
      // A name that would be cut off is hidden by disabling its label, so disabled labels are
      // passed over and those left must lie wholly on the stage.
      if (!label->enabled()) continue;
      if (label->object()->name() == "Name") ++shown;
      const Rect place = label->bounds();
      EXPECT_TRUE(kStage.Contains(place.min) && kStage.Contains(place.max)) << label->text;
    }
    return shown;
  };
  const int atTheStart = shownNames();
  EXPECT_GT(atTheStart, 0);
  // Some of the 14 names must be hidden at the start, or the map would not have been tested at an
  // edge.
  EXPECT_LT(atTheStart, 14);
  const Vec2 middle{16, 9.5};
  for (int swipe = 0; swipe < 3; ++swipe) {
    pilot.Drag(middle + Vec2{12, 0}, middle - Vec2{12, 0});
    // Called for the expectations inside it; the count doesn't matter here.
    shownNames();
  }
  EXPECT_TRUE(pilot.Sees("Combination Challenge 13"));
}

TEST(PlanetMap, OnAWidePhoneTheWorldsReachTheScreensSidesAndCanBeTappedThere) {
  constexpr float kWorldRadius = 1.95f;
  for (const auto& [width, height] : {std::pair{1280, 720}, {2520, 1080}, {1024, 768}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot({.width = width, .height = height});
    OpenMenu(pilot, kMultiplicationApp, 4, [] { UseLevels(14); });
    Go(pilot, "Story Mode");
    const Rect screen = Screen();
    int beyondTheStage = 0;
    Ref<Object> farthest;
    for (const Ref<Object>& world : Find("Chart/Map")->children()) {
      if (!world->name().starts_with("Lvl_")) continue;
      const float x = pilot.Where(world).x;
      // Worlds cut by the screen's edge are left out, so the farthest one found is wholly visible
      // and can be tapped at its centre.
      if (x + kWorldRadius > screen.max.x || x - kWorldRadius < screen.min.x) continue;
      if (x < kStage.min.x || x > kStage.max.x) ++beyondTheStage;
      if (!farthest || x > pilot.Where(farthest).x) farthest = world;
    }
    // Worlds may lie beyond the stage only where the screen is wider than it, so the same two
    // checks demand them on a wide screen and forbid them on the others.
    const bool wide = screen.size().x > kStage.size().x;
    EXPECT_EQ(beyondTheStage > 0, wide);
    ASSERT_TRUE(farthest);
    EXPECT_EQ(pilot.Where(farthest).x > kStage.max.x, wide);
    for (const Ref<Label>& name : Find("Chart/Map")->GetAllInChildren<Label>()) {
      if (!name->enabled()) continue;
      const Rect place = name->bounds();
      EXPECT_TRUE(screen.Contains(place.min) && screen.Contains(place.max)) << name->text;
    }
    // Only what the strip shows can be touched, so this world flies the ship there only if it is shown.
    const std::string name = ZavadSave::save->FindLevel(farthest->name())->name;
    pilot.TapAt(pilot.Where(farthest));
    pilot.WaitUntil([&] { return pilot.Read("CurrentLevel").ends_with(". " + name); });
  }
}

TEST(PlanetMap, EverySubjectsMapIsItsPlanetsGroundAndPassesTheLookAtEachSize) {
  constexpr int kFramesToSeeMotion = 4;
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
    Pilot pilot({.width = width, .height = height});
    hub::OpenHub(pilot);
    // A copy, because the hub is opened anew inside the loop that walks it.
    const std::vector<ZavadApp> apps = ZavadSave::save->allAppInfo;
    for (const ZavadApp& app : apps) {
      if (!app.storyMode || PlanetLevels(app).empty() || menu::SettingsOfApp(app.id).map != MapKind::Planet) continue;
      SCOPED_TRACE(fmt::format("{} at {}x{}", app.id, width, height));
      hub::OpenHub(pilot);
      menu::EnterFromHub(pilot, app);
      Go(pilot, "Story Mode");
      if (pilot.CanTap("Story Levels")) pilot.Tap("Story Levels");
      pilot.Wait(1);
      ASSERT_TRUE(Find("PlanetMap/Backdrop")) << "the map lies on the planet's own ground";
      const Ref<Object> orbit = Find("Orbit");
      EXPECT_FALSE(orbit && orbit->activeSelf()) << "and not in space";
      // The look is judged from two moments, this glance and the frame captured four steps later,
      // so the steps must come between them.
      const Glance earlier = TakeGlance(pilot);
      pilot.Step(kFramesToSeeMotion);
      for (const LookFault& fault : LookFaults(pilot, CaptureFrame(width, height), earlier)) {
        ADD_FAILURE() << fault.kind << ": " << fault.what;
      }
      KeepShot(pilot, fmt::format("map-{}-{}x{}", app.id, width, height));
    }
  }
}

TEST(PlanetMap, ALevelIsPlayedAndItsScoreIsOnTheMapAfterwards) {
  Pilot pilot;
  OpenMenu(pilot, kMultiplicationApp, 4, [] { UseLevels(1); });
  Go(pilot, "Story Mode");
  Go(pilot, "Select Level");
  EXPECT_EQ(pilot.Read("TrophyCount"), "0/1");
  pilot.Tap("Play");
  pilot.WaitForScene(kGemGenerator);
  pilot.Tap("Play");
  FindFirst<GenericSettings>()->IncreaseScore(850);
  FindFirst<GenericSettings>()->EndGame();
  pilot.Wait(5);
  pilot.Tap("Back to menu");

  pilot.WaitForScene(menu::kMenu);
  // 850 points light all three gems. The way back from the game lands on the map itself, with no
  // tap on Story Mode.
  EXPECT_EQ(Find("Lvl_m10")->GetInChildren<kit::GemRow>()->lit(), 3);
  Go(pilot, "Select Level");
  EXPECT_EQ(pilot.Read("BestScore"), "850");
  EXPECT_EQ(pilot.Read("TrophyCount"), "1/1");
  Inspect(pilot, "planet-popup");

  // Entering the menu afresh must show its home page, not return to the map a second time.
  OpenMenu(pilot, kMultiplicationApp, 4);
  EXPECT_TRUE(Find("Home Page")) << "the map's place is used only once";
}

TEST(PlanetMap, TheShipWaitsWhereTheChildLastPlayedAndGoesStraightThereWithAnimationsOff) {
  Pilot pilot;
  OpenMenu(pilot, kMultiplicationApp, 4, [] { UseLevels(6); });
  Go(pilot, "Story Mode");
  pilot.Tap("Lvl_test3");
  pilot.WaitFor("4. Combination Challenge 3");
  Go(pilot, "Select Level");
  pilot.Tap("Play");
  pilot.WaitForScene(kGemGenerator);
  pilot.Tap("Play");
  FindFirst<GenericSettings>()->EndGame();
  pilot.Wait(5);
  pilot.Tap("Back to menu");
  pilot.WaitForScene(menu::kMenu);
  EXPECT_TRUE(pilot.Sees("4. Combination Challenge 3"));
  EXPECT_EQ(Find("Flight/Ship")->localPosition(), Find("Lvl_test3")->localPosition());

  ZavadSave::save->disableAnimations = true;
  pilot.Tap("Lvl_test5");
  // A single step is enough only without the flight, which would otherwise go by way of level 4.
  pilot.Step();
  EXPECT_EQ(Find("Flight/Ship")->localPosition(), Find("Lvl_test5")->localPosition());
  EXPECT_TRUE(pilot.Sees("6. Combination Challenge 5"));
  // Put back so that the setting doesn't outlast this test in the shared save.
  ZavadSave::save->disableAnimations = false;
}

}  // namespace
}  // namespace vorby::maps

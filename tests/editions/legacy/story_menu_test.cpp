// The story menu as a pupil meets it: from the hub's tile, through the sign-in page and the planets, into a level and
// back, and again after the game has been closed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <optional>

#include "editions/home/at_home.h"
#include "editions/legacy/level_map.h"
#include "editions/legacy/planets.h"
#include "editions/legacy/saving.h"
#include "editions/legacy/trophy_room.h"
#include "editions/legacy/water_checker.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/render/frame.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "framework/edition.h"
#include "framework/kit/panels.h"
#include "framework/widgets/generic_menus.h"
#include "hub/maps/ship.h"
#include "hub/maps/story_videos.h"
#include "pilot/look_faults.h"
#include "pilot/menu_walk.h"
#include "pilot/pilot.h"
#include "pilot/players.h"
#include "pilot/shards.h"
#include "school/scratch_folder.h"
#include "service/school_pilot.h"

namespace vorby::legacy {
namespace {

constexpr char kStoryMenu[] = "StoryMenu";
constexpr char kFirstLevel[] = "Levels/Radazoz/VovoroZedezevorir/Stage1";
constexpr Vec2 kHubTiles{8.3, 9};

void EnterFromTheHub(Pilot& pilot) {
  pilot.Open("App/Hub");
  pilot.Wait(1);
  for (int turns = 0; !pilot.CanTap("Story Planets"); ++turns) {
    if (turns > 30) throw std::runtime_error("the hub has no tile for the story menu");
    pilot.Scroll(kHubTiles, -2);
    pilot.Wait(0.2f);
  }
  pilot.Tap("Story Planets");
  pilot.WaitForScene(kStoryMenu);
  pilot.Wait(1);
}

void TypeInto(Pilot& pilot, const std::string& field, const std::string& text) {
  pilot.Tap(field);
  for (int letter = 0; letter < 12; ++letter) pilot.Key("backspace");
  pilot.Type(text);
}

void SignInOnThePage(Pilot& pilot, const std::string& password) {
  TypeInto(pilot, "Username", "sam");
  TypeInto(pilot, "Password", password);
  // Coming back to the password field keeps what was typed.
  pilot.Tap("Username");
  pilot.Tap("Password");
  pilot.Key("return");
  pilot.Wait(1);
}

/// From the mode menu to Radazoz's map, one planet to the left of the first.
void OpenRadazoz(Pilot& pilot) {
  pilot.Tap("Solo Play");
  pilot.Wait(0.5f);
  pilot.Tap("Previous");
  pilot.Wait(1);
  pilot.Tap("Visit planet");
  pilot.Wait(1.5f);  // the ship flies down to the planet
  ASSERT_EQ(pilot.Read("PlanetName"), "RADAZOZ");
}

/// Which ship model the market's row of dots marks as shown, counting from 1; 0 for none or more than one.
int DottedModel() {
  int marked = 0;
  for (int model = 1; model <= 5; ++model) {
    const Ref<Panel> dot = Find(fmt::format("ModelDots/Model{}", model))->Get<Panel>();
    if (dot->size.x > 0.6f) marked = marked == 0 ? model : -1;
  }
  return std::max(marked, 0);
}

/// Buys the green saucer with coins, and flies it from now on.
void BuyAShip(Pilot& pilot) {
  const int coins = std::stoi(pilot.Read("Coins"));
  pilot.Tap("Market");
  EXPECT_FALSE(Find("ModelDots")) << "avatars come in no models";
  pilot.Tap("Spaceships");
  EXPECT_EQ(DottedModel(), 1) << "the model of the ship in use";
  pilot.Tap("Previous");
  EXPECT_EQ(DottedModel(), 5) << "round the five";
  pilot.Tap("Next");
  pilot.Tap("Next");
  EXPECT_EQ(DottedModel(), 2);
  pilot.Tap("Col2_b03");
  EXPECT_EQ(pilot.Read("Cost"), fmt::format("{} − 320 = {}", coins, coins - 320));
  pilot.Tap("Buy");
  pilot.Tap("Confirm");
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Read("Coins"), std::to_string(coins - 320));
  EXPECT_FALSE(pilot.CanTap("Buy")) << "what is owned is not sold again";
  pilot.Tap("Use it");
  EXPECT_TRUE(pilot.Sees(Said(Say::InUse)));
  // The dearest explorer costs more than is left.
  pilot.Tap("Next");
  pilot.Tap("Next");
  pilot.Tap("Next");
  pilot.Tap("Col2_e10");
  EXPECT_EQ(pilot.Read("Cost"), fmt::format("{} − 890 = −{}", coins - 320, 890 - (coins - 320)));
  EXPECT_FALSE(pilot.CanTap("Buy"));
  pilot.Tap("Close");
  pilot.Wait(0.5f);
}

/// Flies to the map's second level and opens its card.
void ToTheSecondLevel(Pilot& pilot) {
  pilot.Tap("Lvl_t02");
  pilot.Wait(2);
  ASSERT_EQ(pilot.Read("CurrentLevel"), "Zidaru Zavovev");
  pilot.Tap("Select level");
  pilot.Wait(1);
}

/// Works out the answer to a question of the short assessment, as a child who knows the topic would.
std::string WorkOut(const std::string& number, const std::vector<std::string>& options) {
  const auto fraction = [](const std::string& text) {
    const size_t bar = text.find('/');
    return std::stod(text.substr(0, bar)) / std::stod(text.substr(bar + 1));
  };
  const auto withValue = [&](double value) {
    for (const std::string& option : options) {
      if (std::abs(fraction(option) - value) < 1e-9) return option;
    }
    return std::string();
  };
  const auto largest = [&] {
    return *std::max_element(options.begin(), options.end(),
                             [&](const std::string& a, const std::string& b) { return fraction(a) < fraction(b); });
  };
  const auto between = [&](int low, int high) {
    for (const std::string& option : options) {
      if (std::stoi(option) > low && std::stoi(option) < high) return option;
    }
    return std::string();
  };
  const std::map<std::string, std::function<std::string()>> answers = {
      {"1/18", [] { return std::to_string(37 + 9); }},
      {"2/18", [&] { return between(3599, 3789); }},
      {"3/18", [] { return std::string("100,000"); }},
      {"4/18", [] { return std::to_string(572 - 6); }},
      {"5/18", [] { return std::to_string(80 - 49); }},
      {"6/18", [] { return std::to_string(78 - 13); }},
      {"7/18", [&] { return withValue(4.0 / 12); }},
      {"8/18", [] { return std::to_string(24 / 3); }},
      {"9/18", [] { return std::to_string(22 * 2) + "kg"; }},
      {"10/18", largest},
      {"11/18", [] { return std::to_string(15 / 5); }},
      {"12/18", [] { return std::string("10x"); }},
      {"13/18", [] { return std::to_string(3 * 60 + 60 * 3 / 4); }},
      {"14/18", [] { return std::to_string(6 + 4); }},
      {"15/18", [] { return fmt::format("{:.2f}", 10 * 0.621371); }},
      {"16/18", [] { return std::to_string(4 + 2 + 1); }},
      {"17/18", [] { return std::string("Cylinder"); }},
      {"18/18", [] { return std::string("(−2,−3)"); }},
  };
  return answers.at(number)();
}

void TakeTheShortAssessment(Pilot& pilot) {
  pilot.Tap("Assessments");
  pilot.Wait(0.5f);
  for (int question = 1; question <= 18; ++question) {
    const std::string number = pilot.Read("QuestionNumber");
    ASSERT_EQ(number, fmt::format("{}/18", question));
    std::vector<std::string> options;
    for (int button = 1; button <= 4; ++button) options.push_back(pilot.Read(fmt::format("Answer{}", button)));
    const std::string answer = WorkOut(number, options);
    const auto chosen = std::find(options.begin(), options.end(), answer);
    ASSERT_NE(chosen, options.end()) << number << " has no option " << answer;
    pilot.Tap(fmt::format("Answer{}", chosen - options.begin() + 1));
    pilot.Wait(1);
  }
}

TEST(StoryMenu, APupilSignsInPlaysALevelOpensTheNextAndFindsItAfterARestart) {
  const school::ScratchFolder folder;
  const PilotOptions options{.dataFolder = folder.File("device"), .schoolDatabase = folder.File("school.db")};
  std::string coins;
  {
    Pilot pilot(options);
    EnterFromTheHub(pilot);
    SignInOnThePage(pilot, "not-quite");
    EXPECT_TRUE(pilot.Sees("Login Failed"));
    EXPECT_FALSE(pilot.CanTap("Retry")) << "a refused password is not tried again as it stands";
    pilot.Tap("Cancel");
    SignInOnThePage(pilot, "rocket");
    EXPECT_FALSE(pilot.Sees("Login Failed"));
    EXPECT_EQ(pilot.Read("PlayerName"), "Sam");
    pilot.Key("return");
    EXPECT_FALSE(Saving::save->doingLogin) << "Enter on a page put away signs nobody in";

    BuyAShip(pilot);
    OpenRadazoz(pilot);
    ToTheSecondLevel(pilot);
    EXPECT_FALSE(pilot.CanTap("Play level")) << "locked until the first level is passed";
    EXPECT_TRUE(pilot.Sees("Score 400 in level 1 to open this one."));
    pilot.Tap("Close");
    pilot.Wait(1);
    pilot.Tap("Lvl_t01");
    pilot.Wait(2);
    pilot.Tap("Select level");
    pilot.Tap("Play level");
    pilot.WaitForScene(kFirstLevel);
    PlayToTheEnd(pilot);
    EXPECT_GE(pilot.Score(), 800);
    pilot.Wait(2);
    pilot.Tap("Back to menu");
    pilot.WaitForScene(kStoryMenu);
    pilot.Wait(1);
    EXPECT_TRUE(pilot.Sees("Completed Vovoro Zedezevorir.")) << "the trophy won is shown";
    pilot.Tap("OK");
    // Back on the planet's map, where the level was played.
    EXPECT_EQ(pilot.Read("PlanetName"), "RADAZOZ");
    EXPECT_EQ(pilot.Read("CurrentLevel"), "Vovoro Zedezevorir");
    ToTheSecondLevel(pilot);
    EXPECT_TRUE(pilot.CanTap("Play level"));
    coins = pilot.Read("Coins");
    pilot.Wait(2);
  }
  Pilot pilot(options);
  EnterFromTheHub(pilot);
  SignInOnThePage(pilot, "rocket");
  EXPECT_EQ(pilot.Read("Coins"), coins);
  EXPECT_EQ(Saving::save->pInfo.Ship, "Col2_b03");
  OpenRadazoz(pilot);
  ToTheSecondLevel(pilot);
  EXPECT_TRUE(pilot.CanTap("Play level"));
  pilot.Tap("Close");
  pilot.Wait(1);
  // And the way back leads, page by page, to the hub.
  for (int page = 0; page < 3; ++page) {
    pilot.Tap("Back");
    pilot.Wait(1);
  }
  pilot.WaitForScene("App/Hub");
}

void EnterSignedIn(Pilot& pilot, const std::string& pupil, const std::string& password);
void FlyTo(Pilot& pilot, const std::string& stop);

/// Radazoz's film halfway, between Zidaru Zavovev and Estimation Diving.
constexpr char kFilm[] = "Vid_radazoz_middle";

bool LevelOpen(const char* id) { return Saving::save->FindLevel(id)->unlocked; }

bool TickShown() {
  const Ref<Object> mark = Find(fmt::format("Route/{}/Watched", kFilm));
  return mark && mark->activeSelf();
}

/// Radazoz's map, for a pupil who has passed the two levels before the film.
void ToRadazozPassedTwice(Pilot& pilot) {
  for (Level& level : Saving::save->levels) {
    if (level.id == "Lvl_t01" || level.id == "Lvl_t02") level.score = level.firstScore = 800;
  }
  OpenRadazoz(pilot);
}

TEST(StoryMenu, EveryPlanetOpensWithAFilmHasOneAmongItsLevelsAndEndsWithAnother) {
  Pilot pilot;
  EnterFromTheHub(pilot);
  pilot.Tap("Play as guest");
  for (int planet = 0; planet < kPlanetCount; ++planet) {
    SCOPED_TRACE(kPlanetNames[planet]);
    std::vector<std::string> after;
    for (const maps::StoryVideo& film : maps::PlanetVideos(kPlanetNames[planet])) after.push_back(film.after);
    std::sort(after.begin(), after.end());
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], "");
    EXPECT_EQ(after[2], maps::kAtTheEnd);
    EXPECT_EQ(PlanetOf(after[1]), static_cast<PlanetId>(planet)) << after[1];
    EXPECT_TRUE(Saving::save->FindLevel(after[1])) << after[1];
  }
}

TEST(StoryMenu, AFilmOnTheMapIsPausedSkippedAndWatchedAgainAndOpensTheLevelAfterItForThatPupil) {
  const school::ScratchFolder folder;
  const PilotOptions options{.dataFolder = folder.File("device"), .schoolDatabase = folder.File("school.db")};
  {
    Pilot pilot(options);
    EnterFromTheHub(pilot);
    SignInOnThePage(pilot, "rocket");
    ToRadazozPassedTwice(pilot);
    EXPECT_FALSE(LevelOpen("Lvl_t03")) << "the level after a film waits for it, whatever was passed before";
    EXPECT_FALSE(TickShown());
    pilot.Tap(kFilm);
    pilot.Wait(3);
    ASSERT_EQ(pilot.Read("CurrentLevel"), "A Storm of Sums");
    EXPECT_TRUE(pilot.Sees("Play video"));

    pilot.Tap("Select level");
    pilot.WaitFor("The ship lands on the golden beach of Radazoz");
    pilot.Tap("Pause");
    pilot.Wait(6);
    EXPECT_TRUE(pilot.Sees("The ship lands on the golden beach")) << "the story waits while the film is paused";
    pilot.Tap("Play");
    pilot.WaitFor("Our first sums add up again", 6);
    pilot.Tap("Skip");
    pilot.WaitUntil([] { return !Find("Film"); });
    EXPECT_TRUE(TickShown());
    EXPECT_TRUE(LevelOpen("Lvl_t03")) << "once watched, the film opens the level after it";

    // Watched again, from the start to its end, which closes it by itself.
    pilot.Tap("Select level");
    pilot.WaitFor("The ship lands on the golden beach of Radazoz");
    pilot.WaitFor("Let's count every coin again", 25);
    pilot.WaitUntil([] { return !Find("Film"); }, 5);
    pilot.Tap("Lvl_t03");
    pilot.Wait(3);
    ASSERT_EQ(pilot.Read("CurrentLevel"), "Estimation Diving");
    pilot.Tap("Select level");
    pilot.Wait(1);
    EXPECT_TRUE(pilot.CanTap("Play level"));
  }
  {
    Pilot pilot(options);
    EnterFromTheHub(pilot);
    SignInOnThePage(pilot, "rocket");
    ToRadazozPassedTwice(pilot);
    EXPECT_TRUE(TickShown()) << "the device remembers what Sam has watched";
    EXPECT_TRUE(LevelOpen("Lvl_t03"));
  }
  Pilot pilot(options);
  EnterSignedIn(pilot, "noah", "planet");
  ASSERT_EQ(pilot.Read("PlayerName"), "Noah");
  ToRadazozPassedTwice(pilot);
  EXPECT_FALSE(TickShown()) << "another pupil on the device has not seen it";
  EXPECT_FALSE(LevelOpen("Lvl_t03"));
}

TEST(StoryMenu, TheRingCountsAPlanetsPassedLevelsOnlyOnceOneIsPassed) {
  Pilot pilot;
  EnterFromTheHub(pilot);
  pilot.Tap("Play as guest");
  pilot.Wait(1);
  for (Level& level : Saving::save->levels) {
    if (level.id == "Lvl_t01") level.score = 800;
  }
  pilot.Tap("Solo Play");
  pilot.Wait(0.5f);
  const auto shown = [] {
    const Ref<Object> progress = Find("Progress");
    return progress && progress->active();
  };
  EXPECT_FALSE(shown()) << "nothing passed on " << pilot.Read("FrontPlanet");
  pilot.Tap("Previous");
  pilot.Wait(1);
  ASSERT_EQ(pilot.Read("FrontPlanet"), "RADAZOZ");
  EXPECT_TRUE(shown());
  EXPECT_THAT(pilot.Read("Progress"), testing::StartsWith("1 of "));
}

TEST(StoryMenu, AGuestPlaysOnTheDeviceAndACardWhoseGameIsNotBuiltIsLocked) {
  Pilot pilot;
  EnterFromTheHub(pilot);
  pilot.Tap("Play as guest");
  pilot.Wait(1);
  EXPECT_EQ(pilot.Read("PlayerName"), "Vorby");
  EXPECT_EQ(pilot.Read("Coins"), "1000");
  pilot.Tap("Solo Play");
  pilot.Wait(0.5f);
  pilot.Drag(Vec2{9, 11}, Vec2{15, 11});
  pilot.Wait(1);
  EXPECT_EQ(pilot.Read("FrontPlanet"), "RURORE") << "too short a swipe";
  pilot.Drag(Vec2{9, 11}, Vec2{25, 11});
  pilot.Wait(1);
  EXPECT_EQ(pilot.Read("FrontPlanet"), "RADAZOZ") << "a swipe to the right brings the planet on the left";
  pilot.Tap("Suggested");
  pilot.Wait(1);
  EXPECT_EQ(pilot.Read("LevelName"), "Counting Animals") << "Rurore's first level, not yet passed";
  EXPECT_TRUE(pilot.CanTap("Play level"));
  pilot.Tap("Close");
  pilot.Wait(1);
  // Vodovadi, three planets on, has Charging Batteries, which has words but no game.
  for (int turns = 0; turns < 3; ++turns) {
    pilot.Tap("Next");
    pilot.Wait(1);
  }
  pilot.Tap("Visit planet");
  pilot.Wait(1.5f);
  ASSERT_EQ(pilot.Read("PlanetName"), "VODOVADI");
  const Ref<WaterChecker> water = Find("Water")->Get<WaterChecker>();
  EXPECT_EQ(water->whiteSprites.front()->colour, water->green) << "murky until Waste-Filled Waters is passed";
  for (int continents = 0; !pilot.CanTap("Lvl_f04"); ++continents) {
    ASSERT_LT(continents, 4) << "no continent of the map has Charging Batteries";
    pilot.Tap("Next");
    pilot.Wait(1);
  }
  pilot.Tap("Lvl_f04");
  pilot.Wait(0.5f);
  for (const char* arrow : {"LevelMap/Previous", "LevelMap/Next"}) {
    if (const Ref<Object> shown = Find(arrow)) EXPECT_FALSE(shown->Get<GenericMenus>()->canPress()) << arrow;
  }
  pilot.Wait(5.5f);  // The ship flies by every level on the way, while the arrows wait.
  ASSERT_EQ(pilot.Read("CurrentLevel"), "Charging Batteries");
  pilot.Tap("Select level");
  pilot.Wait(1);
  EXPECT_TRUE(pilot.Sees("This game is still being built."));
  EXPECT_FALSE(pilot.CanTap("Play level"));
  // The level after it waits for the one before that, and its card names that one by its number.
  pilot.Tap("Close");
  pilot.Wait(0.6f);
  FlyTo(pilot, "Lvl_f05");
  pilot.Tap("Select level");
  pilot.Wait(0.6f);
  EXPECT_TRUE(pilot.Sees(Said(Say::PassLevel, 3)));
}

TEST(StoryMenu, TheProfileCountsWhatIsOwnedAndTheMenuSpeaksTheLanguageChosen) {
  Pilot pilot;
  EnterFromTheHub(pilot);
  pilot.Tap("Play as guest");
  pilot.Wait(1);
  pilot.Tap("Profile");
  EXPECT_EQ(pilot.Read("AvatarCount"), "1/14");
  EXPECT_EQ(pilot.Read("SpaceshipCount"), "1/50");
  EXPECT_EQ(pilot.Read("TrophyCount"), "0/84");
  pilot.Tap("Your Progress");
  // Three gems for each of Radazoz's levels that has its game.
  const auto built = std::count_if(Saving::save->levels.begin(), Saving::save->levels.end(),
                                   [](const Level& level) { return Contains(level.levelPath, "Radazoz"); });
  EXPECT_EQ(pilot.Read("Worlds/Radazoz/Gems"), fmt::format("0/{}", 3 * built));
  pilot.Tap("Close");
  pilot.Tap("English");
  pilot.Tap("Français");
  pilot.WaitFor("Jouer seul");
  EXPECT_TRUE(pilot.Sees("Mode de jeu"));
  EXPECT_FALSE(pilot.Sees("Play as Guest")) << "the pupil stays in";
}

/// From the hub to the ring of planets, as a guest.
void AsAGuestToTheRing(Pilot& pilot) {
  EnterFromTheHub(pilot);
  pilot.Tap("Play as guest");
  pilot.Wait(1);
  pilot.Tap("Solo Play");
  pilot.Wait(0.5f);
}

// A guest whose score on one level of Zudezodez has just won its trophy.
void AGuestWinsATrophy(Pilot& pilot) {
  EnterFromTheHub(pilot);
  pilot.Tap("Play as guest");
  pilot.Wait(1);
  Saving::save->SetScore("Lvl_c04", 900);
  pilot.Tap("OK");
}

TEST(StoryMenu, AWonTrophyTellsItsNameAtAReadableSize) {
  Pilot pilot;
  AGuestWinsATrophy(pilot);
  pilot.Tap("Trophies");
  const Ref<Object> won = Find("TrophiesWon");
  EXPECT_FALSE(won && won->active()) << "no count on a planet with none won: " << pilot.Read("TrophyPlanet");
  pilot.Tap("Next");
  EXPECT_EQ(pilot.Read("TrophyPlanet"), "ZUDEZODEZ");
  EXPECT_EQ(pilot.Read("TrophiesWon"), "1/16");
  EXPECT_TRUE(Find("Shelf/Ach_c04/Won")) << "a trophy won is ticked";
  EXPECT_TRUE(Find("Shelf/Ach_c01/Padlock")) << "and one still to win has a padlock";
  pilot.Tap("Ach_c04");
  pilot.Wait(0.5f);
  const std::vector<SeenText> name = pilot.TextsOn("TrophyName");
  ASSERT_EQ(name.size(), 1u);
  EXPECT_EQ(name[0].text, "Irregular Perimeter Race");
  EXPECT_GE(name[0].label->shownFontSize(), kLeastNameSize);
  EXPECT_FALSE(name[0].label->overflows());
  EXPECT_TRUE(pilot.Sees("Completed Irregular Perimeter Race."));

  // Zudezodez's sixteen fill two pages before the next planet's.
  pilot.TapAt({1, 1});  // beside the trophy's card, which closes it
  EXPECT_FALSE(pilot.Sees("Completed Irregular Perimeter Race."));
  pilot.Tap("Next");
  EXPECT_EQ(pilot.Read("TrophyPlanet"), "ZUDEZODEZ");
  EXPECT_TRUE(Find("Shelf/Ach_c15"));
  pilot.Tap("Next");
  EXPECT_EQ(pilot.Read("TrophyPlanet"), "VODOVADI");
  pilot.Tap("Previous");
  EXPECT_TRUE(Find("Shelf/Ach_c15")) << "back to Zudezodez's last page";
}

TEST(StoryMenu, TheTrophyRoomOpensOnThePlanetAtTheFrontOfTheRing) {
  Pilot pilot;
  AsAGuestToTheRing(pilot);
  pilot.Tap("Previous");
  pilot.Wait(1);
  pilot.Tap("Back");
  pilot.Wait(0.5f);
  pilot.Tap("Trophies");
  EXPECT_EQ(pilot.Read("TrophyPlanet"), "RADAZOZ");
}

TEST(StoryMenu, AnotherLanguageRenamesTheTrophiesTheSaveAlreadyHolds) {
  Pilot pilot;
  AGuestWinsATrophy(pilot);
  pilot.Tap("Profile");
  pilot.Tap("English");
  pilot.Tap("Français");
  pilot.WaitFor("Jouer seul");
  pilot.Tap("Trophies");
  pilot.Tap("Next");
  pilot.Tap("Ach_c04");
  pilot.Wait(0.5f);
  EXPECT_TRUE(pilot.Sees("Course du périmètre irrégulier"));
  EXPECT_TRUE(pilot.Sees("Tu as terminé Course du périmètre irrégulier."));
  EXPECT_FALSE(pilot.Sees("Irregular Perimeter Race"));
}

TEST(StoryMenu, TheShortAssessmentIsWorkedThroughAndSuggestsGamesThatAreKeptAndSent) {
  const school::ScratchFolder folder;
  const PilotOptions options{.dataFolder = folder.File("device"), .schoolDatabase = folder.File("school.db")};
  {
    Pilot pilot(options);
    EnterFromTheHub(pilot);
    SignInOnThePage(pilot, "rocket");
    TakeTheShortAssessment(pilot);
    EXPECT_EQ(pilot.Read("QuizScore"), Said(Say::QuizScore, 18, 18));
    EXPECT_TRUE(pilot.Sees(WordOf(Word::GamesForYou)));
    EXPECT_TRUE(Saving::save->firstAssessment.assessmentCompleted);
    // The first game suggested, whichever it is.
    pilot.Tap("Play level");
    pilot.WaitUntil([] { return CurrentScenePath().starts_with("Levels/"); });
    EXPECT_TRUE(Saving::save->onAssessment);
    pilot.Wait(1);
  }
  // The answers went to the school: a new device's sign-in brings them back.
  Pilot pilot(PilotOptions{.schoolDatabase = options.schoolDatabase});
  EnterFromTheHub(pilot);
  SignInOnThePage(pilot, "rocket");
  pilot.WaitUntil([] { return Saving::save->studentLogin; });
  EXPECT_EQ(pilot.Read("DaysLeft"), Replace(WordOf(Word::DaysLeft), "#", "14"));
  const Assessment& taken = Saving::save->firstAssessment;
  EXPECT_TRUE(taken.assessmentCompleted);
  EXPECT_TRUE(std::all_of(taken.allQuestions.begin(), taken.allQuestions.end(),
                          [](const AssessmentQuestion& q) { return q.correct; }));
}

TEST(StoryMenu, ATakenAssessmentIsClosedWhileItsDaysRunAndBothAreOnceTheSecondIsTaken) {
  const school::ScratchFolder folder;
  Pilot pilot(PilotOptions{.dataFolder = folder.File("device"), .schoolDatabase = folder.File("school.db")});
  EnterFromTheHub(pilot);
  SignInOnThePage(pilot, "rocket");
  TakeTheShortAssessment(pilot);
  pilot.Tap("Close");
  pilot.Wait(0.5f);
  pilot.Tap("Assessments");
  EXPECT_FALSE(Find("ShortAssessment")) << "taking it again would write over its answers";
  EXPECT_TRUE(pilot.Sees(Replace(WordOf(Word::DaysLeft), "#", "14")));
  // Its days over, the second one opens; once that is taken, neither does.
  Saving::save->firstAssessment.endDate = DateTime::Now().AddDays(-1);
  pilot.Wait(0.5f);
  TakeTheShortAssessment(pilot);
  EXPECT_TRUE(Saving::save->secondAssessment.assessmentCompleted);
  pilot.Tap("Close");
  pilot.Wait(0.5f);
  pilot.Tap("Assessments");
  EXPECT_FALSE(Find("ShortAssessment"));
  EXPECT_TRUE(pilot.Sees(Said(Say::BothAssessmentsTaken)));
}

/// From the profile page back to the sign-in page.
void LogOut(Pilot& pilot, const std::string& shown) {
  pilot.Tap("Profile");
  EXPECT_EQ(pilot.Read("Account"), shown);
  pilot.Tap("Account");
  pilot.WaitFor("Play as Guest");
  pilot.Wait(0.5f);
}

/// The menu's bar is put away behind the sign-in card, which has a way back of its own.
TEST(StoryMenu, TheSignInPageLeadsBackToTheHub) {
  Pilot pilot;
  EnterFromTheHub(pilot);
  pilot.WaitFor("Play as Guest");
  EXPECT_TRUE(pilot.TextsOn("PlayerName").empty());
  pilot.Tap("Back");
  pilot.WaitForScene("App/Hub");
}

TEST(StoryMenu, LoggingOutPutsThePupilsSaveAwayUntilTheySignInAgain) {
  const school::ScratchFolder folder;
  Pilot pilot(PilotOptions{.dataFolder = folder.File("device"), .schoolDatabase = folder.File("school.db")});
  EnterFromTheHub(pilot);
  SignInOnThePage(pilot, "rocket");
  BuyAShip(pilot);
  const std::string coins = pilot.Read("Coins");
  LogOut(pilot, Said(Say::LogOut));
  EXPECT_FALSE(Saving::save->loggedIn);
  EXPECT_TRUE(pilot.TextsOn("PlayerName").empty())
      << "the bar's pills are put away, not dimmed, behind the sign-in card";
  pilot.Tap("Play as guest");
  pilot.Wait(1);
  EXPECT_EQ(pilot.Read("PlayerName"), "Vorby") << "a guest does not play with the pupil's save";
  EXPECT_EQ(pilot.Read("Coins"), "1000");
  // A guest's way to the sign-in page says so.
  LogOut(pilot, WordOf(Word::Login));
  SignInOnThePage(pilot, "rocket");
  EXPECT_EQ(pilot.Read("PlayerName"), "Sam");
  EXPECT_EQ(pilot.Read("Coins"), coins);
  EXPECT_EQ(Saving::save->pInfo.Ship, "Col2_b03");
}

TEST(StoryMenu, TheSchoolsWebsiteOpensOnlyForAGrownUp) {
  Pilot pilot(PilotOptions{.settings = {{setting::kSite, "https://vorby.school.example/"}}});
  EnterFromTheHub(pilot);
  pilot.Tap("Play as guest");
  pilot.Wait(1);
  pilot.Tap("Profile");
  pilot.Tap("Website");
  AnswerGate(pilot, false);
  EXPECT_EQ(device::LastOpenedAddress(), "");
  EXPECT_TRUE(pilot.Sees(WordOf(Word::YourProgress))) << "back on the profile";
  pilot.Tap("Website");
  AnswerGate(pilot, true);
  EXPECT_EQ(device::LastOpenedAddress(), "https://vorby.school.example");
}

TEST(StoryMenu, MeetVorbyIntroducesTheCastInWordsThatFitAndClosesAgain) {
  Pilot pilot;
  EnterFromTheHub(pilot);
  pilot.Tap("Play as guest");
  pilot.Wait(1);
  pilot.Tap("Meet Vorby");
  pilot.Wait(0.5f);
  for (const char* speech : {"VorbySays", "YunnaSays"}) {
    const std::vector<SeenText> words = pilot.TextsOn(speech);
    ASSERT_EQ(words.size(), 1u) << speech;
    EXPECT_FALSE(words[0].label->overflows()) << speech;
    EXPECT_GE(words[0].label->shownFontSize(), kLeastNameSize) << speech;
  }
  EXPECT_THAT(pilot.Read("VorbySays"), testing::HasSubstr("Vorby"));
  pilot.Tap("Close");
  pilot.Wait(0.5f);
  EXPECT_FALSE(pilot.Sees(Said(Say::VorbySays)));
  EXPECT_TRUE(pilot.CanTap("Solo Play"));
}

TEST(StoryMenu, TheImpactOfTheAssessmentShowsEachQuestionsLevelScoresAndMark) {
  Pilot pilot;
  EnterFromTheHub(pilot);
  pilot.Tap("Play as guest");
  pilot.Wait(1);
  EXPECT_FALSE(pilot.CanTap("Impact")) << "nothing to show before the assessment";
  Saving::save->SetScore("Lvl_pr04", 1200);
  pilot.Tap("OK");
  TakeTheShortAssessment(pilot);
  pilot.Tap("QuizImpact");
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Read("Q1/Subject"), "Place Value");
  EXPECT_EQ(pilot.Read("Q1/Outcome"), "To count up in multiples of 6, 7, 9 and 25");
  EXPECT_FLOAT_EQ(pilot.Filled("Q1/Best"), 1) << "a score above 1000 fills the bar";
  EXPECT_FLOAT_EQ(pilot.Filled("Q1/FirstTry"), 1);
  EXPECT_FLOAT_EQ(pilot.Filled("Q2/Best"), 0) << "a level not played leaves it empty";
  EXPECT_TRUE(Find("Q1/FirstAssessment/Right"));
  EXPECT_FALSE(Find("Q1/SecondAssessment")) << "the second assessment is not taken yet";
  EXPECT_FALSE(pilot.CanTap("Previous"));
  pilot.Tap("Next");
  pilot.Tap("Next");
  pilot.Wait(0.2f);
  EXPECT_EQ(pilot.Read("Page"), "3/3");
  EXPECT_FALSE(pilot.CanTap("Next"));
  EXPECT_EQ(pilot.Read("Q18/Subject"), "Geometry");
  pilot.Tap("Close");
  pilot.Tap("Close");
  pilot.Wait(0.5f);
  pilot.Tap("Impact");
  EXPECT_EQ(pilot.Read("Page"), "1/3") << "from the mode menu too";
}

TEST(StoryMenu, TheShipFliesDownToAPlanetOverTheSeaToItsNextContinentAndOffAgain) {
  Pilot pilot;
  AsAGuestToTheRing(pilot);
  pilot.Tap("Next");
  pilot.Wait(1);
  pilot.Tap("Next");
  pilot.Wait(1);
  pilot.Tap("Visit planet");
  pilot.Wait(0.3f);
  EXPECT_TRUE(Find("ToPlanet")) << "the ship is on its way down";
  EXPECT_FALSE(pilot.CanTap("Visit planet")) << "nothing else is tapped meanwhile";
  pilot.Wait(1.2f);
  EXPECT_FALSE(Find("ToPlanet"));
  ASSERT_EQ(pilot.Read("PlanetName"), "VODOVADI");

  const Ref<Object> ship = Find("Flight/Ship");
  const float onTheGround = pilot.Where(ship).y;
  pilot.Tap("Next");
  pilot.Wait(0.3f);
  EXPECT_GT(pilot.Where(ship).y, onTheGround + 2) << "an arc over the sea between the continents";
  pilot.Wait(1);
  EXPECT_NEAR(pilot.Where(ship).y, onTheGround, 0.01f) << "down on the next continent's first level";

  pilot.Tap("Back");
  pilot.Wait(0.5f);
  EXPECT_TRUE(pilot.Sees("VODOVADI")) << "the map stays while the ship takes off";
  EXPECT_GT(pilot.Where(ship).y, onTheGround + 2);
  pilot.Wait(1);
  EXPECT_EQ(pilot.Read("FrontPlanet"), "VODOVADI") << "back in the carousel";
}

TEST(StoryMenu, AStoryLevelSetAsHomeworkIsPlayedFromItsListAndThenDone) {
  Pilot pilot;
  PilotSchool().Import(R"({"schools": [{"id": 1, "classes": [{"name": "Oak Class", "homework": [
      {"key": "story-birds", "name": "Catch the birds", "app": "addition", "type": "Lvl_t01", "starts": "today",
       "ends": "today+7", "topics": [{"key": "add1"}]}]}]}]})");
  EnterFromTheHub(pilot);
  EXPECT_FALSE(pilot.CanTap("Assignments")) << "no list before a sign-in has brought it";
  SignInOnThePage(pilot, "rocket");
  pilot.WaitUntil([] { return Saving::save->studentLogin; });
  EXPECT_EQ(pilot.Read("Unfinished"), "1");
  pilot.Tap("Assignments");
  EXPECT_EQ(pilot.Read("Catch the birds/Status"), WordOf(Word::ToDo));
  pilot.Tap("Play Catch the birds");
  pilot.WaitForScene(kFirstLevel);
  PlayToTheEnd(pilot);
  pilot.Wait(2);
  pilot.Tap("Back to menu");
  pilot.WaitForScene(kStoryMenu);
  pilot.Wait(2);
  pilot.Tap("OK");
  EXPECT_FALSE(pilot.Sees("Unfinished"));
  pilot.Tap("Assignments");
  EXPECT_EQ(pilot.Read("Catch the birds/Status"), WordOf(Word::Done));
}

Ref<LevelMap> MapShown();

/// The padlock of a level on the map shown, if it is showing.
Ref<Sprite> PadlockOf(const std::string& level) {
  const Ref<Object> padlock = Find(fmt::format("Route/{}/Padlock", level));
  return padlock && padlock->active() ? padlock->Get<Sprite>() : nullptr;
}

bool CoinsShown() {
  const Ref<Object> coins = Find("Coins");
  return coins && coins->active();
}

TEST(StoryMenu, AYearFourBuildOpensEachMapOnYearFourAndLocksYearThreeGrey) {
  Pilot pilot(PilotOptions{.settings = {{setting::kYear, "4"}}});
  EnterFromTheHub(pilot);
  pilot.Tap("Play as guest");
  pilot.Wait(1);
  OpenRadazoz(pilot);
  ASSERT_TRUE(MapShown());
  EXPECT_EQ(MapShown()->continent(), 1) << "year 4's continent";
  EXPECT_TRUE(pilot.Sees(Said(Say::Year, 4)));
  EXPECT_EQ(MapShown()->levelHere().id, "Vid_radazoz_arrival") << "the ship stands on the film that opens year 4";
  EXPECT_FALSE(pilot.CanTap("Previous")) << "the first time, the pupil stays on their year";
  EXPECT_FALSE(pilot.CanTap("Next"));
  for (const Level& level : Saving::save->levels) {
    if (PlanetOf(level.id) == PlanetId::Radazoz && level.year == 3) EXPECT_FALSE(level.unlocked) << level.id;
  }

  // The next time the planet opens, the way to year 3 is there.
  pilot.Tap("Back");
  pilot.Wait(1.5f);
  pilot.Tap("Visit planet");
  pilot.Wait(1.5f);
  pilot.Tap("Previous");
  pilot.Wait(1);
  EXPECT_EQ(MapShown()->continent(), 0);
  EXPECT_EQ(MapShown()->levelHere().id, "Lvl_t02");
  pilot.Tap("Select level");
  pilot.Wait(0.6f);
  EXPECT_TRUE(pilot.Sees(Said(Say::ForYear, 3))) << "its card says whose it is";
  EXPECT_FALSE(pilot.CanTap("Play level"));
  pilot.Tap("Close");
  pilot.Wait(0.6f);
  const Ref<Sprite> padlock = PadlockOf("Lvl_t03");
  ASSERT_TRUE(padlock) << "a year-3 level is locked";
  EXPECT_EQ(padlock->colour, (Colour{0.5f, 0.5f, 0.5f, 1}));
  pilot.Tap("Lvl_t03");
  pilot.Wait(2);
  EXPECT_EQ(MapShown()->levelHere().id, "Lvl_t02") << "the ship stays where it is";
  pilot.Tap(kFilm);
  pilot.Wait(2);
  EXPECT_EQ(MapShown()->levelHere().id, kFilm) << "but flies to a film of any year";
}

/// Where a new pupil of a single year's build finds the ship on each planet: on the year's first level when that is
/// open from the start, or else on the film that opens it.
struct WayIn {
  int year;
  PlanetId planet;
  const char* start;
  const char* firstLevel;
};
constexpr WayIn kWaysIn[] = {
    {3, PlanetId::Rurore, "Vid_rurore_arrival", "Lvl_a02"},
    {3, PlanetId::Zudezodez, "Vid_zudezodez_arrival", "Lvl_c03"},
    {3, PlanetId::Vodovadi, "Lvl_f01", "Lvl_f01"},
    {3, PlanetId::Meso, "Vid_meso_arrival", "Lvl_m03"},
    {3, PlanetId::Reravezud, "Vid_reravezud_arrival", "Lvl_p05"},
    {3, PlanetId::Vevuzi, "Lvl_pr01", "Lvl_pr01"},
    {3, PlanetId::Radazoz, "Vid_radazoz_arrival", "Lvl_t02"},
    {4, PlanetId::Rurore, "Vid_rurore_arrival", "Lvl_a03"},
    {4, PlanetId::Zudezodez, "Lvl_c01", "Lvl_c01"},
    {4, PlanetId::Vodovadi, "Vid_vodovadi_arrival", "Lvl_f03"},
    {4, PlanetId::Meso, "Lvl_m01", "Lvl_m01"},
    {4, PlanetId::Reravezud, "Lvl_p01", "Lvl_p01"},
    {4, PlanetId::Vevuzi, "Vid_vevuzi_arrival", "Lvl_pr02"},
    {4, PlanetId::Radazoz, "Vid_radazoz_arrival", "Lvl_t05"},
};

PilotOptions YearBuild(int year, const std::string& pupil = "") {
  return {.pupil = pupil, .settings = {{setting::kYear, std::to_string(year)}}};
}

/// Into the story menu of a single year's build, as a guest or signed in as a pupil who has never played.
void EnterAsNewPupil(Pilot& pilot, bool signedIn) {
  if (signedIn) {
    EnterSignedIn(pilot, "noah", "planet");
    ASSERT_EQ(pilot.Read("PlayerName"), "Noah");
  } else {
    EnterFromTheHub(pilot);
    pilot.Tap("Play as guest");
    pilot.Wait(1);
  }
  pilot.Tap("Solo Play");
  pilot.Wait(0.5f);
}

std::string NameOf(PlanetId planet) {
  return WordOf(static_cast<Word>(kPlanetLooks[static_cast<int>(planet)].nameWord));
}

/// Turns the ring until that planet is at the front, and flies down to it.
void VisitPlanet(Pilot& pilot, PlanetId planet) {
  for (int turns = 0; pilot.Read("FrontPlanet") != NameOf(planet); ++turns) {
    ASSERT_LT(turns, kPlanetCount) << "no planet " << NameOf(planet) << " on the ring";
    pilot.Tap("Next");
    pilot.Wait(1);
  }
  pilot.Tap("Visit planet");
  pilot.Wait(1.5f);
  ASSERT_TRUE(MapShown());
}

bool FilmShown() { return static_cast<bool>(Find("Film")); }

/// Plays the film where the ship stands, skipping to its end.
void WatchTheFilmHere(Pilot& pilot) {
  ASSERT_EQ(pilot.Read("Select level"), WordOf(Word::PlayVideo));
  pilot.Tap("Select level");
  pilot.WaitUntil(FilmShown);
  pilot.Tap("Skip");
  pilot.WaitUntil([] { return !FilmShown(); });
}

/// Flies to a stop of the map shown and waits for the ship to land.
void FlyTo(Pilot& pilot, const std::string& stop) {
  pilot.Tap(stop);
  pilot.Wait(0.2f);
  pilot.WaitUntil([] { return !MapShown()->animating(); });
  ASSERT_EQ(MapShown()->levelHere().id, stop);
}

TEST(StoryMenu, ANewPupilOfASingleYearFindsTheShipOnTheWayIntoThatYearOnEveryPlanet) {
  for (const int year : {3, 4}) {
    for (const bool signedIn : {false, true}) {
      SCOPED_TRACE(fmt::format("year {}, {}", year, signedIn ? "Noah" : "a guest"));
      Pilot pilot(YearBuild(year, signedIn ? "noah" : ""));
      EnterAsNewPupil(pilot, signedIn);
      for (const WayIn& way : kWaysIn) {
        if (way.year != year) continue;
        SCOPED_TRACE(NameOf(way.planet));
        VisitPlanet(pilot, way.planet);
        const Ref<LevelMap> map = MapShown();
        EXPECT_TRUE(pilot.Sees(Said(Say::Year, year))) << "on the continent of the year";
        ASSERT_EQ(map->levelHere().id, way.start);
        EXPECT_TRUE(map->levelHere().unlocked);
        const Vec2 ship = pilot.Where(Find("Route/Flight/Ship")),
                   stop = pilot.Where(Find("Route/" + map->levelHere().id));
        EXPECT_LT(Length(ship - stop), 2) << "the ship stands on it";
        if (way.start == std::string_view(way.firstLevel)) {
          EXPECT_EQ(pilot.Read("Select level"), WordOf(Word::SelectLevel));
          pilot.Tap("Select level");
          pilot.Wait(0.6f);
          EXPECT_TRUE(pilot.CanTap("Play level"));
          pilot.Tap("Close");
          pilot.Wait(0.6f);
        } else {
          EXPECT_FALSE(LevelOpen(way.firstLevel)) << "until the film is watched";
          WatchTheFilmHere(pilot);
          EXPECT_TRUE(LevelOpen(way.firstLevel)) << "the film opens the year's first level";
        }
        pilot.Tap("Back");
        pilot.Wait(1.5f);
      }
    }
  }
}

/// How a child of a single year's build gets on, on one planet: from the film that opens the year, by its first level
/// to the next of the year, and by the film between them where there is one.
struct FirstSteps {
  int year;
  PlanetId planet;
  const char* film;
  const char* firstLevel;
  const char* between;  ///< a film before the next level, or none
  const char* nextLevel;
  bool played;  ///< by the pilot's player of the game, or else its score is recorded as the game would
};
constexpr FirstSteps kFirstSteps[] = {
    {3, PlanetId::Meso, "Vid_meso_arrival", "Lvl_m03", nullptr, "Lvl_m04", true},
    {3, PlanetId::Radazoz, "Vid_radazoz_arrival", "Lvl_t02", "Vid_radazoz_middle", "Lvl_t03", true},
    {4, PlanetId::Radazoz, "Vid_radazoz_arrival", "Lvl_t05", nullptr, "Lvl_t07", true},
    {4, PlanetId::Vodovadi, "Vid_vodovadi_arrival", "Lvl_f03", nullptr, "Lvl_f06", false},
};

/// Plays the level where the ship stands from its card to a pass, and comes back to its map.
void PassTheLevelHere(Pilot& pilot, bool played) {
  const Level level = MapShown()->levelHere();
  pilot.Tap("Select level");
  pilot.Wait(0.6f);
  pilot.Tap("Play level");
  pilot.WaitForScene(level.levelPath);
  if (played) {
    PlayToTheEnd(pilot);
    EXPECT_GE(pilot.Score(), kPassScore);
    pilot.Wait(2);
    pilot.Tap("Back to menu");
  } else {
    CurrentEdition().TakeResult({.levelId = level.id, .score = kPassScore});
    CurrentEdition().LeaveGame(GameKind::Level);
  }
  pilot.WaitForScene(kStoryMenu);
  pilot.Wait(1);
  while (pilot.CanTap("OK")) pilot.Tap("OK");  // the trophies won
  ASSERT_TRUE(MapShown());
  ASSERT_EQ(MapShown()->levelHere().id, level.id) << "back on the map where the level was played";
}

class SingleYear : public testing::TestWithParam<int> {};

TEST_P(SingleYear, AChildFliesToTheYearsFirstLevelPassesItAndFindsTheNextOfTheYearOpen) {
  const int year = GetParam();
  Pilot pilot(YearBuild(year));
  EnterAsNewPupil(pilot, false);
  for (const FirstSteps& steps : kFirstSteps) {
    if (steps.year != year) continue;
    SCOPED_TRACE(NameOf(steps.planet));
    VisitPlanet(pilot, steps.planet);
    ASSERT_EQ(MapShown()->levelHere().id, steps.film);
    WatchTheFilmHere(pilot);
    FlyTo(pilot, steps.firstLevel);
    PassTheLevelHere(pilot, steps.played);
    if (steps.between) {
      FlyTo(pilot, steps.nextLevel);
      pilot.Tap("Select level");
      pilot.Wait(0.6f);
      EXPECT_FALSE(pilot.CanTap("Play level"));
      EXPECT_TRUE(pilot.Sees(Said(Say::WatchTheFilm))) << "the card says what opens it";
      pilot.Tap("Close");
      pilot.Wait(0.6f);
      FlyTo(pilot, steps.between);
      WatchTheFilmHere(pilot);
    }
    EXPECT_TRUE(LevelOpen(steps.nextLevel));
    EXPECT_FALSE(PadlockOf(steps.nextLevel));
    FlyTo(pilot, steps.nextLevel);
    pilot.Tap("Select level");
    pilot.Wait(0.6f);
    EXPECT_TRUE(pilot.CanTap("Play level"));
    pilot.Tap("Close");
    pilot.Wait(0.6f);
    pilot.Tap("Back");
    pilot.Wait(1.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Year, SingleYear, testing::Values(3, 4));

TEST(StoryMenu, AYearFourBuildSuggestsALevelOfYearFourWhoseScoreCountsOnItsPlanet) {
  Pilot pilot(YearBuild(4));
  EnterAsNewPupil(pilot, false);
  pilot.Tap("Suggested");
  pilot.Wait(1);
  EXPECT_EQ(pilot.Read("LevelName"), "Searching the Temple") << "Rurore's level of year 4";
  const Level* suggested = Saving::save->FindLevel("Lvl_a03");
  ASSERT_TRUE(suggested);
  pilot.Tap("Play level");
  pilot.WaitForScene(suggested->levelPath);
  CurrentEdition().TakeResult({.levelId = suggested->id, .score = 650});
  CurrentEdition().LeaveGame(GameKind::Level);
  pilot.WaitForScene(kStoryMenu);
  pilot.Wait(1);
  while (pilot.CanTap("OK")) pilot.Tap("OK");
  pilot.Tap("Solo Play");
  pilot.Wait(0.5f);
  EXPECT_EQ(pilot.Read("Progress"), Said(Say::LevelsPassed, 1, 1)) << "the planet's one level of year 4";
  pilot.Tap("Back");
  pilot.Wait(0.5f);
  pilot.Tap("Trophies");
  EXPECT_EQ(pilot.Read("TrophyPlanet"), NameOf(PlanetId::Rurore));
  EXPECT_EQ(pilot.Read("TrophiesWon"), "2/2") << "the level's trophy and the planet's";
  pilot.Tap("Close");
  pilot.Tap("Profile");
  EXPECT_THAT(pilot.Read("TrophyCount"), testing::StartsWith("2/")) << "and so does the profile";
  pilot.Tap("Close");
  pilot.Tap("Solo Play");
  pilot.Wait(0.5f);
  pilot.Tap("Suggested");
  pilot.Wait(1);
  const std::string shown = pilot.Read("LevelName");
  const auto level = std::find_if(Saving::save->levels.begin(), Saving::save->levels.end(),
                                  [&](const Level& l) { return l.name == shown; });
  ASSERT_NE(level, Saving::save->levels.end());
  EXPECT_EQ(level->year, 4) << shown;
  EXPECT_LT(level->score, kPassScore) << "the next not yet passed";
}

/// What the look finds amiss on the screen shown, a few frames apart so that what moves is not taken for cut off.
void PassesTheLook(Pilot& pilot) {
  constexpr int kFramesToSeeMotion = 4;
  const Glance earlier = TakeGlance(pilot);
  pilot.Step(kFramesToSeeMotion);
  for (const LookFault& fault :
       LookFaults(pilot, CaptureFrame(pilot.options().width, pilot.options().height), earlier)) {
    ADD_FAILURE() << fault.kind << ": " << fault.what;
  }
}

TEST(StoryMenu, TheLevelCardKeepsItsKeysClearOfItsScoreAndTheTrophyRoomPassesTheLookOnEveryScreen) {
  for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2400, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot({.width = width, .height = height});
    AsAGuestToTheRing(pilot);
    pilot.Tap("Visit planet");
    pilot.Wait(1.5f);
    FlyTo(pilot, "Lvl_a01");
    pilot.Tap("Select level");
    pilot.Wait(0.6f);
    const Ref<Object> card = Find("LevelCard");
    ASSERT_TRUE(card);
    std::vector<Rect> keys;
    for (const Ref<GenericMenus>& key : card->GetAllInChildren<GenericMenus>()) {
      for (const Ref<Renderer>& drawn : key->object()->GetAllInChildren<Renderer>()) keys.push_back(drawn->bounds());
    }
    ASSERT_GE(keys.size(), 2u) << "the key that plays and the one that closes";
    std::vector<Ref<Renderer>> told;
    for (const char* name : {"TrophyCount", "BestScore"}) told.push_back(Find(name)->Get<Label>());
    for (const Ref<kit::GemRow>& gems : card->GetAllInChildren<kit::GemRow>()) {
      for (const Ref<Renderer>& gem : gems->object()->GetAllInChildren<Renderer>()) told.push_back(gem);
    }
    for (const Ref<Renderer>& shown : told) {
      for (const Rect& key : keys) EXPECT_FALSE(shown->bounds().Overlaps(key)) << shown->path();
    }
    EXPECT_EQ(pilot.Read("TrophyCount"), "0/3");
    EXPECT_FALSE(Find("TrophyCount")->Get<Label>()->overflows());
    PassesTheLook(pilot);
    pilot.Tap("Close");
    pilot.Wait(0.6f);

    // The trophy room, with one trophy won, on a planet's first page of two.
    Saving::save->SetScore("Lvl_c04", 900);
    while (pilot.CanTap("OK")) pilot.Tap("OK");
    pilot.Tap("Back");
    pilot.Wait(1.5f);
    pilot.Tap("Back");
    pilot.Wait(0.5f);
    pilot.Tap("Trophies");
    pilot.Tap("Next");
    pilot.Wait(0.5f);
    ASSERT_EQ(pilot.Read("TrophiesWon"), "1/16");
    PassesTheLook(pilot);
  }
}

TEST(StoryMenu, TheSchoolsOwnEditionSignsThePupilInOnceAndOffersAssessmentsInEnglishAlone) {
  Pilot pilot(PilotOptions{.settings = {{setting::kStudent, "true"}}});
  EnterFromTheHub(pilot);
  EXPECT_TRUE(pilot.Sees(Said(Say::AskYourTeacher)));
  EXPECT_FALSE(pilot.CanTap("Play as guest")) << "every pupil signs in";
  SignInOnThePage(pilot, "rocket");
  EXPECT_EQ(pilot.Read("PlayerName"), "Sam");
  EXPECT_TRUE(pilot.CanTap("Assessments"));
  EXPECT_TRUE(pilot.CanTap("Solo Play"));
  EXPECT_TRUE(pilot.CanTap("Trophies"));
  for (const char* left : {"Market", "Assignments"}) EXPECT_FALSE(pilot.CanTap(left)) << left;
  EXPECT_FALSE(CoinsShown());
  pilot.Tap("Profile");
  EXPECT_TRUE(pilot.Sees(WordOf(Word::Trophies)));
  for (const Word left : {Word::Spaceships, Word::Avatars, Word::YourProgress}) EXPECT_FALSE(pilot.Sees(WordOf(left)));

  // In another language the menu opens again without the assessments, whose questions are in English alone.
  pilot.Tap("English");
  pilot.Tap("Français");
  pilot.WaitFor("Jouer seul");
  EXPECT_FALSE(pilot.CanTap("Assessments"));
  EXPECT_FALSE(pilot.CanTap("Market"));
  EXPECT_FALSE(pilot.Sees(Said(Say::AskYourTeacher))) << "signed in, the pupil is not asked again";

  // Nor when they come back from the hub.
  pilot.Tap("Back");
  pilot.WaitForScene("App/Hub");
  EnterFromTheHub(pilot);
  EXPECT_FALSE(pilot.Sees(Said(Say::AskYourTeacher)));
  EXPECT_TRUE(pilot.CanTap("Solo Play"));
}

TEST(StoryMenu, TheUsualEditionHasItsMarketCoinsAndGuestAndNoSchoolSignIn) {
  Pilot pilot;
  EnterFromTheHub(pilot);
  EXPECT_FALSE(Find("StudentLoginPage"));
  pilot.Tap("Play as guest");
  pilot.Wait(1);
  for (const char* shown : {"Market", "Assessments", "Solo Play"}) EXPECT_TRUE(pilot.CanTap(shown)) << shown;
  EXPECT_TRUE(CoinsShown());
}

bool IsStoryMenu(const std::string& scene) { return scene == kStoryMenu; }

/// Signed in on the sign-in page, as a pupil of the demonstration school; its other ways in have tests of their own.
void EnterSignedIn(Pilot& pilot, const std::string& pupil, const std::string& password) {
  EnterFromTheHub(pilot);
  if (!pilot.Sees("Play as Guest")) return;
  TypeInto(pilot, "Username", pupil);
  TypeInto(pilot, "Password", password);
  pilot.Key("return");
  pilot.Wait(2);
}

/// The profile's button that signs the pupil out, which a test of its own follows.
bool SignsOut(const std::string& path) { return path.ends_with("/Account"); }

Ref<LevelMap> MapShown() {
  const Ref<Object> map = Find("LevelMap");
  return map ? map->Get<LevelMap>() : nullptr;
}

std::string FrontPlanet() {
  const Ref<Object> front = Find("FrontPlanet");
  return front ? front->Get<Label>()->text : "";
}

/// Where the ship stands is part of which screen a map is, for its "Select level" opens that level's card; and the
/// planet at the front is part of which screen the ring is, for "Visit planet" opens that planet, and the ring stays
/// as it was left when the pupil comes back to it.
std::string ShipOrFrontPlanet() {
  const Ref<LevelMap> map = MapShown();
  return map ? map->levelHere().id : FrontPlanet();
}

/// The planet at the front of the ring, and the planet and continent of a map, each with levels of its own.
std::string PlaceShown() {
  const Ref<LevelMap> map = MapShown();
  return map ? fmt::format("{}/{}", map->planet(), map->continent()) : FrontPlanet();
}

/// The card of the level where the ship stands, tapped on every stop where that level is open.
bool OpensAnOpenLevel(const std::string& path) {
  const Ref<LevelMap> map = MapShown();
  return path.ends_with("/Select level") && map && map->levelHere().unlocked;
}

/// The ship on its way down to a planet, or across its map.
bool OnTheMove() {
  const Ref<LevelMap> map = MapShown();
  return maps::ShipInFlight() || Find("ToPlanet") || (map && map->animating());
}

/// The mode menu's pages but for the planets, and the settings, which are the same for every pupil.
bool BesideThePlanets(const std::string& path) {
  return SignsOut(path) || (Contains(path, "/ModeMenu/") && !path.ends_with("/Solo Play")) ||
         path.ends_with("/Settings");
}

class StoryMenu : public Sharded {};

/// Each planet is walked by the shard of its number, and the last shard walks the mode menu's other pages.
constexpr int kShardBesideThePlanets = kShards - 1;
static_assert(kPlanetCount <= kShardBesideThePlanets);

/// The planet of that name, or -1.
int PlanetNamed(const std::string& name) {
  const auto found = std::find(kPlanetNames.begin(), kPlanetNames.end(), name);
  return found == kPlanetNames.end() ? -1 : static_cast<int>(found - kPlanetNames.begin());
}

/// A button that opens or shows another shard's planet: on the ring, the planet at the front (its name or "Visit
/// planet"), and on a map, every button.
bool OpensAnotherShardsPlanet(const std::string& path, int shard) {
  if (const Ref<LevelMap> map = MapShown()) return map->planet() != shard;
  const int front = PlanetNamed(FrontPlanet());
  if (front < 0 || front == shard) return false;
  return path.ends_with("/Visit planet") || path.ends_with("/" + FrontPlanet());
}

/// Taps every button of the story menu as the pupil that falls to the shard, and checks that every level open to them
/// on the shard's planet can be started. A level of the table that belongs to no planet of the ring lies on no map.
void WalkAs(Pilot& pilot, int shard, const std::function<void(Pilot&)>& enter,
            const std::function<bool(const std::string&)>& skip = SignsOut) {
  const auto comeBack = [&](Pilot& pilot) {
    // Back from a level, or back in from the hub that the menu's way back leads to.
    if (CurrentScenePath() == "App/Hub") return enter(pilot);
    LeaveForAMenu(pilot, {.isMenu = IsStoryMenu});
  };
  const auto skipHere = [&](const std::string& path) {
    return skip(path) || OpensAnotherShardsPlanet(path, shard) ||
           (shard != kShardBesideThePlanets && BesideThePlanets(path));
  };
  const MenuWalk walk = WalkMenus(pilot, {.start = enter,
                                          .isMenu = IsStoryMenu,
                                          .leave = comeBack,
                                          .skip = skipHere,
                                          .context = ShipOrFrontPlanet,
                                          .distinct = PlaceShown,
                                          .again = OpensAnOpenLevel,
                                          .busy = OnTheMove,
                                          .mostDepth = 10});
  EXPECT_THAT(walk.faults, testing::IsEmpty());
  int open = 0;
  for (const Level& level : Saving::save->levels) {
    const std::optional<PlanetId> planet = PlanetOf(level.id);
    if (!level.unlocked || !level.playable() || !planet || static_cast<int>(*planet) != shard) continue;
    ++open;
    EXPECT_TRUE(walk.scenesReached.contains(level.levelPath)) << "no tap opens " << level.levelPath;
  }
  std::cout << Summary(walk) << "; " << open << " levels open\n";
}

TEST_P(StoryMenu, EveryButtonLeadsSomewhereForANewPupilAndEveryOpenLevelCanBeStarted) {
  Pilot pilot({.pupil = "noah"});
  WalkAs(pilot, GetParam(), [](Pilot& pilot) { EnterSignedIn(pilot, "noah", "planet"); });
}

TEST_P(StoryMenu, APupilWithEveryLevelOpenCanStartEachOfEveryPlanetFromItsMap) {
  Pilot pilot({.pupil = "sam"});
  const auto enter = [](Pilot& pilot) {
    EnterSignedIn(pilot, "sam", "rocket");
    for (Level& level : Saving::save->levels) level.unlocked = true;
  };
  if (GetParam() < kPlanetCount) return WalkAs(pilot, GetParam(), enter, BesideThePlanets);
  // Each planet's map has levels to start.
  enter(pilot);
  for (int planet = 0; planet < kPlanetCount; ++planet) {
    EXPECT_TRUE(std::any_of(Saving::save->levels.begin(), Saving::save->levels.end(), [&](const Level& level) {
      return level.playable() && PlanetOf(level.id) == static_cast<PlanetId>(planet);
    })) << kPlanetNames[planet];
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, StoryMenu, testing::Range(0, kShards), ShardName);

}  // namespace
}  // namespace vorby::legacy

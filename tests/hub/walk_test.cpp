// The game as a whole: every scene has a way in from the hub, and a way back to it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <iostream>

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>

#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "hub/games/app_list.h"
#include "hub/homework/routes.h"
#include "hub/hub_driver.h"
#include "hub/maps/planet_map.h"
#include "hub/maps/story_levels.h"
#include "hub/menu/menu_catalogue.h"
#include "hub/menu/menu_driver.h"
#include "hub/pages.h"
#include "pilot/menu_walk.h"
#include "pilot/shards.h"
#include "service/zavad_save.h"
#include "topics/common/stored_values.h"

namespace vorby::hub {
namespace {

using menu::Go;
using Scenes = std::set<std::string>;

constexpr int kMostTaps = 6;

class EveryScene : public Sharded {};

/// As against the start-up scenes, the developers' own and those of other tests.
bool IsForChildrenToChoose(const std::string& scene) {
  return scene.starts_with("Levels/") || scene == "Vadoriraru/Zura" || scene.ends_with("/Lobby");
}

void WaitForLoading(Pilot& pilot) {
  pilot.Wait(1);
  pilot.WaitUntil([] { return CurrentScenePath() != "App/Loading"; });
  pilot.Wait(1);
}

/// Taps the first way out that is on offer: the answer to "Leave?", else the exit, else the pause page that has one.
void HeadForTheExit(Pilot& pilot) {
  for (const char* button : {"Leave", "Exit", "LeaveTest", "Back", "Pause"}) {
    if (pilot.CanTap(button)) return pilot.Tap(button);
  }
}

/// To the hub, or to the first page of an app's menu if that comes first and will do.
void WalkBack(Pilot& pilot, bool menuWillDo) {
  const std::string from = CurrentScenePath();
  const auto arrived = [&] { return CurrentScenePath() == kHubScene || (menuWillDo && Find("Home Page")); };
  for (int taps = 0; taps < kMostTaps && !arrived(); ++taps) {
    HeadForTheExit(pilot);
    WaitForLoading(pilot);
  }
  ASSERT_TRUE(arrived()) << "from " << from;
}

void ReturnToGames(Pilot& pilot) {
  WalkBack(pilot, false);
  OpenTab(pilot, "Games");
}

/// Makes the first choice that the page's play button needs, and taps it.
void ChooseAndPlay(Pilot& pilot, const ZavadApp& app, bool learning) {
  const std::vector<menu::LearnTile> tiles = menu::LearnTilesOfApp(app.id);
  if (learning && !tiles.empty()) {
    for (const menu::LearnTile& tile : {tiles.front(), tiles.back()}) pilot.Tap(Find("Tiles")->Child(tile.value));
  } else {
    pilot.Tap(topics::GenericGetZavadText::Current()->TopicsAt(app.abilityLevel).at(0).name);
  }
  pilot.Tap("PlayButton");
}

void FollowEveryTile(Pilot& pilot, const ZavadApp& app, Scenes& reached) {
  for (const std::string tile :
       {"Practice", "Rating Game", "Story Mode", "Learn", "Endless", "Duels", "Multiplayer", "Your Vorby"}) {
    SCOPED_TRACE(app.id + ": " + tile);
    if (CurrentScenePath() == kHubScene) menu::EnterFromHub(pilot, app);
    if (!Find("Home Page/" + tile)) continue;
    Go(pilot, tile);
    if (tile == "Practice" || tile == "Learn") ChooseAndPlay(pilot, app, tile == "Learn");
    WaitForLoading(pilot);
    EXPECT_FALSE(Find("Home Page")) << "it leads nowhere";
    reached.insert(CurrentScenePath());
    WalkBack(pilot, true);
  }
}

/// Other tests open each story level from its map and play each homework from its card.
Scenes OfMapsAndHomework() {
  Scenes scenes;
  for (const char* pupil : {"sam", "mia", "ruby"}) {
    Pilot pilot({.pupil = pupil});
    OpenHub(pilot);
    for (const auto& homework : ZavadSave::save->allHomework) {
      if (CanLaunch(*homework)) scenes.insert(PlanLaunch(*homework)->scene);
    }
    for (const Levels& level : ZavadSave::save->levels) scenes.insert(level.levelPath);
  }
  return scenes;
}

/// Opens the app from the hub as a new pupil, checks that each of its levels has topics, wins its rating game and
/// follows each of its menu's tiles, noting the scenes reached.
void FollowTheTilesOf(Pilot& pilot, const ZavadApp& app, Scenes& reached) {
  ReturnToGames(pilot);
  menu::EnterFromHub(pilot, app);
  reached.insert(CurrentScenePath());
  if (app.menuPath.empty()) return;
  for (int level = 1; level <= topics::kLevels; ++level) {
    EXPECT_FALSE(topics::GenericGetZavadText::Current()->TopicsAt(level).empty()) << app.id << ", level " << level;
  }
  menu::WinRatingGame(pilot);
  FollowEveryTile(pilot, app, reached);
}

/// The shard that looks for a scene that no map or homework opens: that of the app whose own game it is, else the
/// first, for the games that every subject's menu opens.
int ShardLookingFor(const std::string& scene, const std::vector<ListedApp>& apps) {
  for (int index = 0; index < std::ssize(apps); ++index) {
    if (ZavadSave::save->allAppInfo.at(apps[index].position).gamePath == scene) return index % kShards;
  }
  return 0;
}

// Each shard follows the tiles of every eighth app, and looks for the scenes that fall to it among those that no map
// or homework opens; one that its own apps do not open is looked for in the others' too.
TEST_P(EveryScene, IsOpenedByAMenuAMapOrHomeworkAndNoTileOfANewPupilLeadsNowhere) {
  const Scenes ofMapsAndHomework = OfMapsAndHomework();
  Scenes reached = ofMapsAndHomework;
  Pilot pilot({.pupil = "noah"});
  OpenHub(pilot);
  for (const Page& page : Pages()) OpenTab(pilot, page.title);
  const std::vector<ListedApp> apps = ListApps(ZavadSave::save->allAppInfo);
  for (int index = 0; index < std::ssize(apps); ++index) {
    if (IsMine(index)) FollowTheTilesOf(pilot, ZavadSave::save->allAppInfo.at(apps[index].position), reached);
  }

  Scenes sought;
  for (const std::string& scene : ScenePaths()) {
    if (IsForChildrenToChoose(scene) && !ofMapsAndHomework.contains(scene) &&
        ShardLookingFor(scene, apps) == GetParam())
      sought.insert(scene);
  }
  if (!std::includes(reached.begin(), reached.end(), sought.begin(), sought.end())) {
    for (int index = 0; index < std::ssize(apps); ++index) {
      if (!IsMine(index)) FollowTheTilesOf(pilot, ZavadSave::save->allAppInfo.at(apps[index].position), reached);
    }
  }
  for (const std::string& scene : sought) EXPECT_TRUE(reached.contains(scene)) << "nothing opens " << scene;
}

/// A refresh asks the school for what it has just said, so that nothing changes.
bool AsksTheSchoolAgain(const std::string& path) { return path.ends_with("/Refresh"); }

/// A refresh, and the daily workout: a surprise game, drawn afresh at each tap, that the homework tests play.
bool IsNotWalked(const std::string& path) { return AsksTheSchoolAgain(path) || path.ends_with("/PlayWorkout"); }

bool IsSchoolMenu(const std::string& scene) { return scene == kHubScene || scene == menu::kMenu; }

/// A child waits while the hub asks the school, behind its busy sign or before it, and while a map's ship flies; a
/// warning is read, not waited out.
bool WaitsForTheSchool() {
  const auto flying = FindAll<maps::StorymodeMap>();
  if (std::any_of(flying.begin(), flying.end(), [](const auto& map) { return map->travelling(); })) return true;
  const Ref<Object> popup = Find("RequestPopup");
  if (popup) return !Find("RequestPopup/Card/OK");
  return ZavadSave::save && routines::AnyRunning(*ZavadSave::save);
}

/// Each subject's menu and maps are its own.
std::string CurrentApp() {
  return ZavadSave::save && CurrentScenePath() == menu::kMenu ? std::to_string(ZavadSave::save->currentApp) : "";
}

/// Also the subject chosen on the hub's first page, while its play button, which opens that subject's menu, shows.
std::string ChosenApp() {
  if (CurrentScenePath() != kHubScene) return CurrentApp();
  if (!Find("PlayApp")) return "";
  for (const Ref<SelectApp>& tile : FindAll<SelectApp>()) {
    if (tile->IsToggled()) return std::to_string(tile->appPosition());
  }
  return "";
}

/// The text of the label of that name, if one shows.
std::string Shown(const char* name) {
  const Ref<Object> shown = Find(name);
  return shown ? shown->Get<Label>()->plainText() : "";
}

/// Each level of a map is a place of its own: the stop where the ship stands, and the game that a card's pop-up plays,
/// whose name heads its description.
std::string PlaceInTheApp() {
  const std::string about = Shown("Popup/Card/Description");
  return fmt::format("{}/{}/{}", CurrentApp(), Shown("CurrentLevel"), about.substr(0, about.find('\n')));
}

/// What the pop-up of the stop where the ship stands plays depends on the stop.
bool OpensTheLevelHere(const std::string& path) { return path.ends_with("/Select Level"); }

/// The walk itself waits while the hub asks the school.
void SignIn(Pilot& pilot) {
  pilot.Open(kHubScene);
  // Each way through the menus starts as the first did: every story map's ship at its first stop.
  for (const ZavadApp& app : ZavadSave::save->allAppInfo) prefs::Remove(maps::ShipStopKey(app));
}

/// The duel pages are the same in every subject's menu but for its topics, which its practice page offers too, as are
/// the practice page's choices of a level, and the league, statistics and rewards that the hub shows for each subject:
/// with every game open they are walked for the first subject only, as the new pupil's walk walks them for each.
bool RepeatsTheFirstSubjectsPages(const std::string& path) {
  const std::string first = std::to_string(ListApps(ZavadSave::save->allAppInfo)[0].position);
  if (CurrentScenePath() == kHubScene) {
    const std::string chosen = ChosenApp();
    return !chosen.empty() && chosen != first &&
           (path.ends_with("/League") || path.ends_with("/Stats") || path.ends_with("/Rewards"));
  }
  return CurrentApp() != first && (path.ends_with("Home Page/Duels") || Contains(path, "Practice Page/Level "));
}

/// `elsewhere` tells the buttons that another walk taps.
MenuWalk WalkTheSchoolMenus(Pilot& pilot, bool everyGameOpen = false,
                            std::function<bool(const std::string&)> elsewhere = {}) {
  const auto skip = [everyGameOpen, elsewhere](const std::string& path) {
    return IsNotWalked(path) || (everyGameOpen && RepeatsTheFirstSubjectsPages(path)) || (elsewhere && elsewhere(path));
  };
  return WalkMenus(pilot, {.start = SignIn,
                           .isMenu = IsSchoolMenu,
                           .skip = skip,
                           .context = PlaceInTheApp,
                           .distinct = ChosenApp,
                           .again = OpensTheLevelHere,
                           .walkAlikeOnce = true,
                           .busy = WaitsForTheSchool,
                           .mostScreens = 800});
}

Scenes ForChildrenToChoose(const Scenes& scenes) {
  Scenes chosen;
  std::copy_if(scenes.begin(), scenes.end(), std::inserter(chosen, chosen.end()), IsForChildrenToChoose);
  return chosen;
}

/// The subjects whose tiles lie below the fold of the hub's list at 1280 by 720: a child scrolls to them, and the
/// walk, which taps but does not scroll, does not reach them. The first test of this file opens each of their menus
/// and follows its tiles.
bool LiesBelowTheFold(const ZavadApp& app) {
  static const Scenes kBelowTheFold = {"statistics", "roman",         "algebra",
                                       "ratio",      "number-sense",  "mtc",
                                       "vocabulary", "spelling-sats", "keystage1arithmetic"};
  return kBelowTheFold.contains(app.id);
}

/// What the story page of a subject offers, from the catalogues: the levels of its planet's map, or the games that its
/// cards and its morphology list hand out, and its easy game.
Scenes OfferedOnStoryPage(const ZavadApp& app) {
  Scenes offered;
  if (app.menuPath.empty()) return offered;
  const menu::zavadSettings settings = menu::SettingsOfApp(app.id);
  std::vector<Levels> games;
  if (settings.map == maps::MapKind::Planet) games = maps::PlanetLevels(app);
  if (settings.map == maps::MapKind::Topics || settings.map == maps::MapKind::Spelling) {
    games = maps::CardGames(app, maps::GameList::Cards);
  }
  if (settings.map == maps::MapKind::Spelling) {
    for (Levels& game : maps::CardGames(app, maps::GameList::Morphology)) games.push_back(std::move(game));
  }
  for (const Levels& game : games) {
    if (game.levelPath != settings.learnGame) offered.insert(game.levelPath);
  }
  if (SceneExists(settings.easyGame)) offered.insert(settings.easyGame);
  return offered;
}

/// The hub's own pages, where no subject is chosen, are walked by the first two shards: the homework page, with its
/// filters, by the first, and the others by the second. They take about as long to walk as so many games.
constexpr size_t kGamesOfTheHomeworkPage = 22;
constexpr size_t kGamesOfTheHubsOtherPages = 11;
/// And a subject's menu about as long as so many.
constexpr size_t kPagesOfASubject = 4;

/// The subjects in view on the hub, by their place in the list of apps, shared among the shards so that each has about
/// as many games to play: the most first, each to the shard that has the fewest so far. The first shard takes the
/// subject with the fewest games before the others are shared, for it needs one to walk the hub from.
std::vector<std::set<std::string>> SubjectsOfEachShard(bool everyGameOpen) {
  std::vector<std::pair<size_t, int>> subjects;
  for (const ListedApp& listed : ListApps(ZavadSave::save->allAppInfo)) {
    const ZavadApp& app = ZavadSave::save->allAppInfo.at(listed.position);
    // Besides its games, each subject has its menu's pages to walk. A new pupil's story pages are closed.
    const size_t games = everyGameOpen ? OfferedOnStoryPage(app).size() : 0;
    if (!LiesBelowTheFold(app)) subjects.emplace_back(games + kPagesOfASubject, listed.position);
  }
  std::stable_sort(subjects.begin(), subjects.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::set<std::string>> shards(kShards);
  std::vector<size_t> games(kShards);
  games[0] = kGamesOfTheHomeworkPage + subjects.back().first;
  games[1] = kGamesOfTheHubsOtherPages;
  shards[0].insert(std::to_string(subjects.back().second));
  subjects.pop_back();
  for (const auto& [count, position] : subjects) {
    const auto fewest = std::distance(games.begin(), std::min_element(games.begin(), games.end()));
    games[fewest] += count;
    shards[fewest].insert(std::to_string(position));
  }
  return shards;
}

/// The place in the list of apps of the subject whose tile on the hub that is, if it is one.
std::optional<std::string> SubjectOfTile(const std::string& path) {
  if (!Contains(path, "AppList/")) return std::nullopt;
  for (const ListedApp& listed : ListApps(ZavadSave::save->allAppInfo)) {
    if (path.ends_with("/" + ZavadSave::save->allAppInfo.at(listed.position).id))
      return std::to_string(listed.position);
  }
  return std::nullopt;
}

/// The shard that walks the hub's page that a tab opens, if that is one of the hub's own pages.
std::optional<int> ShardOfPage(const std::string& path) {
  for (const Page& page : Pages()) {
    if (page.tab != Tab::Games && path.ends_with("/" + page.title + "Tab")) return page.tab == Tab::Homework ? 0 : 1;
  }
  return std::nullopt;
}

/// The tile of another shard's subject on the hub and the tab of another shard's page, and every button while another
/// shard's subject is chosen or its menu shows but the tiles that choose another.
bool BelongsToAnotherShard(const std::string& path, const std::set<std::string>& subjects, int shard) {
  if (CurrentScenePath() == kHubScene) {
    if (const auto tile = SubjectOfTile(path)) return !subjects.contains(*tile);
    if (const auto page = ShardOfPage(path)) return *page != shard;
  }
  const std::string chosen = ChosenApp();
  return !chosen.empty() && !subjects.contains(chosen);
}

// The demonstration's Sam has played every subject's rating game, so every game that a child may choose is open:
// each level of each story map in view is flown to and started, and each game that a card hands out. What the hub
// keeps from its menus on purpose is left to the first test: the games that only homework opens (the assessments, the
// catch-up games, and the story games that a teacher sets as homework only). Each shard walks from the hub into the
// menus of its own subjects.
TEST_P(EveryScene, APupilWithEveryGameOpenReachesEachByTapsAndEveryButtonOnTheWayLeadsSomewhere) {
  Pilot pilot({.pupil = "sam"});
  std::optional<std::set<std::string>> subjects;
  const MenuWalk walk = WalkTheSchoolMenus(pilot, true, [&](const std::string& path) {
    if (!subjects) subjects = SubjectsOfEachShard(true).at(GetParam());
    return BelongsToAnotherShard(path, *subjects, GetParam());
  });
  EXPECT_THAT(walk.faults, testing::IsEmpty());
  EXPECT_THAT(walk.lost, testing::IsEmpty());
  // So many at least, lest a catalogue that could not be read make the test pass.
  constexpr size_t kLeastStoryGames = 100;
  Scenes offered, ofTheShard;
  for (const ListedApp& listed : ListApps(ZavadSave::save->allAppInfo)) {
    const ZavadApp& app = ZavadSave::save->allAppInfo.at(listed.position);
    if (LiesBelowTheFold(app)) continue;
    const Scenes games = OfferedOnStoryPage(app);
    offered.insert(games.begin(), games.end());
    if (subjects && subjects->contains(std::to_string(listed.position))) ofTheShard.insert(games.begin(), games.end());
  }
  EXPECT_GT(offered.size(), kLeastStoryGames);
  for (const std::string& scene : ofTheShard) {
    EXPECT_TRUE(walk.scenesReached.contains(scene)) << "no tap opens " << scene;
  }
  std::cout << Summary(walk) << "\n";
}

/// Where a new pupil finds each scene that is open to them: in a subject's menu (by its id), in the hub's homework page
/// or its other pages, in the menu of any subject, or anywhere.
constexpr char kHomeworkPage[] = "the homework page", kHubsOtherPages[] = "the hub's other pages",
               kAnySubject[] = "any subject", kAnywhere[] = "anywhere";
struct OpenScene {
  const char* scene;
  const char* from;
};
constexpr OpenScene kOpenToANewPupil[] = {
    {"Levels/Heim/FourRounds/Stage1", "spelling"},        // the learn games
    {"Levels/Heim/SpellingSnake/Stage1", kHomeworkPage},  // spelling homework
    {"Levels/Meso/FourRoundsMult/Stage1", "multiplication"},
    {"Levels/Phobia/FourRoundsPhobia/Stage1", "phonics"},
    {"Levels/Radazoz/FourRoundsAdd/Stage1", "addition"},
    {"Levels/Vadoriraru/Addition/AdditionLevel", "addition"},  // practice
    {"Levels/Vadoriraru/Fractions/FractionsLevel", "fractions"},
    {"Levels/Vadoriraru/Geometry/GeometryLevel", "geometry"},
    {"Levels/Vadoriraru/Grammar/GrammarLevel", "grammar"},
    {"Levels/Vadoriraru/Measurement/MeasurementLevel", "measurement"},
    {"Levels/Vadoriraru/Multiplication/MultiplicationLevel", "multiplication"},
    {"Levels/Vadoriraru/Phonics/PhonicsLevel", "phonics"},
    {"Levels/Vadoriraru/PlaceValue/PlaceValueLevel", "place-value"},
    {"Levels/Vadoriraru/Spelling/SpellingLevel", "spelling"},
    {"Levels/Vadoriraru/Intervention/InterventionLevel", kAnySubject},  // the rating game
    {"Levels/Vadoriraru/MTC/MTCLevel", kHubsOtherPages},                // the times-tables cup
    {"Vadoriraru/Zura", kAnywhere},                                     // the pet
};

// A pupil who has not yet played a subject's rating game finds its story map, endless game, duels and races closed
// until they have; what is open is each subject's practice and learn games, the rating game and the pet, and in the
// hub the pupil's homework (which opens some subjects' practice too) and the class's times-tables cup. Each shard
// walks the menus of its own subjects, and the first two the hub's pages.
TEST_P(EveryScene, ANewPupilReachesWhatIsOpenToThemByTapsAndEveryButtonOnTheWayLeadsSomewhere) {
  Pilot pilot({.pupil = "noah"});
  std::optional<std::set<std::string>> subjects;
  const MenuWalk walk = WalkTheSchoolMenus(pilot, false, [&](const std::string& path) {
    if (!subjects) subjects = SubjectsOfEachShard(false).at(GetParam());
    return BelongsToAnotherShard(path, *subjects, GetParam());
  });
  EXPECT_THAT(walk.faults, testing::IsEmpty());
  EXPECT_THAT(walk.lost, testing::IsEmpty());
  ASSERT_TRUE(subjects) << "the walk tapped nothing";
  std::set<std::string> ids;
  for (const std::string& position : *subjects) ids.insert(ZavadSave::save->allAppInfo.at(std::stoi(position)).id);
  const std::string_view page = GetParam() == 0 ? kHomeworkPage : GetParam() == 1 ? kHubsOtherPages : "";
  Scenes open, ofTheShard;
  for (const auto& [scene, from] : kOpenToANewPupil) {
    open.insert(scene);
    if (from == std::string_view(kAnywhere) || from == page || ids.contains(from) ||
        (from == std::string_view(kAnySubject) && !ids.empty())) {
      ofTheShard.insert(scene);
    }
  }
  const Scenes reached = ForChildrenToChoose(walk.scenesReached);
  for (const std::string& scene : reached) EXPECT_TRUE(open.contains(scene)) << scene << " is open to a new pupil";
  for (const std::string& scene : ofTheShard) EXPECT_TRUE(reached.contains(scene)) << "no tap opens " << scene;
  std::cout << Summary(walk) << "\n";
}

// Each shard leaves every eighth scene in the middle of play, as a child might.
TEST_P(EveryScene, LeadsBackToTheHubFromTheMiddleOfPlay) {
  int index = 0;
  for (const std::string& scene : ScenePaths()) {
    if (!IsForChildrenToChoose(scene) || !IsMine(index++)) continue;
    Pilot pilot(scene);
    pilot.StartPlaying();
    WalkBack(pilot, false);
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, EveryScene, testing::Range(0, kShards), ShardName);

}  // namespace
}  // namespace vorby::hub

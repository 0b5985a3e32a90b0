/*
 * Plays the hub as a pupil does, from signing in to starting a game, and compares what is on
 * screen with what reaches the shared save. Most tests use a fixture that owns one pilot and waits
 * after opening until the first requests are answered. To set up a case they change the save, the
 * school's data, a mounted catalogue or the HTTP transport, and then step, tap or reopen so that
 * the hub takes the change in. Tests of screen shapes build a pilot for each size instead, since
 * the size is given on construction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/widgets/scroll_view.h"
#include "hub/alerts.h"
#include "hub/games/app_list.h"
#include "hub/organiser.h"
#include "hub/signing_in.h"
#include "pilot/label_faults.h"
#include "pilot/monkey.h"
#include "pilot/pilot.h"
#include "service/catalogues.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "service/zura_stats.h"
#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby::hub {
namespace {

constexpr char kHub[] = "App/Hub";
constexpr char kAppDisabled[] = "Your teacher has disabled this service.";

/// A build of only some areas lacks scenes and pages, so empty ones take their places.
void ProvideWhatIsMissing() {
  // SceneExists here and HasPage below make this repeatable. It runs before each test, and
  // whatever is already registered, real or empty, is left alone.
  for (const ZavadApp& app : catalogues::ReadApps()) {
    for (const std::string& path : {app.gamePath, app.menuPath}) {
      if (!path.empty() && !SceneExists(path)) SceneEntry(path, [](Scene&) {});
    }
  }
  // These pages have no content but keep the real badge, hold and opening functions, so the rules
  // about tabs can be tested without the pages themselves.
  const Page standIns[] = {
      {.tab = Tab::Homework, .title = "Homework", .badge = HomeworkAlert, .holdsGames = ImportantHomeworkHold},
      {.tab = Tab::Trophies, .title = "Trophies", .badge = TrophyAlert, .onOpen = RememberTrophiesSeen},
      {.tab = Tab::Clash, .title = "Clash", .badge = ClashAlert}};
  // Taken by value because the table is const, and the icon and the empty build are filled in
  // here.
  for (Page page : standIns) {
    page.icon = "stock/star";
    page.build = [](Ref<Object>, Ref<Object>) {};
    if (!HasPage(page.tab)) PageEntry{page};
  }
}

// Finds the button through the page's title, so tests can name a tab by its enum. The result is an
// empty Ref when no page has that tab.
Ref<Object> TabButton(Tab tab) {
  for (const Page& page : Pages()) {
    if (page.tab == tab) return Find(page.title + "Tab");
  }
  return {};
}

// A hidden badge reads as "", whatever text its label still holds from before.
std::string BadgeOn(Tab tab) {
  const Ref<Object> badge = TabButton(tab)->Get<GenericMenus>()->face->Child("Badge");
  return badge->active() ? badge->Get<Label>()->text : "";
}

Tab OpenTab() { return HubOrganiser::Current()->openTab(); }

class Hub : public testing::Test {
 protected:
  Hub() { ProvideWhatIsMissing(); }

  // Follows the pointer at each call instead of keeping a reference, and needs a save to exist.
  static ZavadSave& save() { return *ZavadSave::save; }

  // Values that the hub must already find when it opens, such as a forced position, go into the
  // save through choose. Anything set after this call is a late change.
  void Open(const std::function<void()>& choose = {}) {
    pilot.Open(kHub, choose);
    Settle();
  }

  /// Until the requests that the hub starts with have been answered.
  void Settle() { pilot.Wait(4); }

  void TapTile(const char* app) {
    // Looked up inside the list's content, so that another object of the same name elsewhere on
    // the page is not taken for the tile. The list then jumps to it, because a tile scrolled out
    // of view could not be tapped.
    const Ref<Object> tile = Find("AppList")->Child("Content")->Child(app);
    Find("AppList")->Get<CustomScrollView>()->JumpTo(tile);
    pilot.Tap(tile);
    pilot.Wait(0.5f);
  }

  void OpenView(const char* link) {
    pilot.Tap(link);
    pilot.Wait(0.5f);
    // Checking here means that each test which opens a view also proves its labels readable in the
    // state it has set up.
    EXPECT_EQ(LabelFaults(pilot), std::vector<std::string>{}) << link;
  }

  /// The school answers as usual, except for requests to that path.
  static void Answer(std::string path, HttpResponse reply) {
    // The lambda holds copies of the path and reply because it is called long after this function
    // returns. Other requests go to the pilot's school, not to an earlier replacement, so a second
    // call drops the first one's answer.
    http::SetTransport([path, reply](const HttpRequest& request) {
      return request.url.ends_with(path) ? reply : AskSchool(PilotSchool(), request);
    });
  }

  Pilot pilot;
};

TEST_F(Hub, APupilGoesFromTheIntroToASubjectsMenu) {
  SignInFromTheIntro(pilot);
  EXPECT_EQ(pilot.Read("PanelTitle"), "Spelling");
  pilot.Tap("Addition");
  EXPECT_EQ(pilot.Read("PanelTitle"), "Addition and Subtraction");
  EXPECT_EQ(pilot.Read("Rating"), "10");
  pilot.Tap("Play Addition");
  pilot.WaitForScene("App/Menu");
  EXPECT_EQ(save().currentApp, kAdditionApp);
  EXPECT_TRUE(save().storeObject);

  Open();
  // storeObject is set on the way into a subject's menu and must be cleared on return. The count
  // below checks that reopening leaves no second organiser behind.
  EXPECT_FALSE(save().storeObject);
  EXPECT_EQ(FindAll<HubOrganiser>().size(), 1u);
}

// A rank of six figures or more once shrank beside its picture past what a child can read.
TEST_F(Hub, ASubjectsRanksOfSixOrSevenFiguresCanBeRead) {
  Open();
  // The list has its own order and leaves some apps out, so a listed app carries its position in
  // allAppInfo; its place in the list is not an index into that array.
  const ZavadApp& app = save().allAppInfo[ListApps(save().allAppInfo).front().position];
  for (const int ranking : {123456, 1234567}) {
    // The hub is already open when the ranks change, so the tile is tapped again to bring up the
    // panel with the new figures.
    for (ZavadApp& each : save().allAppInfo) each.school_ranking = each.global_ranking = ranking;
    TapTile(app.id.c_str());
    EXPECT_EQ(LabelFaults(pilot), std::vector<std::string>{}) << ranking;
  }
}

TEST_F(Hub, EveryAppsPanelCanBeRead) {
  Open();
  for (const ListedApp& listed : ListApps(save().allAppInfo)) {
    const ZavadApp& app = save().allAppInfo[listed.position];
    TapTile(app.id.c_str());
    EXPECT_EQ(pilot.Read("PanelTitle"), app.fullAppName);
    EXPECT_EQ(LabelFaults(pilot), std::vector<std::string>{}) << app.id;
  }
}

// Coins won at a game's end slide in where its end page leaves room; a hub opened while they show takes them to its own
// place between the greeting and the coins.
TEST_F(Hub, CoinsStillShowingFromAGameMoveBesideTheHubsCoinsWhenItOpens) {
  SceneEntry("Test/EndPage", [](Scene&) {});
  Open();
  pilot.Open("Test/EndPage");
  save().ChangeCoins(100);
  pilot.WaitFor("+100");
  ASSERT_TRUE(Find("NotificationCam/NewCoins"));
  // Loads the scene directly and waits only half a second, so that the hub opens while the coins
  // are still showing. Settle would wait for four seconds.
  LoadScene(kHub);
  pilot.WaitForScene(kHub);
  pilot.Wait(0.5f);
  // The longer path shows that the coins now hang under "Placed", where before they were directly
  // under the camera.
  EXPECT_TRUE(Find("NotificationCam/Placed/NewCoins"));
  EXPECT_EQ(LabelFaults(pilot), std::vector<std::string>{});
}

TEST_F(Hub, RandomPlayWithEveryTileOnShowMeetsNoError) { PlayAsMonkey(pilot, kHub, 60); }

/// Where the cards of a page lie on the screen, all together.
Rect CardsOf(const Page& page) {
  // Starts inside out, so the first card sets all four edges. A page without cards returns it
  // unchanged, and the caller recognises that by the infinite min.y.
  Rect cards{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (const Ref<Object>& child : Find(page.title + "Page")->children()) {
    const Ref<Panel> card = child->Get<Panel>();
    if (!card || !child->active() || !child->name().ends_with("Card")) continue;
    const Rect place = card->bounds();
    cards = {{std::min(cards.min.x, place.min.x), std::min(cards.min.y, place.min.y)},
             {std::max(cards.max.x, place.max.x), std::max(cards.max.y, place.max.y)}};
  }
  return cards;
}

TEST(HubOnEachScreen, EveryPageReachesFromTheTabsToTheBarOnALaptopAndOnAnOldTablet) {
  ProvideWhatIsMissing();
  constexpr float kMostGap = 1.2f;
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
    Pilot pilot({.width = width, .height = height});
    pilot.Open(kHub);
    pilot.Wait(4);
    // y grows upwards, so the bar's foot is its min.y and the top of the tabs is their max.y. The
    // cards have to fill the space between the two.
    const float barFoot = Find("TopBar")->GetInChildren<Panel>()->bounds().min.y;
    const float tabsTop = TabButton(Tab::Games)->GetInChildren<Panel>()->bounds().max.y;
    EXPECT_NEAR(tabsTop - Screen().min.y, 2.35f, 0.1f) << "the tabs keep to the foot of the screen";
    for (const Page& page : Pages()) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", page.title, width, height));
      pilot.Tap(page.title + "Tab");
      pilot.Wait(3);
      const Rect cards = CardsOf(page);
      if (cards.min.y == INFINITY) continue;  // a stand-in with nothing on it
      EXPECT_LE(cards.max.y, barFoot);
      // Together with the line above this bounds the gap from both sides. With the bar's foot at
      // 10, the highest card edge must lie above 8.8 and no higher than 10.
      EXPECT_GT(cards.max.y, barFoot - kMostGap);
      EXPECT_GE(cards.min.y, tabsTop);
      EXPECT_LT(cards.min.y, tabsTop + kMostGap);
    }
  }
}

TEST(HubOnEachScreen, TheTabsSpanAWidePhoneFromEdgeToEdgeAndEachOpensItsPage) {
  ProvideWhatIsMissing();
  for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot({.width = width, .height = height});
    pilot.Open(kHub);
    pilot.Wait(4);
    const Rect first = TabButton(Pages().front().tab)->GetInChildren<Panel>()->bounds();
    const Rect last = TabButton(Pages().back().tab)->GetInChildren<Panel>()->bounds();
    // Equal margins at both ends show that the row of tabs is centred; the next check keeps those
    // margins narrow.
    EXPECT_NEAR(first.min.x - Screen().min.x, Screen().max.x - last.max.x, 0.05f);
    EXPECT_LT(first.min.x - Screen().min.x, 0.8f) << "no empty strip beside the bar";
    // The badge stays at the tab's top right, however wide the tab has grown.
    const Ref<Object> badge = TabButton(Pages().back().tab)->Get<GenericMenus>()->face->Child("Badge");
    EXPECT_NEAR(last.max.x - badge->position().x, 0.55f, 0.05f);
    // The list of subjects takes the width gained as a column more, every tile whole on the screen.
    std::set<int> columns;
    for (const Ref<SelectApp>& tile : FindAll<SelectApp>()) {
      const Rect face = tile->GetInChildren<Panel>()->bounds();
      if (face.max.y < Find("AppList")->position().y) continue;  // only the first rows, which show whole
      EXPECT_GE(face.min.x, Screen().min.x);
      // Rounding the centre to a tenth puts tiles of one column together despite small float
      // differences: 3.201 and 3.199 both become 32, and the set counts them once.
      columns.insert(static_cast<int>(std::round(face.centre().x * 10)));
    }
    EXPECT_EQ(columns.size(), width == 2400 ? 4u : 3u);
    for (const Page& page : Pages()) {
      pilot.Tap(page.title + "Tab");
      pilot.Wait(1);
      EXPECT_EQ(OpenTab(), page.tab) << page.title;
    }
  }
}

TEST(HubOnEachScreen, ASubjectsCardOnATallScreenOpensNoEmptyBandUnderItsRanks) {
  ProvideWhatIsMissing();
  std::vector<float> gaps;
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
    Pilot pilot({.width = width, .height = height});
    pilot.Open(kHub);
    pilot.Wait(4);
    // Finds the lowest edge among all the panels in the card. Infinity lets the first panel set
    // it.
    float ranksFoot = INFINITY;
    for (const Ref<Panel>& chip : Find("ProgressCard")->GetAllInChildren<Panel>()) {
      ranksFoot = std::min(ranksFoot, chip->bounds().min.y);
    }
    gaps.push_back(ranksFoot - Find("League")->GetInChildren<Panel>()->bounds().max.y);
  }
  // The taller card's window takes most of the height gained, so little more is left between the ranks and the links.
  EXPECT_LT(gaps[1], gaps[0] + 1.6f);
}

TEST_F(Hub, OnlyAppsThatLeadSomewhereHaveTiles) {
  // Mounted before the list is made, since this catalogue supplies the tiles. Of its five rows,
  // one is expected to lead somewhere.
  resources::Mount("catalogues/hub.tsv",
                   "id\n15\tFFFFFF\ta\n23\tFFFFFF\tb\n40\tFFFFFF\tc\n14\tFFFFFF\td\n99\tFFFFFF\te\n");
  std::vector<ZavadApp> apps = catalogues::ReadApps();
  // The fixture's constructor filled in missing scenes from the original paths, so this new path
  // has no scene and Addition must lose its tile. The change touches a local copy, not the save.
  apps[kAdditionApp].gamePath = "Levels/Nowhere";
  const std::vector<ListedApp> listed = ListApps(apps);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].position, kCanadianMeasurementApp);
}

TEST_F(Hub, TheTeachersSwitchesLockAppsAndThePet) {
  // Imported before signing in, so that the switches arrive with the pupil's first data. The next
  // test covers switches that come later.
  PilotSchool().Import(R"({"schools": [{"id": 1, "classes": [
      {"name": "Oak Class", "settings": {"pet": false, "disabled_apps": ["spelling", "fractions"]}}]}]})");
  SignInFromTheIntro(pilot);
  for (const char* locked : {"PlayApp", "fractions"}) {
    pilot.Tap(locked);
    pilot.WaitFor(kAppDisabled);
    pilot.Wait(1.5f);
    pilot.TapAt({12, 16.7});
    // A refusal must also leave the panel as it was: tapping the locked fractions tile does not
    // replace Spelling.
    EXPECT_EQ(pilot.Read("PanelTitle"), "Spelling");
  }
  pilot.Tap(TabButton(Tab::Pet));
  pilot.WaitFor("Your teacher has disabled the Your Vorby feature");
  EXPECT_EQ(OpenTab(), Tab::Games);
}

TEST_F(Hub, SwitchesThatArriveLateStillTakeEffect) {
  Open();
  TapTile("mtc");
  pilot.Tap(TabButton(Tab::Pet));
  // Set straight into the save while the pet's page is open. The hub has to notice within two
  // steps, and a service state of 0 under "22" then blocks Practise on the mtc panel opened
  // earlier.
  save().classSettings = {.vadoriraru_enabled = false, .service_states = {{"22", 0}}};
  pilot.Step(2);
  EXPECT_EQ(OpenTab(), Tab::Games);
  pilot.Tap("Practise");
  pilot.WaitFor(kAppDisabled);
}

TEST_F(Hub, ItOpensOnTheTabThatNeedsThePupil) {
  // A forced position with z at -50 selects the Homework tab. The opening after it, without one,
  // lands on Games.
  Open([] { save().forcedCamPos = {0, 0, -50}; });
  EXPECT_EQ(OpenTab(), Tab::Homework);
  Open();
  EXPECT_EQ(OpenTab(), Tab::Games);

  SignIn(pilot, school::kImportantHomeworkPupil.username);
  Open();
  // Important homework holds the games back, so this tap brings a message and the pupil stays on
  // Homework.
  pilot.Tap(TabButton(Tab::Games));
  pilot.WaitFor("Finish your important homework first.");
  EXPECT_EQ(OpenTab(), Tab::Homework);

  SignIn(pilot, school::kClashPupil.username);
  Open();
  EXPECT_EQ(OpenTab(), Tab::Clash);
}

TEST_F(Hub, BadgesSayWhatIsWaitingUntilTheirTabIsOpened) {
  Open();
  // The badge counts homework across the apps, so they are all cleared first and a single app then
  // decides the number.
  for (ZavadApp& app : save().allAppInfo) app.homeworkDue = 0;
  // 9 is the largest count shown as a number; from 10 on the badge reads "9+" to stay short.
  for (const auto& [due, badge] : {std::pair{0, ""}, {9, "9"}, {10, "9+"}}) {
    save().allAppInfo[kRatioApp].homeworkDue = due;
    pilot.Step();
    EXPECT_EQ(BadgeOn(Tab::Homework), badge);
  }
  PetStats() = {.state = ZuraStats::LifeState::Baby, .happiness = 21, .food = 21};
  EXPECT_EQ(PetAlert(), "");
  // 20 is the first value that raises the alert: with both at 21 there is none, and one of them
  // falling to 20 is enough.
  PetStats().food = 20;
  EXPECT_EQ(PetAlert(), "!");

  // Opening Trophies records how many have been seen. The two unlocked at the next opening are
  // counted from there, which gives the badge its "2".
  pilot.Tap(TabButton(Tab::Trophies));
  pilot.Tap(TabButton(Tab::Homework));
  EXPECT_EQ(BadgeOn(Tab::Homework), "");
  Open([] { save().trophiesUnlocked[0].unlocked += 2; });
  EXPECT_EQ(BadgeOn(Tab::Trophies), "2");
}

TEST_F(Hub, StatisticsAreFetchedEvenAfterTheLeagueAndAPlayedLevelFolds) {
  Open();
  // Both rows are at difficulty 9, so only galaxy_id keeps "Elsewhere" out of Addition's list. 1
  // correct of 8 asked is 12.5%, expected on screen as 12%.
  Answer("/api/topicstats/stats", {.status = 200, .body = R"([
      {"galaxy_id": "14", "topic_key": "a", "name": "Eighths", "num_asked": 8, "num_correct": 1, "difficulty": 9},
      {"galaxy_id": "9", "topic_key": "b", "name": "Elsewhere", "num_asked": 1, "num_correct": 1, "difficulty": 9}])"});
  TapTile("addition");
  // The league comes first on purpose: having its answer already must not stop the statistics from
  // being requested.
  OpenView("League");
  EXPECT_TRUE(pilot.Sees(". YOU"));
  EXPECT_EQ(pilot.Read("OwnRow"), "YOU");
  pilot.Key("escape");
  OpenView("Stats");
  EXPECT_TRUE(pilot.Sees("12%"));
  EXPECT_FALSE(pilot.Sees("Elsewhere"));
  // The heading works as a switch. The first tap hides the level's rows and the second brings them
  // back.
  pilot.Tap("Level 9");
  EXPECT_FALSE(pilot.Sees("Eighths"));
  pilot.Tap("Level 9");
  EXPECT_TRUE(pilot.Sees("Eighths"));
}

// "Por resposta" and "Pontuação" once ran into each other and to the card's edge.
TEST_F(Hub, TheLeaguesHeadingsKeepToTheirColumnsInEveryLanguage) {
  for (int language = 0; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    Open();
    TapTile("addition");
    SCOPED_TRACE(kLanguages[language].id);
    OpenView("League");
    EXPECT_TRUE(Find("OwnRow"));
  }
  // The language belongs to TextReader, not to this test's pilot, so it is put back for the tests
  // that follow.
  TextReader::ChangeLanguage(kEnglish);
}

TEST_F(Hub, AFailedOrCancelledLeagueRequestLeavesTheHubUsable) {
  Open();
  Answer("/api/leaguetable", {.status = 500});
  pilot.Tap("League");
  pilot.WaitFor("We could not reach your school");
  pilot.Wait(2.5f);
  EXPECT_TRUE(pilot.Sees("We could not reach your school."));

  HubOrganiser::Current()->ShowRequestPopup("Refreshing Results...");
  EXPECT_FALSE(pilot.Sees("Cancel"));
  save().GetLeagueResults();
  // Cancel exists but is not on show yet, so it is clicked through its component; a tap needs
  // something visible.
  Find("Cancel")->Get<GenericMenus>()->Click();
  EXPECT_FALSE(Find("RequestPopup"));
}

TEST_F(Hub, AWarningCanAlwaysBeClosedByItsButtonOrByEscape) {
  Open();
  for (const bool byEscape : {false, true}) {
    HubOrganiser::Current()->ShowRequestPopupHideWarning("Invalid Code");
    ASSERT_TRUE(pilot.Sees("Invalid Code"));
    EXPECT_FALSE(pilot.Sees("Cancel"));
    byEscape ? pilot.Key("escape") : pilot.Tap("OK");
    EXPECT_FALSE(Find("RequestPopup")) << (byEscape ? "by Escape" : "by its button");
  }
  // The warnings above showed an OK button. An ordinary popup opened afterwards must not inherit
  // it.
  HubOrganiser::Current()->ShowRequestPopup("Starting Task");
  EXPECT_FALSE(pilot.Sees("OK"));
}

TEST_F(Hub, TheRewardPageShowsTheTitleReachedAndNoneBelowTheFirst) {
  // 3500 points read as 500 out of 3000, so 3000 of them have gone into reaching the present title
  // and the rest count towards the next.
  Open([] { save().pExp = {{"10", 3500}}; });
  OpenView("Rewards");
  EXPECT_EQ(pilot.Read("SeasonTitle"), "Star Gazer");
  EXPECT_TRUE(pilot.Sees("500/3000 xp"));

  // With 3500 points the pupil falls short of A's 4000. B asks for only 100 but comes after A, and
  // must not be awarded out of turn.
  resources::Mount("catalogues/season_titles.tsv", "title\nA\tstock/star\t4000\nB\tstock/star\t100\n");
  pilot.Tap("Back");
  OpenView("Rewards");
  EXPECT_FALSE(Find("SeasonTitle"));
}

TEST_F(Hub, TablesPracticeHandsItsChoicesToTheCheck) {
  Open();
  TapTile("mtc");
  EXPECT_TRUE(pilot.Sees("84%"));
  OpenView("Practise");
  // With no table chosen there is nothing to practise, so the start button has to refuse presses.
  EXPECT_FALSE(Find("StartPractice")->Get<GenericMenus>()->canPress());
  pilot.Tap("Select All");
  EXPECT_EQ(save().MTCLevelsSelected.size(), 11u);
  // Each table's key switches it on or off. 12 is tapped twice and so ends unselected, while 7 and
  // 3 remain and are expected in ascending order, not in the order of tapping.
  for (const char* button : {"Unselect All", "× 7", "× 12", "× 3", "× 12", "Pause each time"}) pilot.Tap(button);
  for (int tap = 0; tap < 8; ++tap) pilot.Tap("More");
  pilot.Tap("Start");
  EXPECT_EQ(save().MTCLevelsSelected, (std::vector{3, 7}));
  EXPECT_EQ(save().MTCTime, 12);
  // "Pause each time" reaches the check as MTCNextQuestion.
  EXPECT_TRUE(save().practiceGame && save().MTCNextQuestion && !save().MTCDisableSubmit);
  EXPECT_EQ(save().currentApp, kTablesCheckApp);
  pilot.WaitForScene("Levels/Vadoriraru/MTC/MTCLevel");
}

// The practice page's title shares its row with the "Select All" key, which once covered the end of a long one.
TEST_F(Hub, APracticeTitleKeepsClearOfItsSelectAllKeyInEveryLanguage) {
  for (int language = 0; language < kLanguageCount; ++language) {
    TextReader::ChangeLanguage(language);
    Open();
    TapTile("mtc");
    OpenView("Practise");
    const Ref<Collider> key = Find("SelectAll")->Get<Collider>();
    // The collider gives its edge in world units and the title's area is measured on the stage, so
    // the edge is converted first. The key's own z is added because the bounds are flat.
    const float keyEdge = OnStage(key, {key->bounds().min, key->position().z}).x;
    const std::vector<SeenText> title = pilot.TextsOn("PanelTitle");
    // Stops the test here if the title is missing or split, since the next line reads the first
    // entry.
    ASSERT_EQ(title.size(), 1u) << language;
    EXPECT_LT(title[0].area.max.x, keyEdge) << title[0].text;
  }
  TextReader::ChangeLanguage(kEnglish);
}

TEST_F(Hub, SpellingYearsAreNotTakenForArithmeticRounds) {
  Open();
  TapTile("spelling-sats");
  OpenView("Practise");
  pilot.Tap("Year 6");
  // Choices are stored counting from zero within their own list, so Year 6 becomes 5 here and
  // Round 1 becomes 0 below.
  EXPECT_EQ(save().SpellingSatYears, std::vector{5});
  TapTile("keystage1arithmetic");
  OpenView("Practise");
  pilot.Tap("Round 1");
  for (int tap = 0; tap < 7; ++tap) pilot.Tap("Fewer");
  pilot.Tap("StartPractice");
  // Both practice pages write to this one field. The earlier 5 must be replaced, not joined by the
  // 0, or the arithmetic game would receive a spelling year as a round.
  EXPECT_EQ(save().SpellingSatYears, std::vector{0});
  EXPECT_EQ(save().SpellingSatQuestionsTotal, 5);
  pilot.WaitForScene("Levels/Vadoriraru/KS1/ArithmeticLevel");
}

TEST_F(Hub, AnAppsExtrasCanBeDownloadedUpdatedAndRemoved) {
  Open([] {
    save().lines.push_back("other\t/bundles/other.bundle\t1\t0\t0\t0\tother\t");
    // Extras that are present but one update behind make the page offer Update. The taps then go
    // through updating, removing with a confirmation, and downloading afresh.
    save().allAppInfo[kSpellingApp].zavadBundles = {
        .levelPack = "words", .bundlesDownloaded = true, .updatesRequired = 1};
  });
  OpenView("Downloads");
  pilot.Tap("Update");
  pilot.WaitFor("Everything is on this device.");
  pilot.Tap("Remove extras");
  pilot.Tap("Yes, remove");
  pilot.WaitFor("has extras to download");
  pilot.Tap("Download all subjects again");
  pilot.WaitFor("Everything is on this device.");
}

TEST_F(Hub, TheAnimationSwitchIsRemembered) {
  Open();
  pilot.Tap("Animations off");
  EXPECT_TRUE(save().disableAnimations);
  // Also written to the preferences, which is what lets the choice outlast the save held in
  // memory.
  EXPECT_EQ(prefs::GetInt("disable_animation"), 1);
}

TEST_F(Hub, AWrongPinIsSaidSoForTwoSecondsAndCanBeMended) {
  Open();
  const Ref<PinInputScreen> box = HubOrganiser::Current()->pinBox;
  box->OpenBox(std::make_shared<Homework>(Homework{.pin = "moon"}));
  // The trailing space alone makes the pin wrong. The text stays in the box, so one backspace
  // after the warning turns it into the right pin.
  pilot.Type("moon ");
  pilot.Tap("Enter");
  EXPECT_TRUE(pilot.Sees("Wrong Pin"));
  EXPECT_EQ(box->inputCode, "");
  pilot.Wait(2.1f);
  EXPECT_FALSE(pilot.Sees("Wrong Pin"));
  pilot.Key("backspace");
  EXPECT_EQ(Find("Pin")->Get<TextField>()->text(), "moon");

  // Closed sooner, the warning gives the box back at once.
  pilot.Type("n");
  pilot.Tap("Enter");
  pilot.Tap("OK");
  EXPECT_TRUE(pilot.CanTap("Enter"));
}

/// Notes which homework it is asked to play.
struct HomeworkListener : Component {
  std::string played;

  void PlayGame(const std::string& id) { played = id; }
  // Registers PlayGame under its name, so that a sender can reach it by message without knowing
  // this type.
  void ListMessages(Messages& messages) const override { messages.Add("PlayGame", &HomeworkListener::PlayGame); }
};

TEST_F(Hub, APinIsAcceptedInEitherCaseAndKeptAsTheHomeworkHasIt) {
  // The object's name matters: the pin box reports an accepted pin to "Homework", and here this
  // listener answers in place of the page.
  const auto list = NewObject({}, "Homework")->Add<HomeworkListener>();
  const Ref<PinInputScreen> box = PinInputScreen::Create({});
  box->OpenBox(std::make_shared<Homework>(Homework{.id = 7, .pin = "Moon4"}));
  pilot.Type("mOON4");
  pilot.Key("return");
  EXPECT_EQ(list->played, "7");
  // The box keeps the homework's own spelling, Moon4, and not the typed mOON4, so later users of
  // the code get the exact form. Closing the box clears it.
  EXPECT_EQ(box->inputCode, "Moon4");
  pilot.Tap("ClosePin");
  EXPECT_EQ(box->inputCode, "");
}

}  // namespace
}  // namespace vorby::hub

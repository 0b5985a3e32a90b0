// A screen that nobody touches comes to rest, so that it stops being drawn and a tablet's battery lasts.
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/frame.h"
#include "engine/render/pace.h"
#include "engine/scene/walk.h"
#include "framework/effects/animation_switches.h"
#include "framework/kit/minigame.h"
#include "hub/menu/menu_driver.h"
#include "pet/account.h"
#include "pilot/pilot.h"
#include "service/zavad_save.h"
#include "service/zura_stats.h"
#include "topics/hosts/launchers.h"

namespace vorby {
namespace {

/// How each thing drawn looks: where it is, how big and in what colour.
std::map<std::string, std::string> Looks() {
  std::map<std::string, std::string> looks;
  ForEachLive(Component::Kind::Renderer, [&](Component& renderer, const Appearance& appearance) {
    const Vec3 place = renderer.position(), scale = renderer.worldScale();
    std::ostringstream look;
    look << place.x << ' ' << place.y << ' ' << scale.x << ' ' << scale.y << ' ' << appearance.tint.r << ' '
         << appearance.tint.g << ' ' << appearance.tint.b << ' ' << appearance.tint.a;
    looks[renderer.path()] += look.str() + ";";
  });
  return looks;
}

/// The paths of what was drawn otherwise, or came or went, between two looks.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
  std::vector<std::string> changed;
  for (const auto& [path, look] : after) {
    const auto was = before.find(path);
    if (was == before.end() || was->second != look) changed.push_back(path);
  }
  for (const auto& [path, look] : before) {
    if (!after.contains(path)) changed.push_back(path);
  }
  return changed;
}

/// Leaves the screen alone until its scenery rests, then expects nothing drawn to change for a few seconds.
void ExpectItComesToRest(Pilot& pilot) {
  constexpr int kWidth = 640, kHeight = 360;
  pilot.Wait(kSceneryRestSeconds + 5);
  CaptureFrame(kWidth, kHeight);  // The very first frame can differ a little from those that follow.
  const auto looks = Looks();
  const Image resting = CaptureFrame(kWidth, kHeight);
  pilot.Wait(3);
  EXPECT_THAT(Changed(looks, Looks()), testing::IsEmpty());
  EXPECT_TRUE(CaptureFrame(kWidth, kHeight).pixels == resting.pixels);
}

TEST(RestingScreens, TheHubLeftAloneComesToRest) {
  Pilot pilot("App/Hub");
  ExpectItComesToRest(pilot);
}

TEST(RestingScreens, AWindowThatLosesItsFocusOrIsHiddenStaysAtRest) {
  Pilot pilot("App/Hub");
  pilot.Wait(kSceneryRestSeconds + 1);
  ASSERT_TRUE(SceneryResting());
  input::Post({.type = input::Event::Type::FocusLost});
  pilot.Wait(0.5f);
  EXPECT_TRUE(SceneryResting());
  input::Post({.type = input::Event::Type::Hidden});
  pilot.Wait(0.5f);
  EXPECT_TRUE(SceneryResting());
  // Another window comes over the mouse, and goes, leaving it where it was.
  const Vec2 mouse{300, 200};
  input::Post({.type = input::Event::Type::PointerMove, .position = mouse});
  pilot.Wait(kSceneryRestSeconds + 1);
  for (const Vec2 where : {input::Event::kGone, mouse}) {
    input::Post({.type = input::Event::Type::PointerMove, .position = where});
    pilot.Wait(0.5f);
    EXPECT_TRUE(SceneryResting());
  }
  // Whereas a touch wakes it.
  pilot.Tap("Games");
  EXPECT_FALSE(SceneryResting());
}

TEST(RestingScreens, AnAppMenuAndAPausedGameLeftAloneComeToRest) {
  constexpr char kAppMenu[] = "App/Menu";
  constexpr char kGameOnAFarm[] = "Levels/Rurore/CountingAnimals/Stage1";
  for (const char* scene : {kAppMenu, kGameOnAFarm}) {
    SCOPED_TRACE(scene);
    if (!SceneExists(scene)) continue;  // a build of some areas only
    Pilot pilot(scene);
    if (scene == kGameOnAFarm) {
      pilot.Tap("Play");
      pilot.Wait(1);
      pilot.Tap("Pause");
    }
    ExpectItComesToRest(pilot);
  }
}

// The ship waits on its stop with its trail streaming until the map is left alone, and flies with it streaming however
// long the flight; the shop's ships bob in the same way.
TEST(RestingScreens, AStoryMapAndThePetShopsShipsLeftAloneComeToRest) {
  for (const int app : {kMultiplicationApp, kSpellingApp}) {
    SCOPED_TRACE(app);
    Pilot pilot;
    menu::OpenMenu(pilot, app, 4);
    menu::Go(pilot, "Story Mode");
    ExpectItComesToRest(pilot);
  }
  Pilot pilot;
  pilot.Open(pet::kPetScene, [] { PetStats().age = 5; });
  pilot.StartPlaying();
  pilot.Tap("Ships");
  ExpectItComesToRest(pilot);
}

TEST(RestingScreens, ARatingGameLeftAloneMidQuestionComesToRest) {
  if (!SceneExists(topics::kRatingScene)) GTEST_SKIP() << "this build has no topic games";
  Pilot pilot(topics::kRatingScene);
  pilot.Tap("Play");
  pilot.Wait(1);
  ExpectItComesToRest(pilot);
}

// A practice question left alone ticks its clock once a second. Drawn as the window's loop paces its drawing, each
// tick draws the clock's digits, not a picture of the whole window, however long the screen has rested before it.
TEST(RestingScreens, APracticeQuestionLeftAloneDrawsOnlyItsClockAsItTicks) {
  constexpr int kWidth = 1280, kHeight = 720, kSeconds = 8;
  Pilot pilot;
  menu::OpenMenu(pilot, kAdditionApp, 1);
  menu::Go(pilot, "Practice");
  pilot.Tap("Select all");
  pilot.Tap("Play");
  pilot.WaitForScene(ZavadSave::save->CurrentApp().gamePath);
  pilot.Tap("Play");
  DrawingPace pace;
  // The frames that changed after one that did not: the clock's ticks, once the last stars have flown by.
  std::vector<int> ticks;
  bool lastChanged = true;
  for (int frame = 0; frame < static_cast<int>((kSceneryRestSeconds + kSeconds) / kFrameSeconds); ++frame) {
    pilot.Step();
    if (!pace.Due(false)) continue;
    const FrameStats stats = RenderFrame(kWidth, kHeight);
    pace.Drew(stats.drawn);
    if (stats.drawn && !lastChanged) ticks.push_back(stats.redrawnPixels + stats.layerPixels);
    lastChanged = stats.drawn;
  }
  ASSERT_GE(ticks.size(), 3u) << "the clock ticks";
  // Each draws its digits, under 1 % of the window, even the first after the screen came to rest.
  EXPECT_THAT(ticks, testing::Each(testing::Lt(0.02 * kWidth * kHeight)));
}

TEST(RestingScreens, AGamesStartPageAndEndScreensLeftAloneComeToRest) {
  constexpr char kGame[] = "Levels/Vevuzi/DinoDash/Stage1";
  if (!SceneExists(kGame)) GTEST_SKIP() << "a build of some areas only";
  // The lowest score waves goodbye and the highest cheers, each in a loop until the screen is left alone.
  for (const int score : {0, 100000}) {
    SCOPED_TRACE(score);
    Pilot pilot(kGame);
    ExpectItComesToRest(pilot);
    pilot.Tap("Play");
    GenericSettings::Current()->SetScore(score);
    GenericSettings::Current()->EndGame();
    ASSERT_TRUE(pilot.CanTap("Restart"));
    ExpectItComesToRest(pilot);
  }
}

TEST(RestingScreens, WhileTheHubsSceneryMovesAPlanetBobbingLeavesTheStillLayersAroundItAsTheyAre) {
  constexpr int kWidth = 1280, kHeight = 720, kFrames = 200;
  constexpr int kSettled = 30;  ///< frames after which the first still layers have been made
  Pilot pilot("App/Hub");
  pilot.StartPlaying();
  int layerPixels = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    StirScenery();  // as a touch a moment ago does
    pilot.Step();
    const int drawn = RenderFrame(kWidth, kHeight).layerPixels;
    if (frame >= kSettled) layerPixels += drawn;
  }
  // As the planet bobs by a pixel, its run splits off the scenery's, and joins it again as it settles: each time, the
  // layer pictures are drawn anew where it and what it leaves lie, not over the whole window.
  EXPECT_LT(layerPixels, 14 * kWidth * kHeight);  // the whole window each time would be over 20
}

TEST(RestingScreens, ATouchOnAGamesEndScreenStirsOnlyTheCardUntilItRestsAgain) {
  constexpr char kGame[] = "Levels/Vevuzi/DinoDash/Stage1";
  if (!SceneExists(kGame)) GTEST_SKIP() << "a build of some areas only";
  constexpr int kWidth = 640, kHeight = 360;
  Pilot pilot(kGame);
  pilot.Tap("Play");
  pilot.Wait(1);
  GenericSettings::Current()->EndGame();
  ASSERT_TRUE(pilot.CanTap("Restart"));
  pilot.Wait(kSceneryRestSeconds + 3);
  RenderFrame(kWidth, kHeight);
  // The pointer passes over the dimmed game: the card's characters stir, but the game over behind it stays as it ended,
  // its volcano's smoke too, and once they have settled the window is not drawn again.
  input::Post({.type = input::Event::Type::PointerMove, .position = {300, 200}});
  std::set<std::string> moved;
  auto before = Looks();
  float lastDrawn = 0;
  for (float waited = 0; waited < kSceneryRestSeconds + 4; waited += 0.1f) {
    pilot.Wait(0.1f);
    const auto now = Looks();
    for (const auto& path : Changed(before, now)) moved.insert(path);
    before = now;
    if (RenderFrame(kWidth, kHeight).drawn) lastDrawn = waited;
  }
  EXPECT_THAT(moved, testing::Contains(testing::StartsWith("EndGameMenu2/")));
  EXPECT_THAT(moved, testing::Each(testing::StartsWith("EndGameMenu2/")));
  EXPECT_GT(lastDrawn, kSceneryRestSeconds / 2);
  EXPECT_LT(lastDrawn, kSceneryRestSeconds + 0.6f);
}

}  // namespace
}  // namespace vorby

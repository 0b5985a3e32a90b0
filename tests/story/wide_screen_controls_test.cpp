// On any landscape screen, from a tablet's 4:3 to a phone's 21:9, the controls of a game or a menu keep as far from
// the screen's sides as they are on a screen of the stage's own shape, and the first-steps hand that shows one stays on
// it.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/screen.h"
#include "pilot/pilot.h"
#include "pilot/shards.h"

namespace vorby {
namespace {

struct EdgeControl {
  const char* scene;
  const char* control;  ///< a name or path
  Vec2 edges;           ///< as `KeepToEdges` takes them
  /// The first-steps hand that shows the control at the start, if one does.
  bool handOnIt = false;
  /// Whether the control is on the page that the game opens with, before it is played.
  bool onStartPage = false;
  /// What a child taps first to reach the control's page, if anything.
  const char* tapFirst = nullptr;
};

constexpr EdgeControl kControls[] = {
    {"HomeApp/Levels/HomeMenu", "Grown-ups", {-1, -1}},
    {"StoryMenu", "Back", {-1, 1}, false, false, "Play as guest"},
    {"StoryMenu", "SettingsONMAINMENU", {1, 1}, false, false, "Play as guest"},
    {"App/Menu", "Back", {-1, 1}},
    {"App/Menu", "SettingsONMAINMENU", {1, 1}},
    {"App/Menu", "Back", {-1, 0}, false, false, "Story Mode"},
    {"Levels/Phobia/Potions/Stage1", "MainMenu/Exit", {-1, 1}, false, true},
    {"Levels/Phobia/Potions/Stage1", "MainMenu/SettingsONMAINMENU", {1, 1}, false, true},
    {"Levels/Heim/AdditionSnake/Stage1", "ArrowPad", {1, -1}, true},
    {"Levels/Heim/SpellingSnake/Stage1", "ArrowPad", {1, -1}, true},
    {"Levels/Heim/DragonCrossing/Stage1", "ArrowPad", {-1, -1}},
    {"Levels/Heim/DragonCrossing/Stage1", "Jump", {1, -1}, true},
    {"Levels/Heim/DragonCrossing/Stage2", "ArrowPad", {-1, -1}},
    {"Levels/Heim/DragonCrossing/Stage2", "Jump", {1, -1}},
    {"Levels/Heim/DropTheE/Stage1", "Buttons/Drop", {1, -1}},
    {"Levels/Heim/DropTheE/Stage1", "Buttons/Keep", {1, -1}},
    {"Levels/Mechanus/BurstingBlimps/Stage1", "Fire X", {-1, 0}},
    {"Levels/Mechanus/BurstingBlimps/Stage1", "HeldX", {-1, 0}},
    {"Levels/Mechanus/BurstingBlimps/Stage1", "Fire Y", {1, 0}},
    {"Levels/Mechanus/DuckDemonstration/Stage1", "Joystick", {-1, -1}},
    {"Levels/Mechanus/DuckDemonstration/Stage1", "Controls/Fire", {1, -1}},
    {"Levels/Meso/RudevoDuzo/Stage1", "Joystick", {-1, -1}},
    {"Levels/Meso/RudevoDuzo/Stage1", "Controls/Fire", {1, -1}},
    {"Levels/Meso/SlitherySnake/Stage1", "Joystick", {1, 0}},
    {"Levels/Meso/DadazerEvirez/Stage1", "Controls/Jump", {1, -1}, true},
    {"Levels/NewAssessment/NewAssessment/AssessmentLevel", "LeaveTest", {-1, 1}},
    {"Levels/NewAssessment/NewAssessment/AssessmentLevel", "Next", {0, 1}},
    {"Levels/NewAssessment/NewSpelling/SpellingAssessments", "LeaveTest", {-1, 1}},
    {"Levels/Vadoriraru/KS1/ArithmeticLevel", "MainMenu/Back", {-1, 1}, false, true},
    {"Levels/Phobia/FlappyBat/Stage1", "Listen", {-1, -1}},
    {"Levels/Phobia/FlappyBat/Stage1", "UpButton", {1, -1}},
    {"Levels/Phobia/FrankChase/Stage1", "Listen", {-1, 0}},
    {"Levels/Phobia/MummyMaze/Stage1", "Listen", {-1, 0}},
    {"Levels/Phobia/Potions/Stage1", "Listen", {-1, -1}},
    {"Levels/Phobia/FourRoundsPhobia/Stage1", "Gun/ArrowPad", {-1, -1}},
    {"Levels/Phobia/FourRoundsPhobia/Stage1", "Gun/Fire", {1, -1}},
    {"Levels/Phobia/FourRoundsPhobia/Stage1", "Progress", {-1, 1}},
    {"Levels/Phobia/TorchSearch/Stage1", "Joystick", {-1, -1}, true},
    {"Levels/Phobia/TorchSearch/Stage1", "Listen", {1, -1}},
    {"Levels/Phobia/AsteroidFractions/Stage1", "Listen", {-1, -1}},
    {"Levels/Phobia/AsteroidFractions/Stage1", "Fire", {1, -1}},
    {"Levels/Phobia/AsteroidPhonics/Stage1", "Listen", {-1, -1}},
    {"Levels/Phobia/AsteroidPhonics/Stage1", "Fire", {1, -1}},
    {"Levels/Radazoz/EstimationDiving/Stage1", "Joystick", {1, -1}, true},
    {"Levels/Radazoz/EstimationDiving/Stage1", "Oxygen", {-1, 1}},
    {"Levels/Radazoz/EstimationDiving/Stage1", "Depth", {1, 1}},
    {"Levels/Radazoz/EstimationDiving/Stage2", "Oxygen", {-1, 1}},
};

/// How far from its key's centre a tutorial hand that touches the key's edge can lie, in stage units.
constexpr float kHandReach = 3.5f;

constexpr std::pair<int, int> kScreens[] = {{1280, 720}, {2520, 1080}, {1024, 768}, {2400, 1080}};

/// How far a point lies from the chosen edges of the safe screen; along a direction that keeps to no edge, where it
/// lies on the stage.
Vec2 FromEdges(Vec2 edges, Vec2 point) {
  const Rect screen = SafeScreen();
  const auto along = [](float edge, float at, float low, float high) {
    return edge < 0 ? at - low : edge > 0 ? high - at : at;
  };
  return {along(edges.x, point.x, screen.min.x, screen.max.x), along(edges.y, point.y, screen.min.y, screen.max.y)};
}

class WideScreenControls : public Sharded {};

TEST_P(WideScreenControls, KeepAsFarFromTheScreensEdgesAsOnAScreenOfTheStagesShape) {
  for (int index = 0; index < std::ssize(kControls); ++index) {
    if (!IsMine(index)) continue;
    const EdgeControl& row = kControls[index];
    std::optional<Vec2> usual;
    std::optional<float> handAway;
    for (const auto& [width, height] : kScreens) {
      SCOPED_TRACE(fmt::format("{} {} at {}x{}", row.scene, row.control, width, height));
      Pilot pilot(row.scene, {.width = width, .height = height});
      if (row.onStartPage) {
        pilot.Wait(1);
      } else {
        pilot.StartPlaying();
      }
      if (row.tapFirst) {
        pilot.Tap(row.tapFirst);
        pilot.Wait(2);
      }
      const Ref<Object> control = Find(row.control);
      ASSERT_TRUE(control);
      const Vec2 at = FromEdges(row.edges, control->position().xy());
      if (!usual) usual = at;
      EXPECT_NEAR(at.x, usual->x, 0.01f);
      EXPECT_NEAR(at.y, usual->y, 0.01f);
      if (!row.handOnIt) continue;
      const Ref<Object> hand = Find("Tutorial/hand");
      if (!hand) {
        // A game whose first steps end at the first thing done, as a snake's at the first fruit eaten, may have ended
        // them, and their hand with them, before the key is looked at: its words are gone too.
        EXPECT_THAT(pilot.TextsOn("Tutorial"), testing::IsEmpty()) << "the hand is gone while its first steps show";
        continue;
      }
      // The hand comes at its key from whichever side has room, which can differ with the screen's shape, but it
      // stays at the key as the key keeps to the edge.
      const float away = Distance(hand->position(), control->position());
      if (!handAway) handAway = away;
      EXPECT_LT(away, kHandReach);
      EXPECT_NEAR(away, *handAway, 0.5f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, WideScreenControls, testing::Range(0, kShards), ShardName);

}  // namespace
}  // namespace vorby

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/pointer.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "pilot/inspection.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "pilot/screen_sides.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/zudezodez/ridoduzezizo_veredoviza/area.h"
#include "story/zudezodez/ridoduzezizo_veredoviza/controller.h"

namespace vorby::zudezodez::ridoduzezizo_veredoviza {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/RidoduzezizoVeredoviza/Stage1";
constexpr float kThinkingSeconds = 1.5f;

int Metres(const std::string& label) { return std::stoi(label); }

/// The unfinished building that Vorby stands at, with what its labels say.
struct Seen {
  std::string name;
  int base = 0, height = 0;
};

Seen BuildingAt(Pilot& pilot) {
  const float x = pilot.Where(Find("Vorby")).x;
  Seen nearest;
  float best = 1e9f;
  for (const Ref<Object>& building : Find("Gaia")->children()) {
    const std::string& name = building->name();
    if (!name.starts_with("Triangle") && !name.starts_with("Parallelogram")) continue;
    const float gap = std::abs(pilot.Where(building).x - x);
    if (gap > best) continue;
    Seen seen{name};
    for (const SeenText& text : pilot.TextsOn(name)) {
      if (text.label->name() == "Base") seen.base = Metres(text.text);
      if (text.label->name() == "Height") seen.height = Metres(text.text);
    }
    if (seen.base > 0) best = gap, nearest = seen;
  }
  return nearest;
}

/// A potato ahead of Vorby, close enough to jump onto.
bool PotatoAhead(Pilot& pilot) {
  const float x = pilot.Where(Find("Vorby")).x;
  for (const Ref<Object>& thing : Find("Gaia")->children()) {
    if (thing->name() != "Potato") continue;
    const float ahead = pilot.Where(thing).x - x;
    if (ahead > 0.5f && ahead < 3.2f) return true;
  }
  return false;
}

/// Types the area and submits it, tapping nothing more once the game has ended meanwhile.
void TypeArea(Pilot& pilot, const std::string& area) {
  for (const char c : area) {
    if (pilot.GameOver()) return;
    pilot.Tap("Keypad/" + std::string(1, c));
    pilot.Wait(0.15f);
  }
  if (!pilot.GameOver()) pilot.Tap("Keypad/Submit");
}

/// Walks on to the next unfinished building, over or onto any potato on the way, and gives its area.
void BuildNext(Pilot& pilot) {
  const Vec2 right = pilot.Where(Find("Right"));
  pilot.Press(right);
  pilot.WaitUntil([&] { return pilot.GameOver() || pilot.CanTap("Keypad/Submit") || PotatoAhead(pilot); }, 20);
  pilot.Release();
  if (pilot.GameOver()) return;
  if (!pilot.CanTap("Keypad/Submit")) {
    pilot.Tap("Jump");
    pilot.Wait(2.2f);
    return;
  }
  pilot.Wait(kThinkingSeconds);
  const Seen seen = BuildingAt(pilot);
  const double area = seen.name.starts_with("Triangle") ? seen.base * seen.height / 2.0 : seen.base * seen.height;
  TypeArea(pilot, std::fmod(area, 1) == 0 ? std::to_string(static_cast<int>(area)) : std::to_string(int(area)) + ".5");
  pilot.Wait(0.6f);
}

TEST(RidoduzezizoVeredoviza, WalkingToEachBuildingAndGivingItsAreaEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  while (!pilot.GameOver()) BuildNext(pilot);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(pilot.Sees("You Win!"));
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c19")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c19"));
}

TEST(RidoduzezizoVeredoviza, PlayBeginsAtTheFirstBuildingWithItsAreaToType) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Step();
  EXPECT_TRUE(pilot.CanTap("Keypad/Submit")) << "the first area is asked as play begins";
  EXPECT_GT(BuildingAt(pilot).base, 0) << "with the building and its measures in sight";
  EXPECT_TRUE(pilot.Sees("What is the area"));
}

/// Where all that a drawn thing draws lies on the stage.
Rect OnTheStage(Ref<Renderer> drawn) {
  const Rect world = drawn->bounds();
  return Rect{OnStage(drawn, {world.min, drawn->position().z}), OnStage(drawn, {world.max, drawn->position().z})};
}

TEST(RidoduzezizoVeredoviza, TheFirstBuildingIsDrawnLargeBetweenVorbyAndTheKeypadOnEveryScreenShape) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.StartPlaying();
    pilot.Wait(0.2f);
    Ref<Object> frame;
    for (const char* shape : {"Gaia/Triangle0/Unfinished", "Gaia/Parallelogram0/Unfinished"}) {
      if (!frame) frame = Find(shape);
    }
    ASSERT_TRUE(frame);
    const Rect building = OnTheStage(frame->GetAllInChildren<Drawing>().front());
    // A building of a metre or two is drawn at two units a metre, and a larger one as large as the room allows.
    const Seen seen = BuildingAt(pilot);
    EXPECT_GT(std::max(building.size().x, building.size().y), std::min(5.f, 1.95f * std::max(seen.base, seen.height)))
        << "a small outline on the ground: " << seen.base << " m by " << seen.height << " m";
    const Rect keys = OnTheStage(Find("Keypad")->parent()->GetAllInChildren<Panel>().front());
    EXPECT_LT(building.max.x, keys.min.x - 1) << "the building runs under the keypad's card";
    EXPECT_LT(building.max.y, 12.4f) << "the building reaches up to the hints";
  }
}

TEST(RidoduzezizoVeredoviza, AWrongAreaCostsTwentyAndTheBuildingStaysOpenUntilItIsRight) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Press(pilot.Where(Find("Right")));
  pilot.WaitUntil([&] { return pilot.CanTap("Keypad/Submit"); }, 20);
  pilot.Release();
  const Seen seen = BuildingAt(pilot);
  const double area = seen.name.starts_with("Triangle") ? seen.base * seen.height / 2.0 : seen.base * seen.height;
  TypeArea(pilot, std::to_string(static_cast<int>(area) + 1));
  pilot.Wait(0.3f);
  EXPECT_EQ(pilot.Score(), -20);
  ASSERT_TRUE(pilot.CanTap("Keypad/Submit"));
  // Written with a nought after the point, the right area still counts.
  TypeArea(pilot, std::fmod(area, 1) == 0 ? std::to_string(static_cast<int>(area)) + ".0"
                                          : std::to_string(static_cast<int>(area)) + ".50");
  pilot.Wait(0.3f);
  EXPECT_EQ(pilot.Score(), 30);
  EXPECT_FALSE(pilot.CanTap("Keypad/Submit"));
}

TEST(RidoduzezizoVeredoviza, ARockFallsWhereVorbyStoodAndAPotatoHitsHimFromTheSide) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  EXPECT_FLOAT_EQ(pilot.Filled("Health"), 1);
  // Standing still, he is under the rock that the warning marks.
  pilot.Wait(12);
  EXPECT_NEAR(pilot.Filled("Health"), 0.9f, 0.01f);
  // Walking up to a patrolling potato and staying there, he is hit.
  pilot.Wait(2);
  const Vec2 right = pilot.Where(Find("Right"));
  pilot.Press(right);
  pilot.WaitUntil(
      [&] {
        for (const Ref<Object>& thing : Find("Gaia")->children()) {
          if (thing->name() == "Potato" && std::abs(pilot.Where(thing).x - pilot.Where(Find("Vorby")).x) < 0.8f) {
            return true;
          }
        }
        return false;
      },
      20);
  pilot.Release();
  pilot.Wait(1.5f);
  EXPECT_LT(pilot.Filled("Health"), 0.89f);
}

// The warning stood at Vorby's feet, over the building that he stood in front of and the height written low on it; high
// up, it came so near the first steps' box that the box made way for it onto the building.
TEST(RidoduzezizoVeredoviza, ARocksWarningStandsAboveTheBuildingsAndTheirMeasures) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<Object> building = Find("Gaia")->children().front();
  ASSERT_TRUE(building->name().starts_with("Triangle") || building->name().starts_with("Parallelogram"));
  const Ref<Object> vorby = Find("Vorby");
  const Rect drawn = DrawnBounds(building);
  vorby->SetPosition({(drawn.min.x + drawn.max.x) / 2, vorby->position().y, vorby->position().z});
  Ref<Label> warning;
  pilot.WaitUntil(
      [&] {
        for (const Ref<Label>& label : FindAll<Label>()) {
          if (label->text == "!" && label->live()) warning = label;
        }
        return bool(warning);
      },
      BuildingSite::kFallInterval + 1);
  // Long enough for the box to look again at what it must keep clear of.
  pilot.Wait(BuildingSite::kWarningSeconds - 0.2f);
  EXPECT_GT(warning->bounds().min.y, drawn.max.y);
  // Nor does the first steps' box make way for it, down onto the building.
  const Ref<Object> hint = Find("Tutorial/TextBox");
  ASSERT_TRUE(hint);
  EXPECT_GT(hint->Get<Panel>()->bounds().min.y, warning->bounds().max.y);
  EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty());
  KeepShot(pilot, "ridoduzezizo-warning");
}

TEST(RidoduzezizoVeredoviza, AnAreaIsRightHoweverTheNumberIsWritten) {
  struct Case {
    const char* typed;
    double area;
    bool right;
  };
  for (const Case& c : {Case{"7.5", 7.5, true}, Case{"7.50", 7.5, true}, Case{"6.0", 6, true}, Case{"06", 6, true},
                        Case{"6", 6, true}, Case{"7", 7.5, false}, Case{".5", 0.5, true}, Case{"1..5", 1.5, false},
                        Case{".", 0, false}, Case{"", 0, false}}) {
    EXPECT_EQ(IsArea(c.typed, c.area), c.right) << c.typed;
  }
  EXPECT_EQ(AreaText(4.5), "4.5");
  EXPECT_EQ(AreaText(110), "110");
}

TEST(RidoduzezizoVeredoviza, BuildingsGrowWithTheScoreAndKeepTheirShapesRules) {
  RandomSource random(5);
  for (int draw = 0; draw < 200; ++draw) {
    const Building small = DrawBuilding(Shape::Triangle, 0, random);
    EXPECT_LE(small.base, 3);
    EXPECT_GE(small.height, small.base);
    const Building large = DrawBuilding(Shape::Parallelogram, 601, random);
    EXPECT_LE(large.base, 11);
    EXPECT_TRUE(large.height < large.base || large.base == 1);
  }
  EXPECT_EQ((Building{Shape::Triangle, 1, 1}).area(), 0.5);
  EXPECT_EQ((Building{Shape::Triangle, 3, 3}).area(), 4.5);
}

TEST(RidoduzezizoVeredoviza, TheArrowsAndJumpKeepToTheScreensBottomLeftCornerOnAWideScreen) {
  ExpectKeptToTheSides(kScene, {{"ArrowPad", -1, 3.6f}, {"Controls/Jump", -1, 8.4f}});
}

}  // namespace
}  // namespace vorby::zudezodez::ridoduzezizo_veredoviza

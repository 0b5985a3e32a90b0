#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"
#include "engine/render/frame.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "pilot/pilot.h"
#include "story/vevuzi/volcano_shapes/controller.h"
#include "texts/language.h"

namespace vorby::vevuzi::volcano_shapes {
namespace {

constexpr char kScene[] = "Levels/Vevuzi/VolcanoShapes/Stage1";

TEST(VolcanoShapesRules, RegularShapesAndTheMultiplier) {
  for (int sides = 3; sides < 3 + kRegularKinds; ++sides) EXPECT_TRUE(IsRegular(RegularShape(sides, 1))) << sides;
  for (int which = 0; which < kIrregularKinds; ++which) EXPECT_FALSE(IsRegular(IrregularShape(which, 1))) << which;
  EXPECT_FLOAT_EQ(AfterGate(1.5f, false), 1);
  EXPECT_FLOAT_EQ(AfterGate(3, false), 1.5f);
  EXPECT_FLOAT_EQ(AfterGate(1, true), 1.25f);
}

/// Whether a drawn shape has all its sides the same, as a child checks by eye.
bool SidesAllAlike(const Mesh& mesh) {
  std::vector<float> sides;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vec3 a = mesh.vertices[i].position, b = mesh.vertices[(i + 1) % mesh.vertices.size()].position;
    sides.push_back(std::hypot(b.x - a.x, b.y - a.y));
  }
  return *std::max_element(sides.begin(), sides.end()) - *std::min_element(sides.begin(), sides.end()) < 0.01f;
}

/// The gate that the sign asks for among the nearest pair ahead of Vorby that he has not yet gone through: the pair he
/// has just flown through still reaches past him for a moment.
Ref<VolcanoShape> WantedGate(const std::string& sign, float vorbyX) {
  const bool regular = sign.find("irregular") == std::string::npos;
  Ref<VolcanoShape> best;
  for (const Ref<VolcanoShape>& gate : FindAll<VolcanoShape>()) {
    if (gate->question->done() || gate->position().x < vorbyX) continue;
    if (SidesAllAlike(*gate->object()->FindChild("Shape")->Get<Mesh>()) != regular) continue;
    if (!best || gate->position().x < best->position().x) best = gate;
  }
  return best;
}

TEST(VolcanoShapes, FromTheFirstMomentTheSignAsksForTheGateThatTheNextPairJudges) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Step();
  for (int pair = 0; pair < 3; ++pair) {
    ASSERT_TRUE(Find("Question"));
    const Ref<VolcanoShape> gate = WantedGate(pilot.Read("Question"), Find("Vorby")->position().x);
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->object()->name(), gate->question->answerWanted);
    const int before = pilot.Score();
    pilot.Press({3, gate->position().y});
    pilot.WaitUntil([&] { return gate->passed; }, 20);
    pilot.Release();
    EXPECT_GT(pilot.Score(), before);
  }
}

// The first hint lies above where Vorby flies at his highest, beside the sign, in every language: widened past the
// sign, it made way down into his way.
TEST(VolcanoShapes, TheFirstHintLiesAboveVorbysHighestInEveryLanguage) {
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(kLanguages[language].englishName);
    Pilot pilot;
    pilot.Open(kScene, [&] { prefs::SetInt("UserLanguage", language); });
    pilot.StartPlaying();
    pilot.Wait(0.5f);
    const Ref<Object> box = Find("Tutorial/TextBox");
    ASSERT_TRUE(box && box->active());
    const Ref<Object> ship = Find("Vorby");
    // Where the ship takes a finger, and where a box of advice keeps clear of it.
    const float top = ship->Get<VolcanoVorby>()->highest + ship->Get<Collider>()->bounds().max.y - ship->position().y;
    EXPECT_GE(box->Get<Panel>()->bounds().min.y, top);
    EXPECT_LE(box->GetInChildren<Label>()->lineCount(), 2);
  }
}

TEST(VolcanoShapes, SteeringThroughEveryShapeThatTheSignAsksForReachesThreeGems) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<Object> vorby = Find("Vorby");
  while (!pilot.GameOver()) {
    pilot.WaitUntil([&] { return pilot.GameOver() || Find("Question"); }, 30);
    if (pilot.GameOver()) break;
    pilot.Wait(0.6f);  // reads it
    if (!Find("Question")) continue;
    const Ref<VolcanoShape> gate = WantedGate(pilot.Read("Question"), vorby->position().x);
    ASSERT_TRUE(gate);
    // Holds a finger level with the gate, at the left where nothing else is, until Vorby has gone through.
    pilot.Press({3, gate->position().y});
    pilot.WaitUntil([&] { return pilot.GameOver() || !gate || gate->passed; }, 20);
    pilot.Release();
  }
  EXPECT_GE(pilot.Score(), 800);
}

// A child who never misses speeds the rock up without end: the gates must keep coming however fast it goes.
TEST(VolcanoShapes, HoweverFastTheRockSlidesByNewGatesKeepComing) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Ref<RoadGenerator> road = Find("TerrainGenerator")->Get<RoadGenerator>();
  EXPECT_EQ(road->roads.size(), size_t{5}) << "the four laid first, and the one that the newest of them asked for";
  Find("Vorby")->Get<VolcanoVorby>()->multiplier = 40;  // 200 units a second, as after four minutes of right gates
  for (int second = 0; second < 10; ++second) {
    pilot.Wait(1);
    EXPECT_TRUE(Find("Question")) << "no gate ahead after " << second + 1 << " s";
  }
}

/// The roof is one flat band, so only the points hanging from it, the gates and what moves near them are drawn anew as
/// the rock scrolls by, not the whole top of the screen.
TEST(VolcanoShapes, WhileTheRockScrollsByTheWindowRedrawsLittleOfTheRoof) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(1);
  constexpr int kWidth = 1280, kHeight = 720, kSettling = 30, kFrames = 90;
  double drawn = 0;
  for (int frame = 0; frame < kSettling + kFrames; ++frame) {
    pilot.Step();
    const FrameStats stats = RenderFrame(kWidth, kHeight);
    if (frame >= kSettling) drawn += stats.redrawnPixels + stats.layerPixels;
  }
  // With the roof scrolling along with its points, a third of the window was drawn anew in every frame.
  EXPECT_LT(drawn / (static_cast<double>(kFrames) * kWidth * kHeight), 0.24);
}

}  // namespace
}  // namespace vorby::vevuzi::volcano_shapes

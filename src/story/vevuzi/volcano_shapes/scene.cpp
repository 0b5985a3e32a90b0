// Inside the volcano: a river of lava below, a roof of dark rock above, embers rising and the glow of the fire behind.
// Pairs of stone gates come along, each framing a shape; Vorby's ship flies on the left, after the pupil's finger.
#include "engine/scene/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/hud.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/common/runner_road.h"
#include "story/vevuzi/volcano_shapes/controller.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::volcano_shapes {
namespace {

// Paragraphs of the scene's table.
constexpr int kMission = 0, kGoal = 1, kLesson = 4, kSteerHint = 6;

constexpr Colour kRock = Hex(0x4A2F45), kDarkRock = Hex(0x2E1D33), kStone = Hex(0x8A6A7E), kGlowing = Hex(0xFF7A3D);
constexpr float kLavaTop = 1.5f, kRoof = 14.6f;
constexpr float kSegment = 18, kGatesAt = 12;
constexpr RunnerRoad kRoad{.length = kSegment, .height = 8};
constexpr float kGateYs[] = {4.3f, 10.3f};
constexpr float kHintSeconds = 4;

Ref<Object> Gate(Ref<Node> pair, float y, Ref<VolcanoObstaclePair> question) {
  const Ref<Object> gate = NewObject(pair, "Gate", {0, y, 0});
  const Ref<Panel> ring = AddOval(gate, {}, {3.6f, 3.6f}, kStone);
  ring->borderWidth = 0.35f;
  ring->borderColour = kStone.Darker(0.3f);
  AddOval(gate, {}, {3, 3}, kDarkRock.WithAlpha(0.85f))->SetOrder(1);
  const Ref<Object> shape = NewObject(gate, "Shape");
  shape->Add<Mesh>();
  shape->SetOrder(2);
  Sensor(gate, {2.2f, 2.6f});
  gate->Add<VolcanoShape>()->question = question;
  return gate;
}

Ref<Object> Segment(bool gates, float shift) {
  const Ref<Object> segment = kRoad.Segment(gates ? "Rock with gates" : "Rock");
  // The roof's underside hangs in points of every size, so that it reads as rock and not as a flat band across the sky.
  constexpr float kPoints[] = {0.7f, 1.3f, 0.5f, 1.6f, 0.9f};
  int point = 0;
  for (float x = shift; x < kSegment; x += 1.1f, ++point) {
    const float length = kPoints[point % std::size(kPoints)], half = 0.35f + length * 0.25f;
    const Ref<Mesh> rock = NewObject(segment, "Stalactite")->Add<Mesh>();
    rock->Fill({{x - half, kRoof + 0.05f}, {x + half, kRoof + 0.05f}, {x + 0.1f, kRoof - length}}, kRock);
  }
  if (gates) {
    const Ref<Object> pair = NewObject(segment, "Gates", {kGatesAt, 0, 0});
    const Ref<VolcanoObstaclePair> question = pair->Add<VolcanoObstaclePair>();
    question->shape1 = Gate(pair, kGateYs[0], question);
    question->shape2 = Gate(pair, kGateYs[1], question);
    question->regularWording = SceneText(0, kRegularWording);
    question->irregularWording = SceneText(0, kIrregularWording);
  }
  return segment;
}

Ref<RandomRoadGenerator> AddRock(Scene& scene) {
  // The roof itself is one flat colour, so it need not scroll: it stands still over the tops of the points, up to the
  // top of the tallest screen, and the window keeps it as it is instead of drawing the band anew in every frame.
  const Ref<Object> roof = NewObject(scene, "Roof");
  roof->SetOrder(3);
  AddPanel(roof, {kStageCentre.x, (kRoof + kFullestScreen.max.y) / 2, 0},
           {kFullestScreen.size().x, kFullestScreen.max.y - kRoof}, kRock);
  return kRoad.Lay(scene, {Segment(true, 0), Segment(true, 1.1f), Segment(true, 2.2f)}, Segment(false, 0.5f));
}

void AddVolcano(Scene& scene) {
  const Ref<Object> inside = NewObject(scene, "Volcano");
  inside->SetLayer(Layer::Backdrop);
  kit::Sky(inside, kDarkRock, Hex(0xB5475A));
  // The far wall of the crater stands still: the roof, the gates and the lava carry the flight, and a wall that moved
  // too would have a wide screen drawn afresh every frame.
  // Far off, the crater's rim; nearer, its wall, lit from below by pools of lava.
  kit::Mountains(inside, 13.4f, kRock.Lighter(0.22f), {.relief = 5, .shift = 13});
  kit::Mountains(inside, 11, kRock.Lighter(0.1f), {.shift = 4});
  for (const float x : {4.f, 14.f}) kit::Glow(inside, {x, 2.6f, 0}, 9, kGlowing.WithAlpha(0.25f));
  kit::Glow(inside, {24, 3, 0}, 16, kGlowing.WithAlpha(0.35f));
  kit::Water(inside, kLavaTop, kLava, {.left = -6, .right = 38});
  const Ref<Object> embers = NewObject(inside, "Embers", {16, 0.5f, 0});
  const Ref<Particles> rising = embers->Add<Particles>();
  rising->area = {40, 0.5f};
  rising->perSecond = 12;
  rising->lifetime = {3, 5};
  rising->speed = {1, 2.5f};
  rising->direction = {80, 100};
  rising->size = {0.08f, 0.2f};
  rising->startColours = {kEmber, kLava};
  rising->overLife = {kWhite, kWhite, kWhite.WithAlpha(0)};
}

/// A help picture: two shapes of each kind.
void KindsPicture(Ref<Node> page) {
  const Corners shapes[] = {RegularShape(4, 1.4f), RegularShape(6, 1.4f), IrregularShape(1, 1.4f),
                            IrregularShape(3, 1.4f)};
  for (int i = 0; i < 4; ++i) {
    const Ref<Mesh> mesh = NewObject(page, "Shape", {-7.5f + 5 * static_cast<float>(i), 0.5f, 0})->Add<Mesh>();
    mesh->Fill(shapes[i], kit::kAttention);
  }
  // Each sentence may take two lines beneath its pair of shapes.
  AddLabel(page, SceneText(0, kRegularWording), {-5, -2.5f, 0}, {.size = 6.5f, .box = {9, 1.8f}});
  AddLabel(page, SceneText(0, kIrregularWording), {5, -2.5f, 0}, {.size = 6.5f, .box = {9, 1.8f}});
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vevuzi/VolcanoShapes");
  const auto game = kit::Minigame<GenericSettings>(
      scene, {.level = "Lvl_pr16",
              .title = "Volcano Shapes",
              .goal = story::Paragraph(kGoal),
              .howToPlay = {{story::Paragraph(kMission), KindsPicture},
                            {story::Paragraph(kSteerHint), story::PointsPicture(50, 25)}},
              .theory = {{story::Lesson(kLesson, kLesson + 1), KindsPicture}},
              .seconds = 300,
              .music = "Vevuzi"});
  AddVolcano(scene);
  const Ref<RandomRoadGenerator> road = AddRock(scene);
  const Ref<Object> ship = NewObject(scene, "Vorby", {7, 7.3f, 0});
  ship->SetOrder(4);
  AddSprite(ship, "art/characters/ship-with-vorby", {}, 2.2f);
  // The ship is what a finger moves, so it answers a touch, though it follows a finger held anywhere.
  AddBox(ship, {2.4f, 1.6f});
  const Ref<VolcanoVorby> vorby = ship->Add<VolcanoVorby>();
  vorby->road = road;

  const Ref<Object> hud = NewObject(scene, "Controls");
  hud->SetLayer(Layer::Hud);
  game->controls.push_back(hud);
  // The sign, with the shape that the next pair of gates asks for, and the first hint beside it with a clear gap, both
  // above Vorby's highest.
  vorby->question = kit::Sign(hud, {23.2f, 14.4f, 0}, {14.4f, 1.8f}, "", 9);
  vorby->question->SetName("Question");

  const Ref<GennericTutorial> tutorial = kit::Tutorial(scene);
  // Words small enough that two lines fit between the screen's edge and the sign in every language: a box widened past
  // them made way down into where Vorby flies.
  constexpr float kHintFontSize = 6.5f;
  const Ref<Object> hint =
      story::FittedHint(tutorial, {{0.6f, 13.1f}, {15.6f, 15.8f}}, story::Paragraph(kSteerHint), kHintFontSize);
  hint->Add<TutorialOverTime>()->timer = kHintSeconds;
  tutorial->AddStage({hint});
}

const SceneEntry kScene("Levels/Vevuzi/VolcanoShapes/Stage1", Build);

}  // namespace
}  // namespace vorby::vevuzi::volcano_shapes

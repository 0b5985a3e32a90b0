#include <fmt/format.h>

#include <cmath>

#include "engine/audio/speech.h"
#include "engine/core/maths.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/widgets/scene_voice.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/common/shape_picture.h"
#include "story/reravezud/zuzid_adoreza_zeroru/controller.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::zuzid_adoreza_zeroru {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kObjective = 4,
  kRightAngleWord = 6,
  kFirstBoxLabel = 7,
  kThisIsARightAngle = 17,
  kFourRightAngles,
  kFirstShapeName,
  kShapeNames = 8,
  kFirstNumberWord = 30,
  kFirstLeafHint = 39,
  kDragHint,
  kSeveralShapesHint,
  kShuffleHint,
  kShortHint,
  kGoal = 45,
  kNumbersHeading,
  kRightAngleHeading,
  kShapesHeading,
};

constexpr float kBoxPitch = 3.52f, kBoxY = 1.55f;
constexpr Vec2 kBoxSize{3.3, 2.7};
constexpr Colour kCrate = Hex(0xC98B52);
constexpr const char* kBoxNames[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"};

void Forest(Scene& scene) {
  // The tree line hides the nearer hills, the grass and the sheep that a meadow would have.
  const Ref<Object> meadow = Meadow(
      scene, {.hills = 11, .shift = 13, .ground = 3.2f, .windmill = {-1, 0}, .sheep = false, .farHillsOnly = true});
  // The sun and the clouds show whole or not at all behind the hint.
  kit::KeepSceneryWhole(meadow);
  kit::TreeLine(meadow, 9.6f, kColours.near.Darker(0.15f), {.shift = 6});
  for (const auto& [x, height, blossom] : {std::tuple(1.8f, 8.5f, false), {8.5f, 6.2f, true}, {29.8f, 8.8f, false}}) {
    FruitTree(meadow, {x, 3}, height, blossom);
  }
  // Vorby's rocket, down in the forest and out of fuel.
  kit::Prop(meadow, "art/characters/ship", {5.6, 3.8}, 3.4f)->SetAngle(14);
  Flowers(meadow, 0.8f);
}

Ref<Object> LeafTemplate(float size) {
  const Ref<Object> leaf = NewTemplate("Leaf");
  leaf->SetLayer(Layer::Game);
  AddSprite(leaf, {}, {}, size);
  AddBox(leaf, {size * kLeafBoxShare, size * kLeafBoxShare});
  leaf->Add<W1L1S1LeavesFalling>();
  return leaf;
}

/// On the help pages a child who cannot yet read a number or a shape's name taps it to hear it.
void SaysWhenTapped(Ref<Object> area, Vec2 size, std::string words) {
  kit::MakeTappable(area, size)->OnTap([words] { SayInScene(words); });
}

/// A help picture: a square, its four right angles marked.
void RightAngleExample(Ref<Node> page) {
  const std::vector<Vec2> square{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  ShapePicture(page, square, {.size = 1.4f, .fill = kit::kCalm, .outline = 0.08f}, {-3.4, 0.8});
  const auto marks = AddDrawing(page);
  for (const Vec2 corner : square) {
    const Vec2 at = Vec2{-3.4f, 0.8f} + corner * 1.4f, in = corner * -0.45f;
    marks->Line(at + Vec2{in.x, 0}, at + in, {kit::kInk, 0.06f});
    marks->Line(at + Vec2{0, in.y}, at + in, {kit::kInk, 0.06f});
  }
  SaysWhenTapped(NewObject(page, "SayRightAngle", {-3.4, 0.8}), {3.4, 3.4}, SceneText(0, kRightAngleWord));
  AddLabel(page, story::Paragraph(kFourRightAngles), {3.2, 0.8}, {.size = 6.5, .box = {7, 2.6}});
}

/// A help picture: the numbers of the boxes.
void NumbersExample(Ref<Node> page) {
  for (int number = 0; number < 9; ++number) {
    const float x = (number - 4) * 2.65f;
    kit::Card(page, {x, 0.8}, {2.45, 2.6}, kCrate.Lighter(0.3f));
    AddLabel(page, SceneText(0, kFirstBoxLabel + number), {x, 0.8}, {.size = 6.5, .box = {2.3, 2.4}});
    SaysWhenTapped(NewObject(page, fmt::format("Say{}", number), {x, 0.8f, -0.05f}), {2.45, 2.6},
                   SceneText(0, kFirstNumberWord + number));
  }
}

/// The corners of a regular shape with that many sides, pointing up, as wide as a circle of radius 1.
std::vector<Vec2> RegularShape(int sides) {
  std::vector<Vec2> corners;
  for (int k = 0; k < sides; ++k) {
    const float angle = kPi / 2 + 2 * kPi * static_cast<float>(k) / static_cast<float>(sides);
    corners.push_back({std::cos(angle), std::sin(angle)});
  }
  return corners;
}

/// A help picture: the shapes whose names the level uses, each drawn over its name.
void ShapesExample(Ref<Node> page) {
  const std::vector<std::vector<Vec2>> shapes = {
      RegularShape(32),
      {{0, 0.9f}, {0.85f, -0.6f}, {-0.85f, -0.6f}},
      {{-0.75f, 0.75f}, {0.75f, 0.75f}, {0.75f, -0.75f}, {-0.75f, -0.75f}},
      {{-1, 0.55f}, {1, 0.55f}, {1, -0.55f}, {-1, -0.55f}},
      RegularShape(5),
      RegularShape(6),
      RegularShape(7),
      RegularShape(8),
  };
  // In two rows of four, so that a long name has room on one line.
  constexpr int kPerRow = 4;
  constexpr float kPitch = 5.5f, kRowHeight = 3.2f, kTopRow = 2.35f, kBelowTheShape = 1.55f;
  for (int i = 0; i < kShapeNames; ++i) {
    const float x = (static_cast<float>(i % kPerRow) - (kPerRow - 1) / 2.f) * kPitch;
    const float y = kTopRow - static_cast<float>(i / kPerRow) * kRowHeight;
    ShapePicture(page, shapes[i], {.size = 0.85f, .fill = kit::kCalm, .outline = 0.07f}, {x, y});
    const std::string name = SceneText(0, kFirstShapeName + i);
    AddLabel(page, name, {x, y - kBelowTheShape}, {.size = 6, .box = {kPitch - 0.3f, 1}});
    SaysWhenTapped(NewObject(page, fmt::format("SayShape{}", i), {x, y - kBelowTheShape / 2, -0.05f}),
                   {kPitch - 0.1f, kRowHeight - 0.1f}, name);
  }
}

kit::MinigameOptions Options() {
  return {
      .level = "Lvl_p05",
      .title = "Zuzid Adoreza Zeroru",
      .goal = story::Unwrapped(story::Paragraph(kShortHint)),
      .howToPlay = {{story::Paragraph(kMission),
                     kit::PictureRow({"art/characters/ship", "←", "stock/leaf-fluttering-in-wind"})},
                    {story::Unwrapped(story::Paragraph(kSeveralShapesHint)), RightAngleExample},
                    {story::Unwrapped(story::Paragraph(kShuffleHint)), NumbersExample},
                    {story::Unwrapped(story::Paragraph(kDragHint)), story::PointsPicture(W1L1S1Settings::kScore, 0)}},
      .theory = {{story::Paragraph(kNumbersHeading), NumbersExample},
                 {story::Paragraph(kRightAngleHeading) + "\n" + story::Paragraph(kThisIsARightAngle),
                  RightAngleExample},
                 {story::Paragraph(kShapesHeading), ShapesExample}},
      .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Reravezud/SuperFallingLeaves");
  const auto game = kit::Minigame<W1L1S1Settings>(scene, Options());
  Forest(scene);
  game->leafSize = 4.3f;
  game->minX = 16.5f;
  game->maxX = 27.8f;
  game->leafTemplate = LeafTemplate(game->leafSize);
  game->boxSize = kBoxSize;
  const Ref<Object> row = NewObject(scene, "NumberBoxes");
  row->SetLayer(Layer::Scenery);
  for (int number = 0; number < 9; ++number) {
    const Ref<Object> box = NewObject(row, kBoxNames[number], {16 + (number - 4) * kBoxPitch, kBoxY});
    const Ref<Panel> face = kit::Card(box, {}, kBoxSize, kCrate.Lighter(0.35f));
    AddLabel(box, SceneText(0, kFirstBoxLabel + number), {}, {.size = 7.5, .box = kBoxSize - Vec2{0.3, 0.3}});
    game->boxes[number] = {number, box, face};
  }
  // On the grass behind the boxes, left of where the leaves fall, so that he stands on no box.
  kit::Vorby(scene, {12.4, 3.7}, 2.6f, {.facing = kit::Facing::Right});

  const auto tutorial = game->tut = kit::Tutorial(scene);
  // Above the trees at the left, wide enough for the two unwrapped lines, so that the box keeps clear of the edge.
  const Ref<Object> hint =
      story::FittedHint(tutorial, {{0.7, 8.6}, {20.7, 13.4}}, story::Unwrapped(story::Paragraph(kFirstLeafHint)));
  tutorial->AddStage({hint});
  game->firstHint = hint->Get<Panel>();
}

const SceneEntry kScene("Levels/Reravezud/ZuzidAdorezaZeroru/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::zuzid_adoreza_zeroru

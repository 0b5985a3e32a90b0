#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/minigame/time_to_score.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/common/shape_picture.h"
#include "story/reravezud/dedada_dizuz/controller.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::dedada_dizuz {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  kDrawWords,
  kTranslateWords,
  kReflectWords,
  kGoal,
  kMission,
  kSubmit,
  kClear,
  kMarkHint,
  kUnmarkHelp,
  kCoordinatesHeading,
  kCoordinatesLesson,
  kTranslationHeading,
  kTranslationLesson,
  kReflectionHeading,
  kReflectionLesson,
  kTapAndSubmit,
};

/// Each swamp is a stage wide; its grid's origin lies in its middle.
constexpr float kSwampWidth = 32, kGridStep = 2.3f;
constexpr Vec2 kOrigin{16, 7.6};
constexpr Rect kPond{{4.3, 0.6}, {27.7, 11.2}};
constexpr float kBankY = 5.3f, kVorbyHeight = 2.1f;
constexpr Vec2 kQuestionPlace{12.4, 13.4}, kQuestionSize{18.8, 2.4};
/// Beside the question, clear of it and of the grid.
// The keys and the hint beside the board keep clear of the screen's right edge.
constexpr Rect kHintArea{{22.9, 12.1}, {31.5, 14.7}};
constexpr Vec2 kSubmitPlace{29.55, 2.0}, kClearPlace{29.55, 4.3}, kKeySize{4, 1.9};
constexpr Colour kSwamp = Hex(0x3C9C8C), kSwampLight = Hex(0x56B8A4), kMark = Hex(0xFFD23F);

std::string Words(int paragraph) { return SceneText(0, paragraph); }

/// The sky and the hills stay; the swamps, their banks and their trees go by.
void Forest(Scene& scene) {
  const Ref<Object> far = NewObject(scene, "Far");
  far->SetLayer(Layer::Sky);
  // The sun and the clouds show whole or not at all behind the cards.
  kit::KeepSceneryWhole(
      Meadow(far, {.hills = 14.2f, .shift = 7, .ground = 11.6f, .windmill = {-1, 0}, .sheep = false}));
  kit::TreeLine(far, 12.8f, kColours.near.Darker(0.12f), {.shift = 3});
  for (int swamp = 0; swamp < SpookySwampSettings::kSwamps; ++swamp) {
    const float x = kSwampWidth * static_cast<float>(swamp);
    const Ref<Object> place = NewObject(scene, fmt::format("Swamp{}", swamp + 1), {x, 0});
    place->SetLayer(Layer::Scenery);
    // Its reeds, trees and creatures show whole or not at all behind the cards and the keys on any screen.
    kit::KeepSceneryWhole(place);
    AddPanel(place, Vec3(kPond.centre(), 0.2f), kPond.size(), kSwamp, 2.4f);
    AddPanel(place, Vec3(kPond.centre() + Vec2{0, 0.25}, 0.1f), kPond.size() - Vec2{0.9, 1.1}, kSwampLight, 2);
    // Reeds and flowers round the edge, and trees on the banks.
    for (const Vec2 spot : {Vec2{4.6, 10.6}, Vec2{27.3, 1.2}, Vec2{27.5, 10.4}, Vec2{4.4, 1.4}}) {
      kit::Prop(place, "stock/herb", spot, 1.4f, kit::Motion::Sway);
    }
    kit::Prop(place, "stock/lotus", {5.6, 0.8}, 1.2f, kit::Motion::Bob);
    kit::Prop(place, swamp % 2 ? "stock/deciduous-tree" : "stock/evergreen-tree", {1.3, 8.2}, 3.6f, kit::Motion::Sway);
    kit::Prop(place, "stock/mushroom", {2.6, 2.2}, 1.1f);
    kit::Prop(place, "stock/evergreen-tree", {30.4, 8.6}, 3.2f, kit::Motion::Sway);
    // On the bank beside the swamp, not on its rim where the board would cut it.
    kit::Prop(place, swamp % 3 ? "stock/frog" : "stock/duck", {29.6, 6.4}, 1.2f, kit::Motion::Bob);
  }
  // Vorby's ship waits beyond the last swamp.
  const float last = kSwampWidth * SpookySwampSettings::kSwamps;
  kit::Prop(scene, "art/characters/ship", {last + 9.5f, kBankY - 1.5f}, 6);
}

/// The grid of one swamp: a point at every whole coordinate, the axes through the middle and their numbers round
/// the edge. Each point has a mark's worth of room to be tapped.
Ref<Object> Grid(Scene& scene, Ref<SpookySwampSettings> game) {
  const Ref<Object> grid = NewObject(scene, "Grid", Vec3(kOrigin, 0));
  grid->SetLayer(Layer::Game);
  const auto lines = AddDrawing(grid);
  const float left = kLowestX * kGridStep, right = kHighestX * kGridStep;
  const float bottom = kLowestY * kGridStep, top = kHighestY * kGridStep;
  for (int x = kLowestX; x <= kHighestX; ++x) {
    lines->Line({x * kGridStep, bottom}, {x * kGridStep, top}, {kWhite.WithAlpha(0.45f), 0.05f});
  }
  for (int y = kLowestY; y <= kHighestY; ++y) {
    lines->Line({left, y * kGridStep}, {right, y * kGridStep}, {kWhite.WithAlpha(0.45f), 0.05f});
  }
  lines->Line({left - 0.6f, 0}, {right + 0.6f, 0}, {kit::kInk, 0.09f});
  lines->Line({0, bottom - 0.6f}, {0, top + 0.6f}, {kit::kInk, 0.09f});
  AddLabel(grid, "x", {right + 1.0f, 0.3f}, {.size = 6.5, .colour = kit::kInk});
  AddLabel(grid, "y", {0.55f, top + 0.85f}, {.size = 6.5, .colour = kit::kInk});

  const Ref<Object> mark = NewTemplate("Mark");
  AddOval(mark, {0, 0, -0.1f}, {0.95, 0.95}, kit::kInk);
  AddOval(mark, {0, 0, -0.2f}, {0.75, 0.75}, kMark);
  for (int y = kLowestY; y <= kHighestY; ++y) {
    for (int x = kLowestX; x <= kHighestX; ++x) {
      const Ref<Object> point = NewObject(grid, fmt::format("Point({},{})", x, y), {x * kGridStep, y * kGridStep});
      AddOval(point, {}, {0.36, 0.36}, kit::kInk);
      AddBox(point, {kGridStep * 0.9f, kGridStep * 0.9f});
      const auto component = point->Add<SpookySwampGridPoint>();
      component->gridPoint = {x, y};
      component->dot = mark;
      component->settings = game;
    }
  }
  // The numbers round the edge, each level with its line: x along the foot, y down the left beyond the x axis's end.
  for (int x = kLowestX; x <= kHighestX; ++x) {
    AddLabel(grid, std::to_string(x), {x * kGridStep, bottom - 0.95f}, {.size = 6, .colour = kit::kInk});
  }
  for (int y = kLowestY; y <= kHighestY; ++y) {
    AddLabel(grid, std::to_string(y), {left - 1.25f, y * kGridStep}, {.size = 6, .colour = kit::kInk});
  }
  return grid;
}

/// A help picture: a small grid with a shape and its move drawn on it.
std::function<void(Ref<Node>)> GridExample(std::vector<Vec2> first, std::vector<Vec2> second) {
  return [first, second](Ref<Node> page) {
    constexpr float kStep = 0.9f;
    const Vec3 origin{0, 0.9f};
    const auto lines = AddDrawing(page);
    for (int x = -4; x <= 4; ++x)
      lines->Line(Vec2{x * kStep, -2 * kStep} + origin.xy(), Vec2{x * kStep, kStep} + origin.xy(),
                  {kit::kLilac, 0.03f});
    for (int y = -2; y <= 1; ++y)
      lines->Line(Vec2{-4 * kStep, y * kStep} + origin.xy(), Vec2{4 * kStep, y * kStep} + origin.xy(),
                  {kit::kLilac, 0.03f});
    lines->Line(Vec2{-4.4f * kStep, 0} + origin.xy(), Vec2{4.4f * kStep, 0} + origin.xy(), {kit::kInk, 0.05f});
    lines->Line(Vec2{0, -2.4f * kStep} + origin.xy(), Vec2{0, 1.4f * kStep} + origin.xy(), {kit::kInk, 0.05f});
    ShapePicture(page, first, {.size = kStep, .fill = Hex(0x4CB944), .outline = 0.05f}, origin);
    if (!second.empty()) ShapePicture(page, second, {.size = kStep, .fill = Hex(0x9BE08F), .outline = 0.05f}, origin);
  };
}

kit::MinigameOptions Options() {
  const std::vector<Vec2> square{{-3, 1}, {-2, 1}, {-2, 0}, {-3, 0}};
  std::vector<Vec2> moved, mirrored;
  for (const Vec2 corner : square) moved.push_back(corner + Vec2{4, 0}), mirrored.push_back({-corner.x, corner.y});
  return {
      .level = "Lvl_p19",
      .title = "Dedada Dizuz",
      .goal = story::Paragraph(kTapAndSubmit),
      .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vorby", "→", "art/characters/ship"})},
                    {story::Paragraph(kGoal), GridExample(square, {})},
                    {story::Paragraph(kUnmarkHelp),
                     story::PointsPicture(SpookySwampSettings::kRightScore, SpookySwampSettings::kWrongCost)}},
      .theory = {{story::Lesson(kCoordinatesHeading, kCoordinatesLesson), GridExample(square, {})},
                 {story::Lesson(kTranslationHeading, kTranslationLesson), GridExample(square, moved)},
                 {story::Lesson(kReflectionHeading, kReflectionLesson), GridExample(square, mirrored)}},
      .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Reravezud/DedadaDizuz");
  const auto game = kit::Minigame<SpookySwampSettings>(scene, Options());
  game->Add<GenericTimeToScore>()->scoreIncreaseAmount = 4;
  game->drawWords = Words(kDrawWords);
  game->translateWords = Words(kTranslateWords);
  game->reflectWords = Words(kReflectWords);
  game->mapcam = scene.camera();
  game->swampWidth = kSwampWidth;
  game->gridStep = kGridStep;
  Forest(scene);
  game->grid = Grid(scene, game);
  for (int swamp = 0; swamp < SpookySwampSettings::kSwamps; ++swamp) {
    const float x = kSwampWidth * static_cast<float>(swamp);
    game->endPos.push_back({x + 29.9f, kBankY});
    game->startPos.push_back({x + kSwampWidth + 2.3f, kBankY});
  }
  // Beside the ship, clear of the time that turns into points.
  game->startPos.back().x += 1.7f;
  game->vorby = kit::Vorby(scene, {2.3, kBankY}, kVorbyHeight);
  game->vorby->object()->SetLayer(Layer::Front);

  const Ref<Object> hud = NewObject(scene, "Controls");
  hud->SetLayer(Layer::Hud);
  game->controls.push_back(hud);
  game->questionCard = NewObject(hud, "Question", Vec3(kQuestionPlace, 0));
  kit::Card(game->questionCard, {}, kQuestionSize);
  game->question =
      AddLabel(game->questionCard, "", {}, {.size = 8, .box = kQuestionSize - Vec2{1, 0.4}, .name = "Words"});
  kit::Button(hud, kSubmitPlace, Words(kSubmit),
              {.size = kKeySize, .colour = kit::kGo, .fontSize = 8.5f, .name = "Submit"})
      ->OnTap(game, &SpookySwampSettings::Submit)
      ->hotkey = "return";
  kit::Button(hud, kClearPlace, Words(kClear),
              {.size = kKeySize, .colour = kit::kAttention, .fontSize = 8.5f, .name = "Clear"})
      ->OnTap(game, &SpookySwampSettings::ClearGrid);

  const auto tutorial = game->tut = kit::Tutorial(scene);
  game->tutorialHand = kit::PointingHand(tutorial, kOrigin);
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kMarkHint)), game->tutorialHand});
}

const SceneEntry kScene("Levels/Reravezud/DedadaDizuz/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::dedada_dizuz

#include "engine/physics/collider.h"
#include "engine/physics/traced_collider.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/funky_fruit_fun/controller.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::funky_fruit_fun {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kNextShape = 4,
  kShapesHeading,
  kSymmetryHeading,
  kSquareName = 12,
  kIsALine = 22,
  kIsNotALine,
  kInstructions = 25,
  kHowToCut,
  kHowToMoveOn,
  kDragHint,
  kNextHint,
};

constexpr Vec2 kFruitCentre{16, 8.7};
constexpr float kFruitSize = 9, kDotReach = 5.6f, kBoardSize = 13.6f;
constexpr Vec2 kNextPlace{27.6, 1.6}, kNamePlace{4.9, 12.9};
constexpr Rect kHintArea{{6.4, 0.1}, {24, 2.2}};
/// What the dots look like, by turns.
constexpr const char* kMarkers[] = {"stock/star", "stock/blossom", "stock/heart-suit"};
constexpr float kMarkerSize = 1.1f, kDotTouch = 1.7f;

void Orchard(Scene& scene) {
  const Ref<Object> meadow = Meadow(scene, {.hills = 10, .shift = 5, .windmill = {29.4, 5.4}});
  FruitTree(meadow, {1.6, 3.2}, 7.5f);
  FruitTree(meadow, {25.4, 3.4}, 5.5f, true);
  kit::Prop(meadow, "stock/basket", {28.8, 3.3}, 2.2f);
  kit::Prop(meadow, "stock/watermelon", {27.3, 3.1}, 1.4f);
  Flowers(meadow);
  // The chopping board on which the fruit lies.
  const Ref<Panel> board = AddOval(scene, kFruitCentre, {kBoardSize, kBoardSize}, kPath);
  board->lip = 0.45f;
  board->lipColour = kBark;
  AddOval(board, {}, {kBoardSize - 3.4f, kBoardSize - 3.4f}, kPath.Lighter(0.35f));
}

Ref<Object> Piece() {
  const Ref<Object> piece = NewTemplate("Piece");
  const Ref<Sprite> sprite = AddSprite(piece, {}, {}, kFruitSize);
  const Ref<Object> host = sprite->object();
  const auto collider = AddTracedCollider2D(sprite);
  collider->bounciness = 0.5f;
  collider->friction = 0.1f;
  collider->pickable = false;
  return host == piece ? piece : host;
}

Ref<Object> Dot(Ref<W1L9S1Settings> game) {
  const Ref<Object> dot = NewTemplate("Dot");
  AddOval(dot, {}, {1.5, 1.5}, kit::kPaper)->lip = 0.15f;
  AddSprite(dot, {}, {}, kMarkerSize)->SetName("Marker");
  AddBox(dot, {kDotTouch, kDotTouch});
  dot->Add<W1L9S1Selection>()->setting = game;
  return dot;
}

/// A help picture: a fruit with the shapes round it, cut along one line.
void CuttingExample(Ref<Node> page, Colour line, int from, int to, float size = 4.6f) {
  const FruitShape& square = Shapes()[4];
  AddSprite(page, Picture::FromSvg(FruitSvg(square, 256)), {}, size);
  const auto drawing = AddDrawing(page);
  const float reach = size * 0.63f;
  for (int i = 0; i < square.dots; ++i) drawing->Circle(DotDirection(i, square.dots) * reach, 0.3f, kit::kAttention);
  drawing->Line(DotDirection(from, square.dots) * reach, DotDirection(to, square.dots) * reach, {line, 0.16f});
}

/// A help picture: a line of symmetry, and a line that is not one.
void SymmetryExample(Ref<Node> page) {
  for (const bool right : {true, false}) {
    const Ref<Object> side = NewObject(page, right ? "Right" : "Wrong", {right ? -5.5 : 5.5, 0.9});
    CuttingExample(side, right ? kit::kGoText : kit::kStopText, right ? 0 : 1, 4, 3.4f);
    AddLabel(side, story::Paragraph(right ? kIsALine : kIsNotALine), {0, -3.4}, {.size = 6.5, .box = {9, 1}});
  }
}

/// A help picture: some of the shapes, named.
void ShapesExample(Ref<Node> page) {
  constexpr int kShown[] = {0, 4, 5, 6, 10, 11};
  for (size_t i = 0; i < std::size(kShown); ++i) {
    const FruitShape& shape = Shapes()[kShown[i]];
    const float x = (static_cast<float>(i) - 2.5f) * 3.7f;
    AddSprite(page, Picture::FromSvg(FruitSvg(shape, 192)), {x, 0.9}, 3.2f);
    AddLabel(page, story::Paragraph(shape.name), {x, -1.8}, {.size = 5.5, .box = {3.6, 1.6}});
  }
}

void NextButtonExample(Ref<Node> page) {
  kit::Button(page, {}, story::Paragraph(kNextShape), {.size = {6, 1.8}, .colour = kit::kGo, .fontSize = 9});
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_p04",
          .title = "Funky Fruit Fun",
          .goal = story::Paragraph(kInstructions),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({"art/characters/vorby", "→", "stock/watermelon", "→", "stock/basket"})},
                        {story::Paragraph(kHowToCut), [](Ref<Node> page) { CuttingExample(page, kit::kGoText, 1, 5); }},
                        {story::Paragraph(kHowToMoveOn), NextButtonExample},
                        {story::Paragraph(kDragHint), story::PointsPicture(20, 10)}},
          .theory = {{story::Paragraph(kSymmetryHeading), SymmetryExample},
                     {story::Paragraph(kShapesHeading), ShapesExample}},
          .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Reravezud/Fruit");
  const auto game = kit::Minigame<W1L9S1Settings>(scene, Options());
  Orchard(scene);
  game->fruitCentre = kFruitCentre;
  game->fruitSize = kFruitSize;
  game->dotReach = kDotReach;
  game->chopped = Piece();
  game->dotTemplate = Dot(game);
  game->markers = {std::begin(kMarkers), std::end(kMarkers)};
  game->cleanerVorby = kit::Vorby(scene, {2.8, 0.6}, 3.6f);
  game->cleanerVorby->Hold("stock/broom", 2.2f);

  const auto drop = NewObject(scene, "DestroyBox", {16, -7});
  AddBox2D(drop, {80, 4})->isTrigger = true;
  drop->Add<W1L9S1DestroyBox>();

  game->shapeName = kit::Sign(scene, kNamePlace, {6.8, 2.2}, story::Paragraph(kSquareName), 9, kit::kCalm);
  game->shapeName->SetName("ShapeName");
  const auto listen = kit::ListenButton(scene, kNamePlace + Vec2{0, -2.2}, game->shapeName);
  listen->SetName("ShapePlayer");
  game->shapePlayer = listen;
  const auto next = kit::Button(scene, kNextPlace, story::Paragraph(kNextShape),
                                {.size = {6.4, 1.9}, .colour = kit::kGo, .fontSize = 10, .name = "NextShape"});
  next->OnTap(game, &W1L9S1Settings::Done)->hotkey = "return";
  next->Add<GenericPulse>()->pulse = false;
  game->control = {next};
  game->controls.push_back(next);
  game->controls.push_back(listen->object());

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  tutorial->AddStage(
      {story::FittedHint(tutorial, kHintArea, story::Paragraph(kDragHint)),
       kit::PointingHand(tutorial, kFruitCentre + Vec2{0, kDotReach}, kFruitCentre - Vec2{0, kDotReach})});
  tutorial->AddStage(
      {story::FittedHint(tutorial, kHintArea, story::Paragraph(kNextHint)), kit::PointingHand(tutorial, kNextPlace)});
}

const SceneEntry kScene("Levels/Reravezud/FunkyFruitFun/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::funky_fruit_fun

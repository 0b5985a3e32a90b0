#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/wildlife.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/radazoz/common/sea.h"
#include "story/radazoz/estimation_diving/controller.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::estimation_diving {
namespace {

constexpr char kTextTable[] = "Radazoz/EstimationDiving";

/// The paragraphs of its text table.
enum Text {
  kMission = 1,
  kGameTitle = 3,
  kHowToPlay = 74,
  kEstimatingHeading,
  kEstimateAnAnswer,
  kEstimating,
  kInvertingHeading,
  kInverting,
  kInvertingExample,
  kJoystickTip,
  kOxygenTip,
  kBubbleTip,
  kNumberTip,
  kWildlifeTip,
  kInvertTip,
  kResetTip,
  kSwapHint,
  kJoystickHint,
  kEstimatePrompt,
  kFindTheEstimate,
  kInvertPrompt,
  kReset,
};

constexpr float kSurface = 16.2f;  ///< where the sea meets the sky when the dive begins
constexpr float kWallSpacing = 5;
constexpr Vec3 kStickPlace{28.6f, 3.4f, 0};
constexpr Vec3 kBoardPlace{15.5f, 7.2f, 0}, kResetPlace{22.6f, 3, 0};
constexpr float kBoxSpacing = 6.2f;
constexpr Colour kWater = Hex(0x2C9BD6), kDeepWater = Hex(0x163D7A), kRock = Hex(0x3C4F8C), kSand = Hex(0xF2D49B),
                 kBubbleSkin = Hex(0xE6F7FF);

/// Sea all the way down: the surface with the boat far above, rocky walls with coral, and the sea bed with the chest.
void Dive(Scene& scene, Ref<L3AltSettings> game) {
  kit::Sky(scene, kWater, kDeepWater);
  kit::Glow(scene, {9, 16, 0}, 14, kWhite.WithAlpha(0.12f))->object()->SetLayer(Layer::Backdrop);
  kit::Shoal(scene, {{3, 2}, {29, 13}}, kWater.Lighter(0.25f), 4)->SetLayer(Layer::Backdrop);

  const Ref<Object> sea = NewObject(scene, "Sea");
  sea->SetLayer(Layer::Backdrop);
  game->Background = sea;
  const Rect reach = kFullestScreen;
  // The surface, which drops out of sight at the top as Vorby goes down.
  AddPanel(sea, {16, kSurface + 6}, {reach.size().x, 12}, kit::kRadazozColours.sky);
  AddPanel(sea, {16, kSurface + 0.1f}, {reach.size().x, 0.5f}, kWhite.WithAlpha(0.6f), 0.25f);
  kit::Prop(sea, "art/scenery/pirate-ship", {22, kSurface + 1.2f}, 4, kit::Motion::Bob);

  // Rock walls on both sides, with coral, weed and shells that differ from one stretch to the next.
  const float floor = game->SeaBedY - game->FloorDepth;
  const Picture growths[] = {"stock/coral", "stock/spiral-shell", "stock/herb", "stock/coral"};
  for (float y = kSurface - 2; y > floor - 6; y -= kWallSpacing) {
    for (const float side : {-1.f, 1.f}) {
      const float x = 16 + side * (16.6f + Decor().Real(0, 0.8f));
      AddOval(sea, {x, y, 0}, {Decor().Real(4, 5.5f), kWallSpacing + 1.2f}, kRock.Lighter(Decor().Real(0, 0.12f)));
      if (Decor().Chance(0.6f)) {
        kit::Prop(sea, Decor().Pick(growths), {16 + side * 14.6f, y - 1, 0}, Decor().Real(1, 1.6f), kit::Motion::Sway);
      }
    }
  }
  // The sea bed and the treasure.
  AddPanel(sea, {16, floor - 15}, {reach.size().x, 30}, kSand);
  kit::Dunes(sea, floor + 0.6f, kSand.Darker(0.08f), {.relief = 0.8f, .left = -8, .right = 48, .bottom = floor - 2});
  kit::Prop(sea, "stock/anchor", {6, floor + 1, 0}, 2.4f);
  kit::Prop(sea, "stock/coral", {27, floor + 1, 0}, 2.2f, kit::Motion::Sway);
  kit::Prop(sea, "stock/crab", {10.5f, floor + 0.3f, 0}, 1.1f, kit::Motion::Sway);
  game->treasure = NewObject(sea, "Treasure", {17.5f, floor + 0.2f, 0});
  AddPanel(game->treasure, {0, 0.7f}, {2.8f, 1.4f}, kTimber, 0.2f)->lip = 0.15f;
  AddPanel(game->treasure, {0, 0.9f}, {0.5f, 0.6f}, kit::kAttention, 0.1f);
  game->lid = NewObject(game->treasure, "Lid", {-1.4f, 1.4f, 0});
  AddPanel(game->lid, {1.4f, 0.3f}, {2.8f, 0.7f}, kDarkTimber, 0.3f);
  kit::Prop(game->treasure, "stock/gem-stone", {-0.5f, 1.6f, 0}, 0.8f)->SetOrder(-1);
  kit::Prop(game->treasure, "stock/coin", {0.6f, 1.6f, 0}, 0.8f)->SetOrder(-1);
}

Ref<Object> Diver(Scene& scene, Ref<L3AltSettings> game) {
  const Ref<Object> diver = NewObject(scene, "Diver", {16, game->DiverY, 0});
  AddPanel(diver, {-0.75f, 0.1f}, {0.6f, 1.3f}, kit::kAttention.Darker(0.1f), 0.3f);  // his oxygen tank
  game->vorby = kit::Vorby(diver, {0, -1.3f, 0}, 2.6f);
  AddOval(diver, {0.25f, 0.45f, 0}, {1.3f, 0.8f}, kBubbleSkin.WithAlpha(0.45f));  // his mask
  return diver;
}

Ref<Object> Bubble() {
  const Ref<Object> bubble = NewTemplate("Bubble");
  const Ref<Drawing> skin = AddDrawing(bubble);
  skin->Circle({}, 1.25f, kBubbleSkin.WithAlpha(0.85f), {kWhite, 0.12f});
  skin->Circle({-0.5f, 0.55f}, 0.22f, kWhite);
  const auto entity = bubble->Add<DivingEntity>();
  entity->kind = DivingEntity::Kind::Bubble;
  entity->number = AddLabel(bubble, "", {}, {.size = 9, .box = {2.3f, 1.2f}, .name = "Estimate"});
  return bubble;
}

Ref<Object> Creature(Picture picture, float height) {
  const Ref<Object> creature = NewTemplate("Creature");
  const auto entity = creature->Add<DivingEntity>();
  entity->kind = DivingEntity::Kind::Creature;
  entity->looks = kit::Prop(creature, picture, {}, height, kit::Motion::Bob)->object();
  return creature;
}

void QuestionCard(Scene& scene, Ref<L3AltSettings> game) {
  const Ref<Panel> card = kit::Card(scene, {16, 13.7f}, {12, 3.2f});
  card->SetLayer(Layer::Hud);
  card->object()->SetName("Question");
  game->questionCard = card->object();
  game->TaskText = AddLabel(card, "", {0, 0.85f}, {.size = 6.5f, .box = {11.4f, 1}, .name = "Task"});
  game->firstNumber = AddLabel(card, "", {-3.8f, -0.45f}, {.size = 12, .name = "First"});
  game->questionOperator = AddLabel(card, "", {-1.9f, -0.45f}, {.size = 12, .name = "Operator"});
  game->secondNumber = AddLabel(card, "", {0, -0.45f}, {.size = 12, .name = "Second"});
  AddLabel(card, "≈", {1.9f, -0.45f}, {.size = 12});
  game->Selection =
      AddLabel(card, "", {3.9f, -0.45f}, {.size = 12, .colour = kit::kInk.Lighter(0.3f), .name = "Chosen"});
}

/// The oxygen left, with what was lost lately behind it, and how far down the treasure lies.
void Gauges(Scene& scene, Ref<L3AltSettings> game) {
  const Ref<Object> oxygen = NewObject(scene, "Oxygen", {4.6f, 13.7f, 0});
  oxygen->SetLayer(Layer::Hud);
  kit::Pill(oxygen, {0.4f, 0, 0}, {7.2f, 1.5f});
  kit::Prop(oxygen, "stock/bubbles", {-2.4f, 0, 0}, 1.1f);
  game->ReductionBar = kit::Bar(oxygen, {1, 0, 0}, {4.6f, 0.7f}, kit::kStop.Lighter(0.25f), kit::kInk.Lighter(0.3f));
  game->OxygenBar = kit::Bar(oxygen, {1, 0, 0}, {4.6f, 0.7f}, kit::kCalm, kit::kLilac.WithAlpha(0));
  const Ref<Object> depth = NewObject(scene, "Depth", {27.4f, 13.7f, 0});
  depth->SetLayer(Layer::Hud);
  kit::Pill(depth, {-0.4f, 0, 0}, {7.2f, 1.5f});
  game->depthGauge = kit::Bar(depth, {-1, 0, 0}, {4.6f, 0.7f}, kit::kAttention, kit::kLilac);
  kit::Prop(depth, "stock/gem-stone", {2.4f, 0, 0}, 1.1f);
}

/// The board on which the sum is turned round: three boxes that swap when one is dropped on another.
void Board(Scene& scene, Ref<L3AltSettings> game) {
  const Ref<Panel> card = kit::Card(scene, kBoardPlace, {19, 5.2f});
  card->SetLayer(Layer::Hud);
  card->object()->SetName("Board");
  game->board = card->object();
  AddLabel(card, story::Paragraph(kInvertPrompt), {0, 1.75f}, {.size = 6.5f, .box = {18, 1.1f}, .name = "Task"});
  for (int i = 0; i < 3; ++i) {
    const Ref<Object> box = NewObject(card, "Box", {(static_cast<float>(i) - 1) * kBoxSpacing, -0.5f, 0});
    const Ref<Panel> face = AddPanel(box, {}, {3.8f, 2.4f}, kit::kCalm, 0.45f);
    face->lip = 0.15f;
    AddBox(box, {3.8f, 2.4f});
    game->boxLabels[i] = AddLabel(box, "", {}, {.size = 11, .box = {3.6f, 2}, .name = "Number"});
    game->boxes[i] = box->Add<GenericAnswerBoxes>();
    game->boxes[i]->boxPos = box->localPosition();
    game->boxes[i]->limits = Rect{{1, 1}, {31, 15}};
  }
  game->boardOperator = AddLabel(card, "", {-kBoxSpacing / 2, -0.5f}, {.size = 12, .name = "Operator"});
  AddLabel(card, "=", {kBoxSpacing / 2, -0.5f}, {.size = 12});
}

kit::MinigameOptions Options() {
  return {
      .level = "Lvl_t03",
      .title = story::Paragraph(kGameTitle),
      .goal = story::Paragraph(kHowToPlay),
      .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vorby", "→", "stock/gem-stone"})},
                    {story::Paragraph(kJoystickTip), kit::PictureRow({"art/ui/hand", "→", "art/characters/vorby"})},
                    {story::Paragraphs({kBubbleTip, kNumberTip}), kit::PictureRow({"57 + 34 = 91", "→", "≈ 90"})},
                    {story::Paragraphs({kOxygenTip, kWildlifeTip}),
                     kit::PictureRow({"stock/tropical-fish", "stock/blowfish", "stock/jellyfish"})},
                    {story::Paragraph(kInvertTip), kit::PictureRow({"42 + 19 = 61", "→", "61 − 19 = 42"})},
                    {story::Paragraph(kResetTip), story::PointsPicture(50, 50)}},
      .theory = {{story::Lesson(kEstimatingHeading, kEstimating),
                  kit::PictureRow({"77 ≈ 80", "34 ≈ 30", "→", "80 + 30 = 110"})},
                 {story::Lesson(kInvertingHeading, kInverting), kit::PictureRow({"19 + 31 = 50", "→", "50 − 31 = 19"})},
                 {story::Paragraph(kInvertingExample), kit::PictureRow({"72 − 25 = 47", "→", "47 + 25 = 72"})}}};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<L3AltSettings>(scene, Options());
  game->diveInstruction = story::Paragraph(kEstimatePrompt);
  game->tangleInstruction = story::Paragraph(kInvertPrompt);
  Dive(scene, game);
  game->bubbleTemplate = Bubble();
  game->creatureTemplates = {Creature("stock/tropical-fish", 1.8f), Creature("stock/blowfish", 1.9f),
                             Creature("stock/jellyfish", 2.1f)};
  game->Player = Diver(scene, game);
  QuestionCard(scene, game);
  Gauges(scene, game);
  Board(scene, game);
  game->stick = kit::Stick(scene, kStickPlace);
  const auto reset = kit::Button(scene, kResetPlace, story::Paragraph(kReset),
                                 {.size = {5, 1.8f}, .colour = kit::kAttention, .fontSize = 10, .name = "Reset"});
  reset->OnTap(game, &L3AltSettings::ResetInvert);
  reset->object()->SetLayer(Layer::Hud);
  game->ResetButton = reset->object();
  game->controls = {game->stick->object(), game->questionCard};

  game->tutorial = kit::Tutorial(scene);
  const Rect hintArea{{0.6f, 0.2f}, {19.8f, 2.4f}};
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kJoystickHint)),
                            kit::PointingHand(game->tutorial, kStickPlace.xy(), kStickPlace.xy() + Vec2{-1.4f, 0})});
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kFindTheEstimate))});
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kWildlifeTip))}, true);
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kSwapHint)),
                            kit::PointingHand(game->tutorial, {kBoardPlace.x - kBoxSpacing, kBoardPlace.y - 0.5f},
                                              Vec2{kBoardPlace.x + kBoxSpacing, kBoardPlace.y - 0.5f})});
  game->tutorial->AddStage({});
}

const SceneEntry kScene("Levels/Radazoz/EstimationDiving/Stage1", Build);

}  // namespace
}  // namespace vorby::radazoz::estimation_diving

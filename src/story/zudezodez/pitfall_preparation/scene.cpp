/*
 * Builds the running level from end to end and gathers its parts in one PitfallPrepSettings
 * object. Build is the entry point: it attaches the texts, makes the game object, lays the land,
 * sets down the rows of pits with traps between them, then adds the runner, the camera, the
 * questions, their sign, the keys and the tutorial. The helpers before it make these parts and
 * either return them or store them in the game object. The labels for questions and answers are
 * created empty, with their names and sizes but no words.
 */
#include <fmt/format.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/camera_follow.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/progress_counter.h"
#include "story/common/props_on_stage.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/common/run_keys.h"
#include "story/zudezodez/pitfall_preparation/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::pitfall_preparation {
namespace {

/// The paragraphs of the level's table.
enum Text {
  kMission = 1,
  kObjective = 3,
  // The four question paragraphs, 4 to 7, must keep the order of `Ask`, because QuestionWords
  // finds them by adding the kind's number to this one. The entries after them count on from here,
  // so one put in between shifts the rest.
  kAreaOf = 4,
  kPerimeterOf,
  kWithArea,
  kWithPerimeter,
  kAreaUnknown,
  kPerimeterUnknown,
  kRun,
  kJump,
  kChooseHint,
  kRunHint,
  kWrongCover,
  kTimeBonus,
  kPerimeterFact,
  kAreaFact,
};

constexpr int kRows = 12;
/// Along the path: where Vorby sets off, the first row, the gap between rows, and each row's start and far side.
// The gap keeps the next row beyond the edge of a 21:9 screen, clear of the Run key, until Vorby nears it.
constexpr float kSetOff = 3, kFirstRow = 17, kRowSpacing = 25, kRowReach = 6.5f;
constexpr float kPathY = 5.4f;
// Lowest pit first. They lie 3.2 apart under covers 2.7 high, which leaves 0.5 between neighbours.
// The middle one is level with kPathY, so that is the cover straight ahead of a runner who keeps
// to the path.
constexpr float kPitY[3] = {2.3f, 5.4f, 8.5f};
constexpr Vec2 kCoverSize{5.2f, 2.7f};
// The last row stands at 17 + 11 × 25 = 292, so the path ends at 308. The land, the camera's
// limit, the end point and the ship are all measured from this.
constexpr float kPathEnd = kFirstRow + (kRows - 1) * kRowSpacing + 16;
constexpr float kBackdropGround = 10.6f;
/// Below the question's card with a gap, and left of the first row's covers.
constexpr Rect kHintArea{{0.8f, 9.95f}, {12.2f, 12.1f}};
constexpr Colour kPath = Hex(0xE9BD86), kWood = Hex(0xA8693F), kHole = Hex(0x3A2A3F);

// The path.

void Land(Scene& scene) {
  const Ref<Object> land = NewObject(scene, "Backdrop");
  land->SetLayer(Layer::Backdrop);
  kit::Sky(land, kColours);
  kit::Clouds(land, 3, 14, 17, kWhite.WithAlpha(0.6f));
  kit::Sun(land, {27, 15.4f}, 2.2f);
  // The question's card lies over the sky: what it would leave in scraps goes while it is up.
  kit::KeepSceneryWhole(land);
  // The camera's centre runs from 16 to kPathEnd - 16, so 20 more at either end leaves land for 36
  // to each side of it, enough for screens wider than 32.
  const kit::LandOptions along{.left = -20, .right = kPathEnd + 20};
  kit::LandOptions far = along, middle = along;
  far.shift = 4;
  middle.shift = -2;
  kit::Mesas(land, kBackdropGround + 4.6f, kColours.far, far);
  kit::Dunes(land, kBackdropGround + 2.2f, kColours.middle, middle);
  kit::Ground(land, kBackdropGround, kColours.near, along);
  kit::Ground(land, kBackdropGround - 0.4f, kPath, along);
  // Palms, cacti and clock towers along the far edge of the path, whole or not at all behind the question's card.
  const Ref<Object> plants = NewObject(scene, "Plants");
  plants->SetLayer(Layer::Backdrop);
  for (float x = -6; x < kPathEnd + 16; x += 9.5f) {
    // The whole part of x picks the plant: -6 and 3.5 give 0, 13 and 22.5 give 1, 32 and 41.5 give
    // 2, so the kinds come in pairs. A negative x can leave a negative remainder, which matches no
    // kind; the start at -6 divides evenly and avoids that.
    const int kind = static_cast<int>(x) % 3;
    if (kind == 0) DesertPlant(plants, {x, kBackdropGround}, 3.2f);
    if (kind == 1) DesertPlant(plants, {x, kBackdropGround - 0.2f}, 2, true);
    if (kind == 2) ClockTower(plants, {x, kBackdropGround - 0.2f}, 3.4f);
  }
  kit::KeepSceneryWhole(plants);
  plants->Add<story::FadesAtTheSides>();
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  // Tufts whose x has an odd whole part stand 0.2 higher than the others, which breaks up the
  // line.
  for (float x = 0; x < kPathEnd + 16; x += 3.7f) {
    kit::Prop(props, "art/scenery/tuft", {x, 0.3f + 0.2f * (static_cast<int>(x) % 2)}, 0.7f, kit::Motion::Sway)
        ->colour = kShade.Lighter(0.3f);
  }
}

/// A pit with its cover, which shows an answer: a number, or a rectangle with its two sides.
Ref<PitfallAnswer> Pit(Ref<Node> row, Vec2 at, Ref<PitfallPrepSettings> game, int slot) {
  const Ref<Object> pit = NewObject(row, fmt::format("Pit{}", slot), {at.x, at.y, 0.2f - 0.1f * slot});
  // Depth falls from the hole at 0.05 through the cover's panels at 0.02, 0.01 and 0 to the
  // drawing at -0.01 and the number at -0.02. Keep new pieces in that order, or a panel may hide
  // what is written on it.
  AddOval(pit, {0, 0, 0.05f}, {kCoverSize.x * 0.9f, kCoverSize.y * 0.8f}, kHole);
  const auto answer = pit->Add<PitfallAnswer>();
  answer->settings = game;
  answer->cover = NewObject(pit, "Cover");
  AddPanel(answer->cover, {0, -0.12f, 0.02f}, kCoverSize, kWood.Darker(0.2f), 0.45f);
  AddPanel(answer->cover, {0, 0, 0.01f}, kCoverSize, kWood, 0.45f);
  AddPanel(answer->cover, {}, kCoverSize - Vec2{0.5f, 0.45f}, kit::kPaper, 0.32f);
  // The cover carries both ways of showing an answer, because a row's kind of question is not
  // fixed here. MakeQuestion fills the number for AreaOf and PerimeterOf and leaves the sides
  // empty; for the other two kinds it fills the sides and a rectangle and leaves the number empty.
  answer->rectangle = AddDrawing(answer->cover, {0, 0, -0.01f});
  answer->areaPerim = AddLabel(answer->cover, "", {0, 0, -0.02f}, {.size = 8.5f, .name = "Answer"});
  // Placed beside the rectangle when it is drawn.
  answer->side1 = AddLabel(answer->cover, "", {}, {.size = 6.5f, .name = "Length"});
  answer->side2 = AddLabel(answer->cover, "", {}, {.size = 6.5f, .name = "Width"});
  AddTriggerBox(pit, kCoverSize);
  return answer;
}

// Makes one row around x, with its pits stored from the lowest to the highest. Start and end lie
// kRowReach to either side: the first row, at 17, runs from 10.5 to 23.5, well clear of covers
// that reach only 2.6 from the middle.
PitRow Row(Ref<Node> path, float x, Ref<PitfallPrepSettings> game, int number) {
  PitRow row;
  row.root = NewObject(path, fmt::format("Row{}", number), {x, 0, 0});
  for (int slot = 0; slot < 3; ++slot) row.pits.push_back(Pit(row.root, {0, kPitY[slot]}, game, slot));
  row.start = NewObject(row.root, "Start", {-kRowReach, kPathY, 0});
  row.end = NewObject(row.root, "End", {kRowReach, kPathY, 0});
  // A stake with a flag on either side of the row.
  for (const float side : {-1.f, 1.f}) {
    kit::Prop(row.root, "stock/triangular-flag", {side * 3.4f, kPitY[2] + 1.4f, 0.4f}, 1.2f, kit::Motion::Sway);
  }
  return row;
}

void RopeTrap(Ref<Node> path, float x, Ref<PitfallPrepSettings> game) {
  const Ref<Object> trap = NewObject(path, "Rope", {x, kPathY, 0});
  for (const float y : {-2.2f, 2.2f}) AddPanel(NewObject(trap, "Post"), {0, y + 0.5f, 0}, {0.3f, 1.4f}, kWood, 0.12f);
  AddPanel(NewObject(trap, "Line"), {0, 0.5f, 0}, {0.24f, 4.4f}, kBrass.Darker(0.25f), 0.12f);
  // The box is 4.4 high around the path, the length of the rope, so it spans 3.2 to 7.6. Picking
  // is turned off for the traps and the runner, while the pits keep the default.
  AddTriggerBox(trap, {0.6f, 4.4f})->pickable = false;
  trap->Add<PitfallRopeTrap>()->settings = game;
}

void BoulderTrap(Ref<Node> path, float x, Ref<PitfallPrepSettings> game) {
  const Ref<Object> trap = NewObject(path, "Boulder", {x, kPathY, 0});
  const auto boulder = trap->Add<PitfallBoulderTrap>();
  boulder->settings = game;
  // The stone is an object of its own, 3.6 above the path, so it can move while the trap's box
  // stays where Vorby runs. The rock is drawn half its size below the stone's origin.
  boulder->boulder = NewObject(trap, "Stone", {0, 3.6f, 0.3f});
  kit::Prop(boulder->boulder, "art/scenery/rock", {0, -0.9f, 0}, 1.8f)->colour = kShade;
  AddTriggerBox(trap, {0.8f, 4.4f})->pickable = false;
}

// The pages.

void CoverExample(Ref<Node> page) {
  AddPanel(page, {-4, 0, 0}, {7, 3.4f}, kWood, 0.5f);
  AddPanel(page, {-4, 0, -0.01f}, {6.3f, 2.8f}, kit::kPaper, 0.4f);
  AddLabel(page, "24cm²", {-4, 0, -0.02f}, {.size = 12});
  AddSprite(page, "art/ui/right-mark", {1.5f, 0, 0}, 2.4f);
  AddSprite(page, "art/characters/vorby", {5.5f, -2.2f, 0}, 4.2f);
}

/// A rectangle of 6 by 4 squares, its perimeter added up and its area multiplied.
void AreaAndPerimeter(Ref<Node> page) {
  const Ref<Drawing> grid = AddDrawing(page, {-5.5f, 0, 0});
  constexpr float kSquare = 0.85f;
  grid->Box({{-3 * kSquare, -2 * kSquare}, {3 * kSquare, 2 * kSquare}}, kit::kCalm, {kit::kInk, 0.1f});
  // Only the inner lines are drawn, since the box already gives the outline: five upright and
  // three level ones cut it into 6 by 4, the 24 squares that the sum beside it counts.
  for (int x = 1; x < 6; ++x)
    grid->Line({(x - 3) * kSquare, -2 * kSquare}, {(x - 3) * kSquare, 2 * kSquare}, {kit::kInk.WithAlpha(0.3f), 0.04f});
  for (int y = 1; y < 4; ++y)
    grid->Line({-3 * kSquare, (y - 2) * kSquare}, {3 * kSquare, (y - 2) * kSquare}, {kit::kInk.WithAlpha(0.3f), 0.04f});
  AddLabel(page, Units("6cm"), {-5.5f, -2.4f}, {.size = 6.5f});
  AddLabel(page, Units("4cm"), {-1.8f, 0}, {.size = 6.5f});
  AddLabel(page, Units("6 + 4 + 6 + 4 = 20cm\n6 × 4 = 24cm²"), {5, 0}, {.size = 8});
}

// The page pictures are passed as functions that draw on a given node, not as finished objects.
// Designated initialisers must follow the order in which the options declare their fields.
kit::MinigameOptions Options() {
  return {
      .level = "Lvl_c17",
      .title = "Pitfall Preparation",
      .goal = story::Paragraph(kMission),
      .howToPlay = {{story::Paragraph(kChooseHint), CoverExample},
                    {story::Paragraph(kWrongCover),
                     story::PointsPicture(PitfallPrepSettings::kRightPoints, -PitfallPrepSettings::kWrongPoints)},
                    {story::Paragraphs({kRunHint, kTimeBonus}),
                     kit::PictureRow({"art/characters/vorby", "→", "art/scenery/rock", "→", "art/characters/ship"})}},
      .theory = {{story::Paragraph(kPerimeterFact), AreaAndPerimeter}, {story::Paragraph(kAreaFact), AreaAndPerimeter}},
      .seconds = 400};
}

Wording QuestionWords() {
  Wording wording;
  // Kind 0 takes paragraph 4 and kind 3 paragraph 7. MakeQuestion indexes `asks` by the same
  // number and puts the amount in place of "#" for the last two kinds.
  for (int ask = 0; ask < kAsks; ++ask) wording.asks[ask] = story::Paragraph(kAreaOf + ask);
  wording.areaUnknown = story::Paragraph(kAreaUnknown);
  wording.perimeterUnknown = story::Paragraph(kPerimeterUnknown);
  return wording;
}

/// The sign at the top with the row's question and its rectangle.
void QuestionSign(Scene& scene, Ref<PitfallPrepSettings> game) {
  const Ref<Object> sign = NewObject(scene, "QuestionSign", {16, 14.2f, -1});
  sign->SetLayer(Layer::Hud);
  kit::Card(sign, {0, 0, 0.05f}, {23, 3.1f});
  game->questionText = AddLabel(sign, "", {-3.6f, 0.6f, 0}, {.size = 7.2f, .box = {14.5f, 1.7f}, .name = "Question"});
  game->questionAreaPerim = kit::Sign(sign, {-3.6f, -0.8f, 0}, {7.5f, 1.3f}, "", 7.5f, kit::kAttention);
  game->questionAreaPerim->object()->SetName("AreaPerim");
  // The drawing and its two side labels share this object, so they can be placed, shown or hidden
  // together, apart from the words.
  game->questionShape = NewObject(sign, "Shape", {7.2f, 0.4f, 0});
  AddDrawing(game->questionShape);
  game->questionSide1 = AddLabel(game->questionShape, "", {}, {.size = 7, .name = "Side1"});
  game->questionSide2 = AddLabel(game->questionShape, "", {}, {.size = 7, .name = "Side2"});
  game->controls.push_back(sign);
}

void Controls(Scene& scene, Ref<PitfallPrepSettings> game) {
  game->ui = NewObject(scene, "RunAndJump");
  game->ui->SetLayer(Layer::Hud);
  RunAndJumpKeys(
      game->ui, {.run = story::Paragraph(kRun), .jump = story::Paragraph(kJump), .runIcon = "art/ui/next"},
      [game](bool held) { held ? game->StartRunning() : game->StopRunning(); }, [game] { game->Jump(); });
  const Ref<Object> controls = NewObject(scene, "Controls");
  // The keys hang under a second object, and it is that parent which joins the sign in `controls`.
  // The keys can thus be switched through `ui` without disturbing the state set through the list.
  game->ui->SetParent(controls);
  game->controls.push_back(controls);
}

void Build(Scene& scene) {
  // The texts come first, because Options and the later helpers look up paragraphs while the scene
  // is being built.
  scene.camera()->Add<TextReader>("Zudezodez/PitfallPreparation");
  const auto game = kit::Minigame<PitfallPrepSettings>(scene, Options());
  Land(scene);

  const Ref<Object> path = NewObject(scene, "Path");
  path->SetLayer(Layer::Scenery);
  for (int row = 0; row < kRows; ++row) {
    const float x = kFirstRow + row * kRowSpacing;
    game->questionPits.push_back(Row(path, x, game, row));
    if (row + 1 == kRows) continue;
    // A rope or a boulder in most gaps between rows.
    if (row % 3 != 2) {
      // Halfway between two rows, so the first one is at 29.5, six from the end of its row and
      // from the start of the next. Rows 0, 4, 6 and 10 are followed by a rope, 1, 3, 7 and 9 by a
      // boulder, and 2, 5 and 8 by a free run.
      const float trap = x + kRowSpacing / 2;
      if (row % 2 == 0) {
        RopeTrap(path, trap, game);
      } else {
        BoulderTrap(path, trap, game);
      }
    }
  }
  // One more rope at 6.75, midway between the place where Vorby sets off and the start of the
  // first row.
  RopeTrap(path, (kSetOff + kFirstRow - kRowReach) / 2, game);
  game->endPoint = NewObject(path, "EndGame", {kPathEnd - 4, kPathY, 0});
  kit::Prop(path, "art/characters/ship", {kPathEnd - 1, kPathY - 0.5f, 0.5f}, 4.5f, kit::Motion::Bob);

  const Ref<Object> runner = game->runner = NewObject(scene, "Runner", {kSetOff, kPathY, 0});
  runner->SetLayer(Layer::Game);
  game->figure = kit::Vorby(runner, {}, 2.8f);
  // The box covers just 0.8 of a figure drawn at 2.8. On the path it spans 5.4 to 6.2, which meets
  // the middle cover but neither the lower one, ending at 3.65, nor the upper one, starting at
  // 7.15.
  AddTriggerBox(runner, {0.9f, 0.8f}, {0, 0.4f})->pickable = false;
  AddKinematicBody(runner);

  const auto follow = scene.camera()->Add<CameraFollow>();
  follow->objectToFollow = runner;
  // With these limits a view 32 wide shows the path from 0 to kPathEnd and nothing past it.
  follow->xLimitLower = 16;
  follow->xLimitUpper = kPathEnd - 16;
  follow->isCamera = true;

  // Two questions for each row, 24 in all, so there are spares beyond one apiece. They hold their
  // own copies of the words, so the temporary Wording may go once this call returns.
  game->questions = MakeQuestions(kRows * 2, QuestionWords(), Random());
  QuestionSign(scene, game);
  game->rowsCounter = story::ProgressCounter(game, "stock/hole", "Rows");
  Controls(scene, game);

  const auto tut = game->tut = kit::Tutorial(scene);
  tut->AddStage({story::FittedHint(tut, kHintArea, story::Paragraph(kRunHint)),
                 KeepToEdges(kit::PointingHand(tut, {27.6f, 2.6f}), {1, 0})});
  tut->AddStage({story::FittedHint(tut, kHintArea, story::Paragraph(kChooseHint))});
  // An empty last stage, so moving on from the choosing hint leaves no hint in its place.
  tut->AddStage({});
}

const SceneEntry kScene("Levels/Zudezodez/PitfallPreparation/Stage1", Build);

}  // namespace
}  // namespace vorby::zudezodez::pitfall_preparation

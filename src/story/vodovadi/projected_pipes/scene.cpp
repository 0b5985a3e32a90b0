// Vorby's cooling works in the scrapyard: a steel plate with a grid of 4 by 4 cells, a water tank above its top left
// corner, nine answer tanks round it, the stacks of pipes beside it and the hot robot that the water cools.
#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/minigame/time_to_score.h"
#include "framework/minigame/tutorial.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/projected_pipes/controller.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::projected_pipes {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  // These values are positions in the text table, so a paragraph added or removed there shifts
  // them. Names without a number count on from the one above: kLearnParts is 6 and kGoHint is 15.
  kMission = 1,
  kObjective = 3,
  kInstructions = 5,
  kLearnParts,
  kLearnAdding,
  kLearnSubtracting,
  kDragHelp = 10,
  kIdentifyHelp,
  kConnectHelp,
  kDragHint,
  kConnectHint,
  kGoHint,
  kNumerator = 19,
  kDenominator,
  kAddingNote,
  kSubtractingNote,
  kFullWarning = 24,
  kOpenWarning,
  kGo = 27,
  kBlockedHint,
  kRemoveHint,
  kGoal = 30,
};

constexpr float kCell = 2.3f, kGroundTop = 2;
// The grid's centres run from here to 16.7, 4.4. The answer cells one step outside it fall at x
// 7.5 and 19 and at y 2.1, so moving the corner moves the boxes too.
constexpr Vec3 kGridCorner{9.8f, 11.3f, 0};
// Four copies of each of the ten shapes make forty pieces.
constexpr int kLayers = 4, kBlockers = 3;
// Ten kinds fill three columns and four rows, with only the first place of the last row used. The
// Go button takes the rest of that row, from x 24.8 to 29.8.
constexpr float kStackX[] = {22.6f, 25.7f, 28.8f}, kStackY[] = {11.3f, 8.6f, 5.9f, 3.2f};
constexpr Vec3 kGoPlace{27.3f, 3.2f, -1};
// Lies above the top row of stacks, whose backing ends at y 12.55, so a hint does not cover the
// pipes it talks about.
constexpr Rect kHintArea{{17.8f, 13.0f}, {31.6f, 15.75f}};
constexpr Colour kTile = Hex(0x5B6FA8), kPipe = Hex(0xD3DCEC), kWater = Hex(0x3FA9F5), kPlate = Hex(0x3C4566),
                 kHot = Hex(0xFF6B6B), kCool = Hex(0x7FD3F7), kBlocker = Hex(0x8A5A3C);

/// The pipes' names, by their open sides.
constexpr const char* kShapeNames[] = {"up-right",      "right-down",  "down-left",       "up-left",
                                       "up-down",       "right-left",  "right-down-left", "up-right-left",
                                       "up-right-down", "up-down-left"};

// Must agree with the controller's CellCentre, or pipes would snap beside the drawn cells. Build
// hands the game the same corner and cell size for this reason.
Vec3 CellCentre(Cell cell) {
  return kGridCorner + Vec3{kCell * static_cast<float>(cell.x), -kCell * static_cast<float>(cell.y), 0};
}

/// A pipe's looks: a tile with a steel arm to each open side; returns the tile.
Ref<Panel> DrawPipe(Ref<Node> parent, const Sides& sides, float size = kCell) {
  const Ref<Panel> tile = AddPanel(parent, {}, {size - 0.12f, size - 0.12f}, kTile, 0.25f * size / kCell);
  // An arm reaches from the centre to the cell's edge: at 2.3 it is 1.15 long and centred 0.575
  // out. Arms of neighbouring pipes therefore meet at the border. The thickness scales with
  // `size`, so the small pipes of the help picture keep the same proportions.
  const float arm = 0.62f * size / kCell, reach = size / 2;
  constexpr float kX[] = {0, 1, 0, -1}, kY[] = {1, 0, -1, 0};
  for (int side = kUp; side <= kLeft; ++side) {
    if (!sides[side]) continue;
    const bool upright = side == kUp || side == kDown;
    AddPanel(parent, {kX[side] * reach / 2, kY[side] * reach / 2, -0.02f},
             upright ? Vec2{arm, reach} : Vec2{reach, arm}, kPipe, 0.08f);
  }
  // Covers the joint where the arms meet, and is a little wider than they are.
  AddOval(parent, {0, 0, -0.03f}, {arm * 1.3f, arm * 1.3f}, kPipe.Darker(0.1f));
  return tile;
}

void Plate(Scene& scene) {
  // No heap of scrap: between the plate and the pipes it would show only in scraps.
  Scrapyard(scene, {.shift = 14, .groundTop = kGroundTop});
  // It ends a little above the screen's foot, and leaves the cooling gauge beside it and room for Vorby.
  const Ref<Panel> plate = AddPanel(scene, {13.25f, 6.7f, 0.5f}, {14.5f, 12}, kPlate, 0.6f);
  plate->lip = 0.3f;
  plate->lipColour = kPlate.Darker(0.35f);
  for (int y = 0; y < kWidth; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Ref<Object> cell = NewObject(scene, fmt::format("Cell{}_{}", x, y), CellCentre({x, y}) + Vec3{0, 0, 0.4f});
      AddPanel(cell, {}, {kCell - 0.16f, kCell - 0.16f}, kPlate.Lighter(0.12f), 0.3f);
    }
  }
  // The tank, and its pipe into the top of the top left cell.
  const Vec3 inlet = CellCentre({0, 0});
  // The first cell's top edge is at y 12.45, half a unit below this pipe. The upright piece is
  // 0.35 longer than that gap, so it runs into both the cell and the level pipe. Each water strip
  // lies 0.02 in front of its steel.
  constexpr float kPipeY = 12.95f;
  AddPanel(scene, {inlet.x, (inlet.y + kCell / 2 + kPipeY) / 2, 0.3f}, {0.7f, kPipeY - inlet.y - kCell / 2 + 0.35f},
           kPipe, 0.1f);
  AddPanel(scene, {inlet.x - 1.4f, kPipeY, 0.3f}, {3.1f, 0.7f}, kPipe, 0.3f);
  AddPanel(scene, {inlet.x - 1.4f, kPipeY, 0.28f}, {3.1f, 0.3f}, kWater, 0.15f);
  AddPanel(scene, {inlet.x, (inlet.y + kCell / 2 + kPipeY) / 2, 0.28f}, {0.3f, kPipeY - inlet.y - kCell / 2 + 0.2f},
           kWater, 0.15f);
  const Ref<Panel> tank = AddPanel(scene, {4.6f, 13.6f, 0.3f}, {4.4f, 2.3f}, kWater, 0.8f);
  tank->lip = 0.25f;
  tank->lipColour = kWater.Darker(0.3f);
  AddSprite(scene, "stock/droplet", {3.6f, 13.6f, 0.2f}, 1.2f);
  kit::KeepMoving(AddSprite(scene, "stock/snowflake", {5.6f, 13.6f, 0.2f}, 1.1f)->object(), kit::Motion::Spin);
}

// The order of the array is the order of cooling, since Cool goes by index: legs first, the lamp
// last. The eyes, mouth and other details are not in the array and so keep their colours.
std::array<Ref<Panel>, 5> Robot(Scene& scene) {
  // A little smaller than life, so that Vorby stands between it and the plate.
  const Ref<Object> robot = NewObject(scene, "Robot", {2.2f, kGroundTop});
  robot->SetLocalScale(0.9f);
  std::array<Ref<Panel>, 5> parts;
  parts[0] = AddPanel(robot, {0, 1.2f}, {2.4f, 2.2f}, kHot, 0.4f);         // legs and feet
  parts[1] = AddPanel(robot, {0, 3.7f}, {3.2f, 2.8f}, kHot, 0.6f);         // body
  parts[2] = AddPanel(robot, {0, 3.9f, 0.05f}, {4.4f, 0.8f}, kHot, 0.4f);  // arms
  parts[3] = AddPanel(robot, {0, 6.3f}, {2.6f, 2.2f}, kHot, 0.7f);         // head
  parts[4] = AddOval(robot, {0, 7.9f}, {0.8f, 0.8f}, kHot);                // lamp on its aerial
  AddPanel(robot, {0, 7.45f, 0.02f}, {0.2f, 0.6f}, kDarkSteel);
  AddPanel(robot, {0, 0.55f, -0.02f}, {0.3f, 1.1f}, kPlate);
  for (const float x : {-0.55f, 0.55f}) {
    AddOval(robot, {x, 6.45f, -0.02f}, {0.7f, 0.7f}, kWhite);
    AddOval(robot, {x, 6.4f, -0.03f}, {0.32f, 0.32f}, kit::kInk);
  }
  AddPanel(robot, {0, 5.75f, -0.02f}, {1.2f, 0.2f}, kit::kInk, 0.1f);
  AddPanel(robot, {0, 3.7f, -0.02f}, {1.6f, 1.2f}, kPlate, 0.25f);
  kit::Smoke(robot, {1.1f, 7.4f, 0.1f}, 0.7f);
  return parts;
}

void AnswerBoxes(Scene& scene, ProjectedPipesSettings& game) {
  for (int box = 0; box < 9; ++box) {
    // The index ties three lists together: the cell here, the controller's answers and the
    // question's boxes. CheckSolution reports a box by the same number.
    const Vec3 at = CellCentre(kAnswerCells[box]) + Vec3{0, 0, 0.2f};
    ProjectedPipesSettings::AnswerBox& answer = game.answers[box];
    answer.root = NewObject(scene, fmt::format("Answer{}", box), at);
    answer.body = kit::Card(answer.root, {}, {2.1f, 2.1f}, kit::kPaper);
    answer.label = AddLabel(answer.root, "", {0, 0, -0.05f}, {.size = 8.5f, .box = {1.8f, 1.9f}, .name = "Label"});
    answer.mark = AddSprite(answer.root, "art/ui/right-mark", {0.75f, 0.75f, -0.1f}, 0.65f);
    // Pour shows the mark once water arrives, and GenerateQuestion hides it again for the next
    // question.
    answer.mark->object()->SetActive(false);
  }
}

void Question(Scene& scene, ProjectedPipesSettings& game) {
  const Ref<Panel> card = kit::Card(scene, {13.9f, 14.45f, 0}, {7.4f, 2.5f});
  card->object()->SetName("Question");
  game.firstFraction = AddLabel(card, "", {-2.6f, 0, -0.05f}, {.size = 10, .box = {1.6f, 2.5f}, .name = "First"});
  // The sign has a label of its own because the second fraction is shown without one: 5 and -2
  // over 7 read as 5/7 − 2/7.
  game.sign = AddLabel(card, "+", {-1.3f, 0, -0.05f}, {.size = 10, .name = "Sign"});
  game.secondFraction = AddLabel(card, "", {0, 0, -0.05f}, {.size = 10, .box = {1.6f, 2.5f}, .name = "Second"});
  AddLabel(card, "= ?", {2.1f, 0, -0.05f}, {.size = 10});
}

void Stacks(Scene& scene, Ref<ProjectedPipesSettings> game) {
  const Ref<Object> stacks = NewObject(scene, "PipeStack");
  for (int kind = 0; kind < static_cast<int>(kShapes.size()); ++kind) {
    // Kinds fill the rows from left to right: kind 7 is in column 1 of row 2, at 25.7, 5.9.
    const Vec3 at{kStackX[kind % 3], kStackY[kind / 3], 0.3f};
    AddPanel(scene, at, {kCell + 0.2f, kCell + 0.2f}, kDarkSteel.WithAlpha(0.6f), 0.4f)
        ->SetName(fmt::format("Stack {}", kShapeNames[kind]));
    const Ref<Panel> pill = AddPanel(scene, at + Vec3{1.05f, -1.05f, -0.6f}, {1.3f, 0.8f}, kit::kInk, 0.4f);
    // This text stands only until RefreshNumbers first writes the true count.
    game->counters[kind] = AddLabel(pill, "x4", {0, 0, -0.01f}, {.size = 5.5f, .colour = kWhite, .name = "Count"});
  }
  // All layers put a kind at the same spot, so its four copies lie exactly on one another and
  // RefreshNumbers shows just one of them.
  for (int layer = 0; layer < kLayers; ++layer) {
    const Ref<Object> row = NewObject(stacks, fmt::format("Layer{}", layer));
    for (int kind = 0; kind < static_cast<int>(kShapes.size()); ++kind) {
      const Vec3 at{kStackX[kind % 3], kStackY[kind / 3], -0.3f};
      const Ref<Object> object = NewObject(row, fmt::format("Pipe {}", kShapeNames[kind]), at);
      const auto piece = object->Add<PipePiece>();
      piece->settings = game;
      piece->kind = kind;
      // The tile is kept because Pour recolours it; ResetValues then needs baseColour to undo
      // that.
      piece->tile = DrawPipe(object, kShapes[kind]);
      piece->baseColour = kTile;
      // Streams are added as children of this node, apart from the pipe's own panels, so
      // ResetValues can destroy all its children and leave the pipe whole.
      piece->water = NewObject(object, "Water", {0, 0, -0.05f});
      piece->boxPos = at;
      AddBox(object, {kCell, kCell});
      game->pieces.push_back(piece);
    }
  }
}

Ref<Object> Warning(Scene& scene, int text, const char* name) {
  // Inside the plate's four inner columns, clear of the answer boxes on either side, whose fractions stay in sight.
  const Ref<Label> sign = kit::Sign(scene, {13.25f, 7, -2}, {9, 3.2f}, SceneText(0, text), 8, kit::kAttention);
  // Takes the label's parent where it has one, so that both are shown and hidden together.
  const Ref<Object> warning = sign->object()->parent() ? sign->object()->parent() : sign->object();
  warning->SetName(name);
  warning->SetLayer(Layer::Hud);
  // Must start hidden: Warn takes an active warning for one whose timer is already running, and
  // would never put it away.
  warning->SetActive(false);
  return warning;
}

/// A help picture: a route of pipes from the inlet down to an answer box, drawn larger than the board's so that the
/// boxes' fractions read as easily as the sum beside them.
std::function<void(Ref<Node>)> Route() {
  return [](Ref<Node> page) {
    constexpr float kSize = 1.5f, kEnlarged = 1.2f;
    const Ref<Object> route = NewObject(page, "Route", {0, -0.15f});
    route->SetLocalScale(kEnlarged);
    // A straight pipe, a fork and a bend. The water comes down through the first, and the fork
    // sends it both down to one box and right into the bend, which leads up to the other. Both
    // boxes show 3/7, the result of the sum beside them.
    const Sides shapes[] = {kShapes[4], kShapes[8], kShapes[3]};
    // Places are 1.5 apart, the same as kSize, so the arms join up.
    const Vec2 places[] = {{-2, 1.2f}, {-2, -0.3f}, {-0.5f, -0.3f}};
    AddPanel(route, {-2, 2.4f}, {0.4f, 0.9f}, kWater, 0.1f);
    for (int i = 0; i < 3; ++i) {
      const Ref<Object> cell = NewObject(route, "Pipe", {places[i].x, places[i].y});
      DrawPipe(cell, shapes[i], kSize);
    }
    for (const Vec2 place : {Vec2{-2, -1.9f}, Vec2{-0.5f, 1.2f}}) {
      const Ref<Panel> box = kit::Card(route, place, {1.4f, 1.4f}, kit::kGo);
      AddLabel(box, "<frac=3/7>", {0, 0, -0.05f}, {.size = 6.2f, .box = {1.25f, 1.35f}});
    }
    AddLabel(page, "<frac=1/7> + <frac=2/7> = <frac=3/7>", {3.8f, 0.4f}, {.size = 8, .box = {5, 2.4f}});
  };
}

/// A help picture: a bar of sevenths for each fraction of the sum, and one for its result.
std::function<void(Ref<Node>)> SumBars(int first, int second, int denominator) {
  return [=](Ref<Node> page) {
    const int result = first + second, taken = std::abs(second);
    const int tops[] = {first, taken, result};
    const char* signs[] = {"", second < 0 ? "−" : "+", "="};
    // Hides the grid's kWidth inside this picture; here it is the length of a whole bar, which
    // sevenths cut into parts of about 1.14.
    constexpr float kWidth = 8;
    for (int row = 0; row < 3; ++row) {
      const float y = 1.6f - 1.5f * static_cast<float>(row);
      const float part = kWidth / static_cast<float>(denominator);
      for (int piece = 0; piece < denominator; ++piece) {
        // What is taken away is marked at the end of the first amount, where it comes from; what is added follows it.
        const int from = second < 0 ? first - taken : first;
        const bool shaded = row == 1 ? piece >= from && piece < from + taken : piece < tops[row];
        const Colour colour = !shaded ? kit::kCalm : row == 1 && second < 0 ? kHot : kWater;
        AddPanel(page, {-4.6f + part * (static_cast<float>(piece) + 0.5f), y}, {part - 0.08f, 1}, colour, 0.1f);
      }
      AddLabel(page, signs[row], {-5.5f, y}, {.size = 9});
      AddLabel(page, fmt::format("<frac={}/{}>", tops[row], denominator), {4.5f, y}, {.size = 8, .box = {1.6f, 1.4f}});
    }
  };
}

/// A help picture: one half, with what its two numbers are called.
std::function<void(Ref<Node>)> PartsOfAFraction() {
  return [](Ref<Node> page) {
    AddLabel(page, "<frac=1/2>", {-6.4f, 0.2f}, {.size = 16, .box = {2.4f, 4}});
    AddLabel(page, SceneText(0, kNumerator), {4.2f, 1.3f}, {.size = 6.5f, .box = {15, 2}});
    AddLabel(page, SceneText(0, kDenominator), {4.2f, -0.9f}, {.size = 6.5f, .box = {15, 2}});
    // Short strokes that join each number of the fraction to its explanation on the right.
    AddPanel(page, {-4.6f, 1.2f}, {1.2f, 0.1f}, kit::kInk);
    AddPanel(page, {-4.6f, -0.8f}, {1.2f, 0.1f}, kit::kInk);
  };
}

// The points picture takes the constant that Pour scores with, so the help follows any change to
// it. The theory pages work through 2/7 + 3/7 and 5/7 − 2/7.
kit::MinigameOptions Options() {
  return {
      .level = "Lvl_f15",
      .title = "Projected Pipes",
      .goal = story::Paragraph(kGoal),
      .howToPlay = {{story::Paragraph(kMission), Route()},
                    {story::Paragraphs({kInstructions, kIdentifyHelp}), kit::PictureRow({std::string("art/ui/hand")})},
                    {story::Paragraphs({kBlockedHint, kRemoveHint}), story::PointsPicture(kBoxPoints, kBoxPoints)}},
      .theory = {{story::Paragraph(kLearnParts), PartsOfAFraction()},
                 {story::Lesson(kLearnAdding, kAddingNote), SumBars(2, 3, 7)},
                 {story::Lesson(kLearnSubtracting, kSubtractingNote), SumBars(5, -2, 7)}}};
}

void Build(Scene& scene) {
  // Comes first, because the options, signs and hints below take their wording from the text
  // table.
  scene.camera()->Add<TextReader>("Vodovadi/ProjectedPipes");
  const auto game = kit::Minigame<ProjectedPipesSettings>(scene, Options());
  Plate(scene);
  game->gridCorner = kGridCorner;
  game->cellSize = kCell;
  game->robotParts = Robot(scene);
  game->hot = kHot;
  game->cool = kCool;
  game->right = kit::kGo;
  game->wrong = kit::kStop;
  game->waterColour = kWater;
  game->rightMark = "art/ui/right-mark";
  game->wrongMark = "art/ui/wrong-mark";
  AnswerBoxes(scene, *game);
  Question(scene, *game);
  for (int i = 0; i < kBlockers; ++i) {
    // Waits off the grid until GenerateQuestion gives it a cell. The number of blockers made here
    // is also the number of cells drawn for each question.
    const Ref<Object> blocker = NewObject(scene, fmt::format("Blocker{}", i), {-10, -10});
    AddPanel(blocker, {}, {kCell - 0.2f, kCell - 0.2f}, kBlocker, 0.3f);
    AddSprite(blocker, "art/scenery/rock", {0, 0, -0.05f}, 1.6f);
    game->blockers.push_back(blocker);
  }
  game->vorby = kit::Vorby(scene, {4.75f, kGroundTop - 0.1f}, 1.9f, {.facing = kit::Facing::Left});
  const Ref<Object> thermometer = NewObject(scene, "Cooling", {3.4f, 0.85f, -0.5f});
  AddSprite(thermometer, "stock/thermometer", {-2.6f, 0}, 1.2f);
  // Cool fills this bar with the net right boxes as a share of fifteen: 6 of them make 0.4.
  game->bar = kit::Bar(thermometer, {-0.1f, 0}, {4, 0.6f}, kCool);
  Stacks(scene, game);
  const auto go = kit::Button(scene, kGoPlace, SceneText(0, kGo),
                              {.size = {5, 2.2f}, .colour = kit::kGo, .fontSize = 9, .name = "Go"});
  go->OnTap(game, &ProjectedPipesSettings::Go);
  go->hotkey = "return";
  game->goButton = go->object();
  game->controls.push_back(go->object());
  // The order matters, as the controller picks by index: 0 for a taken cell, 1 for an open end.
  game->warnings = {Warning(scene, kFullWarning, "Full"), Warning(scene, kOpenWarning, "OpenEnd")};
  game->timeToScore = game->Add<GenericTimeToScore>();

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  // The stages follow the controller's numbers: 0 at the start, 1 once a pipe is laid, 2 once one
  // faces an answer box. Go then asks for stage 3, one past these hints.
  for (const int hint : {kDragHint, kConnectHint, kGoHint}) {
    tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(hint))});
  }
}

// Being a constant at namespace scope, it is set up without a call from here and passes Build on
// under the scene's name.
const SceneEntry kScene("Levels/Vodovadi/ProjectedPipes/Stage1", Build);

}  // namespace
}  // namespace vorby::vodovadi::projected_pipes

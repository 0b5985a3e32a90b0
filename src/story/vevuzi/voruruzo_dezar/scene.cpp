// Ancient ruins in the jungle at dusk, seen from above: a maze of mossy stone blocks on a sandy floor, with a red
// gate in its outer wall. The carried tiles stand in a carved column on the right, and the exit's question opens
// over the middle of the maze.
#include <algorithm>
#include <string>

#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/voruruzo_dezar/controller.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::voruruzo_dezar {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

// Paragraphs of the level's table.
constexpr int kMission = 1, kGoal = 4, kCollect = 5, kHeadToExit = 6, kAnswerToExit = 7, kDragTiles = 8;
constexpr int kGateOpens = 9, kFirstNumeral = 10, kNumerals = 28, kTapTiles = 38;
constexpr size_t kNumeralsInAColumn = 7;

/// The mazes: '#' stone, '.' floor, 'S' Vorby's start, 'E' the exit, 'D' a dinosaur, 'T' a spot for a tile.
const std::vector<std::vector<std::string_view>> kMazes = {
    {"#############",  //
     "#S..#...T...#",  //
     "#.#.#.#.###.#",  //
     "#T#...#...D.E",  //
     "#.###.###.#.#",  //
     "#..T..D..T.T#",  //
     "#############"},
    {"#############",  //
     "#T...#..D..T#",  //
     "#.##.#.##.#.#",  //
     "#..T...#..#.#",  //
     "##.#.#.#.##.E",  //
     "#S.#D..T..T.#",  //
     "#############"},
    {"#############",  //
     "#..T....#.T.#",  //
     "#.##.##.#.#.#",  //
     "#S#..D#...#.#",  //
     "#.#.#.#.#.#.#",  //
     "#T..#.T.#D.TE",  //
     "#############"},
};
constexpr Vec2 kMazeOrigin{0.8f, 1.5f};
constexpr float kCell = 1.7f;
constexpr Colour kStones[] = {Hex(0x8FA39A), Hex(0x9BAE8E), Hex(0xA3A7B8)};
constexpr Colour kFloor = Hex(0xE8D3A2);
constexpr float kColumnX = 27.6f;

Ref<Object> TileTemplate() {
  const Ref<Object> tile = NewTemplate("Tile");
  AddPanel(tile, {0, -0.08f, 0}, {1.3f, 1.3f}, Hex(0xB88A4E), 0.25f);
  AddPanel(tile, {0, 0.04f, 0}, {1.2f, 1.15f}, kSand.Lighter(0.3f), 0.22f);
  AddLabel(tile, "", {}, {.size = 9, .box = {1.2f, 1.1f}, .name = "Tile letter"});
  tile->SetOrder(5);
  return tile;
}

Ref<Object> DinoTemplate() {
  const Ref<Object> dino = NewTemplate("Dinosaur");
  dino->SetTag("Dinosaur");
  const Ref<PacDino> ai = dino->Add<PacDino>();
  ai->body = AddSprite(dino, "stock/t-rex", {0, 0.05f, 0}, 1.6f);
  dino->SetOrder(20);
  return dino;
}

/// The question box over the maze, and the carved column of carried tiles.
Ref<PacUIManager> Interface(Scene& scene, Ref<PacMaze> maze) {
  const Ref<PacUIManager> ui = NewObject(scene, "UI")->Add<PacUIManager>();
  ui->maze = maze;
  const Ref<Panel> column = AddPanel(scene, {kColumnX, 7.45f, 0}, {5, 11.9f}, Hex(0x6B5A7A), 0.6f);
  column->object()->SetName("Inventory");
  for (int i = 0; i < 5; ++i) {
    const Vec3 home{kColumnX, 11.95f - 2.25f * i, 0};
    AddPanel(scene, home, {2, 2}, Hex(0x4F4260), 0.35f);
    const Ref<Object> tile = NewObject(scene, "Carried tile", home);
    AddPanel(tile, {0, -0.08f, 0}, {1.8f, 1.8f}, Hex(0xB88A4E), 0.3f);
    AddPanel(tile, {0, 0.05f, 0}, {1.7f, 1.6f}, kSand.Lighter(0.3f), 0.28f);
    AddLabel(tile, "", {}, {.size = 11, .box = {1.6f, 1.5f}, .name = "Carried tile"});
    AddBox(tile, {1.9f, 1.9f});
    const Ref<GenericAnswerBoxes> drag = tile->Add<GenericAnswerBoxes>();
    drag->onLetGo = [ui](Ref<GenericAnswerBoxes> let) { ui->Dropped(let); };
    tile->SetOrder(60);
    drag->restingOrder = 60;
    tile->SetActive(false);
    ui->tiles.push_back(drag);
  }
  ui->questionBox = NewObject(scene, "Question box", {11.85f, 7.45f, 0});
  ui->questionBox->SetOrder(50);
  kit::Card(ui->questionBox, {}, {19, 6.4f});
  ui->question = AddLabel(ui->questionBox, "", {0, 1.6f, 0}, {.size = 11, .box = {18, 2}, .name = "Question"});
  constexpr int kBoxes = 8;
  for (int i = 0; i < kBoxes; ++i) {
    const Ref<Object> box = NewObject(ui->questionBox, "Answer box", {2.05f * kit::FromMiddle(i, kBoxes), -1.1f, 0});
    AddPanel(box, {0, -0.1f, 0}, {1.85f, 2.1f}, kit::kLilac, 0.3f);
    AddPanel(box, {0, 0.02f, 0}, {1.75f, 1.9f}, kit::kCalm.Lighter(0.5f), 0.28f);
    ui->answerTiles.push_back(AddLabel(box, "", {}, {.size = 11, .box = {1.6f, 1.7f}, .name = "Answer box"}));
    kit::MakeTappable(box, {1.85f, 2.1f})->OnTap(ui, &PacUIManager::RemoveTile, i);
  }
  ui->questionBox->SetActive(false);
  // The exit's lock and its question, above the carried tiles and clear of the first hint at their left.
  ui->exitSign = NewObject(scene, "Exit sign", {kColumnX - 0.1f, 14.65f, 0});
  const Ref<Panel> card = kit::Card(ui->exitSign, {}, {7.8f, 1.7f});
  AddSprite(card, "art/ui/lock", {-3.05f, 0, 0}, 1)->colour = kit::kInk;
  ui->exitQuestion = AddLabel(card, "", {0.5f, 0, 0}, {.size = 9, .box = {6.3f, 1.4f}, .name = "Exit question"});
  return ui;
}

kit::MinigameOptions Options() {
  std::vector<std::string> numerals;
  for (int p = kFirstNumeral; p < kFirstNumeral + kNumerals; ++p) numerals.push_back(SceneText(0, p));
  // Columns of one length are set at one size.
  std::vector<std::string> columns;
  for (size_t first = 0; first < numerals.size(); first += kNumeralsInAColumn) {
    const size_t last = std::min(first + kNumeralsInAColumn, numerals.size());
    columns.push_back(Join(std::vector(numerals.begin() + first, numerals.begin() + last), "\n"));
  }
  return {.level = "Lvl_pr09",
          .title = "Voruruzo Dezar",
          .outcome = story::Paragraph(kOutcome),
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kMission),
                         kit::PictureRow({"art/characters/vorby", "stock/t-rex", "I", "X", "V", "→", "XIV + VII"})},
                        {story::Paragraphs({kCollect, kHeadToExit}), kit::PictureRow({"I", "X", "L", "C", "V"})},
                        {story::Paragraphs({kAnswerToExit, kDragTiles, kGateOpens}),
                         story::Workings({"XIV + VII", "14 + 7 = 21", "XXI"})},
                        {story::Paragraph(kTapTiles), story::PointsPicture(80, 0)}},
          .theory = {{story::Paragraph(kAnswerToExit), story::Workings(columns)}},
          .seconds = 300,
          .startsWithBegin = true};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vevuzi/DinosaurMaze");
  const auto game = kit::Minigame<GenericSettings>(scene, Options());

  // Its sun and clouds stand behind the hint and the lock's card.
  kit::KeepSceneryWhole(VolcanoSky(scene, {.volcanoX = 28, .dusk = true}));
  Jungle(scene, 12, 2);
  Bank(scene, {{-8, 0}, {40, 1.6f}});
  AddPanel(scene, {kMazeOrigin.x + 13 * kCell / 2, kMazeOrigin.y + 7 * kCell / 2, 0}, {13 * kCell, 7 * kCell}, kFloor,
           0.4f);
  // No palm or fern stands at the sides: the maze and the lock's panel fill the stage nearly to its edges on every
  // screen shape, and would leave only a scrap of leaves showing past them.

  const Ref<Object> floor = NewObject(scene, "Floor");
  const auto surface = floor->Add<story::TouchSurface>();
  const Ref<PacMaze> maze = NewObject(scene, "Maze")->Add<PacMaze>();
  maze->gs = game;
  maze->templates = kMazes;
  maze->origin = kMazeOrigin;
  maze->cellSize = kCell;
  maze->wallColours.assign(std::begin(kStones), std::end(kStones));
  maze->tilePrefab = TileTemplate();
  maze->dinoPrefab = DinoTemplate();

  const Ref<PacVorby> vorby = NewObject(scene, "Vorby")->Add<PacVorby>();
  vorby->body = kit::Vorby(vorby, {0, -0.7f, 0}, 1.7f);
  vorby->body->object()->SetName("Vorby figure");
  vorby->surface = surface;
  vorby->maze = maze;
  vorby->object()->SetOrder(30);
  AddBox(vorby, {kCell * 0.9f, kCell * 0.9f});
  maze->vorby = vorby;
  maze->ui = Interface(scene, maze);

  game->controls.push_back(Find("Inventory"));
  maze->tutorial = kit::Tutorial(scene);
  // Between the maze's top and the bar, where words that take two lines are a little smaller.
  constexpr Rect kHintArea{{1.5f, 13.6f}, {23, 15.6f}};
  constexpr float kHintFont = 6.4f;
  for (const int hint : {kCollect, kDragTiles}) {
    maze->tutorial->AddStage({story::FittedHint(maze->tutorial, kHintArea, story::Paragraph(hint), kHintFont)});
  }
  maze->GenerateNewMaze();
  maze->tutorial->ChangeStage(0);
}

const SceneEntry kStage1("Levels/Vevuzi/PacMaze/Stage1", Build);

}  // namespace
}  // namespace vorby::vevuzi::voruruzo_dezar

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/radazoz/common/sea.h"
#include "story/radazoz/zave_rurozid/controller.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::zave_rurozid {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

constexpr char kTextTable[] = "Radazoz/LootSweeper";

/// The paragraphs of its text table.
enum Text {
  kMission = 1,
  kMoveAndDig = 10,
  kEmptyGround,
  kClues,
  kBombsAndFlags,
  kOpeningAChest,
  kAdditionHeading1,
  kAddition1,
  kAdditionHeading2,
  kAddition2,
  kAdditionHeading3,
  kAddition3,
  kAdditionHeading4,
  kAddition4,
  kAdditionHeading5,
  kAddition5,
  kSubtractionHeading1,
  kSubtractionHeading2,
  kSubtraction2,
  kSubtractionHeading3,
  kSubtraction3,
  kSubtractionHeading4,
  kSubtraction4,
  kSubtractionHeading5,
  kGoal = 34,
  kSubmit,
  kDigWord,
  kTapATile,
  kTapDig,
  kCluesHint,
  kDialsHint,
  kChooseHint,
  kSubtraction1,
  kSubtraction5,
  kOpenTheLock,
  kDialsGoal,
  kChooseGoal,
};

/// The grid fills the sand between the hearts, the lock and the hint, just under the bar.
constexpr float kPitch = 2.1f, kTileSize = 2.f;
/// A dug tile's number sits in its lower half, and the marks of a bomb or a chest next to it fill the top corners,
/// large enough to tell at a glance, inside the tile and clear of the number.
constexpr float kClueY = -0.3f, kClueSize = 11, kClueMarkX = 0.54f, kClueMarkFoot = 0.14f, kClueMarkSize = 0.82f;
constexpr Vec2 kGridCentre{12.f, 9.3f};
constexpr Vec2 kPanelCentre{24.9f, 9.3f}, kPanelSize{12.2f, 11.4f};
constexpr Vec2 kDigPlace{27.6f, 1.7f};
constexpr float kColumnX[4] = {-3.3f, -1.1f, 1.1f, 3.3f};
constexpr Colour kWet = Hex(0xE3B96C), kLockIron = Hex(0x5A5F8C), kGold = Hex(0xFFD23F);

Vec2 TileCentre(GridCell cell) {
  return kGridCentre + Vec2{(static_cast<float>(cell.x) - 2.5f) * kPitch, (static_cast<float>(cell.y) - 2.5f) * kPitch};
}

/// A little island of sand in the open sea, with palms at its edge and the boat that brought Vorby. The second stage
/// digs on the next island along in the evening, where a fisher's hut stands at the edge of the sand, a turtle comes
/// ashore and the pirate ship waits for the treasure.
void TreasureIsland(Scene& scene, int stage) {
  // The ship, the sun and the clouds show whole or not at all behind the lock's card; the horizon lies so high that a
  // far palm would stand behind the bar's pills.
  kit::KeepSceneryWhole(OpenSea(scene, {.horizon = 15,
                                        .shift = 2.f + 7 * static_cast<float>(stage),
                                        .ship = stage == 1,
                                        .sunset = stage == 2,
                                        .farPalm = false}));
  AddOval(scene, {kGridCentre.x - 1.2f, kGridCentre.y - 0.3f, 0}, {26, 17}, kColours.ground)->SetLayer(Layer::Backdrop);
  AddOval(scene, {kGridCentre.x, kGridCentre.y, 0}, {15.6f, 14.6f}, kWet)->SetLayer(Layer::Backdrop);
  // So do the island's own palms and props behind the hearts and the lock.
  const Ref<Object> shore = NewObject(scene, "Shore");
  shore->SetLayer(Layer::Backdrop);
  kit::KeepSceneryWhole(shore);
  // Each stands in the sand left clear between the hearts, the grid, the lock and the keys.
  if (stage == 2) {
    kit::Prop(shore, "stock/hut", {1, 8.2f}, 3.2f);
    kit::Prop(shore, "art/scenery/pirate-ship", {35, 1.4f}, 3.6f, kit::Motion::Bob);
    kit::Prop(shore, "stock/turtle", {4.7f, 6.2f}, 1);
    kit::Prop(shore, "stock/bucket", {0.5f, 5.5f}, 1.1f);
    return;
  }
  kit::Prop(shore, "art/scenery/palm", {0.9f, 6.9f}, 4.8f, kit::Motion::Sway);
  kit::Prop(shore, "stock/spiral-shell", {5.f, 5.4f}, 0.9f);
}

/// A rock by the shore with a crab under it, which comes out when the rock is tapped.
void CrabRock(Scene& scene) {
  const Ref<Object> rock = NewObject(scene, "Rock", {3.2f, 6.6f, 0});
  kit::Prop(rock, "art/scenery/rock", {0, 0.5f}, 1.5f);
  const Ref<Object> crab = NewObject(rock, "Crab", {1.3f, 0.1f, 0});
  kit::Prop(crab, "stock/crab", {0, 0.5f}, 1.2f, kit::Motion::Sway);
  crab->SetActive(false);
  const auto spawner = rock->Add<LSSpawnCrab>();
  spawner->crab = crab;
  AddBox(rock, {2.2f, 2}, {0, 0.5f});
}

/// A chest on a tile, shut, whose lid swings open.
Ref<Object> TileChest(Ref<LSSelectTile> tile) {
  const Ref<Object> chest = NewObject(tile->object(), "Chest", {0, -0.15f, -0.1f});
  AddPanel(chest, {0, -0.15f}, {1.4f, 0.85f}, kTimber, 0.12f)->lip = 0.08f;
  AddPanel(chest, {0, -0.1f}, {0.3f, 0.35f}, kGold, 0.05f);
  tile->chestLid = NewObject(chest, "Lid", {-0.7f, 0.28f, 0});
  AddPanel(tile->chestLid, {0.7f, 0.15f}, {1.5f, 0.45f}, kDarkTimber, 0.18f);
  // Low enough that the shut lid hides them.
  kit::Prop(chest, "stock/coin", {-0.3f, 0.2f, 0.05f}, 0.5f);
  kit::Prop(chest, "stock/gem-stone", {0.3f, 0.2f, 0.05f}, 0.5f);
  return chest;
}

/// A tile's sand, and the dug ground under it, which shows once the tile is dug.
Ref<Object> AddGround(Ref<Node> tile) {
  const Ref<Panel> sand = AddPanel(tile, {}, {kTileSize, kTileSize}, Hex(0xF2D398), 0.3f);
  sand->lip = 0.12f;
  sand->lipColour = Hex(0xC99A52);
  const Ref<Object> dug = NewObject(tile, "Dug", {0, 0, -0.02f});
  AddPanel(dug, {}, {kTileSize - 0.1f, kTileSize - 0.1f}, Hex(0xFFF6E2), 0.3f);
  AddOval(dug, {0.35f, -0.4f, -0.01f}, {0.5f, 0.25f}, Hex(0xF0DEB8));
  return dug;
}

/// A tile as a help page shows it: sand, or dug ground with its clue in the clue's colour and the clue's corner marks.
struct ShownTile {
  std::string clue;
  Colour colour = kChestClue;
  bool dug = true, bomb = false, chest = false;
};

/// A help picture: a row of tiles, drawn as the island draws them.
std::function<void(Ref<Node>)> TileRow(std::vector<ShownTile> tiles) {
  return [=](Ref<Node> page) {
    // As large as the first help pages drew them, though the island's tiles have grown since.
    constexpr float kScale = 3.24f / kPitch;
    const Ref<Object> row = NewObject(page, "Tiles", {});
    row->SetLocalScale(kScale);
    float x = -(static_cast<float>(tiles.size()) - 1) * kPitch / 2;
    for (const ShownTile& shown : tiles) {
      const Ref<Object> tile = NewObject(row, "Tile", {x, 0, 0});
      AddGround(tile)->SetActive(shown.dug);
      AddLabel(tile, shown.clue, {0, kClueY, -0.05f}, {.size = kClueSize, .colour = shown.colour});
      if (shown.bomb) kit::Prop(tile, "stock/bomb", {-kClueMarkX, kClueMarkFoot, -0.05f}, kClueMarkSize);
      if (shown.chest) kit::Prop(tile, "stock/coin", {kClueMarkX, kClueMarkFoot, -0.05f}, kClueMarkSize);
      x += kPitch;
    }
  };
}

void Grid(Scene& scene, Ref<LSSettings> game) {
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Ref<Object> object = NewObject(scene, fmt::format("Tile ({},{})", y, x), {TileCentre({x, y}), 0});
      const auto tile = object->Add<LSSelectTile>();
      tile->settings = game;
      tile->cell = {x, y};
      tile->dug = AddGround(object);
      tile->clue = AddLabel(object, "", {0, kClueY, -0.05f}, {.size = kClueSize, .name = "Clue"});
      tile->bombClue = kit::Prop(object, "stock/bomb", {-kClueMarkX, kClueMarkFoot, -0.05f}, kClueMarkSize);
      tile->chestClue = kit::Prop(object, "stock/coin", {kClueMarkX, kClueMarkFoot, -0.05f}, kClueMarkSize);
      tile->bombSprite = kit::Prop(object, "stock/bomb", {0, 0, -0.05f}, 1.3f);
      tile->bombSprite->SetName("Bomb");
      tile->flagSprite = kit::Prop(object, "stock/triangular-flag", {0.1f, 0.1f, -0.2f}, 1.4f);
      tile->flagSprite->SetName("Flag");
      tile->chest = TileChest(tile);
      AddBox(object, {kTileSize, kTileSize});
      game->tiles.push_back(tile);
    }
  }
}

Ref<LSShovel> Shovel(Scene& scene) {
  const Ref<Object> frame = NewObject(scene, "Selected", {TileCentre({0, 0}), -0.3f});
  const Ref<Drawing> ring = AddDrawing(frame);
  ring->Box(Rect::Around({}, {kTileSize + 0.1f, kTileSize + 0.1f}), kClear, {kit::kAttention, 0.16f}, 0.35f);
  const Ref<Object> shovel = NewObject(scene, "Shovel", {TileCentre({0, 0}), -0.5f});
  // It leans on the tile, its blade on the sand; it tips over when it digs.
  const Ref<Object> leaning = NewObject(shovel, "Blade", {0.35f, 0.45f, 0});
  kit::Prop(leaning, "art/radazoz/zave_rurozid/shovel", {0, 0, 0}, 1.9f)->object()->SetLocalAngle(-20);
  const auto component = shovel->Add<LSShovel>();
  component->frame = frame;
  return component;
}

void Hearts(Scene& scene, Ref<LSSettings> game) {
  // Under the score, at the screen's left edge however wide it is.
  const Ref<Object> board = KeepToEdges(NewObject(scene, "Health", {2.85f, 12.9f, 0}), {-1, 1});
  AddPanel(board, {}, {5.2f, 1.5f}, kTimber, 0.35f)->lip = 0.12f;
  for (int i = 0; i < kLives; ++i) {
    const Ref<Object> heart = NewObject(board, "Heart", {(static_cast<float>(i) - 2) * 0.95f, 0.05f, -0.05f});
    kit::Prop(heart, "stock/red-heart", {}, 0.8f);
    game->hearts.push_back(heart);
  }
}

/// The lock on the chest: the column sum, with a dial under each column.
void Lock(Scene& scene, Ref<LSSettings> game) {
  const Ref<Panel> card = kit::Card(scene, {kPanelCentre, 0}, kPanelSize);
  card->SetLayer(Layer::Hud);
  game->q = card->object();
  game->q->SetName("Lock");
  const Ref<Object> lock = NewObject(game->q, "Padlock", {0, 4.8f, -0.1f});
  kit::Prop(lock, "stock/locked", {-4.6f, -0.55f}, 1.1f);  // within the card, beside the title
  AddLabel(lock, story::Paragraph(kOpenTheLock), {0.4f, 0, 0}, {.size = 8.5f, .box = {9, 1.1f}, .name = "Title"});
  for (int i = 0; i < 4; ++i) {
    game->topDigits[i] = AddLabel(game->q, "", {kColumnX[i], 3.55f, -0.1f}, {.size = 11, .name = "Top"});
    game->bottomDigits[i] = AddLabel(game->q, "", {kColumnX[i], 2.3f, -0.1f}, {.size = 11, .name = "Bottom"});
  }
  game->operatorText = AddLabel(game->q, "", {-5.1f, 2.3f, -0.1f}, {.size = 11, .name = "Operator"});
  AddPanel(game->q, {0, 1.55f, -0.1f}, {10.6f, 0.12f}, kit::kInk);
  for (int i = 0; i < 4; ++i) {
    const Ref<Object> dial = NewObject(game->q, fmt::format("Dial {}", i), {kColumnX[i], -0.85f, -0.1f});
    AddPanel(dial, {}, {1.9f, 4.4f}, kLockIron, 0.45f)->lip = 0.12f;
    AddPanel(dial, {0, 0, -0.02f}, {1.7f, 1.45f}, kit::kPaper, 0.25f);
    const auto spin = dial->Add<LSSpin>();
    spin->settings = game;
    spin->place = i;
    spin->drum = NewObject(dial, "Drum", {});
    for (int d = 0; d < 5; ++d) {
      const bool shown = d == 2;
      spin->digits[d] = AddLabel(
          spin->drum, std::to_string((d + 8) % 10), {0, (2.f - static_cast<float>(d)) * 1.45f, -0.05f},
          {.size = shown ? 12.f : 9.f, .colour = shown ? kit::kInk : kWhite, .name = shown ? "Digit" : "Next"});
    }
    dial->SetClip(Rect::Around({}, {1.9f, 4.3f}));
    // The halves above and below the window turn the dial.
    const Ref<Object> above = NewObject(dial, "Turn up", {0, 1.45f, -0.1f});
    kit::MakeTappable(above, {1.9f, 1.45f})->OnTap(spin, &LSSpin::up);
    const Ref<Object> below = NewObject(dial, "Turn down", {0, -1.45f, -0.1f});
    kit::MakeTappable(below, {1.9f, 1.45f})->OnTap(spin, &LSSpin::down);
    game->wheels.push_back(spin);
  }
  const auto submit = kit::Button(game->q, {0, -4.6f, -0.1f}, story::Paragraph(kSubmit),
                                  {.size = {5.4f, 1.7f}, .colour = kit::kGo, .fontSize = 9, .name = "Submit"});
  submit->OnTap(game, &LSSettings::Submit)->hotkey = "return";
}

/// The panel of a question from the sheet or a topic, with its four answers.
void Question(Scene& scene, Ref<LSSettings> game) {
  const Ref<Panel> card = kit::Card(scene, {kPanelCentre, 0}, kPanelSize);
  card->SetLayer(Layer::Hud);
  game->question = card->object();
  game->question->SetName("Chest question");
  kit::Prop(game->question, "stock/locked", {0, 4.6f, -0.1f}, 1.2f);
  game->questionText = AddLabel(game->question, "", {0, 2.3f, -0.1f}, {.size = 11, .box = {11, 3}, .name = "Question"});
  constexpr Vec2 kPlaces[] = {{-2.85f, -0.9f}, {2.85f, -0.9f}, {-2.85f, -3.6f}, {2.85f, -3.6f}};
  for (int i = 0; i < 4; ++i) {
    const auto button = kit::Button(game->question, {kPlaces[i], -0.1f}, "",
                                    {.size = {5.2f, 2.2f}, .colour = kit::kCalm, .fontSize = 11, .name = "Answer"});
    button->OnTap(game, &LSSettings::EasyAnswer, i)->hotkey = std::to_string(i + 1);
    game->answerButtons.push_back(button);
  }
}

Ref<Object> Fog(Scene& scene) {
  const Ref<Object> fog = NewObject(scene, "Fog", {16, 9, -1});
  AddPanel(fog, {}, {80, 40}, Hex(0xF4FAFF));
  for (float x : {4.f, 13.f, 22.f, 30.f}) kit::Prop(fog, "stock/cloud", {x - 16, 2 - x / 10, -0.1f}, 5);
  fog->SetLayer(Layer::Effects);
  fog->SetActive(false);
  return fog;
}

kit::MinigameOptions Options(int stage) {
  const bool dials = stage == 1;
  return {
      .level = dials ? "Lvl_t05" : "Lvl_t05_2",
      .title = story::StageTitle("Zave Rurozid", stage),
      .outcome = story::Paragraph(kOutcome),
      .goal = story::Paragraph(dials ? kDialsGoal : kChooseGoal),
      .howToPlay = {{story::Paragraph(kMission),
                     kit::PictureRow({"art/characters/vorby", "→", "stock/coin", "stock/gem-stone"})},
                    {story::Paragraph(kMoveAndDig),
                     kit::PictureRow({"art/ui/hand", "→", "art/radazoz/zave_rurozid/shovel"})},
                    {story::Paragraph(kEmptyGround), TileRow({{"1", kChestClue, true, false, true},
                                                              {},
                                                              {},
                                                              {},
                                                              {"2", kBothClue, true, true, true},
                                                              {"", kChestClue, false}})},
                    {story::Paragraph(kClues), TileRow({{"1", kChestClue, true, false, true},
                                                        {"2", kBothClue, true, true, true},
                                                        {"1", kBombClue, true, true, false}})},
                    {story::Paragraph(kBombsAndFlags),
                     kit::PictureRow({"stock/bomb", "→", "stock/red-heart", "stock/triangular-flag"})},
                    {story::Paragraph(dials ? kOpeningAChest : kChooseHint), story::PointsPicture(200, 50)}},
      .theory = {{story::Lesson(kAdditionHeading1, kAddition1), story::Workings({"  3 4 5 6\n+ 1 2 7 8"})},
                 {story::Lesson(kAdditionHeading2, kAddition2), story::Workings({"3 4 5 2\n+ 1 2 3 6\n= . . . 8"})},
                 {story::Lesson(kAdditionHeading3, kAddition3), story::Workings({"6 + 8 = 14", "→ 4, carry 1"})},
                 {story::Lesson(kAdditionHeading4, kAddition4), story::Workings({"5 + 7 + 1 = 13", "→ 3, carry 1"})},
                 {story::Lesson(kAdditionHeading5, kAddition5), story::Workings({"3 4 5 6\n+ 1 2 7 8\n= 4 7 3 4"})},
                 {story::Lesson(kSubtractionHeading1, kSubtraction1), story::Workings({"5 7 4 3\n− 2 3 1 8"})},
                 {story::Lesson(kSubtractionHeading2, kSubtraction2),
                  story::Workings({"5 7 4 9\n− 2 3 1 5\n= . . . 4"})},
                 {story::Lesson(kSubtractionHeading3, kSubtraction3), story::Workings({"3 − 8 < 0", "4 → 3, 3 → 13"})},
                 {story::Lesson(kSubtractionHeading4, kSubtraction4), story::Workings({"13 − 8 = 5", "3 − 1 = 2"})},
                 {story::Lesson(kSubtractionHeading5, kSubtraction5),
                  story::Workings({"5 7 4 3\n− 2 3 1 8\n= 3 4 2 5"})}},
      .startsWithBegin = true};
}

void Build(Scene& scene, int stage) {
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<LSSettings>(scene, Options(stage));
  game->storedText = stage == 2;
  TreasureIsland(scene, stage);
  CrabRock(scene);
  game->em = kit::Vorby(scene, {2.8f, 1.6f}, 3.6f);
  Hearts(scene, game);
  Grid(scene, game);
  game->shovel = Shovel(scene);
  Lock(scene, game);
  Question(scene, game);
  game->fog = Fog(scene);
  const auto dig = kit::Button(scene, kDigPlace, story::Paragraph(kDigWord),
                               {.size = {6, 2.2f}, .colour = kit::kAttention, .fontSize = 11, .name = "Dig"});
  dig->OnTap(game, &LSSettings::Dig)->hotkey = "space";
  game->digButton = dig;
  KeepToEdges(dig->object(), {1, -1});
  game->controls = {dig->object()};
  for (const Ref<LSSelectTile>& tile : game->tiles) game->controls.push_back(tile->object());

  game->tutorial = kit::Tutorial(scene);
  const Rect hintArea{{5.4f, 0.1f}, {24.4f, 2.9f}};
  // A tile of the right-hand column, which the hand touches from the sand beside it rather than from another tile.
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kTapATile)),
                            kit::PointingHand(game->tutorial, TileCentre({5, 3}))});
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kTapDig)),
                            KeepToEdges(kit::PointingHand(game->tutorial, kDigPlace), {1, -1})});
  game->tutorial->AddStage({story::FittedHint(game->tutorial, hintArea, story::Paragraph(kCluesHint))});
  game->tutorial->AddStage(
      {story::FittedHint(game->tutorial, hintArea, story::Paragraph(stage == 1 ? kDialsHint : kChooseHint))});
  game->tutorial->AddStage({});
}

const SceneEntry kDialsScene("Levels/Radazoz/ZaveRurozid/Stage1", [](Scene& scene) { Build(scene, 1); });
const SceneEntry kSheetScene("Levels/Radazoz/ZaveRurozid/Stage2", [](Scene& scene) { Build(scene, 2); });

}  // namespace
}  // namespace vorby::radazoz::zave_rurozid

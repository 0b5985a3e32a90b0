/*
 * Builds and wires the objects of four playable scenes; the rules of play run in the components it
 * adds. Three scenes go through Build, which lays out a grid of cells, an inventory of tiles, an
 * answer panel and a tutorial, all tied together by one Map_Lions. The fourth goes through
 * BuildVilla, where PartManager_Lions holds two halves, a villa to count and a plan to build, and
 * starts with the first showing. Both take their scenery, yard, tiles and typing panel from the
 * same helpers, and both add the text reader before any text is asked for.
 */
#include <fmt/format.h>

#include <functional>

#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/props_on_stage.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/vivor_iru/controller.h"
#include "story/zudezodez/vivor_iru/villa.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::vivor_iru {
namespace {

/// The paragraphs of the level's table.
enum Text {
  kObjective = 3,
  kAreaQuestion = 104,
  kAreaFact = 106,
  kLionsRoam = 107,
  kDragWall = 110,
  kShovel = 111,
  kMeatLures = 112,
  kSpeakersScare = 113,
  kLimited = 114,
  kHighlighted = 115,
  kEnterArea = 116,
  kUseKeypad = 117,
  kPressGreen = 118,
  kRecap = 119,
  kSquares = 127,
  kInventory = 128,
  kMeatWord = 129,
  kSpeakerWord = 130,
  kBuildWord = 131,
  kRemoveWord = 132,
  kPickInWords = 240,
  kPickByListening = 241,
  kVillaGoal = 242,
  kBuildPlan = 243,
  kPenAndType = 244,
  kPenAndPick = 245,
  kPenAndListen = 246,
  kCountAndBuild = 247,
};

/// The villa stage: villas of 4 to 10 rooms, plans of 3 to 10 squares, and lions that step every 2 seconds or so at
/// first, a little quicker as the score grows.
constexpr int kSmallestVilla = 4, kLargestVilla = 10, kLargestPlan = 10;
constexpr float kLionSeconds = 2;
constexpr int kVillaSeconds = 420;

/// Points for a pen's area: typing it takes longer than picking it.
constexpr int kTypedPoints = 30, kPickedPoints = 40;

// One square of the pens' yard, in scene units. Yard, Centre, CellAt and Map_Lions all work from
// it, and kSquare is derived from it for the villa stage.
constexpr float kCell = 1.8f;
// Both grids hang from this corner. Rows count downwards while y grows upwards, so a row is
// subtracted from y and a column is added to x.
constexpr Vec2 kFieldTopLeft{6.2f, 15};
/// The pens' colours, as the questions name them: red, blue, green and purple.
const std::vector<Colour> kPenColours{Hex(0xEE3D37), Hex(0x2D8DBF), Hex(0x00B53E), Hex(0x673C8C)};
constexpr Colour kStone = Hex(0x8C6A5A), kStoneTop = Hex(0xB08A74), kSand = Hex(0xF6D9A8);
constexpr float kTileX = 3;
// The tiles' heights from top to bottom, 3.3 apart. Tile indexes this with its place and does not
// check it, so a place must be 0 to 3.
constexpr std::array<float, 4> kTileY{12.3f, 9.0f, 5.7f, 2.4f};
constexpr float kTileSize = 2.2f;
/// Beside the field, where the answer panel stands while the pupil answers.
constexpr float kPanelX = 26.2f;
/// The sky right of the yard, above the temple and the palms.
constexpr Rect kRightHints{{19.6f, 9.6f}, {31.7f, 15.4f}};
constexpr float kRightHintFont = 6.5f;
/// The answer boxes of the stages that pick an area, under the question.
constexpr int kAnswerBoxes = 3;
// The boxes stand at y 10.6, 7.4 and 4.2. Being 2.3 high on a pitch of 3.2, they keep 0.9 clear
// between them.
constexpr float kFirstBoxY = 10.6f, kBoxPitch = 3.2f;

// The middle of a cell, hence the added half. Centre(3, 3), where the tutorial's hand goes, is x =
// 6.2 + 1.8 * 3.5 = 12.5 and y = 15 - 1.8 * 3.5 = 8.7.
Vec3 Centre(int row, int col) {
  return {kFieldTopLeft.x + kCell * (static_cast<float>(col) + 0.5f),
          kFieldTopLeft.y - kCell * (static_cast<float>(row) + 0.5f), 0};
}

// The place: a walled yard of sand behind a Roman villa, with palms and amphorae. Where a panel stands on the right,
// the villa and the palms on that side are left out, as they would show only in scraps round its edges.

void Place(Scene& scene, bool panelOnTheRight = false) {
  kit::KeepSceneryWhole(Desert(scene, {.shift = 6, .pyramids = false}));
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  if (!panelOnTheRight) {
    kit::Prop(props, "stock/classical-building", {27.4f, 4.2f, 0}, 5.4f);
    // Beside Vorby, not behind him, so that no frond rises out of his head.
    DesertPlant(props, {21.0f, 4.4f}, 3.4f);
    DesertPlant(props, {31.6f, 3.0f}, 3.6f);
  }
  kit::Prop(props, "stock/amphora", {30.6f, 1.0f, 0}, 1.5f);
  kit::Prop(props, "stock/amphora", {-1.2f, 1.0f, 0}, 1.6f);
  DesertPlant(props, {-2.4f, 3}, 4, true);
  Scatter(props, 24, 34, 0.6f);
  kit::KeepSceneryWhole(props);
  // A palm or an amphora that a narrow screen's side would cut shows whole or not at all.
  props->Add<story::FadesAtTheSides>()->fadeUnits = 0.4f;
}

/// The yard: sand squared off by faint lines, one square to each cell, so a pen's area can be counted.
void Yard(Ref<Node> parent, int side = kSide, float cell = kCell) {
  const Ref<Object> yard = NewObject(parent, "Yard");
  // The whole side of the grid. The pens and the villa pass different counts and cell sizes that
  // come to the same length, so the yard covers the same ground in every stage.
  const float length = cell * static_cast<float>(side);
  const Vec2 centre{kFieldTopLeft.x + length / 2, kFieldTopLeft.y - length / 2};
  // A larger z lies further back: stone at 0.3, sand at 0.2, lines at 0.1. The stone is 0.4 larger
  // than the sand and set 0.15 lower, so its rim shows 0.05 at the top, 0.2 at the sides and 0.35
  // at the bottom, like a wall seen slightly from above.
  AddPanel(yard, {centre.x, centre.y - 0.15f, 0.3f}, {length + 0.9f, length + 0.9f}, kStone, 0.5f);
  AddPanel(yard, {centre.x, centre.y, 0.2f}, {length + 0.5f, length + 0.5f}, kSand, 0.35f);
  const Ref<Drawing> lines = AddDrawing(yard);
  lines->object()->SetLocalPosition({0, 0, 0.1f});
  const Stroke faint{kShade.WithAlpha(0.35f), 0.05f};
  // The bound is inclusive because a row of cells needs one line more than it has cells. Each turn
  // draws one upright and one level line.
  for (int i = 0; i <= side; ++i) {
    const float at = cell * static_cast<float>(i);
    lines->Line({kFieldTopLeft.x + at, kFieldTopLeft.y}, {kFieldTopLeft.x + at, kFieldTopLeft.y - length}, faint);
    lines->Line({kFieldTopLeft.x, kFieldTopLeft.y - at}, {kFieldTopLeft.x + length, kFieldTopLeft.y - at}, faint);
  }
}

// Makes one cell with its floor, wall, meat and speaker all present from the start. Nothing is
// hidden here; the parts are handed to Block_Lions through its fields.
Ref<Block_Lions> CellAt(Ref<Node> parent, Ref<Map_Lions> map, int row, int col) {
  const Ref<Object> object = NewObject(parent, fmt::format("Cell {} {}", row, col), Centre(row, col));
  const auto cell = object->Add<Block_Lions>();
  cell->map = map;
  cell->floor = AddPanel(object, {0, 0, 0.05f}, {kCell - 0.08f, kCell - 0.08f}, kWhite, 0.1f);
  cell->floor->object()->SetName("Floor");
  cell->wall = NewObject(object, "Wall");
  // An arm fills the gap between the post and the cell's edge: (1.8 - 1.1) / 2 + 0.02 = 0.37. It
  // runs from 0.55 to 0.92 off the centre, 0.02 past the edge at 0.9, so the arms of two
  // neighbouring walls overlap and leave no seam.
  constexpr float kThick = 1.1f, kArm = (kCell - kThick) / 2 + 0.02f;
  // Sizes, places and cell->arms share one order: up, down, left, right. Up is towards the row
  // before. Changing the order in one place means changing it in all of them.
  const Vec2 armSizes[] = {{kThick, kArm}, {kThick, kArm}, {kArm, kThick}, {kArm, kThick}};
  const Vec2 armPlaces[] = {
      {0, kThick / 2 + kArm / 2}, {0, -kThick / 2 - kArm / 2}, {-kThick / 2 - kArm / 2, 0}, {kThick / 2 + kArm / 2, 0}};
  for (int i = 0; i < 4; ++i) {
    cell->arms[i] =
        AddPanel(NewObject(cell->wall, "Arm", {armPlaces[i].x, armPlaces[i].y, 0}), {}, armSizes[i], kStone);
  }
  // The post lies just in front of the arms, so it covers the ends where they meet it, and the
  // lighter top lies in front of the post.
  const Ref<Panel> post = AddPanel(cell->wall, {0, 0, -0.01f}, {kThick, kThick}, kStone, 0.2f);
  post->lip = 0.18f;
  post->lipColour = kShade;
  AddPanel(cell->wall, {0, 0.12f, -0.02f}, {kThick - 0.35f, kThick - 0.55f}, kStoneTop, 0.15f);
  // At z -0.1 the meat and the speaker are drawn in front of the wall's topmost panel at -0.02.
  cell->meat = AddSprite(NewObject(object, "Meat", {0, 0, -0.1f}), "stock/meat-on-bone", {}, 1.35f);
  cell->speaker = AddSprite(NewObject(object, "Speaker", {0, 0, -0.1f}), "stock/loudspeaker", {}, 1.35f);
  return cell;
}

// Makes one inventory tile and returns it so that the caller can wire it further. The map may be
// empty, as in the villa stage; the tile then joins no map's list and the caller must give it
// something else to work on. The picture is ignored for a Build tile, and place is an index into
// kTileY.
Ref<Tile_Lions> Tile(Ref<Node> inventory, Ref<Map_Lions> map, Tile_Lions::Type type, int place, const char* picture,
                     int word, bool limited, Colour block = kStone) {
  // The home holds the name and the amount, and the tile is a child of it. Moving the child
  // therefore leaves its labels in their place.
  const Ref<Object> home = NewObject(inventory, Tile_Lions::ToolName(type), {kTileX, kTileY[place], -0.3f});
  const Ref<Object> object = NewObject(home, fmt::format("{}Tile", Tile_Lions::ToolName(type)), {0, 0.35f, 0});
  const auto tile = object->Add<Tile_Lions>();
  tile->tileType = type;
  tile->limited = limited;
  tile->map = map;
  AddPanel(object, {0, 0, 0.05f}, {kTileSize, kTileSize}, kit::kCalm, 0.4f)->lip = 0.15f;
  // A block is drawn from two panels in the given colour, so a Build tile has no sprite and its
  // look stays unset.
  if (type == Tile_Lions::Type::Build) {
    AddPanel(object, {0, 0, 0}, {1.6f, 1.1f}, block, 0.2f);
    AddPanel(object, {0, 0.12f, -0.01f}, {1.2f, 0.6f}, block.Lighter(0.2f), 0.15f);
  } else {
    tile->look = AddSprite(object, picture, {}, 1.8f);
  }
  // The box is as large as the visible panel, so the touchable part matches what the pupil sees.
  AddBox(object, {kTileSize, kTileSize});
  AddLabel(home, SceneText(0, word), {0, -1.25f, 0}, {.size = 5.5f, .box = {4.6f, 0.9f}, .name = "Name"});
  if (limited) {
    // On the tile's top corner, clear of the name of the tile above.
    tile->amountNumber = AddLabel(home, "", {1.2f, 0.9f, -0.1f}, {.size = 5.5f, .colour = kWhite, .name = "Amount"});
    // A corner radius of half the side turns this square into a disc behind the white number.
    AddPanel(tile->amountNumber->object(), {0, 0, 0.01f}, {1.1f, 1.1f}, kit::kInk, 0.55f);
    // The stock of a limited tile at the start. The number's text is still empty here.
    tile->amount = 3;
  }
  if (map) map->tiles.push_back(tile);
  return tile;
}

// Lays out the four tools from top to bottom. Building and removing are unlimited, while meat and
// speakers are limited, and each tile also registers itself with the map, which must exist by now.
Ref<Object> Inventory(Ref<Node> parent, Ref<Map_Lions> map) {
  const Ref<Object> inventory = NewObject(parent, "Inventory");
  kit::Card(inventory, {kTileX, 8, 0.4f}, {5, 14.4f});
  AddLabel(inventory, SceneText(0, kInventory), {kTileX, 14.55f, 0},
           {.size = 5.5f, .box = {4.6f, 0.8f}, .name = "Heading"});
  Tile(inventory, map, Tile_Lions::Type::Build, 0, "", kBuildWord, false);
  Tile(inventory, map, Tile_Lions::Type::Remove, 1, "art/zudezodez/vivor_iru/shovel", kRemoveWord, false);
  Tile(inventory, map, Tile_Lions::Type::Meat, 2, "stock/meat-on-bone", kMeatWord, true);
  Tile(inventory, map, Tile_Lions::Type::Speaker, 3, "stock/loudspeaker", kSpeakerWord, true);
  return inventory;
}

// The pattern that Map_Lions gets as its lionPrefab. The bobbing is given to the sprite alone, and
// the shadow is a separate panel beside it under the body, so the shadow stays on the ground.
Ref<Lion> LionTemplate() {
  const Ref<Object> object = NewTemplate("Lion");
  const auto lion = object->Add<Lion>();
  const Ref<Object> body = NewObject(object, "Body", {0, 0, -0.3f});
  AddPanel(body, {0, -0.68f, 0.05f}, {1.3f, 0.28f}, kit::kInk.WithAlpha(0.18f), 0.15f)->oval = true;
  lion->look = AddSprite(body, "stock/lion", {}, 1.55f);
  kit::KeepMoving(lion->look, kit::Motion::Bob);
  return AsTemplate(lion);
}

/// The answer in squares, typed on the keypad under it, in the answer panel.
struct Typed {
  // The parts that the caller stores in its own component, so that the component can read and
  // clear what was typed.
  Ref<Label> display, unit;
  Ref<Keypad> keypad;
};
// Builds the answer box, its unit and the keypad for both the pens and the villa. What submitting
// means is left to the caller, who passes it in as a function.
Typed Typing(Ref<Node> parent, std::function<void()> submit) {
  const Ref<Label> display = kit::AnswerBox(parent, {kPanelX - 1.2f, 11.3f, 0}, {4.4f, 1.8f});
  display->SetName("Answer");
  const Ref<Label> unit = AddLabel(parent, SceneText(0, kSquares), {kPanelX + 2.9f, 11.3f, 0},
                                   {.size = 6.5f, .box = {3.4f, 1.2f}, .name = "Unit"});
  const Ref<Keypad> keypad = kit::NumberKeypad(parent, {kPanelX, 5.5f, 0}, {.pitch = 1.8f, .tray = true});
  // This must come before the two handlers below are wrapped, since each wrapper keeps the handler
  // that the keypad holds at that moment. The length of what can be typed is bounded by kLongest.
  keypad->TypeInto(display, AnswerPart_Lions::kLongest);
  // The unit follows what is typed.
  keypad->onKey = [display, unit, type = keypad->onKey](const std::string& character) {
    // The kept handler runs first, so that ShowSquares reads the display with the new character
    // already in it. Deleting follows the same order.
    type(character);
    ShowSquares(unit, display);
  };
  keypad->onDelete = [display, unit, erase = keypad->onDelete] {
    erase();
    ShowSquares(unit, display);
  };
  keypad->onSubmit = std::move(submit);
  return {display, unit, keypad};
}

// Builds the question card for the three pen stages. The keypad is made in every one of them, and
// the boxes to pick from just in the second and third.
Ref<AnswerPart_Lions> AnswerPanel(Ref<Node> parent, Ref<Map_Lions> map, Ref<GenericSettings> game,
                                  AnswerPart_Lions::Stage stage) {
  const Ref<Object> panel = NewObject(parent, "AnswerPart");
  const auto answers = panel->Add<AnswerPart_Lions>();
  answers->map = map;
  answers->stage = stage;
  answers->answerBox = NewObject(panel, "AnswerBox");
  kit::Card(answers->answerBox, {kPanelX, 8, 0.4f}, {10.2f, 14.6f});
  answers->question =
      AddLabel(answers->answerBox, "", {kPanelX, 13.8f, 0}, {.size = 6.5f, .box = {9.4f, 2.2f}, .name = "Question"});
  answers->typing = NewObject(answers->answerBox, "Typing");
  // The handler holds the component itself, so submitting reaches whichever question it is asking
  // at that time.
  const Typed typed = Typing(answers->typing, [answers] { answers->InputAnswerNumber(); });
  answers->display = typed.display;
  answers->unit = typed.unit;
  answers->keypad = typed.keypad;
  if (stage != AnswerPart_Lions::Stage::Stage1) {
    const bool listening = stage == AnswerPart_Lions::Stage::Stage3;
    for (int i = 0; i < kAnswerBoxes; ++i) {
      const float y = kFirstBoxY - kBoxPitch * static_cast<float>(i);
      // Listening boxes are narrower and shifted right to leave room for the button that speaks.
      // Both kinds end at the same right edge: 26.2 + 1.3 + 3.3 and 26.2 + 4.6 are each 30.8.
      const float x = listening ? kPanelX + 1.3f : kPanelX;
      AnswerBox_Lions box;
      box.box =
          kit::Button(answers->answerBox, {x, y, 0}, "",
                      {.size = {listening ? 6.6f : 9.2f, 2.3f}, .fontSize = 7, .name = fmt::format("Box{}", i + 1)});
      // The index is captured by value and counts from 0, in step with answerBoxes, while the
      // objects' names count from 1.
      box.box->OnTap([answers, i] { answers->InputAnswerStage2(i); });
      if (listening) {
        box.listen = kit::ListenButton(answers->answerBox, {kPanelX - 3.6f, y, 0});
        box.listen->SetName(fmt::format("Listen{}", i + 1));
      }
      // The box is copied into the list, so its button and its listen button must both be set
      // before this.
      answers->answerBoxes.push_back(box);
    }
  }
  // Just the inner box is hidden. The panel that carries the component stays active, so the
  // component can show the box when a question comes.
  answers->answerBox->SetActive(false);
  game->controls.push_back(panel);
  return answers;
}

// The pages.

/// A pen of squares drawn on a grid, with the count of its squares beside it.
void PenPicture(Ref<Node> page, const std::vector<Cell>& squares, Colour colour, Vec2 at, float size) {
  const Ref<Drawing> drawing = AddDrawing(page);
  const Stroke ink{kit::kInk, 0.06f};
  for (const Cell square : squares) {
    // The point given is the top left corner of square {0, 0}. With {-6, 2.4} and a size of 1.6,
    // square {1, 0} has its corner at {-6, 0.8} and fills the box from {-6, -0.8} to {-4.4, 0.8}.
    const Vec2 corner{at.x + size * static_cast<float>(square.col), at.y - size * static_cast<float>(square.row)};
    drawing->Box({{corner.x, corner.y - size}, {corner.x + size, corner.y}}, colour.WithAlpha(0.6f), ink);
  }
}

void CountingExample(Ref<Node> page) {
  const std::vector<Cell> pen{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
  PenPicture(page, pen, kPenColours[0], {-6, 2.4f}, 1.6f);
  // The number is taken from the list, so the label reads 7 here and follows the drawing if
  // squares are added or removed.
  const int count = static_cast<int>(pen.size());
  AddLabel(page, fmt::format("= {} {}", count, CountedNoun(count, kSquareForms)), {4, 0}, {.size = 9});
}

// Shows what a wall does: on the left three blocks part a yard with a lion on each side, and on
// the right the two sides stand as two pens in different colours.
void WallExample(Ref<Node> page) {
  const Ref<Drawing> drawing = AddDrawing(page);
  drawing->Box({{-7, -2.5f}, {-2, 2.5f}}, kSand, {kShade, 0.06f}, 0.2f);
  for (int i = 0; i < 3; ++i) {
    drawing->Box({{-5.1f, 1.1f - 1.6f * i}, {-3.9f, 2.3f - 1.6f * i}}, kStone, {}, 0.2f);
  }
  AddSprite(page, "stock/lion", {-6.1f, 1.5f, -0.01f}, 1.2f);
  AddSprite(page, "stock/lion", {-2.9f, -1.6f, -0.01f}, 1.2f);
  AddLabel(page, "→", {0, 0}, {.size = 12});
  PenPicture(page, {{0, 0}, {1, 0}, {2, 0}}, kPenColours[0], {2.6f, 2.4f}, 1.6f);
  PenPicture(page, {{0, 0}, {1, 0}, {2, 0}}, kPenColours[1], {5.6f, 2.4f}, 1.6f);
}

using Stage = AnswerPart_Lions::Stage;

// Fills in the start pages, title and time for a pen stage. The level's key and title follow the
// real stage, while the texts follow the stage as it is told, so a silent third stage keeps its
// own key but reads like the second.
kit::MinigameOptions Options(Stage stage) {
  const int number = static_cast<int>(stage) + 1;
  // Where nothing can be heard the listening stage writes its areas, and is told as the second stage is.
  const Stage told = stage == Stage::Stage3 && !CanBeHeard() ? Stage::Stage2 : stage;
  const int picking = told == Stage::Stage2 ? kPickInWords : kPickByListening;
  const std::string answering = told == Stage::Stage1
                                    ? story::Paragraphs({kHighlighted, kEnterArea, kUseKeypad, kPressGreen})
                                    : story::Paragraphs({kHighlighted, picking});
  // The first stage's key has no number; the next two are Lvl_c05_2 and Lvl_c05_3, and the villa
  // stage uses Lvl_c05_4. Each key has to stay distinct.
  kit::MinigameOptions options{.level = number == 1 ? std::string("Lvl_c05") : fmt::format("Lvl_c05_{}", number),
                               .title = story::StageTitle("Vivo'r Iru", number),
                               .goal = story::Paragraph(told == Stage::Stage1   ? kPenAndType
                                                        : told == Stage::Stage2 ? kPenAndPick
                                                                                : kPenAndListen),
                               .howToPlay = {{story::Paragraphs({kLionsRoam, kDragWall}), WallExample},
                                             {story::Paragraphs({kShovel, kMeatLures, kSpeakersScare, kLimited}),
                                              kit::PictureRow({"art/zudezodez/vivor_iru/shovel", "stock/meat-on-bone",
                                                               "stock/lion", "stock/loudspeaker"})},
                                             {answering, CountingExample}},
                               .theory = {{story::Lesson(kAreaQuestion, kAreaFact), CountingExample},
                                          {story::Lesson(kObjective, kRecap), WallExample}},
                               .seconds = 360};
  // Tested on the stage as told, so the page about listening is left out where nothing can be
  // heard.
  if (told == Stage::Stage3) {
    options.howToPlay.push_back({story::Paragraph(kPickByListening), kit::PictureRow({std::string("art/ui/speaker")})});
  }
  return options;
}

// Puts together a pen stage. The map comes first among the playing parts because the cells, the
// tiles and the answer panel each take a reference to it, and the map in turn is given the
// inventory, the answer panel and the tutorial once they are built.
void Build(Scene& scene, Stage stage) {
  // The reader goes on before Options, Inventory and AnswerPanel, which fetch the level's texts.
  scene.camera()->Add<TextReader>(kTable);
  const auto game = kit::Minigame<GenericSettings>(scene, Options(stage));
  Place(scene);
  const Ref<Object> field = NewObject(scene, "Map");
  const auto map = field->Add<Map_Lions>();
  Yard(field);
  const Ref<Object> cells = NewObject(field, "Cells");
  for (int row = 0; row < kSide; ++row) {
    // Filled row by row, so that rows[row][col] is the cell whose middle is Centre(row, col).
    map->rows.emplace_back();
    for (int col = 0; col < kSide; ++col) map->rows.back().push_back(CellAt(cells, map, row, col));
  }
  map->lionParent = NewObject(field, "Lions");
  map->lionPrefab = LionTemplate();
  map->penColours = kPenColours;
  // The map gets the same corner and cell size that placed the cells. If they differed, a point on
  // the yard would be matched to the wrong cell.
  map->topLeft = kFieldTopLeft;
  map->cellSize = kCell;
  const auto vorby = kit::Vorby(scene, {23.4f, 4.6f, -0.1f}, 3);
  vorby->Face(kit::Facing::Left);
  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  map->inventory = Inventory(controls, map);
  // The inventory and the answer panel are both handed to the game as its controls; AnswerPanel
  // adds its own.
  game->controls.push_back(map->inventory);
  // Where no voice can say the listening boxes' areas, they write them in words, as in the second stage.
  map->answerPart = AnswerPanel(controls, map, game, stage == Stage::Stage3 && !CanBeHeard() ? Stage::Stage2 : stage);
  map->answerPart->scoreIncrease = stage == Stage::Stage1 ? kTypedPoints : kPickedPoints;
  map->answerPart->vorby = vorby;

  const auto tut = map->tutorial = kit::Tutorial(scene);
  // The hand comes from the right, pointing at the block: hanging down from it, it would hide the tile's name.
  const Vec2 wallTile{kTileX + 0.3f, kTileY[0] + 0.35f};
  const Ref<Object> hand = kit::PointingHand(tut, wallTile, Vec2{Centre(3, 3).x, Centre(3, 3).y});
  hand->SetLocalRotation(Quat::FromEuler({0, 0, 90}));
  // The first step shows the hint and the hand together, the second just a hint, and the third has
  // nothing to show.
  tut->AddStage({story::FittedHint(tut, kRightHints, story::Paragraph(kDragWall), kRightHintFont), hand});
  tut->AddStage({story::FittedHint(tut, kRightHints, story::Paragraph(kHighlighted), kRightHintFont)});
  tut->AddStage({});
}

// The villa stage.

constexpr float kSquare = kCell * kSide / kVillaSide;
/// Each plainly darker than the yard, so that every room counts at a glance.
const std::vector<Colour> kRooms{Hex(0xD9825B), Hex(0xD9953E), Hex(0xC96F4A), Hex(0xB5523A)};
constexpr Colour kPlanColour = Hex(0x7FB8E6);

// Does for the villa's grid what Centre does for the pens' cells.
Vec3 SquareCentre(Cell cell) {
  return {kFieldTopLeft.x + kSquare * (static_cast<float>(cell.col) + 0.5f),
          kFieldTopLeft.y - kSquare * (static_cast<float>(cell.row) + 0.5f), 0};
}

/// A grid of 6 by 6 squares on the yard, each able to show a room of the villa or a square of the plan.
SquareRows Squares(Ref<Node> parent, const char* name) {
  Yard(parent, kVillaSide, kSquare);
  SquareRows rows;
  for (int row = 0; row < kVillaSide; ++row) {
    rows.emplace_back();
    for (int col = 0; col < kVillaSide; ++col) {
      const Ref<Object> object = NewObject(parent, fmt::format("{} {} {}", name, row, col), SquareCentre({row, col}));
      const auto square = object->Add<Square_Lions>();
      // The face is 0.16 smaller than its square, which keeps the grid lines visible between two
      // neighbouring rooms.
      square->face = AddPanel(object, {0, 0, 0.05f}, {kSquare - 0.16f, kSquare - 0.16f}, kWhite, 0.2f);
      square->face->lip = 0.14f;
      square->face->lipColour = kShade;
      square->face->object()->SetName("Room");
      // Every square starts empty. Square_Lions::Setup shows the face when a room or a block is
      // put there.
      square->face->object()->SetActive(false);
      rows.back().push_back(square);
    }
  }
  return rows;
}

// These lions carry no component of their own: LionManager keeps their squares and moves the
// figures. That is why this returns a plain object, unlike LionTemplate.
Ref<Object> PlanLionTemplate() {
  const Ref<Object> object = NewTemplate("PlanLion");
  AddPanel(object, {0, -0.72f, 0.05f}, {1.3f, 0.28f}, kit::kInk.WithAlpha(0.18f), 0.15f)->oval = true;
  kit::KeepMoving(AddSprite(NewObject(object, "Body"), "stock/lion", {}, 1.6f), kit::Motion::Bob);
  return object;
}

/// A villa's picture for the start page: its rooms counted.
void VillaExample(Ref<Node> page) {
  const std::vector<Cell> villa{{0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 1}, {2, 2}};
  PenPicture(page, villa, kRooms[0], {-6, 2.4f}, 1.6f);
  const int count = static_cast<int>(villa.size());
  AddLabel(page, fmt::format("= {} {}", count, CountedNoun(count, kSquareForms)), {4, 0}, {.size = 9});
}

void PlanExample(Ref<Node> page) {
  PenPicture(page, {{0, 0}, {0, 1}, {1, 1}, {2, 1}}, kPlanColour, {-6.5f, 2.4f}, 1.6f);
  // The lion stands in the middle of square {2, 0}, which the plan leaves empty: x is -6.5 + 0.8
  // and y is 2.4 - 2.5 * 1.6 = -1.6.
  AddSprite(page, "stock/lion", {-5.7f, -1.6f, -0.01f}, 1.3f);
  // The 4 is written out and not counted from the list above, so the two must be changed together.
  AddLabel(page, fmt::format("= 4 {}", CountedNoun(4, kSquareForms)), {4, 0}, {.size = 9});
}

kit::MinigameOptions VillaOptions() {
  return {.level = "Lvl_c05_4",
          .title = story::StageTitle("Vivo'r Iru", 4),
          .goal = story::Paragraph(kCountAndBuild),
          .howToPlay = {{story::Paragraph(kVillaGoal), VillaExample}, {story::Paragraph(kBuildPlan), PlanExample}},
          .theory = {{story::Lesson(kAreaQuestion, kAreaFact), VillaExample}},
          .seconds = kVillaSeconds};
}

// Puts together the villa stage. The villa and the plan refer to each other, so each is created
// first and joined to the other afterwards.
void BuildVilla(Scene& scene) {
  scene.camera()->Add<TextReader>(kTable);
  const auto game = kit::Minigame<GenericSettings>(scene, VillaOptions());
  Place(scene, true);
  // Vorby stands by the villa's plan, ready to build.
  const auto vorby = kit::Vorby(scene, {2.6f, 2.2f, -0.1f}, 2.8f);
  // Everything that belongs to one half hangs under part1 or part2, its controls included, so
  // switching that object shows or hides the half in one go.
  const auto parts = NewObject(scene, "PartManager")->Add<PartManager_Lions>();
  parts->part1 = NewObject(parts, "Villa");
  parts->part2 = NewObject(parts, "Plan");

  const auto villa = NewObject(parts->part1, "MapGenerator")->Add<MapGenerator_Lions>();
  villa->rows = Squares(villa, "Villa");
  villa->buildingBlocks = kRooms;
  villa->minArea = kSmallestVilla;
  // The upper bound is one past the largest villa: 4 and 11 give 4 to 10 rooms. The plan's
  // maxAreaToMake follows the same rule.
  villa->maxArea = kLargestVilla + 1;
  villa->parts = parts;
  villa->vorby = vorby;
  const Ref<Object> villaPanel = NewObject(parts->part1, "VillaAnswer");
  villaPanel->SetLayer(Layer::Hud);
  kit::Card(villaPanel, {kPanelX, 8, 0.4f}, {10.2f, 14.6f});
  std::vector<std::string> question;
  // The question lies in the table as a run of single words, which VillaCaption joins into one
  // line.
  for (int word = kVillaWords; word < kVillaWords + kVillaWordCount; ++word) question.push_back(SceneText(0, word));
  AddLabel(villaPanel, VillaCaption(question), {kPanelX, 13.8f, 0},
           {.size = 6.5f, .box = {9.4f, 2.2f}, .name = "Question"});
  const Typed typed = Typing(villaPanel, [villa] { villa->AnswerArea(); });
  villa->display = typed.display;
  villa->unit = typed.unit;
  villa->keypad = typed.keypad;
  game->controls.push_back(villaPanel);

  const auto plan = parts->part2->Add<Part2_Lions>();
  plan->rows = Squares(parts->part2, "Plan");
  plan->planColour = kPlanColour;
  // Part2_Lions::Drop turns a point into a square with these two values, so they must be the ones
  // that Squares drew with.
  plan->topLeft = kFieldTopLeft;
  plan->squareSize = kSquare;
  plan->maxAreaToMake = kLargestPlan + 1;
  plan->parts = parts;
  plan->villa = villa;
  plan->vorby = vorby;
  plan->questionWords = SceneText(0, kMakePlan);
  villa->part2 = plan;
  const auto lions = NewObject(parts->part2, "LionManager")->Add<LionManager>();
  lions->p2 = plan;
  lions->lionTemplate = PlanLionTemplate();
  lions->lionParent = lions;
  // Despite the field's name this is a wait in seconds, so a smaller value makes quicker lions.
  lions->lionSpeedDefault = kLionSeconds;
  plan->lionManager = lions;

  const Ref<Object> planControls = NewObject(parts->part2, "PlanControls");
  planControls->SetLayer(Layer::Hud);
  const Ref<Object> inventory = NewObject(planControls, "Inventory");
  kit::Card(inventory, {kTileX, 11.2f, 0.4f}, {5, 8});
  AddLabel(inventory, SceneText(0, kInventory), {kTileX, 14.55f, 0},
           {.size = 5.5f, .box = {4.6f, 0.8f}, .name = "Heading"});
  // This tile has no map and is given the plan instead. Its block has the plan's colour, the same
  // as the squares it builds.
  Tile(inventory, {}, Tile_Lions::Type::Build, 0, "", kBuildWord, false, kPlanColour)->part2 = plan;
  kit::Card(planControls, {kPanelX, 8, 0.4f}, {10.2f, 14.6f});
  plan->questionText =
      AddLabel(planControls, "", {kPanelX, 12.6f, 0}, {.size = 7.5f, .box = {9.2f, 4.4f}, .name = "Question"});
  kit::IconButton(planControls, {kPanelX - 2.4f, 5, 0}, "ClearPlan", "restart", kit::kStop, 2.6f)
      ->OnTap(plan, &Part2_Lions::ClearPlan);
  kit::IconButton(planControls, {kPanelX + 2.4f, 5, 0}, "Check", "tick", kit::kGo, 2.6f)
      ->OnTap(plan, &Part2_Lions::AnswerArea);
  game->controls.push_back(planControls);
  // The stage opens on the villa. The plan is hidden once it is fully wired, and appears when the
  // villa's area is answered rightly.
  parts->part2->SetActive(false);
}

// Each entry ties a scene's path to the function that fills it. The three pen scenes share Build
// and differ just in the stage passed to it.
const SceneEntry kScene("Levels/Zudezodez/VivorIru/Stage1", [](Scene& scene) { Build(scene, Stage::Stage1); });
const SceneEntry kWordsScene("Levels/Zudezodez/VivorIru/Stage2", [](Scene& scene) { Build(scene, Stage::Stage2); });
const SceneEntry kListeningScene("Levels/Zudezodez/VivorIru/Stage3", [](Scene& scene) { Build(scene, Stage::Stage3); });
const SceneEntry kVillaScene("Levels/Zudezodez/VivorIru/Stage4", BuildVilla);

}  // namespace
}  // namespace vorby::zudezodez::vivor_iru

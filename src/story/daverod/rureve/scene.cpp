/*
 * Sets out the night street with its building of twelve windows, the switch, Byrov and the
 * tutorial, and links them to the game that runs them. Windows and switch report taps straight to
 * the game by method, each window with its own cell. The building is a parent for its walls,
 * wires, headings and windows, so the game can slide or shake it as one. The fractions are loaded
 * here too, because the game deals its first page as soon as it starts.
 */
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "story/common/scene_props.h"
#include "story/daverod/rureve/controller.h"
#include "texts/text_reader.h"

namespace vorby::daverod::rureve {
namespace {

using Game = TheRocket_RepellingRockets;

constexpr char kByrovPicture[] = "art/daverod/rureve/byrov";
constexpr Vec2 kBuildingPlace{15.5, 9}, kSwitchPlace{28.2, 5.2}, kByrovPlace{28.4, 12.4};
// The pitch exceeds the size by 1 across and 0.35 down, which is the gap between neighbouring
// windows.
constexpr Vec2 kNodeSize{3.9, 2.2}, kNodePitch{4.9, 2.55};
constexpr float kTopRow = 3.1f, kHeadingRow = 4.95f;
constexpr const char* kHeadings[] = {"Fraction", "Decimal", "Percentage"};

// Measured from the building's centre, with the middle column at x 0. Column 0 of row 3 lies at
// (-4.9, 3.1 - 3 * 2.55) = (-4.9, -4.55).
Vec2 PlaceOfNode(int column, int row) { return {(column - 1) * kNodePitch.x, kTopRow - row * kNodePitch.y}; }

void NightStreet(Scene& scene) {
  kit::Sky(scene, Hex(0x231A57), Hex(0xE0809E));
  kit::Stars(scene, 40, {{0, 9}, {32, 18}});
  kit::Moon(scene, {3.5, 13.4}, 2.8f);
  kit::Skyline(scene, 11, Hex(0x6B55A8), {.shift = 7});
  kit::Skyline(scene, 8, Hex(0x4A3D8A), {.shift = 20});
  kit::Ground(scene, 2.9f, Hex(0xA9A3CC));
  kit::Ground(scene, 1.5f, Hex(0x45416B));
  // The road's dashes are 2 long and 4 apart from centre to centre, so the gaps are as long as the
  // dashes.
  for (float x = 2; x < kStage.max.x; x += 4) AddPanel(scene, {x, 0.6}, {2, 0.18}, kit::kPaper, 0.09f);
  kit::Prop(scene, "art/scenery/tree", {1.6, 2.6}, 4.4f, kit::Motion::Sway);
  kit::Prop(scene, "art/scenery/lamp", {6.2, 2.6}, 4.6f);
}

// The ray runs from the building's upper right to Byrov. It stays hidden until PowerUp shows it
// for the length of a verdict.
void AddByrov(Scene& scene, Ref<Game> game) {
  const Ref<Drawing> ray = AddDrawing(scene);
  const std::vector<Vec2> zigzag = {{22.6, 15}, {24.4, 13.6}, {24.8, 14.8}, {26.2, 12.8}, {26.6, 13.8}, kByrovPlace};
  ray->Polyline(zigzag, {kit::kAttention, 0.5f});
  // The same path again, thinner and in white, gives the ray a bright core inside its coloured
  // edge.
  ray->Polyline(zigzag, {kWhite, 0.18f});
  game->ray = ray->object();
  game->ray->SetActive(false);
  game->byrov = AddSprite(scene, kByrovPicture, kByrovPlace, 4.8f)->object();
  game->byrov->Add<props::Floating>()->Amplitude = 0.5f;
}

void AddBuilding(Scene& scene, Ref<Game> game) {
  const Ref<Object> building = game->building = NewObject(scene, "Building", kBuildingPlace);
  game->walls = AddSprite(building, "art/daverod/rureve/building", {0, 0.15}, 13.1f);
  game->wires = NewObject(building, "Wires");
  for (int row = 0; row < kFractionsPerPage; ++row) {
    // One strip behind each row, as long as two pitches: it reaches from the middle of the first
    // column to the middle of the third. It is white so that the tint set by ChangeWholePage shows
    // as it is.
    AddPanel(game->wires, PlaceOfNode(kDecimalColumn, row), {2 * kNodePitch.x, 0.35}, kWhite);
  }
  kit::Pill(building, {0, kHeadingRow}, {14.6, 1.05});
  for (int column = 0; column < kColumnCount; ++column) {
    AddLabel(building, OwnText(kHeadings[column]), {PlaceOfNode(column, 0).x, kHeadingRow},
             {.size = 6.5, .colour = kWhite});
    for (int row = 0; row < kFractionsPerPage; ++row) {
      const kit::ButtonStyle style{.size = kNodeSize, .fontSize = 10, .name = fmt::format("Node{}{}", column, row)};
      // The "0" is just a filler, which RandomMap overwrites when the game starts. The cell is
      // stored with the tap, so SelectNode learns which window was touched without searching for
      // it.
      game->nodes[column][row] = kit::Button(building, PlaceOfNode(column, row), "0", style)
                                     ->OnTap(game, &Game::SelectNode, Game::Cell{static_cast<Column>(column), row});
    }
  }
}

void AddSwitch(Scene& scene, Ref<Game> game) {
  AddSprite(scene, "art/daverod/rureve/generator", kSwitchPlace + Vec2{0, 0.6}, 6.6f);
  const auto button = kit::Button(scene, kSwitchPlace, OwnText("Turn On"),
                                  {.size = {5.6, 2.3}, .colour = kit::kGo, .icon = "art/ui/power", .name = "Turn On"});
  // The return key does the same as a tap on the switch.
  button->OnTap(game, &Game::TurnOn)->hotkey = "return";
  game->controls.push_back(button);
}

/// A help picture: a quarter of a hundred square.
void HundredSquare(Ref<Node> page) {
  constexpr float kCell = 0.56f;
  const Ref<Drawing> square = AddDrawing(page, {-9, -5 * kCell});
  for (int i = 0; i < 100; ++i) {
    const Vec2 corner{i % 10 * kCell, i / 10 * kCell};
    // Five columns by five rows make the 25 shaded cells. Cell 52 is column 2 of row 5 and is
    // shaded; cell 57 is column 7 and is not.
    const bool shaded = i % 10 < 5 && i / 10 >= 5;
    square->Box({corner, corner + Vec2{kCell, kCell}}, shaded ? kit::kOrange : kWhite, {kit::kInk, 0.03f});
  }
  AddLabel(page, "<frac=1/4> = <frac=25/100> = 0.25 = 25%", {4, 0}, {.size = 11});
}

// The texts repeat numbers that live elsewhere: 100 and 25 are the controller's kBuildingPoints
// and kFailurePoints, and "four rows" is kFractionsPerPage. Change them together.
kit::MinigameOptions Options() {
  return {
      .level = "Lvl_daverod02",
      .title = "Rureve Rovozorav",
      .goal = "Tap two windows in a column to swap them. Make each row match, then tap Turn On.",
      .howToPlay = {{"Tap a window, then another in the same column, to swap them. Make every row match like this.",
                     kit::PictureRow({"<frac=1/2>", "=", "0.5", "=", "50%"})},
                    {"Tap Turn On when all four rows match. A lit building wins 100 points, but a mistake costs 25.",
                     kit::PictureRow({"stock/high-voltage", "→", kByrovPicture, "+100"})}},
      .theory = {{"<b>Per cent</b> means out of 100. A quarter of the square is 25 hundredths, or 25%.", HundredSquare},
                 {"Divide the top of a fraction by the bottom to get a <b>decimal</b>. "
                  "Multiply that by 100 to get a <b>percentage</b>.",
                  kit::PictureRow({"<frac=3/5>", "→", "3 ÷ 5 = 0.6", "→", "60%"})}},
      .seconds = 420,
      .startsWithBegin = true};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<Game>(scene, Options());
  // Must be filled before the game starts, since Start deals from it at once and BuildingPage
  // throws when there is not a full page.
  game->theFractions = LoadFractions();
  NightStreet(scene);
  // Comes before the tutorial, whose pointing hand needs a window that already exists.
  AddBuilding(scene, game);
  AddByrov(scene, game);
  AddSwitch(scene, game);
  game->vorby = kit::Vorby(scene, {4, 0.3}, 3.4f);

  constexpr Vec2 kHintPlace{17, 1.3};
  // The three stages must keep the order of the controller's TutorialStep: pick, swap, turn on.
  // The controller moves between them by number.
  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  tutorial->AddStage({kit::Hint(tutorial, kHintPlace, OwnText("Tap a window to pick it.")),
                      // The bottom window, so that the hand lies below the building rather than over a neighbour.
                      kit::PointingHand(tutorial, game->nodes[kFractionColumn].back())});
  tutorial->AddStage({kit::Hint(tutorial, kHintPlace, OwnText("Tap another in the same column."))});
  tutorial->AddStage({kit::Hint(tutorial, kHintPlace, OwnText("Match every row, then tap Turn On."))});
}

const SceneEntry kScene("Levels/Daverod/RepellingRockets/Stage1", Build);

}  // namespace
}  // namespace vorby::daverod::rureve

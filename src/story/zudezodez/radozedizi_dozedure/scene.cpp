/*
 * Builds a tower defence level about money: a shop column, a board of tiles with a path across it,
 * a statue at the path's end and a panel where sums are answered on number wheels. Build is the
 * entry and runs the other functions in a set order, since each hangs its objects on the one
 * Stage1Settings that the minigame kit returns. Taps go straight to that object's methods, so
 * nothing here holds the state of play. Defences and vezlings are made as templates, and the
 * defences and the waves are given the same container of enemies. The remaining functions draw the
 * help and lesson pages, and are passed as pointers in Options.
 */
#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/hud.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/widgets/speech_handler.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/radozedizi_dozedure/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"
#include "topics/common/pictures/money.h"

namespace vorby::zudezodez::radozedizi_dozedure {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  // An entry without a number is one more than the entry before it, so kSubmitHint comes to 19 and
  // kRepeat to 29. A new entry in the middle of a run would shift all that follow it in that run
  // to other paragraphs.
  kOutcome = 3,
  kHowCurrencyWorks = 10,
  kPoundIsPence,
  kHowToWrite,
  kWritingMoney,
  kShopHint,
  kFinishHint,
  kPlaceHint,
  kWhereHint,
  kQuestionHint,
  kSubmitHint,
  kSpendWisely = 21,
  kTapADefence,
  kTapThePath,
  kTapTheGrass,
  kHighlights,
  kAnswerPurchase,
  kKeepBuying,
  kAnswerChange,
  kRepeat,
  kFinishedBuying = 31,
  kSubmit = 40,
  kGoal = 46,
};

/// The map: tiles two units wide, in columns from x 6 and rows from y 0.85, low enough to leave room above it for
/// two lines of first steps, and high enough that its rim keeps a margin from the screen's foot.
constexpr int kColumns = 10, kRows = 6;
constexpr float kTile = 2;
constexpr Vec2 kMapCorner{6, 0.85};
constexpr Vec3 TileCentre(int column, int row) {
  // The half tile moves from a tile's corner to its middle: column 1, row 4 gives x 6 + 2 * 1.5 =
  // 9 and y 0.85 + 2 * 4.5 = 9.85. Numbers off the board work as well, and Waypoints uses row -1
  // to start below it.
  return {kMapCorner.x + kTile * (column + 0.5f), kMapCorner.y + kTile * (row + 0.5f), 0};
}
/// The path's corners, as tiles; the vezlings come up from below the first and end at the statue.
constexpr std::array<std::array<int, 2>, 6> kCorners{{{1, 0}, {1, 4}, {4, 4}, {4, 1}, {7, 1}, {7, 4}}};
/// The path's last stretch runs out of the board to the statue, which stands at its end.
constexpr Vec3 kPathEnd{27.6, TileCentre(0, 4).y, 0};
// One unit below the path's end, which lies at the height of row 4, so y is 9.85 - 1 = 8.85. The
// statue's parts are placed upwards from here, its health pill downwards.
constexpr Vec3 kStatueFeet{29.3, kPathEnd.y - 1, 0};
/// Between the board below and the bar along the top.
constexpr Rect kHintArea{{6, 13.25}, {26.5, 15.8}};
constexpr Vec2 kShopX{3, 0};
/// The shop's column, its button and the purse below it, with a margin of the screen's own under the purse.
constexpr float kShopTop = 13.9f, kShopStep = 2.75f;
// The cards end at 13.9 - 3 * 2.75 = 5.65, less half their height of 2.45, which leaves the
// button's top at 4.25 just clear of them. Changing the step or a card's height means moving these
// too.
constexpr Vec2 kWaveButton{3, 3.35}, kPurse{3, 1.35};
constexpr Vec3 kPanelCentre{17, 7.1, 0};

constexpr Colour kGrassTile = Hex(0xA9C96B), kPathTile = Hex(0xB5694A), kWood = Hex(0x8A5A3C), kOil = Hex(0x2B2540),
                 kSteel = Hex(0x9AA3B8);

// Two neighbouring corners share a column or a row, so the box between them is a straight run one
// tile wide. The min and max are needed because a run may go down as well as up: from {4, 4} to
// {4, 1} it covers column 4, rows 1 to 4. A slanting pair of corners would mark a whole block as
// path.
bool OnPath(int column, int row) {
  for (int i = 0; i + 1 < std::ssize(kCorners); ++i) {
    const auto [c0, r0] = kCorners[i];
    const auto [c1, r1] = kCorners[i + 1];
    if (column >= std::min(c0, c1) && column <= std::max(c0, c1) && row >= std::min(r0, r1) &&
        row <= std::max(r0, r1)) {
      return true;
    }
  }
  // From the last corner to the statue.
  return row == kCorners.back()[1] && column >= kCorners.back()[0];
}

// The walkers' route in order: the point below the board at {9, -0.15}, the six corners, then the
// path's end. It is made from the same kCorners that OnPath reads, so the painted path and the
// walk stay in step when a corner is moved.
std::vector<Vec3> Waypoints() {
  std::vector<Vec3> points{TileCentre(kCorners[0][0], -1)};
  for (const auto& [column, row] : kCorners) points.push_back(TileCentre(column, row));
  points.push_back(kPathEnd);
  return points;
}

// The defences.

Ref<Object> RockShot() {
  // Built as a template because Slingshot hands it to its shooter as the bullet; Arrow serves the
  // bow in the same way.
  const Ref<Object> rock = NewTemplate("Rock");
  AddSprite(rock, "stock/rock", {}, 0.5f);
  rock->Add<story::HomingShot>()->speed = 18;
  return rock;
}

// The shaft lies along x with its head at the right-hand end, a square turned by 45 degrees so
// that a corner points forwards.
Ref<Object> Arrow() {
  const Ref<Object> arrow = NewTemplate("Arrow");
  AddPanel(arrow, {}, {0.9, 0.09}, kWood);
  AddPanel(arrow, {0.45, 0}, {0.2, 0.2}, kSteel)->object()->SetLocalAngle(45);
  arrow->Add<story::HomingShot>()->speed = 24;
  return arrow;
}

/// A slingshot on a sandstone block.
void DrawSlingshot(Ref<Node> at, float size = 1) {
  // Offsets, sizes and the corner radius are all multiplied by size, so the same drawing serves
  // the tower on the board, the shop's card and the help pages without changing its proportions.
  AddPanel(at, Vec3{0, -0.45f, 0} * size, Vec2{1.5, 0.6} * size, kClay, 0.15f * size);
  AddPanel(at, Vec3{0, -0.05f, 0} * size, Vec2{0.18, 0.8} * size, kWood);
  for (const float side : {-1.f, 1.f}) {
    const Ref<Panel> fork = AddPanel(at, Vec3{0.2f * side, 0.5f, 0} * size, Vec2{0.16, 0.6} * size, kWood);
    fork->object()->SetLocalAngle(-22 * side);
  }
  AddSprite(at, "stock/rock", Vec3{0, 0.55f, 0} * size, 0.42f * size);
}

Ref<Object> Slingshot() {
  const Ref<Object> tower = NewTemplate("Slingshot");
  DrawSlingshot(tower);
  const auto shooter = tower->Add<story::TowerShooter>();
  shooter->range = 5.5f;
  shooter->fireRate = 1;
  shooter->damage = 3;
  shooter->bullet = RockShot();
  shooter->firePoint = {0, 0.6, -0.1};
  shooter->onShoot = [](story::TowerShooter&) { PlayEffect("whoosh", 0.3f); };
  return tower;
}

Ref<Object> YunnaWithABow() {
  const Ref<Object> tower = NewTemplate("Yunna");
  AddOval(tower, {0, -0.55}, {1.5, 0.5}, kClay.Darker(0.1f));
  // The kit's qualified name sets the character apart from the tower built around her. Her own
  // shadow is turned off, as the clay oval under her feet takes its place.
  const Ref<kit::Character> yunna = kit::Yunna(tower, {0, -0.7}, 1.75f, {.shadow = false});
  yunna->Hold("stock/bow-and-arrow", 0.8f);
  const auto shooter = tower->Add<story::TowerShooter>();
  shooter->range = 6.5f;
  shooter->fireRate = 0.75f;
  shooter->damage = 3;
  shooter->bullet = Arrow();
  shooter->firePoint = {0.3, 0.2, -0.1};
  // Yunna turns to the side on which the target stands, then jumps. The target is read without a
  // check, so this callback relies on the shooter having one whenever it fires.
  shooter->onShoot = [yunna](story::TowerShooter& s) {
    yunna->FaceTowards(s.target->position().x);
    yunna->Play(kit::Move::Jump);
    PlayEffect("shoot", 0.3f);
  };
  return tower;
}

void DrawOil(Ref<Node> at, float size = 1) {
  AddOval(at, {}, Vec2{1.8, 1.3} * size, kOil);
  AddOval(at, Vec3{-0.3f, 0.2f, 0} * size, Vec2{0.5, 0.2} * size, kWhite.WithAlpha(0.35f));
  AddSprite(at, "stock/oil-drum", Vec3{0.55f, 0.35f, 0} * size, 0.8f * size);
}

Ref<Object> Oil() {
  const Ref<Object> trap = NewTemplate("Oil");
  DrawOil(trap);
  // The same FloorTrap serves oil and spikes, and isOil tells them apart. No damage is set for
  // oil.
  const auto oil = trap->Add<story::FloorTrap>();
  oil->isOil = true;
  oil->radius = 1;
  return trap;
}

void DrawSpikes(Ref<Node> at, float size = 1) {
  AddPanel(at, {}, Vec2{1.7, 1.7} * size, kSteel.Darker(0.25f), 0.2f * size);
  // The nine spikes hang on an object of their own, apart from the plate, so that the trap can
  // shrink them together. Spikes finds that object by this name, so the two must change together.
  const Ref<Object> spikes = NewObject(at, "Spikes");
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Taking 1 from each index centres the grid on the plate: i = 0, j = 2 lands at {-0.5, 0.5}
      // before scaling. Turned by 45 degrees, the squares read as points.
      const Ref<Panel> spike = AddPanel(spikes, Vec3{(i - 1) * 0.5f, (j - 1) * 0.5f, 0} * size, Vec2{0.26, 0.26} * size,
                                        kSteel.Lighter(0.3f));
      spike->object()->SetLocalAngle(45);
    }
  }
}

Ref<Object> Spikes() {
  const Ref<Object> trap = NewTemplate("SpikeTrap");
  DrawSpikes(trap);
  const auto spikes = trap->Add<story::FloorTrap>();
  spikes->isOil = false;
  spikes->isActive = true;
  spikes->radius = 0.9f;
  spikes->damage = 4;
  // The picture follows the trap's state: full size while it is active, 0.45 of that while it is
  // not. The plate beneath keeps its size, so the trap's place stays visible.
  spikes->onToggle = [](story::FloorTrap& t) {
    t.object()->FindChild("Spikes")->SetLocalScale(t.isActive ? 1 : 0.45f);
  };
  return trap;
}

// The vezlings.

struct VezlingKind {
  const char* name;
  int hp;
  float speed;
  int worth;  ///< pence
  bool flying;
  // Colour swaps for the body's picture; an empty list leaves it as drawn.
  std::vector<Picture::Swap> colours;
};

Ref<Object> Vezling(const VezlingKind& kind) {
  const Ref<Object> vezling = NewTemplate(kind.name);
  // A flyer's body is raised by half a unit, from -0.65 to -0.15, while its oval shadow stays low
  // at -0.6. The gap between them makes it look airborne, and the character's own shadow is
  // switched off so that there are not two.
  const float lift = kind.flying ? 0.5f : 0;
  if (kind.flying) {
    AddOval(vezling, {0, -0.6}, {0.9, 0.25}, kit::kInk.WithAlpha(0.25f));
    AddSprite(vezling, "stock/balloon", {0, 1.45}, 1.1f);
  }
  const Ref<kit::Character> body = kit::Vezling(vezling, {0, -0.65f + lift}, 1.5f, {.shadow = !kind.flying});
  if (!kind.colours.empty()) body->Recolour(kind.colours);
  body->Play(kit::Move::Walk);
  const auto walker = vezling->Add<story::TowerWalker>();
  walker->hp = kind.hp;
  // Both speeds start equal, so a vezling sets out at its full pace, and maxSpeed keeps that
  // figure apart from the current one.
  walker->maxSpeed = walker->speed = kind.speed;
  walker->worth = kind.worth;
  walker->flying = kind.flying;
  walker->strike = 5;
  return vezling;
}

// The place.

void Map(Scene& scene, Ref<Stage1Settings> game) {
  kit::KeepSceneryWhole(
      Desert(scene, {.shift = 7, .groundTop = 13.2f, .sun = false, .pyramids = false, .mesas = false}));
  // The desert is built without its own sun, and this one is put on the backdrop layer at a chosen
  // place instead.
  const Ref<Object> heavens = NewObject(scene, "Heavens");
  heavens->SetLayer(Layer::Backdrop);
  kit::Sun(heavens, {25, 15}, 1.8f);
  kit::KeepSceneryWhole(heavens);
  const Ref<Object> map = NewObject(scene, "Map");
  // The centre is the corner plus half the board, and half of kColumns * kTile equals kColumns
  // only because a tile is 2 wide. That gives {16, 6.85}; with another tile size the sum would
  // need kTile / 2. The extra 0.5 in each size makes a rim of 0.25 all round.
  AddPanel(map, {kMapCorner.x + kColumns, kMapCorner.y + kRows, 0}, {kColumns * kTile + 0.5f, kRows * kTile + 0.5f},
           kSandstone.Darker(0.12f), 0.4f);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // The gate takes this tile, so it gets neither ground nor a build spot. The path is not cut,
      // as it starts in column 1.
      if (column == 0 && row == 0) continue;  // Vezizodav's gate
      const bool path = OnPath(column, row);
      const Ref<Object> tile = NewObject(map, fmt::format("Tile{}_{}", column, row), TileCentre(column, row));
      AddPanel(tile, {}, {kTile - 0.12f, kTile - 0.12f}, path ? kPathTile : kGrassTile, path ? 0.1f : 0.3f);
      // A fixed pattern rather than a random one, so the tufts stand in the same places each time.
      // Column 2, row 2 gives 14 + 6 = 20, which divides by 5, so a tuft grows there.
      if (!path && (column * 7 + row * 3) % 5 == 0) {
        kit::Prop(tile, "art/scenery/tuft", {0.5, -0.7}, 0.5f)->colour = kColours.ground.Darker(0.3f);
      }
      // The spot spans the full tile, although the panel is 0.12 smaller, so there are no dead
      // strips between neighbours. It is told whether it lies on the path, the difference that
      // PlacingExample teaches: towers on grass, traps on the path.
      story::BuildsFor(*story::AddBuildSpot(tile, {kTile, kTile}, path), game);
    }
  }
  // Vezizodav's gate, where the vezlings come from.
  const Vec3 gate = TileCentre(0, 0);
  AddOval(map, gate + Vec3{0, -0.3f, 0}, {1.8, 0.7}, kit::kInk.WithAlpha(0.6f));
  // Small enough to stand in his gate, inside the board's rim.
  game->vezizodav = kit::Vezizodav(map, gate + Vec3{0, -0.85f, 0}, 1.85f);
  // The path's last stretch, to the statue.
  AddPanel(map, {27.2, TileCentre(0, kCorners.back()[1]).y, 0}, {1.6, kTile - 0.12f}, kPathTile, 0.1f);
}

// Returns the component so that Build can keep it in the settings. The figure is greyed to look
// like stone, and the cracks, the bar and the text are handed to the component, which is given no
// other way to them here.
Ref<Structure> Statue(Scene& scene) {
  const Ref<Object> statue = NewObject(scene, "Structure", kStatueFeet);
  AddPanel(statue, {0, 0.4}, {3.4, 1.0}, kShade, 0.15f);
  AddPanel(statue, {0, 1.2}, {2.6, 0.7}, kClay, 0.1f);
  const Ref<Sprite> figure = AddSprite(statue, "art/characters/vorby", {0, 3.3}, 3.6f);
  figure->object()->SetGrey(true);
  const auto structure = statue->Add<Structure>();
  constexpr std::array<std::array<float, 3>, 4> kCracks{
      {{-0.5, 3.8, 30}, {0.4, 2.6, -40}, {-0.2, 4.5, 75}, {0.6, 3.6, 10}}};
  for (const auto& [x, y, angle] : kCracks) {
    const Ref<Panel> crack = AddPanel(statue, {x, y}, {1.1, 0.09}, kShade.Darker(0.3f));
    crack->object()->SetLocalAngle(angle);
    // The cracks are made in advance and hidden, then listed in the order of the table, so that
    // they can be shown later without building anything.
    crack->object()->SetActive(false);
    structure->cracks.push_back(crack->object());
  }
  // Its health on a paper pill, with the bar under it, on the sand below its plinth: clear of the first steps' hints
  // above the board, however long their words.
  constexpr float kBarY = -1.75f, kTextY = -1.05f;
  AddPanel(statue, {0, kTextY - 0.1f, 0.02f}, {3.8, 1.75}, kit::kPaper, 0.4f);
  AddPanel(statue, {0, kBarY, 0}, {3.0, 0.36}, kit::kInk.WithAlpha(0.25f), 0.15f);
  // The object sits at the bar's left end and its panel is centred 1.4 to the right, half of its
  // 2.8 width. Scaling the object in x therefore shortens the bar from the right while its left
  // end stays put.
  const Ref<Object> bar = NewObject(statue, "HealthBar", {-1.4, kBarY});
  AddPanel(bar, {1.4, 0}, {2.8, 0.26}, kit::kGo, 0.1f);
  structure->bar = bar;
  structure->text = AddLabel(statue, "100/100", {0, kTextY + 0.32f}, {.size = 7, .name = "StatueHealth"});
  return structure;
}

void Shop(Scene& scene, Ref<Stage1Settings> game) {
  using Draw = void (*)(Ref<Node>, float);
  // Card i pairs drawing i with kDefences[i], so this list must keep the order of that table.
  // Yunna's lambda captures nothing, which lets it turn into the plain function pointer that the
  // array holds.
  const Draw drawings[] = {DrawSlingshot,
                           [](Ref<Node> at, float size) {
                             AddSprite(at, "art/characters/yunna", {0, 0.05f * size}, 1.6f * size);
                           },
                           DrawOil, DrawSpikes};
  for (int i = 0; i < 4; ++i) {
    const Defence& defence = kDefences[i];
    // The cards stand at y 13.9, 11.15, 8.4 and 5.65. The step of 2.75 against a height of 2.45
    // leaves 0.3 between them.
    const Ref<Panel> card = kit::Card(scene, {kShopX.x, kShopTop - i * kShopStep, 0}, {5.2, 2.45});
    card->object()->SetName(fmt::format("Shop{}", i));
    drawings[i](NewObject(card, "Picture", {-1.75, 0.05}), 0.9f);
    // A long name takes two lines rather than smaller letters, above the price.
    AddLabel(card, SceneText(0, defence.nameParagraph), {0.75f, 0.42f}, {.size = 5.5f, .box = {3.4f, 1.7f}})
        ->minFontSize = 5.5f;
    AddLabel(card, NumberMarks("£" + Money(defence.price)), {0.85f, -0.75f},
             {.size = 6.5f, .colour = kit::kGoText, .name = "Price"});
    // The tap passes the defence's kind from the table, not the card's index, to Select.
    kit::MakeTappable(card, {5.2, 2.45})->OnTap(game, &Stage1Settings::Select, defence.kind);
    game->shopItems.push_back(card);
    game->controls.push_back(card->object());
  }
  game->spawnWaveButton =
      kit::Button(scene, {kWaveButton.x, kWaveButton.y, 0}, SceneText(0, kFinishedBuying),
                  {.size = {5.4, 1.8}, .colour = kit::kGo, .fontSize = 6, .name = "FinishedBuying"});
  game->spawnWaveButton->OnTap(game, &Stage1Settings::SW);
  const Ref<Panel> purse = kit::Card(scene, {kPurse.x, kPurse.y, 0}, {5.2, 1.5}, kBrass);
  // A purse, not the game's own coin: what it holds is pounds and pence. The amount comes first, leaving the picture
  // under the right-hand end of the key above, which the first steps' hand taps from below.
  AddSprite(purse, "stock/purse", {1.8, 0}, 1.2f);
  // The words give the label a first text; the settings keep the label itself, so that the amount
  // can be rewritten.
  game->purse = AddLabel(purse, NumberMarks("£20.00"), {-0.6, 0}, {.size = 9, .name = "Purse"});
}

// Lays out the sum, an empty holder for its coins, four wheels and the submit button, and hands
// the parts that change to the settings. It is on the Hud layer, unlike the board, whose middle it
// covers.
void QuestionPanel(Scene& scene, Ref<Stage1Settings> game) {
  const Ref<Panel> panel = kit::Card(scene, kPanelCentre, {18.4, 11.6});
  panel->object()->SetName("Question");
  panel->object()->SetLayer(Layer::Hud);
  game->questionPanel = panel->object();
  game->questionText = AddLabel(panel, NumberMarks("How much is 0.00 + 5.25?"), {0, 4.7},
                                {.size = 8, .box = {16.6, 1.8}, .name = "QuestionText"});
  game->questionCoins = NewObject(panel, "Coins", {0, 1.9});
  AddLabel(panel, "£", {-6.9, -2.6}, {.size = 12});
  AddLabel(panel, DecimalMark(), {-1.6, -2.8}, {.size = 14});
  // The wheels stand in two pairs on either side of the decimal mark at -1.6: the first two show
  // pounds, the last two pence. An answer of £5.25 is thus set as 0, 5, 2, 5, and the largest that
  // fits is £99.99.
  constexpr std::array<float, 4> kWheelX{-5.4, -3.3, 0.1, 2.2};
  for (int i = 0; i < 4; ++i) {
    const Vec3 at{kWheelX[i], -2.6f, 0};
    const Ref<Panel> face = kit::Card(panel, at, {1.8, 2.1}, kit::kCalm);
    game->wheels[i] = AddLabel(face, "0", {}, {.size = 12, .name = "Wheel"});
    face->object()->SetName(fmt::format("Wheel{}", i));
    // Each arrow sends its wheel's index with a step of 1 or -1 to Turn, so the index must match
    // the place in game->wheels.
    kit::IconButton(panel, at + Vec3{0, 1.85f, 0}, fmt::format("Up{}", i), "up", kit::kAttention, 1.5f)
        ->OnTap(game, &Stage1Settings::Turn, i, 1);
    kit::IconButton(panel, at + Vec3{0, -1.85f, 0}, fmt::format("Down{}", i), "down", kit::kAttention, 1.5f)
        ->OnTap(game, &Stage1Settings::Turn, i, -1);
  }
  const auto submit = kit::Button(panel, {6.4, -2.6, 0}, SceneText(0, kSubmit),
                                  {.size = {4.2, 2.1}, .colour = kit::kGo, .fontSize = 9, .name = "Submit"});
  // OnTap gives the button back, which lets the hotkey be set in the same statement. The return
  // key then submits like a tap.
  submit->OnTap(game, &Stage1Settings::Submit)->hotkey = "return";
}

// The pages.

void ShopExample(Ref<Node> page) {
  DrawSlingshot(NewObject(page, "Slingshot", {-7.5, 0.4}), 2);
  AddSprite(page, "art/characters/yunna", {-2.5, 0.6}, 3.4f);
  DrawOil(NewObject(page, "Oil", {2.5, 0.2}), 2);
  DrawSpikes(NewObject(page, "Spikes", {7.5, 0.2}), 1.6f);
  for (int i = 0; i < 4; ++i) {
    // The prices come from the table that the shop uses, so the page cannot disagree with it. The
    // x values -7.5, -2.5, 2.5 and 7.5 match the four drawings above, which must stay in the
    // table's order.
    AddLabel(page, NumberMarks("£" + Money(kDefences[i].price)), {-7.5f + 5 * i, -2.4f},
             {.size = 8, .colour = kit::kGoText});
  }
}

/// Three tiles: a tower on grass and oil on the path, which may go there, and a tower on the path, which may not.
void PlacingExample(Ref<Node> page) {
  // Here path chooses only the tile's colour, and allowed the veil and the mark. They are set by
  // hand for the picture, not worked out from the game's rules.
  struct Spot {
    float x;
    bool path, allowed;
    void (*draw)(Ref<Node>, float);
  };
  for (const Spot& spot :
       {Spot{-6, false, true, DrawSlingshot}, Spot{0, true, true, DrawOil}, Spot{6, true, false, DrawSlingshot}}) {
    AddPanel(page, {spot.x, 0.3}, {4.4, 4.4}, spot.path ? kPathTile : kGrassTile, 0.3f);
    AddPanel(page, {spot.x, 0.3}, {4.4, 4.4}, spot.allowed ? kWhite.WithAlpha(0.55f) : Colour{1, 0, 0, 0.55f}, 0.3f);
    spot.draw(NewObject(page, "Defence", {spot.x, 0.4}), 2);
    AddSprite(page, spot.allowed ? "art/ui/right-mark" : "art/ui/wrong-mark", {spot.x + 1.9f, 2.1}, 1.3f);
  }
}

void PoundExample(Ref<Node> page) {
  topics::DrawFigure(page, topics::pictures::Purse({"£1 coin"}, 4), {{-8, -2}, {-3, 2.4}});
  AddLabel(page, "=", {-1.5, 0.2}, {.size = 14});
  // The coins must add up to the pound on the left: 50 + 20 + 20 + 10 = 100. The labels below
  // stand at the middle of each purse, 4.5 being halfway between 0 and 9.
  topics::DrawFigure(page, topics::pictures::Purse({"50p coin", "20p coin", "20p coin", "10p coin"}, 9),
                     {{0, -2}, {9, 2.4}});
  AddLabel(page, "100p", {4.5, -2.6}, {.size = 9});
  AddLabel(page, "£1", {-5.5, -2.6}, {.size = 9});
}

void CoinsExample(Ref<Node> page) {
  // 100 + 20 + 5 = 125 pence, the £1.25 written underneath; changing a coin means changing the
  // label.
  topics::DrawFigure(page, topics::pictures::Purse({"£1 coin", "20p coin", "5p coin"}, 10), {{-6, -1.6}, {6, 2.2}});
  AddLabel(page, NumberMarks("£1.25"), {0, -2.5}, {.size = 10});
}

// Each page pairs its text with a function that draws its picture. The two workings belong
// together: £5.25 + £3.75 makes the £9.00 that is taken from £20.00. The time of 900 seconds is
// fifteen minutes.
kit::MinigameOptions Options() {
  return {.level = "Lvl_c10",
          .title = "Radozedizi Dozedure",
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kShopHint), ShopExample},
                        {story::Paragraphs({kPlaceHint, kWhereHint}), PlacingExample},
                        {story::Paragraphs({kQuestionHint, kSubmitHint}), story::PointsPicture(52, 52)},
                        {story::Paragraph(kFinishHint), story::PointsPicture(50, 10)}},
          .theory = {{story::Lesson(kHowCurrencyWorks, kPoundIsPence), PoundExample},
                     {story::Lesson(kHowToWrite, kWritingMoney), CoinsExample},
                     {story::Paragraph(kOutcome), story::Workings({NumberMarks("£20.00\n- £9.00\n= £11.00"),
                                                                   NumberMarks("£5.25\n+ £3.75\n= £9.00")})}},
          .seconds = 900};
}

void Build(Scene& scene) {
  // The text reader is added first, ahead of Options, Shop and QuestionPanel, which all ask for
  // paragraphs of the level's text.
  scene.camera()->Add<TextReader>("Zudezodez/VezlingSurprise");
  const auto game = kit::Minigame<Stage1Settings>(scene, Options());
  Map(scene, game);
  game->defenceTemplates = {Slingshot(), YunnaWithABow(), Oil(), Spikes()};
  game->structure = Statue(scene);
  Shop(scene, game);

  game->enemies = NewObject(scene, "Enemies");
  // The templates were made before the enemies' container, so it is filled in now. Each has either
  // a shooter or a trap, and the test on Get skips the one that it lacks.
  for (const Ref<Object>& defence : game->defenceTemplates) {
    if (const auto shooter = defence->Get<story::TowerShooter>()) shooter->enemies = game->enemies;
    if (const auto trap = defence->Get<story::FloorTrap>()) trap->enemies = game->enemies;
  }
  const auto waves = game->waves = game->object()->Add<story::TowerWaves>();
  // The waves put vezlings into the very container that the defences were given; with a different
  // one the towers would have nothing to aim at.
  waves->container = game->enemies;
  waves->path = Waypoints();
  // The fields run name, health, speed, worth in pence, flying, colours. The fast one trades
  // health for speed, 5 at 3.2 against 8 at 2, and the flyer is slowest but worth most, 125 pence.
  waves->templates = {Vezling({"Vezling", 8, 2, 75, false, {}}),
                      Vezling({"FastVezling", 5, 3.2f, 100, false, {{0x6F45C2, 0xC2452F}, {0xB48CF5, 0xF58C7A}}}),
                      Vezling({"FlyingVezling", 6, 1.7f, 125, true, {}})};
  QuestionPanel(scene, game);

  const auto tut = game->gt = kit::Tutorial(scene);
  // Joins the given paragraphs into one hint fitted to the strip above the board. It captures by
  // reference, which is enough because it is used only within Build.
  const auto hint = [&](std::initializer_list<int> paragraphs) {
    return story::FittedHint(tut, kHintArea, story::RunOn(paragraphs));
  };
  const Vec2 shop{kShopX.x, kShopTop};
  // Stages are numbered by the order of these calls, so one inserted in between would renumber the
  // later ones. The hand points at {1.4, 13.9}, over the picture on the first card.
  tut->AddStage({hint({kTapADefence}), kit::PointingHand(tut, shop + Vec2{-1.6, 0})});
  tut->AddStage({hint({kTapThePath, kTapTheGrass})});
  tut->AddStage({hint({kAnswerPurchase})});
  // Beside the key lie the board's tiles, above it the shop's last card and below it the purse's amount: the hand taps
  // its right-hand end from below, over the purse's picture alone.
  tut->AddStage({hint({kKeepBuying}), kit::PointingHand(tut, kWaveButton + Vec2{1.6, 0})});
  tut->AddStage({hint({kAnswerChange})});
  // A stage with no hint and no hand: the screen stays clear of first steps until the next stage
  // is shown.
  tut->AddStage({});
  tut->AddStage({hint({kRepeat})});
}

// Nothing else here calls Build; the scene is reached through this entry, which ties the function
// to the scene's path.
const SceneEntry kScene("Levels/Zudezodez/RadozediziDozedure/Stage1", Build);

}  // namespace
}  // namespace vorby::zudezodez::radozedizi_dozedure

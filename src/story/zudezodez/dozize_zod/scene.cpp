#include <fmt/format.h>

#include <cmath>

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
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/progress_counter.h"
#include "story/common/props_on_stage.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/common/run_keys.h"
#include "story/zudezodez/dozize_zod/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::dozize_zod {
namespace {

/// The paragraphs of the level's table.
enum Text {
  kMission = 1,
  kObjective = 3,
  kRun = 7,
  kJump = 8,
  kReadAndTap = 9,
  kPerimeterFact = 10,
  kQuestionShown = 12,
  kWorkOut = 14,
  kTapTile = 15,
  kRightTile = 16,
  kWrongTile = 17,
  kFewMistakes = 18,
  kObstacles = 19,
  kHoldRun = 20,
  kLetGo = 21,
  kJumpKey = 22,
  kBumping = 23,
  kShip = 25,
};

/// The world runs upwards: three mosaics with a run after each, and the ship at the top.
constexpr int kMosaics = 3;
constexpr float kColumnPitch = 5.4f, kRowPitch = 4.2f, kGridLeft = 16 - 1.5f * kColumnPitch;
constexpr Vec2 kTileSize{5.1f, 4.0f};
constexpr float kBoardRim = 0.4f;
constexpr float kFirstMosaic = 5, kBelowMosaic = 2.6f, kRunLength = 22;
constexpr float kMosaicHeight = kRows * kRowPitch;
constexpr float kMosaicStep = kMosaicHeight + 2 + kRunLength + kBelowMosaic;
/// How hard each mosaic's shapes are.
constexpr int kDifficulty[kMosaics] = {0, 1, 2};
constexpr float kVorbySpeed = 5, kVezizodavSpeed = 0.7f;
constexpr float kVezizodavStart = -14;
constexpr Colour kPlaza = Hex(0xF2D2A2), kPath = Hex(0xE3B57F);
constexpr Colour kTileColours[3] = {Hex(0xBFE6FF), Hex(0xFFE3B3), Hex(0xD6F0D0)};
constexpr Rect kHintArea{{8.2f, 0.4f}, {23.8f, 3.2f}};

float MosaicBase(int m) { return kFirstMosaic + m * kMosaicStep; }

// Drawing a shape to its lengths.

/// The corners of a tile's shape, in proportion, anticlockwise from the bottom left.
std::vector<Vec2> Corners(const TileShape& tile) {
  const std::vector<int>& s = tile.sides;
  const std::string kind = ShapeKinds().at(tile.kind).name;
  if (kind == "Triangle" || kind == "Isosceles") {
    const float base = s[0], leg = s[1];
    return {{0, 0}, {base, 0}, {base / 2, std::sqrt(leg * leg - base * base / 4)}};
  }
  if (kind == "Kite") {
    // Two short sides above, two long ones below, meeting at its widest.
    const float shortSide = s[0], longSide = s[2], half = shortSide * 0.8f;
    const float top = std::sqrt(shortSide * shortSide - half * half),
                bottom = std::sqrt(longSide * longSide - half * half);
    return {{0, 0}, {half, bottom}, {0, bottom + top}, {-half, bottom}};
  }
  return {{0, 0},
          {static_cast<float>(s[0]), 0},
          {static_cast<float>(s[0]), static_cast<float>(s[1])},
          {0, static_cast<float>(s[1])}};
}

void DrawTile(Ref<Mosaic_Tile> view, const TileShape& tile, Colour colour) {
  view->picture = NewObject(view, "Picture");
  AddPanel(view->picture, {0, 0, 0.05f}, kTileSize, colour.Darker(0.12f), 0.35f);
  AddPanel(view->picture, {0, 0.08f, 0.04f}, kTileSize - Vec2{0.16f, 0.16f}, colour, 0.3f);
  std::vector<Vec2> corners = Corners(tile);
  Vec2 low = corners[0], high = corners[0];
  for (const Vec2 c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  // Each side's length just outside its middle, a small gap between the side and the nearest edge of its words.
  constexpr float kGap = 0.15f, kEdgeMargin = 0.2f;
  const int count = static_cast<int>(corners.size());
  std::vector<Ref<Label>> labels;
  float widest = 0;
  for (int k = 0; k < count; ++k) {
    labels.push_back(AddLabel(view, LengthText(tile.sides[k], tile.centimetres), {}, {.size = 6.5f, .name = "Side"}));
    widest = std::max(widest, labels.back()->localBounds().size().x);
  }
  // Small enough that each side's length stands clear of the tile's edge, as wide as a language writes it.
  const float across = kTileSize.x - 0.16f - 2 * (widest + kGap + kEdgeMargin);
  const float scale = std::min(std::min(2.f, across) / (high.x - low.x), 1.65f / (high.y - low.y));
  for (Vec2& c : corners) c = (c - (low + high) / 2) * scale;
  AddDrawing(view->picture, {0, 0, 0.02f})->Polygon(corners, kWhite, {kit::kInk, 0.08f});
  Vec2 middle;
  for (const Vec2 c : corners) middle += c / static_cast<float>(corners.size());
  for (int k = 0; k < count; ++k) {
    const Vec2 along = (corners[k] + corners[(k + 1) % count]) / 2;
    const Vec2 out = Normalised(along - middle);
    const Ref<Label> label = labels[k];
    const Vec2 half = label->localBounds().size() / 2;
    const Vec2 at = along + out * (kGap + half.x * std::abs(out.x) + half.y * std::abs(out.y));
    label->object()->SetLocalPosition({at.x, at.y, -0.02f});
    view->labels.push_back(label);
  }
}

Ref<Mosaic_Mosaic> MosaicObject(Scene& scene, int m, Ref<Label> question) {
  const float base = MosaicBase(m);
  const Ref<Object> root = NewObject(scene, fmt::format("Mosaic{}", m), {0, 0, 0.5f});
  root->SetLayer(Layer::Scenery);
  const auto mosaic = root->Add<Mosaic_Mosaic>();
  mosaic->mosaic = GenerateMosaic(kDifficulty[m], Random());
  mosaic->questionText = question;
  for (int row = 0; row < kRows; ++row) {
    mosaic->rows.emplace_back();
    for (int col = 0; col < kColumns; ++col) {
      const Vec3 at{kGridLeft + col * kColumnPitch, base + kRowPitch * (row + 0.5f), 0};
      const Ref<Object> tile = NewObject(root, fmt::format("Tile{}{}", row, col), at);
      const auto view = tile->Add<Mosaic_Tile>();
      view->mosaic = mosaic;
      view->cell = {row, col};
      DrawTile(view, mosaic->mosaic.rows[row][col], kTileColours[(row + col + m) % 3]);
      // The board under it, a tile's share of it with the board's rim along its outer edges: the board shows only
      // as far up as its tiles do, and never runs on under the question and the bar.
      const float left = col == 0 ? kBoardRim : 0, right = col == kColumns - 1 ? kBoardRim : 0;
      const float below = row == 0 ? kBoardRim : 0, above = row == kRows - 1 ? kBoardRim : 0;
      view->mat = AddPanel(tile, {(right - left) / 2, (above - below) / 2, 0.2f},
                           {kColumnPitch + left + right, kRowPitch + below + above}, kShade, 0)
                      ->object();
      AddBox(tile, kTileSize);
      mosaic->rows.back().push_back(view);
    }
  }
  mosaic->vorbyStart = NewObject(root, "VorbyStart", {16, base - kBelowMosaic, 0});
  mosaic->runStart = NewObject(root, "RunStart", {16, base + kMosaicHeight + 2, 0});
  return mosaic;
}

/// Something that goes to and fro across the run.
class Patrol : public Component {
 public:
  float centre = 16, reach = 5, pace = 1, phase = 0;
  void Update() override {
    time_ += DeltaTime();
    const Vec3 at = localPosition();
    SetLocalPosition({centre + reach * std::sin(pace * time_ + phase), at.y, at.z});
  }

 private:
  float time_ = 0;
};

void Obstacle(Ref<Node> parent, const char* name, Vec2 at, float pace) {
  const Ref<Object> thing = NewObject(parent, name, {at.x, at.y, 0});
  if (std::string(name) == "hole") {
    AddOval(thing, {0, 0, 0.1f}, {2.6f, 1.2f}, kShade.Darker(0.5f));
    AddTriggerBox(thing, {1.6f, 0.6f})->pickable = false;
    return;
  }
  if (std::string(name) == "ball") {
    kit::Prop(thing, "stock/soccer-ball", {0, 0, 0}, 1.3f, kit::Motion::Spin);
  } else {
    kit::Vezling(thing, {0, -0.6f, 0}, 2);
  }
  AddTriggerBox(thing, {1.0f, 1.0f})->pickable = false;
  const auto patrol = thing->Add<Patrol>();
  patrol->pace = pace;
  patrol->phase = at.y;
}

void Runs(Scene& scene, const std::vector<Ref<Mosaic_Mosaic>>& mosaics, Vec3 ship) {
  const Ref<Object> runs = NewObject(scene, "Runs");
  runs->SetLayer(Layer::Scenery);
  for (int m = 0; m < kMosaics; ++m) {
    const float from = mosaics[m]->runStart->position().y;
    const float to = m + 1 < kMosaics ? mosaics[m + 1]->vorbyStart->position().y : ship.y;
    AddPanel(runs, {16, (from + to) / 2, 0.31f}, {6.1f, to - from + 1.4f}, kShade.Lighter(0.25f), 1);
    AddPanel(runs, {16, (from + to) / 2, 0.3f}, {5.5f, to - from + 1}, kPath, 0.8f);
    // Paving stones along its edges, and arrows that show the way.
    for (float y = from + 1; y < to - 1; y += 2.2f) {
      for (const float side : {-1.f, 1.f}) AddOval(runs, {16 + 2.2f * side, y, 0.25f}, {0.7f, 0.45f}, kSandstone);
      if (static_cast<int>((y - from) / 2.2f) % 4 == 2) {
        AddSprite(runs, "art/ui/up", {16, y, 0.25f}, 0.9f)->colour = kWhite.WithAlpha(0.5f);
      }
    }
    // A hole to jump, a ball and a guard to wait for; more of them further up.
    Obstacle(runs, "hole", {16, from + 5}, 0);
    Obstacle(runs, "ball", {16, from + 10}, 1.3f + 0.3f * m);
    Obstacle(runs, "physical guard", {16, from + 15.5f}, 0.9f + 0.25f * m);
    if (m > 0) Obstacle(runs, "hole", {16, from + 19}, 0);
  }
}

/// Puts away, as the plaza slides down, each of its props that still reaches up into the band of the top bar, where
/// it would peep between and behind the pills, and brings it back once it is clear of the band; and fades each out as
/// it nears the foot or a side of the screen, so that none is seen cut by an edge.
class ClearOfTheBar : public Component {
 public:
  void LateUpdate() override {
    constexpr float kBarBand = 2.4f, kFadeUnits = 1.5f, kSideFadeUnits = 0.4f;
    const Rect screen = Screen();
    const float barFoot = screen.max.y - kBarBand;
    for (const Ref<Object>& prop : object()->children()) {
      const std::optional<Rect> on = story::PicturesOnStage(prop);
      if (!on) continue;
      for (const Ref<Sprite>& look : prop->GetAllInChildren<Sprite>()) look->SetEnabled(on->max.y <= barFoot);
      const float aboveFoot = (on->min.y - screen.min.y) / kFadeUnits;
      prop->SetOpacity(Clamp01(std::min(aboveFoot, story::InsideTheSides(*on, kSideFadeUnits))));
    }
  }
};

void Plaza(Scene& scene, float top) {
  const Ref<Object> land = NewObject(scene, "Backdrop");
  land->SetLayer(Layer::Backdrop);
  AddPanel(land, {16, top / 2, 1}, {80, top + 60}, kPlaza);
  // The plaza is paved in sandstone flags all the way up, on an object of its own, since it runs behind everything.
  const Ref<Object> paving = NewObject(scene, "Paving", {0, 0, 0.9f});
  paving->SetLayer(Layer::Backdrop);
  const Rect paved{{-8, -20}, {40, top + 12}};
  kit::TileFloor(paving, paved, kPlaza, paved);
  // Columns, palms and amphorae along both sides, all the way up.
  int i = 0;
  for (float y = -20; y < top + 12; y += 6.5f, ++i) {
    for (const float x : {1.8f, 30.2f, -3.5f, 35.5f}) {
      const int kind = (i + static_cast<int>(x)) % 3;
      if (kind == 0) DesertPlant(land, {x, y}, 3.6f);
      if (kind == 1) kit::Prop(land, "stock/amphora", {x, y}, 1.8f);
      if (kind == 2) DesertPlant(land, {x, y}, 2.4f, true);
    }
  }
  // The pills and the question's card lie over the sides as the plaza slides by: a prop shows whole or not at all.
  kit::KeepSceneryWhole(land);
  land->Add<ClearOfTheBar>();
}

// The pages.

void PerimeterExample(Ref<Node> page) {
  AddDrawing(page, {-5, 0, 0})
      ->Polygon({{-2.4f, -1.6f}, {2.4f, -1.6f}, {2.4f, 1.6f}, {-2.4f, 1.6f}}, kWhite, {kit::kInk, 0.1f});
  AddLabel(page, Units("6cm"), {-5, -2.2f}, {.size = 7});
  AddLabel(page, Units("6cm"), {-5, 2.2f}, {.size = 7});
  AddLabel(page, Units("4cm"), {-1.6f, 0}, {.size = 7});
  AddLabel(page, Units("4cm"), {-8.4f, 0}, {.size = 7});
  AddLabel(page, Units("6 + 4 + 6 + 4 = 20cm"), {5.5f, 0}, {.size = 9});
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_c14",
          .title = "Dozize Zod",
          .goal = story::Paragraph(kReadAndTap),
          .howToPlay = {{story::Paragraphs({kQuestionShown, kWorkOut}), PerimeterExample},
                        {story::Paragraphs({kRightTile, kWrongTile}), story::PointsPicture(79, 95)},
                        {story::Paragraphs({kFewMistakes}),
                         kit::PictureRow({"art/characters/vezizodav", "→", "art/characters/vorby"})},
                        {story::Paragraphs({kObstacles, kHoldRun, kJumpKey}),
                         kit::PictureRow({"stock/hole", "stock/soccer-ball", "art/characters/vezling"})},
                        {story::Paragraphs({kBumping, kShip}), kit::PictureRow({"art/characters/ship"})}},
          .theory = {{story::Paragraph(kPerimeterFact), PerimeterExample}},
          .seconds = 420};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Zudezodez/MosaicGame");
  const auto game = kit::Minigame<GenericSettings>(scene, Options());
  const float shipY = MosaicBase(kMosaics - 1) + kMosaicHeight + 2 + kRunLength;
  Plaza(scene, shipY);

  // The question at the top of the screen.
  const Ref<Object> panel = NewObject(scene, "QuestionText");
  panel->SetLayer(Layer::Hud);
  kit::Card(panel, {16, 14.45f, 0.05f}, {22, 2.1f});
  const Ref<Label> question =
      AddLabel(panel, "", {16, 14.45f, 0}, {.size = 7.4f, .box = {21, 1.9f}, .name = "Question"});

  std::vector<Ref<Mosaic_Mosaic>> mosaics;
  for (int m = 0; m < kMosaics; ++m) mosaics.push_back(MosaicObject(scene, m, question));
  const Vec3 ship{16, shipY, 0};
  Runs(scene, mosaics, ship);
  kit::Prop(scene, "art/characters/ship", {ship.x + 4, ship.y - 1, 0.4f}, 5, kit::Motion::Bob)
      ->SetLayer(Layer::Scenery);

  const Ref<Object> vorbyObject = NewObject(scene, "Vorby", mosaics[0]->vorbyStart->position() + Vec3{0, 0, -1});
  vorbyObject->SetLayer(Layer::Game);
  const auto vorby = vorbyObject->Add<Mosaic_Vorby>();
  vorby->speed = kVorbySpeed;
  vorby->mosaics = mosaics;
  vorby->ship = NewObject(scene, "VorbyStart3", ship);
  vorby->figure = kit::Vorby(vorbyObject, {0, 0, -0.1f}, 2.4f);
  vorby->questionPanel = panel;
  vorby->mosaicsCounter = story::ProgressCounter(game, "art/zudezodez/dozize_zod/mosaic", "Mosaics");
  AddTriggerBox(vorbyObject, {0.8f, 0.6f})->pickable = false;
  AddKinematicBody(vorbyObject);
  for (const Ref<Mosaic_Mosaic>& mosaic : mosaics) mosaic->vorby = vorby;

  const Ref<Object> vezObject = NewObject(scene, "Vezizodav", {16, kVezizodavStart, -0.8f});
  vezObject->SetLayer(Layer::Game);
  const auto vez = vezObject->Add<Mosaic_Vezizodav>();
  vez->speed = kVezizodavSpeed;
  vez->vorby = vorby;
  vez->figure = kit::Vezizodav(vezObject, {0, 0, -0.1f}, 2.6f);
  vorby->vezizodav = vez;
  // Where he is while below the screen.
  vez->vezizodavIcon = KeepToEdges(NewObject(scene, "VezizodavIcon", {2.4f, 12.4f, -1}), {-1, 0});
  vez->vezizodavIcon->SetLayer(Layer::Hud);
  // Solid, as the plaza's palms and jars pass behind it on their way down; his face, an arrow down to where he is,
  // and how far behind Vorby he runs. Narrow enough to leave a gap before the board.
  kit::Pill(vez->vezizodavIcon, {0, 0, 0.05f}, {4.0f, 1.5f})->colour = kit::kInk;
  AddSprite(vez->vezizodavIcon, "art/characters/vezizodav", {-1.4f, 0, 0}, 1.1f);
  AddSprite(vez->vezizodavIcon, "art/ui/down", {-0.55f, 0, 0}, 0.6f)->colour = kit::kAttention;
  vez->text = AddLabel(vez->vezizodavIcon, "", {0.8f, 0, 0}, {.size = 6.5f, .colour = kWhite, .name = "Behind"});

  // The run and jump keys, shown on the runs.
  const Ref<Object> controls = NewObject(scene, "Controls");
  vorby->actionUI = NewObject(controls, "RunAndJump");
  vorby->actionUI->SetLayer(Layer::Hud);
  RunAndJumpKeys(
      vorby->actionUI, {.run = story::Paragraph(kRun), .jump = story::Paragraph(kJump), .runIcon = "art/ui/up"},
      [vorby](bool held) { held ? vorby->ContinueRunning() : vorby->StopRunning(); }, [vorby] { vorby->Jump(); });
  game->controls = {controls, panel};

  const auto tut = vorby->tut = kit::Tutorial(scene);
  // On the mosaic the question says what to do; the first run needs its keys explained.
  tut->AddStage({});
  tut->AddStage({story::FittedHint(tut, kHintArea, story::Paragraph(kHoldRun))});
  tut->AddStage({});
}

const SceneEntry kScene("Levels/Zudezodez/DozizeZod/Stage1", Build);

}  // namespace
}  // namespace vorby::zudezodez::dozize_zod

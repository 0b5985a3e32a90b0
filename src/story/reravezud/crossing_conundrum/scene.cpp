#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/crossing_conundrum/controller.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::crossing_conundrum {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kWalkHelp = 10,
  kClimbHelp,
  kJumpHelp,
  kDragHelp,
  kRadarHelp,
  kVezlingHelp,
  kHealthHelp,
  kGoalHelp,
  kGoal,
  kWalkHint,
  kJumpHint,
  kDragHint,
  kVertical,
  kHorizontal,
  kJumpWord,
  kVerticalHeading = 26,
  kVerticalLesson,
  kHorizontalHeading,
  kHorizontalLesson,
};

constexpr Colour kEarth = Hex(0xB9855A), kEarthDark = Hex(0x9A6A45), kPlank = Hex(0xC9925C), kRail = Hex(0x8A5A3C);
constexpr Colour kWaterColour = Hex(0x3FA9E8);
constexpr float kVorbyHeight = 2, kRobotHeight = 1.5f;
/// Below the health bar and above the platforms' gems, clear of the radar and the controls: a hint's two lines are
/// wider than the gap between the health bar and the radar, and too thin a bar to count as a card it keeps clear of.
constexpr Rect kHintArea{{6.9, 10.45}, {23.9, 14.05}};
constexpr Vec2 kButton{2.4, 2.4};

std::string Words(int paragraph) { return SceneText(0, paragraph); }

/// The far land, which stays on the stage while the map goes by.
void Sky(Scene& scene) {
  const Ref<Object> far = NewObject(scene, "Far");
  far->SetLayer(Layer::Sky);
  // Its sun and clouds stand behind the health card and the radar, which hide them whole or not at all. No windmill:
  // the platforms go by in front of the far land.
  kit::KeepSceneryWhole(
      Meadow(far, {.hills = 10.5f, .shift = 21, .ground = 1.2f, .windmill = {-1, 0}, .sheep = false}));
  kit::TreeLine(far, 6.4f, kColours.near.Darker(0.1f), {.shift = 9});
}

/// A dashed red line where a word builds, with an arrow at each end: upright for a ladder, level for a bridge.
Ref<Object> SpotMark(Ref<Node> parent, const Spot& spot) {
  const Ref<Object> mark = NewObject(parent, spot.ladder ? "LadderSpot" : "BridgeSpot", Vec3(spot.from, -0.2f));
  const auto line = AddDrawing(mark);
  const Vec2 along = spot.to - spot.from;
  const Stroke stroke{kit::kStop, 0.14f, 0.35f};
  line->Line({}, along, stroke);
  line->Arrow(along * 0.5f, {}, {kit::kStop, 0.14f});
  line->Arrow(along * 0.5f, along, {kit::kStop, 0.14f});
  return mark;
}

Ref<Object> Ladder(Ref<Node> parent, const Spot& spot) {
  const Ref<Object> ladder = NewObject(parent, "Ladder", Vec3(spot.from, -0.1f));
  const auto wood = AddDrawing(ladder);
  const float height = spot.to.y - spot.from.y;
  for (const float side : {-0.55f, 0.55f}) wood->Line({side, 0}, {side, height + 0.4f}, {kRail, 0.16f});
  for (float y = 0.5f; y < height + 0.2f; y += 0.7f) wood->Line({-0.55f, y}, {0.55f, y}, {kPlank, 0.14f});
  return ladder;
}

Ref<Object> Bridge(Ref<Node> parent, const Spot& spot) {
  const Ref<Object> bridge = NewObject(parent, "Bridge", Vec3(spot.from, -0.1f));
  const float length = spot.to.x - spot.from.x;
  AddPanel(bridge, {length / 2, -0.2f, 0}, {length + 0.6f, 0.4f}, kPlank, 0.12f);
  const auto rope = AddDrawing(bridge);
  for (float x = 0; x <= length + 0.01f; x += length / 4) rope->Line({x, -0.3f}, {x, 0.9f}, {kRail, 0.12f});
  rope->Line({0, 0.8f}, {length, 0.8f}, {kRail, 0.08f});
  return bridge;
}

/// The map as laid: water, the platforms with their props, the spots and the gems.
void Lay(Scene& scene, Ref<CrossingConundrumSettings> game) {
  const Map& map = game->map;
  const Ref<Object> land = NewObject(scene, "Platforms");
  land->SetLayer(Layer::Scenery);
  kit::Water(land, kWaterTop, kWaterColour, {.left = -20, .right = map.width + 20});
  for (Span span : map.Ground()) {
    // The banks at either end of the map run on past the edges of the widest screen.
    if (span.from <= 0) span.from = -8;
    if (span.to >= map.width) span.to = map.width + 8;
    const float width = span.to - span.from;
    AddPanel(land, {span.from + width / 2, kGround / 2 - 1, 0.1f}, {width, kGround + 2}, kEarth, 0.3f)->bottomColour =
        kEarthDark;
    AddPanel(land, {span.from + width / 2, kGround - 0.25f, 0}, {width + 0.2f, 0.55f}, kColours.ground, 0.25f);
  }
  for (const Upper& upper : map.uppers) {
    const Ref<Object> platform = NewObject(land, "Upper", {upper.x, kUpper, 0});
    AddPanel(platform, {0, -0.45f, 0.1f}, {upper.halfWidth * 2, 0.9f}, kEarth, 0.35f)->bottomColour = kEarthDark;
    AddPanel(platform, {0, -0.2f, 0}, {upper.halfWidth * 2 + 0.2f, 0.45f}, kColours.ground, 0.22f);
  }
  // Props on the meadows, none where a robot walks or a ladder stands.
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Scenery);
  for (const Piece& piece : map.pieces) {
    if (GroundOf(piece.kind).size() == 1 && piece.x > 0) {
      FruitTree(props, {piece.x + 6, kGround}, 4.2f, static_cast<int>(piece.x / kPieceWidth) % 2 == 0);
    }
    kit::Prop(props, "art/scenery/flower", {piece.x + 1.2f, kGround - 0.1f}, 0.8f, kit::Motion::Sway)->colour =
        kBlossom;
  }
  kit::Prop(props, "art/characters/ship", {6.5, kGround - 0.1f}, 3.4f);
  kit::Prop(props, "stock/palm-tree", {map.width - 2, kGround}, 4.5f, kit::Motion::Sway);

  const Ref<Object> spots = NewObject(scene, "Spots");
  spots->SetLayer(Layer::Game);
  for (const Spot& spot : map.spots) game->spotMarks.push_back(SpotMark(spots, spot));
  game->bridges = NewObject(scene, "Bridges");
  game->bridges->SetLayer(Layer::Game);
  game->ladders = NewObject(scene, "Ladders");
  game->ladders->SetLayer(Layer::Game);
  game->build = [game](const Spot& spot) {
    return spot.ladder ? Ladder(game->ladders, spot) : Bridge(game->bridges, spot);
  };

  game->gems = NewObject(scene, "Gems");
  game->gems->SetLayer(Layer::Game);
  for (const Vec2 at : map.gems) {
    const Ref<Object> gem = NewObject(game->gems, "Gem", Vec3(at, -0.3f));
    kit::Prop(gem, "stock/gem-stone", {0, -0.45f}, 0.9f, kit::Motion::Bob);
  }
  const Ref<Object> robots = NewObject(scene, "Vezlings");
  robots->SetLayer(Layer::Game);
  for (const Robot& robot : map.robots) {
    CCVezling vezling;
    vezling.body = kit::Vezling(robots, Vec3(robot.at, -0.4f), kRobotHeight);
    vezling.minX = robot.at.x - robot.reach;
    vezling.maxX = robot.at.x + robot.reach;
    if (robot.hasGem) {
      vezling.gem = vezling.body->Hold("stock/gem-stone", 0.6f)->object();
      vezling.gem->SetName("Gem");
    }
    game->robots.push_back(vezling);
  }
}

/// The radar at the top right: a blip for each gem still to find, round Vorby at its middle.
Ref<Object> Gemdar(Ref<Node> hud) {
  const Ref<Object> radar = NewObject(hud, "gemdar", {29.3, 12.9, 0});
  AddOval(radar, {0, 0, 0.3f}, {3.6, 3.6}, kit::kInk.WithAlpha(0.92f));
  const auto rings = AddDrawing(radar, {0, 0, 0.2f});
  rings->Circle({}, 1.4f, kClear, {kit::kGo.WithAlpha(0.5f), 0.05f});
  rings->Circle({}, 0.7f, kClear, {kit::kGo.WithAlpha(0.5f), 0.05f});
  rings->Line({-1.7f, 0}, {1.7f, 0}, {kit::kGo.WithAlpha(0.35f), 0.04f});
  rings->Line({0, -1.7f}, {0, 1.7f}, {kit::kGo.WithAlpha(0.35f), 0.04f});
  AddOval(radar, {0, 0, 0.1f}, {0.35, 0.35}, kit::kOrange);
  for (int i = 0; i < kGems; ++i) AddOval(NewObject(radar, "Blip", {0, 0, -0.1f}), {}, {0.5, 0.5}, kit::kAttention);
  return radar;
}

Ref<Controls> Control(Ref<Node> hud, Vec2 at, std::string name, std::string icon, Vec2 size = kButton) {
  const Ref<Controls> button = NewObject(hud, name, Vec3(at, 0))->Add<Controls>();
  kit::Dress(button, "", {.size = size, .icon = Picture("art/ui/" + icon), .name = name});
  return button;
}

/// A help picture: a line drawn upright or level, as the word says.
std::function<void(Ref<Node>)> LinePicture(bool upright) {
  return [upright](Ref<Node> page) {
    const auto line = AddDrawing(page);
    const Vec2 from = upright ? Vec2{0, -1.9f} : Vec2{-4, 0.4f}, to = upright ? Vec2{0, 2.7f} : Vec2{4, 0.4f};
    line->Line(from, to, {kit::kInk, 0.16f});
    line->Circle(from, 0.18f, kit::kInk);
    line->Circle(to, 0.18f, kit::kInk);
    AddLabel(page, Words(upright ? kVertical : kHorizontal), upright ? Vec3{2.6f, 0.4f, 0} : Vec3{0, -0.8f, 0},
             {.size = 7});
  };
}

kit::MinigameOptions Options() {
  return {
      .level = "Lvl_p11",
      .title = "Crossing Conundrum",
      .outcome = story::Paragraph(kOutcome),
      .goal = story::Paragraph(kGoal),
      .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vorby", "→", "stock/gem-stone"})},
                    {story::Paragraphs({kWalkHelp, kClimbHelp}), kit::PictureRow({"art/ui/left", "art/ui/right"})},
                    {story::Paragraph(kJumpHelp), kit::PictureRow({"art/characters/vorby", "↗"})},
                    {story::Paragraph(kDragHelp), kit::PictureRow({Words(kVertical), "→", "↕"})},
                    {story::Paragraph(kRadarHelp), kit::PictureRow({"stock/gem-stone", "←", "art/characters/vorby"})},
                    {story::Paragraph(kVezlingHelp), kit::PictureRow({"art/characters/vezling", "stock/gem-stone"})},
                    {story::Paragraph(kHealthHelp), kit::PictureRow({"stock/red-heart"})},
                    {story::Paragraph(kGoalHelp),
                     story::PointsPicture(CrossingConundrumSettings::kGemScore, CrossingConundrumSettings::kPushCost)}},
      .theory = {{story::Lesson(kVerticalHeading, kVerticalLesson), LinePicture(true)},
                 {story::Lesson(kHorizontalHeading, kHorizontalLesson), LinePicture(false)}},
      .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Reravezud/CrossingConundrum");
  const auto game = kit::Minigame<CrossingConundrumSettings>(scene, Options());
  game->camera = scene.camera();
  game->map = Generate(Random());
  Sky(scene);
  Lay(scene, game);
  game->feet = {2.2f, kGround};
  game->vorby = kit::Vorby(scene, {2.2f, kGround, -0.5f}, kVorbyHeight);
  game->vorby->object()->SetLayer(Layer::Front);

  const Ref<Object> hud = NewObject(scene, "Controls");
  hud->SetLayer(Layer::Hud);
  game->controls.push_back(hud);
  // Every key in one row along the foot, below the ground that Vorby and the Vezlings walk.
  game->left = Control(hud, {1.8, 1.7}, "Left", "left");
  game->right = Control(hud, {4.6, 1.7}, "Right", "right");
  game->up = Control(hud, {20.5, 1.7}, "Up", "up");
  game->down = Control(hud, {23.3, 1.7}, "Down", "down");
  game->jump = NewObject(hud, "Jump", {28.6, 1.7, 0})->Add<Controls>();
  kit::Dress(game->jump, Words(kJumpWord),
             {.size = {4.6, 2.4}, .colour = kit::kAttention, .fontSize = 9, .name = "Jump"});
  game->jump->OnTap(game, &CrossingConundrumSettings::Jump);
  game->jump->actsOnPress = true;
  for (const auto& [word, x] : {std::pair(kVertical, 9.15f), {kHorizontal, 15.15f}}) {
    const Ref<Object> card = NewObject(hud, word == kVertical ? "Vertical" : "Horizontal", {x, 1.7f, -0.5f});
    KeepToEdges(card, {0, -1});
    kit::Card(card, {}, {5.7, 2.2});
    AddLabel(card, Words(word), {0, 0, -0.1f}, {.size = 8, .box = {5.3, 1.8}});
    AddBox(card, {5.7, 2.2});
    card->Add<CCdragButtons>()->settings = game;
  }
  game->gemdar = Gemdar(hud);
  const Ref<Object> meter = NewObject(hud, "Health", {4.6, 14.7, 0});
  // The walking keys and the health keep to the left edge of a wide screen, the climbing keys, the jump and the radar
  // to the right; the two cards to drag stay in the middle.
  // to the right; the two cards to drag stay in the middle. The row of keys keeps to the foot of a tall screen.
  KeepToEdges(meter, {-1, 0});
  KeepToEdges(game->gemdar, {1, 0});
  for (const Ref<Object>& left : {game->left->object(), game->right->object()}) KeepToEdges(left, {-1, -1});
  for (const Ref<Object>& right : {game->down->object(), game->up->object(), game->jump->object()})
    KeepToEdges(right, {1, -1});
  kit::Card(meter, {}, {6.4, 1.3}, kit::kInk.WithAlpha(0.92f));
  kit::Prop(meter, "stock/red-heart", {-2.5, -0.45}, 0.9f);
  game->health = kit::Bar(meter, {0.6, 0, -0.1f}, {4.4, 0.55}, kit::kGo, kit::kLilac);

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  // First what to drag where, the question of the game; then, with a ladder or a bridge to use, how to walk and jump.
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kDragHint))});
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kWalkHint))});
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kJumpHint))});
  tutorial->AddStage({});
}

const SceneEntry kScene("Levels/Reravezud/CrossingConundrum/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::crossing_conundrum

#include <tuple>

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
#include "story/reravezud/rivavovuz_ovuvo/controller.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::rivavovuz_ovuvo {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kAcuteWord = 5,
  kRightAngleWord,
  kObtuseWord,
  kHowToBuild,
  kGoHint,
  kAcuteOrder,
  kObtuseOrder,
  kGoal,
  kGo,
  kDragHint,
  kAcuteSign,
  kObtuseSign,
  kLesson = 4,
};

constexpr Vec2 kNearStart{6, 3.6}, kIslandStart{20.5, 5};
constexpr Colour kRock = Hex(0xB9855A), kRockDark = Hex(0x8F6343), kWood = Hex(0xC9925C), kWoodDark = Hex(0x8A5A3C);
constexpr Colour kFluffColours[] = {Hex(0xFFD23F), Hex(0xFF9FC8), Hex(0x9BE08F), Hex(0xBFE6FF)};
/// The signs on the two banks that say how each side's ramp is built: above the babies, and above the island.
constexpr Vec3 kAcuteSignAt{3.7, 7.4}, kObtuseSignAt{23.8, 8.2};
constexpr Vec2 kSignSize{6.2, 2};
/// Beside the tray's foot, clear of the ramps and the Go button.
constexpr Rect kHintArea{{3, 9.9}, {24, 12.1}};

/// A signpost's post, from under its card down to its bank's grass: a bank that moves takes the post's foot with it.
class SignpostReach : public Component {
 public:
  float top = 0;
  float bankY = 0;   ///< where the grass is, while no bank object is given
  Ref<Object> bank;  ///< whose height is the grass's

  void LateUpdate() override {
    const float foot = bank ? bank->position().y : bankY;
    const Ref<Panel> post = Get<Panel>();
    if (!post) return;
    post->size = {0.45f, std::max(top - foot, 0.f)};
    SetLocalPosition({localPosition().x, (top + foot) / 2, localPosition().z});
  }
};

std::string Words(int paragraph) { return SceneText(0, paragraph); }

/// A red dot where a ramp attaches.
void RedDot(Ref<Node> parent, Vec3 at) {
  AddOval(parent, at + Vec3{0, 0, 0.01f}, {0.76, 0.76}, kit::kInk);
  AddOval(parent, at, {0.58, 0.58}, kit::kStop);
}

Ref<Object> PieceTemplate() {
  const Ref<Object> piece = NewTemplate("Piece");
  piece->SetLayer(Layer::Game);
  const auto connector = piece->Add<RampConnector>();
  AddBox(piece, {2, 2});
  connector->markers = NewObject(piece, "Markers", {kPieceLength / 2, -0.2f, 0.3f});
  // A unit wide: the tray stretches it to the piece's own reach.
  AddOval(connector->markers, {}, {1, 0.5f}, kit::kInk.WithAlpha(0.15f));
  connector->body = NewObject(piece, "Ladder");
  const Ref<Object> surface = NewObject(connector->body, "Surface");
  const auto plank = AddDrawing(surface);
  // A thick plank, its running surface on top, that reads as a ramp from across the room.
  plank->Box({{0, -kPlankDepth}, {kPieceLength, 0}}, kWood, {kWoodDark, 0.08f}, 0.14f);
  plank->Line({0.12f, -0.08f}, {kPieceLength - 0.12f, -0.08f}, {kit::kGo.Darker(0.1f), 0.16f});
  connector->dot = NewObject(connector->body, "End1", {kPieceLength, 0, -0.05f});
  RedDot(connector->dot, {});
  connector->orb = NewObject(connector->body, "Orb", {kPieceLength / 2, -kPlankDepth / 2, -0.06f});
  AddOval(connector->orb, {}, {0.36, 0.36}, kit::kGo);
  connector->arc = AddDrawing(NewObject(piece, "Angle", {0, 0, -0.02f}));
  connector->pillar = NewObject(piece, "Pillar");
  AddPanel(connector->pillar, {0, 0.5f, 0.1f}, {0.42, 1}, Hex(0xA8A2C8), 0.1f);
  return piece;
}

Ref<Object> FluffTemplate() {
  const Ref<Object> group = NewTemplate("Fluffs");
  group->SetLayer(Layer::Front);
  for (int i = 0; i < RapidRampsSettings::kFluffs; ++i) {
    const Ref<Object> fluff = NewObject(group, "Fluff", {kNearStart.x - 1.1f - 0.8f * i, kNearStart.y, 0});
    AddOval(fluff, {0, 0.42f, 0}, {0.9, 0.86}, kFluffColours[i]);
    const Ref<Object> eyes = NewObject(fluff, "Eyes", {0.12f, 0.5f, -0.01f});
    for (const float x : {-0.16f, 0.16f}) AddOval(eyes, {x, 0, 0}, {0.14, 0.2}, kit::kInk);
    AddBox(fluff, {1.55, 1.55}, {0, 0.42f});
    const auto rolling = fluff->Add<RollingFluff>();
    rolling->eyes = eyes;
  }
  return group;
}

/// The near cliff with its gate, and the island with the parents, which rises and falls with each puzzle.
void Land(Scene& scene, Ref<RapidRampsSettings> game) {
  const Ref<Object> land = NewObject(scene, "Land");
  land->SetLayer(Layer::Scenery);
  kit::Water(land, RapidRampsSettings::kWaterTop, Hex(0x3FA9E8), {.left = -8, .right = 40});
  const auto bubbles = NewObject(land, "Bubbles")->Add<BubbleGen>();
  bubbles->xPos = {kNearStart.x + 0.6f, kIslandStart.x - 0.6f};
  bubbles->top = RapidRampsSettings::kWaterTop - 0.25f;
  // Down to the foot of the tallest screen.
  const float foot = kFullestScreen.min.y;
  AddPanel(land, {kNearStart.x / 2 - 4, (kNearStart.y + foot) / 2, 0}, {kNearStart.x + 8, kNearStart.y - foot}, kRock,
           0.3f)
      ->bottomColour = kRockDark;
  AddPanel(land, {kNearStart.x / 2 - 4, kNearStart.y - 0.2f, -0.01f}, {kNearStart.x + 8.2f, 0.5f}, kColours.ground,
           0.2f);
  game->startSnap = NewObject(land, "Start", Vec3(kNearStart, -0.1f));
  RedDot(game->startSnap, {});
  game->gate = NewObject(land, "Gate", {kNearStart.x - 0.45f, kNearStart.y, -0.2f});
  for (const float x : {-0.2f, 0.2f}) AddPanel(game->gate, {x, 0.75f, 0}, {0.22, 1.5}, kWood, 0.08f);
  AddPanel(game->gate, {0, 1.15f, -0.01f}, {0.7, 0.2}, kWoodDark, 0.05f);
  AddPanel(game->gate, {0, 0.55f, -0.01f}, {0.7, 0.2}, kWoodDark, 0.05f);

  game->cliffs = NewObject(scene, "Island", Vec3(kIslandStart, 0));
  game->cliffs->SetLayer(Layer::Scenery);
  // It runs on past the right edge of the widest screen.
  AddPanel(game->cliffs, {9, -6, 0}, {18, 12}, kRock, 0.4f)->bottomColour = kRockDark;
  AddPanel(game->cliffs, {9, -0.2f, -0.01f}, {18.2f, 0.5f}, kColours.ground, 0.2f);
  RedDot(game->cliffs, {0, 0, -0.1f});
  kit::Prop(game->cliffs, "stock/palm-tree", {10.5, -0.1f}, 3.6f, kit::Motion::Sway);
  // The parents, big and waiting.
  game->parentsX = kIslandStart.x + 6.5f;
  for (int i = 0; i < 2; ++i) {
    const Ref<Object> parent = NewObject(game->cliffs, "Parent", {7.3f + 1.6f * i, 0, 0.05f});
    AddOval(parent, {0, 0.8f, 0}, {1.6, 1.55}, kFluffColours[i + 1]);
    for (const float x : {-0.28f, 0.28f}) AddOval(parent, {x - 0.15f, 1.0f, -0.01f}, {0.2, 0.3}, kit::kInk);
    kit::KeepMoving(parent, kit::Motion::Bob);
  }
}

/// A help picture: three angles drawn from their degrees, with their names.
std::function<void(Ref<Node>)> AnglesPicture() {
  return [](Ref<Node> page) {
    const struct {
      float degrees;
      int name;
      float x;
    } kAngles[] = {{40, kAcuteWord, -6.5f}, {90, kRightAngleWord, 0}, {135, kObtuseWord, 6.5f}};
    for (const auto& [degrees, name, x] : kAngles) {
      const auto drawing = AddDrawing(page, {x - 1, -0.6f, 0});
      const float radians = degrees * kRadiansPerDegree;
      drawing->Line({}, {2.4f, 0}, {kit::kInk, 0.1f});
      drawing->Line({}, Vec2{std::cos(radians), std::sin(radians)} * 2.4f, {kit::kInk, 0.1f});
      if (degrees == 90) {
        drawing->Polyline({{0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}}, {kit::kStop, 0.06f});
      } else {
        drawing->Arc({}, 0.7f, 0, degrees, {kit::kStop, 0.06f});
      }
      AddLabel(page, Words(name), {x, -1.4f, 0}, {.size = 6.5});
    }
  };
}

/// A help picture: a finished pair of ramps, the acute rising steeper, the obtuse falling gentler.
std::function<void(Ref<Node>)> RampsPicture() {
  return [](Ref<Node> page) {
    const auto drawing = AddDrawing(page);
    Vec2 at{-7, -1.8f};
    for (const float degrees : {30.f, 45.f, 60.f, 75.f}) {
      const Vec2 next = at + Offset(degrees) * 0.7f;
      drawing->Line(at, next, {kWoodDark, 0.16f});
      at = next;
    }
    at = {6, -1.8f};
    for (const float degrees : {165.f, 148.f, 131.f, 114.f}) {
      const Vec2 next = at + Offset(degrees) * 0.7f;
      drawing->Line(at, next, {kWoodDark, 0.16f});
      at = next;
    }
    drawing->Circle({-7, -1.8f}, 0.22f, kit::kStop);
    drawing->Circle({6, -1.8f}, 0.22f, kit::kStop);
  };
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_p15",
          .title = "Rivavovuz Ovuvo",
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"stock/hatching-chick", "→", "stock/chicken"})},
                        {story::Paragraph(kHowToBuild), RampsPicture()},
                        {story::Paragraphs({kAcuteOrder, kObtuseOrder}), RampsPicture()},
                        {story::Paragraph(kGoHint), story::PointsPicture(RapidRampsSettings::kRightScore, 0)}},
          .theory = {{story::Paragraph(kLesson), AnglesPicture()}},
          .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Reravezud/RepairingRamps");
  const auto game = kit::Minigame<RapidRampsSettings>(scene, Options());
  const Ref<kit::WholeScenery> whole = kit::KeepSceneryWhole(
      Meadow(scene, {.hills = 9.8f, .shift = 4, .ground = 2.8f, .windmill = {-1, 0}, .sheep = false}));
  Land(scene, game);
  game->vorby = kit::Vorby(scene, {1.4f, kNearStart.y, 0.3f}, 2, {.facing = kit::Facing::Right});
  game->vorby->object()->SetLayer(Layer::Front);

  const Ref<Object> tray = NewObject(scene, "Tray");
  tray->SetLayer(Layer::Scenery);
  kit::Card(tray, {15.2, 13.85, 0.5f}, {29, 3.4f}, kit::kPaper.WithAlpha(0.9f));
  // The sun and the clouds show whole or not at all behind the tray of pieces and the cards.
  whole->alsoCovering.push_back(tray);

  // What each ramp asks, in sight all through play, on a signpost on its own bank; the posts stand behind the fluffs.
  const Ref<Object> signs = NewObject(scene, "Signs");
  signs->SetLayer(Layer::Hud);
  const Ref<Object> posts = NewObject(scene, "Signposts");
  posts->SetLayer(Layer::Scenery);
  for (const auto& [at, paragraph, name, bank] :
       {std::tuple(kAcuteSignAt, kAcuteSign, "AcuteRule", kNearStart.y),
        std::tuple(kObtuseSignAt, kObtuseSign, "ObtuseRule", kIslandStart.y)}) {
    const Ref<Panel> post = AddPanel(posts, {at.x, 0, 0.4f}, {}, kWood, 0.1f);
    post->lip = 0.08f;
    post->lipColour = kWoodDark;
    const auto reach = post->object()->Add<SignpostReach>();
    reach->top = at.y - kSignSize.y / 2 + 0.2f;
    reach->bankY = bank;
    // The island rises and sinks from one round to the next, and its sign's post with it.
    if (name == std::string_view("ObtuseRule")) reach->bank = game->cliffs;
    const Ref<Panel> sign = kit::Card(signs, at, kSignSize);
    sign->SetName(name);
    AddLabel(sign, Words(paragraph), {0, 0, -0.01f}, {.size = 7, .box = kSignSize - Vec2{0.6f, 0.3f}});
  }
  whole->alsoCovering.push_back(signs);

  game->angle = PieceTemplate();
  game->fluffs = FluffTemplate();

  const Ref<Object> hud = NewObject(scene, "Controls");
  hud->SetLayer(Layer::Hud);
  game->controls.push_back(hud);
  game->UIBox = NewObject(hud, "UIBox");
  const auto go = kit::Button(game->UIBox, {29.4, 1.6}, Words(kGo),
                              {.size = {4.6, 2.3}, .colour = kit::kGo, .fontSize = 10, .name = "Go"});
  go->OnTap(game, &RapidRampsSettings::Release)->hotkey = "return";
  KeepToEdges(go->object(), {1, -1});

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kDragHint))});
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kGoHint))});
  tutorial->AddStage({});
}

const SceneEntry kScene("Levels/Reravezud/RivavovuzOvuvo/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::rivavovuz_ovuvo

#include <cmath>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/help_pages.h"
#include "story/reravezud/banana_bait/controller.h"
#include "story/reravezud/common/meadow.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::banana_bait {
namespace {

/// The paragraphs of the level's text table.
enum Text { kGoal, kMission, kHeadMonkey, kFireHelp, kWhatIsAnAngle, kKindsOfAngle, kQuestion, kLost, kFireWord };

std::string Words(int paragraph) { return story::Paragraph(paragraph); }

constexpr float kUpperBranch = 12.2f, kLowerBranch = 8.6f, kMonkeyHeight = 1.9f;
// The troop stands in a row on the upper branch, every number in sight from the start, the head monkey among them.
constexpr float kMonkeyStarts[] = {27.6f, 25, 22.4f, 19.8f};
// The trunk stands whole on the narrowest screen, at its right edge.
constexpr float kTrunkLeft = 29.4f, kTrunkRight = 31.8f;
constexpr Vec2 kTagSize{2.2f, 1.1f};
constexpr Vec3 kBranchPoint0{14, kUpperBranch + 0.95f}, kBranchPoint1{24, kLowerBranch + 0.95f};
constexpr Vec3 kBananaPile{27.6f, 4.9f}, kCannon{16, 2}, kBoard{5.6f, 4}, kFirePlace{28.4f, 1.2f};
constexpr Vec2 kBoardSize{9.4f, 6.4f};
constexpr float kArmLength = 2.3f, kWalkSpeed = 1.6f;
constexpr Colour kBranch = Hex(0x8A5A3C), kRay = Hex(0x9BF6FF), kArc = Hex(0xFFD23F);

Vec2 Direction(float degrees) { return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)}; }

/// An angle with its two arms, the turn between them marked: a square for a right angle, an arc otherwise.
void DrawAngle(Ref<Node> board, const AngleQuestion& angle, float size = 1) {
  for (const Ref<Object>& old : board->object()->children()) {
    if (old->name() == "Angle") DestroyNow(old);
  }
  const Ref<Object> picture = NewObject(board, "Angle", {0, -0.5f * size});
  const AngleMarks marks = MarksOf(angle);
  const float from = marks.firstArm, to = marks.secondArm;
  const Ref<Drawing> mark = AddDrawing(picture);
  if (marks.square) {
    const Vec2 u = Direction(from) * 0.6f * size, v = Direction(to) * 0.6f * size;
    mark->Polygon({{}, u, u + v, v}, kArc.WithAlpha(0.6f), {kit::kInk, 0.06f});
  } else {
    mark->Sector({}, 1.05f * size, from, to, kArc.WithAlpha(0.6f), {kit::kInk, 0.06f});
  }
  for (const float degrees : {from, to}) {
    const Ref<Line> arm = NewObject(picture, "Arm")->Add<Line>();
    arm->inWorld = false;
    arm->width = 0.14f * size;
    arm->colour = kit::kInk;
    arm->points = {Vec3{}, Vec3(Direction(degrees) * kArmLength * size, 0)};
  }
  AddOval(picture, {}, {0.3f * size, 0.3f * size}, kit::kInk);
}

/// A clump of leaves in two greens, `size` units across or so.
void Leaves(Ref<Drawing> tree, Vec2 centre, float size) {
  constexpr struct {
    Vec2 at;
    float radius;
    bool dark;
  } kClump[] = {{{-0.55, -0.15}, 0.6f, true}, {{0.55, -0.1}, 0.6f, true},  {{0, 0.1}, 0.55f, true},
                {{-0.2, 0.45}, 0.6f, false},  {{0.35, 0.35}, 0.5f, false}, {{-0.45, 0.1}, 0.4f, false}};
  for (const auto& leaf : kClump) {
    tree->Circle(centre + leaf.at * size, leaf.radius * size, leaf.dark ? kLeaf.Darker(0.15f) : kLeaf);
  }
}

void Jungle(Scene& scene) {
  const Ref<Object> meadow =
      Meadow(scene, {.hills = 9.5f, .shift = 12, .ground = 4.2f, .windmill = {-1, 0}, .sheep = false});
  // The palms stand clear of the question, and show whole or not at all behind it on any screen; their crowns keep
  // below the lower branch.
  kit::KeepSceneryWhole(meadow);
  for (const Vec2 at : {Vec2{12.7f, 4}, Vec2{21, 4.1f}}) {
    kit::Prop(meadow, "stock/palm-tree", at, 3.6f, kit::Motion::Sway);
  }
  // The great tree whose branches the monkeys walk along; its trunk stands in front of them (`Trunk`).
  const Ref<Drawing> tree = AddDrawing(meadow);
  // The branches end inside the trunk, and leaves grow at their tips.
  const float inside = (kTrunkLeft + kTrunkRight) / 2;
  tree->Box({{12.6f, kUpperBranch - 0.55f}, {inside, kUpperBranch}}, kBranch, {}, 0.3f);
  tree->Box({{7, kLowerBranch - 0.55f}, {inside, kLowerBranch}}, kBranch, {}, 0.3f);
  Leaves(tree, {13.2f, kUpperBranch - 0.2f}, 1);
  // Clear of the question card below it.
  Leaves(tree, {7.4f, kLowerBranch + 0.15f}, 0.9f);
  kit::Prop(meadow, "stock/parrot", {28.4f, kLowerBranch}, 1.4f, kit::Motion::Sway);
}

/// The great tree's trunk, at the end of both branches, in front of the monkeys.
void Trunk(Scene& scene) {
  // Its crown keeps below the bar's buttons on any screen.
  const Ref<Drawing> trunk = AddDrawing(NewObject(scene, "Trunk", {0, 0, -0.5f}));
  trunk->Box({{kTrunkLeft, 3.6f}, {kTrunkRight, 14}}, kBranch, {}, 0.6f);
  Leaves(trunk, {(kTrunkLeft + kTrunkRight) / 2, 14.3f}, 1.1f);
}

/// A monkey shows, and can be hit, only once it and its number are wholly out from behind the trunk.
class BehindTheTrunk : public Component {
 public:
  void LateUpdate() override {
    const bool out = position().x + kTagSize.x / 2 <= kTrunkLeft;
    for (int i = 0; i < object()->childCount(); ++i) object()->Child(i)->SetActive(out);
    if (const Ref<Collider> body = Get<Collider>()) body->SetEnabled(out);
  }
};

Ref<MonkeyMovement> Monkey(Scene& scene, Ref<Reravezud_BananaBait> game, float startX) {
  const Ref<Object> monkey = NewObject(scene, "Monkey", {startX, kUpperBranch + 0.95f});
  AddSprite(monkey, "stock/monkey", {}, kMonkeyHeight);
  const Ref<Object> tag = NewObject(monkey, "Value", {0, 1.55f});
  kit::Card(tag, {}, kTagSize);
  AddLabel(tag, "", {}, {.size = 7, .box = {2, 1}});
  AddTriggerBox(monkey, {1.7f, 1.9f});
  const auto walk = monkey->Add<MonkeyMovement>();
  walk->settings = game;
  walk->walkSpeed = kWalkSpeed;
  walk->branchJumpOffs = {kBranchPoint0, kBranchPoint1};
  monkey->Add<AlignByY>();
  monkey->Add<BehindTheTrunk>();
  return walk;
}

Ref<Object> Ray() {
  const Ref<Object> ray = NewTemplate("projectile");
  AddDrawing(ray)->Box({{-0.16f, -0.7f}, {0.16f, 0.7f}}, kRay, {kWhite, 0.05f}, 0.16f);
  AddKinematicBody(ray);
  AddSphere(ray, 0.35f);
  ray->Add<TeleportRay>()->speed = 24;
  return ray;
}

Ref<Object> Cannon(Scene& scene) {
  const Ref<Object> cannon = NewObject(scene, "Cannon", kCannon);
  const Ref<Drawing> barrel = AddDrawing(cannon);
  barrel->Box({{-0.45f, 0}, {0.45f, 2.2f}}, Hex(0x5A3FB5), {}, 0.3f);
  barrel->Box({{-0.55f, 1.8f}, {0.55f, 2.4f}}, kRay, {}, 0.2f);
  const Ref<Drawing> base = AddDrawing(scene, kCannon);
  base->Circle({}, 1.1f, Hex(0x24204A));
  base->Circle({}, 0.45f, kRay);
  return cannon;
}

// Help pictures.

void AngleExample(Ref<Node> page, int degrees, float x) {
  const Ref<Object> place = NewObject(page, "Example", {x, 0.4f});
  DrawAngle(place, {degrees, 0, {}}, 0.8f);
  AddLabel(place, std::to_string(degrees) + "°", {0.6f, -1.6f}, {.size = 6.5f});
}

void KindsOfAngle(Ref<Node> page) {
  AngleExample(page, 45, -7.5f);
  AngleExample(page, 90, -2.5f);
  AngleExample(page, 135, 2.5f);
  AngleExample(page, 240, 7.5f);
}

void TroopExample(Ref<Node> page) {
  for (int i = 0; i < 3; ++i) {
    const float x = (i - 1) * 3.4f;
    AddSprite(page, "stock/monkey", {x, -0.4f}, 1.8f);
    kit::Card(page, {x, 1.2f}, {2.2f, 1.1f});
    AddLabel(page, std::to_string(60 + 40 * i) + "°", {x, 1.2f}, {.size = 7});
  }
  AddSprite(page, "art/gallery/reticle", {3.4f, -0.4f}, 2.2f);
}

kit::MinigameOptions Options() {
  return {
      .level = "Lvl_p21",
      .title = "Banana Bait",
      .goal = Words(kGoal),
      .howToPlay = {{Words(kMission), kit::PictureRow({"art/characters/vorby", "stock/monkey", "→", "stock/banana"})},
                    {Words(kHeadMonkey), TroopExample},
                    {Words(kFireHelp), story::PointsPicture(40, 20)}},
      .theory = {{Words(kWhatIsAnAngle), [](Ref<Node> page) { AngleExample(page, 90, 0); }},
                 {Words(kKindsOfAngle), KindsOfAngle}},
      .seconds = 180,
      .startsWithBegin = true};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Reravezud/BananaBait");
  Jungle(scene);
  const Ref<Object> pile = NewObject(scene, "Banana Pile", kBananaPile);
  for (const Vec3 at : {Vec3{-0.7f, 0}, Vec3{0.7f, 0}, Vec3{0, 0.6f}}) AddSprite(pile, "stock/banana", at, 1.3f);
  const Ref<Panel> board = kit::Card(scene, kBoard, kBoardSize);
  board->SetName("Board");
  AddLabel(board, Words(kQuestion), {0, 2.55f}, {.size = 7, .box = {8.8f, 1}});
  const auto game = kit::Minigame<Reravezud_BananaBait>(scene, Options());
  game->object()->SetPosition({16, 9});
  game->shapeHolder = board;
  game->drawAngle = [](Ref<Node> holder, const AngleQuestion& angle) { DrawAngle(holder, angle, 1.1f); };
  game->allAngles = AllAngles();
  for (const float x : kMonkeyStarts) game->theMonkies.push_back(Monkey(scene, game, x));
  Trunk(scene);
  game->cannon = Cannon(scene);
  game->teleportBeam = Ray();
  game->crosshair = AddSprite(scene, "art/gallery/reticle", {16, 11}, 1.6f)->object();
  game->crosshair->SetName("Crosshair");
  game->loseAnim = kit::Sign(scene, {16, 8}, {16, 2.6f}, Words(kLost), 10, kit::kStop)->object();
  game->loseAnim->SetActive(false);

  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  const auto fire = kit::Button(controls, kFirePlace, Words(kFireWord),
                                {.size = {5.4f, 1.9f}, .colour = kit::kAttention, .fontSize = 9, .name = "Fire"});
  fire->OnTap(game, &Reravezud_BananaBait::Fire)->hotkey = "space";
  KeepToEdges(fire->object(), {1, -1});
  game->controls.push_back(fire->object());
}

const SceneEntry kScene("Levels/Reravezud/BananaBait/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::banana_bait

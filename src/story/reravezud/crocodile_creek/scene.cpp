/*
 * Lays out the creek and wires it to the controller. Build makes the game object first, then the
 * scenery, the spots, the templates that the controller copies during play, and last the buttons,
 * the power bar and the hint, which all refer to that game. The same drawing helpers serve the
 * stage and the help pages, so a change to a bubble or to its lines shows in both. The scene entry
 * at the end ties Build to the level's path.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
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
#include "framework/kit/wildlife.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/reravezud/common/meadow.h"
#include "story/reravezud/crocodile_creek/controller.h"
#include "texts/text_reader.h"

namespace vorby::reravezud::crocodile_creek {
namespace {

/// The paragraphs of the level's text table.
enum Text {
  kMission = 0,
  kInstructions = 2,
  // The numbers run on by one from here to 14 for kFireWord, so this order must follow the text
  // table. Paragraph 1 has no name here.
  kPerpendicularWord,
  kParallelWord,
  kBubbleHelp,
  kLoadHelp,
  kPowerHelp,
  kFireHelp,
  kQuickHelp,
  kParallelQuestion,
  kParallelAnswer,
  kPerpendicularQuestion,
  kPerpendicularAnswer,
  kFireWord,
};

constexpr float kWaterTop = 6.4f;
constexpr Vec3 kCannon{6.3f, 7.3f}, kMuzzleOffset{0.95f, 0.9f};
constexpr float kCannonHeight = 3;
// Neighbours are at least 3.4 apart and a bubble is 2.8 across, so the bubbles do not overlap.
// Build makes one spot for each entry, so a place can be added here alone.
constexpr Vec3 kSpots[] = {{16.8f, 2.6f}, {20.4f, 2}, {24, 2.8f}, {27.4f, 2.2f}};
constexpr float kHeadHeight = 2.8f, kBubbleRadius = 1.4f;
constexpr Vec3 kBubblePlace{-1.4f, 4.2f};
/// Shallower than the world's, so that the arcs stay on the stage.
constexpr float kFishGravity = 14;
constexpr Vec3 kParallelBox{4.6f, 1.2f}, kPerpendicularBox{13.8f, 1.2f}, kFireButton{28.4f, 1.2f};
constexpr Vec3 kPowerBar{10.6f, 10.6f};
/// In the sky, clear of the power bar, the crocodiles and their bubbles, and the keys below.
constexpr Rect kHintArea{{12.5f, 12.4f}, {28.5f, 15.4f}};
constexpr Colour kWater = Hex(0x3FA9E6), kRipple = Hex(0x8FD3F5), kBank = Hex(0x5CB85C), kBubble = Hex(0xFFFFFF);
constexpr const char* kParallelFish = "stock/tropical-fish";
constexpr const char* kPerpendicularFish = "stock/blowfish";

std::string Words(int paragraph) { return story::Paragraph(paragraph); }

/// Two lines in a bubble of that radius, each its own line so that what is drawn can be read back.
Ref<Object> DrawLines(Ref<Node> parent, const LinePair& lines, float radius = kBubbleRadius * 0.78f) {
  // Segments are given for a bubble of radius 1 and scaled here: by default the factor is about
  // 1.09, so an end at 0.7 is drawn at 0.76, well inside the 1.4 of the bubble.
  const Ref<Object> dream = NewObject(parent, "Dream");
  dream->Add<LinesPicture>()->lines = lines;
  for (const Segment& segment : {lines.first, lines.second}) {
    const Ref<Line> line = NewObject(dream, "Line")->Add<Line>();
    // The points are relative to the dream, so the lines go along when the crocodile rises or
    // sinks.
    line->inWorld = false;
    line->width = 0.16f;
    line->colour = kit::kInk;
    line->points = {Vec3(segment.from * radius, 0), Vec3(segment.to * radius, 0)};
  }
  return dream;
}

/// A thought bubble, with the small puffs that lead down to the one who thinks it.
Ref<Object> Bubble(Ref<Node> parent, Vec3 place) {
  // The puffs and the lines drawn later hang from this one object, so destroying it when the
  // crocodile is fed clears the whole thought.
  const Ref<Object> bubble = NewObject(parent, "Bubble", place);
  AddOval(bubble, {0.9f, -1.55f}, {0.3f, 0.3f}, kBubble);
  AddOval(bubble, {0.55f, -1.2f}, {0.45f, 0.45f}, kBubble);
  AddOval(bubble, {}, {2 * kBubbleRadius, 2 * kBubbleRadius}, kBubble);
  return bubble;
}

void Creek(Scene& scene) {
  const Ref<Object> meadow =
      Meadow(scene, {.hills = 10.4f, .shift = 9, .ground = 7.2f, .windmill = {29, 7}, .sheep = false});
  kit::Prop(meadow, "stock/palm-tree", {1.4f, 7}, 4.6f, kit::Motion::Sway);
  kit::Prop(meadow, "stock/palm-tree", {30.6f, 6.6f}, 4, kit::Motion::Sway);
  // The waves drift, so the river runs a stage's width past the fullest screen's sides; the shift keeps its waves
  // where they were on the stage.
  kit::Water(meadow, kWaterTop, kWater,
             {.shift = -kFullestScreen.min.x, .left = kFullestScreen.min.x, .right = kFullestScreen.max.x});
  kit::Shoal(meadow, {{12, 0.3f}, {32, 2.6f}}, kRipple, 4);
  // Lily pads and a duck drift past on the far water.
  for (const float x : {16.f, 48.f}) {
    // The height must equal kBackgroundHeight, which the piece is given again when it comes round;
    // otherwise it would jump up or down after its first pass.
    const Ref<Object> drift = NewObject(meadow, "Drift", {x, 9});
    drift->Add<W1L6S1MovingBackground>()->step = -0.35f;
    // Offsets from the piece's height of 9: -3.4 puts a pad at 5.6, below the water's top at 6.4.
    for (const Vec3 pad : {Vec3{-9, -3.4f}, Vec3{3, -3.1f}, Vec3{11, -3.6f}}) {
      AddOval(drift, pad, {1.5f, 0.45f}, kLeaf);
      AddOval(drift, pad + Vec3{0.2f, 0.14f}, {0.35f, 0.35f}, kBlossom);
    }
    kit::Prop(drift, "stock/duck", {-2, -3.6f}, 1.1f, kit::Motion::Bob);
  }
  // The bank on which Vorby stands.
  const Ref<Drawing> bank = AddDrawing(meadow);
  // Its slope goes on down to the foot of the tallest screen.
  constexpr float kFoot = kFullestScreen.min.y, kSlopeFoot = 14 - kFoot * 1.5f / 2.4f;
  // The slope's last stretch, from (12.5, 2.4) to (14, 0), goes 1.5 right for 2.4 down, and
  // kSlopeFoot keeps that ratio: a foot at -2.4 would lie at x 15.5.
  bank->Polygon({{-12, kFoot}, {-12, 7.2f}, {6.5f, 7.2f}, {9.5f, 6.2f}, {12.5f, 2.4f}, {14, 0}, {kSlopeFoot, kFoot}},
                kBank);
  bank->Polygon({{-12, 7.2f}, {6.5f, 7.2f}, {9.5f, 6.2f}, {9.1f, 6.7f}, {6.4f, 7.5f}, {-12, 7.5f}},
                kBank.Lighter(0.25f));
}

// Makes the template that RandomOrder copies. The mouth is a child that holds the trigger, the
// animator and the eating, while the root carries the ripple and the bubble too; W1L6S1EatFish
// moves and destroys its parent, so all of them go together.
Ref<Object> Crocodile(Ref<CrocodileCreekSettings> game) {
  const Ref<Object> crocodile = NewTemplate("Crocodile");
  const Ref<Object> mouth = NewObject(crocodile, "Mouth");
  const Ref<Sprite> look = AddSprite(mouth, "art/reravezud/crocodile_creek/crocodile", {0.3f, 1.3f}, kHeadHeight);
  // Both clips below address the sprite by this name.
  look->SetName("Look");
  look->SetLocalScale(Vec3{-1, 1, 1});  // facing the cannon
  // The mouth takes what touches the head as drawn, from the snout to behind the eyes, and not the air over its back,
  // through which a fish comes down on the crocodile behind.
  AddTriggerBox(mouth, {3.2f, 2.1f}, {-0.3f, 1});
  const Ref<Animator> animator = mouth->Add<Animator>();
  AnimationClip swim{.length = 2.4f, .loop = true};
  swim.Part("Look").offset = {{0, {0, 0, 0}}, {1.2f, {0, 0.14f, 0}}, {2.4f, {0, 0, 0}}};
  animator->AddState("Swim", swim);
  AnimationClip chomp{.length = 0.5f, .loop = true};
  // The clip sets the whole scale, so x stays negative throughout; a positive value would turn the
  // crocodile away from the cannon.
  chomp.Part("Look").scale = {{0, {-1, 1}}, {0.25f, {-1.08f, 0.86f}}, {0.5f, {-1, 1}}};
  animator->AddState("Eat", chomp);
  // W1L6S1EatFish sets this flag when the right fish touches the mouth.
  animator->AddTransition({.to = "Eat", .when = "eaten"});
  AddOval(crocodile, {0.4f, 0.1f}, {5.4f, 0.6f}, kRipple)->SetName("Ripple");
  const auto eat = mouth->Add<W1L6S1EatFish>();
  eat->settings = game;
  eat->dreamPos = Bubble(crocodile, kBubblePlace);
  return crocodile;
}

// Makes the template that Fire copies. The name must contain "Para" or "Perp", for the mouth tells
// the kind from that alone.
Ref<Object> ThrowingFish(const char* name, const char* picture) {
  const Ref<Object> fish = NewTemplate(name);
  // Only the sprite is mirrored; the fish's own angle is left to ThrownFish, which turns it along
  // its flight.
  AddSprite(fish, picture, {}, 1.2f)->SetLocalScale(Vec3{-1, 1, 1});
  // Kinematic because ThrownFish moves the fish with a gravity of its own, and the physics must
  // not add a second pull.
  AddKinematicBody(fish);
  AddSphere(fish, 0.45f);
  fish->Add<ThrownFish>()->gravity = kFishGravity;
  return fish;
}

// This fish has no body and no collider, so it cannot feed a crocodile on its way to the cannon.
Ref<Object> ReloadingFish(const char* picture) {
  const Ref<Object> fish = NewTemplate("Reload");
  AddSprite(fish, picture, {}, 1)->SetLocalScale(Vec3{-1, 1, 1});
  fish->Add<FishReload>()->height = 3;
  return fish;
}

Ref<GenericMenus> FishBox(Ref<Node> parent, Ref<CrocodileCreekSettings> game, Vec3 place, bool parallel) {
  const auto button =
      kit::Button(parent, place, Words(parallel ? kParallelWord : kPerpendicularWord),
                  {.size = {8.6f, 1.9f}, .fontSize = 8.5f, .name = parallel ? "Parallel" : "Perpendicular"});
  const auto box = button->object()->Add<W1L6S1Selection>();
  box->settings = game;
  box->isParallel = parallel;
  box->isPerpendicular = !parallel;
  // A child of the button, so it goes along when KeepToEdges shifts the box; the flying copy reads
  // its place anew each frame.
  box->A = NewObject(button, "A", {0, 1.2f});
  box->Fish = ReloadingFish(parallel ? kParallelFish : kPerpendicularFish);
  button->OnTap(box, &W1L6S1Selection::Load);
  // The two fish keep to the screen's bottom left corner, Fire to its bottom right.
  KeepToEdges(button->object(), {-1, -1});
  game->controls.push_back(button->object());
  return button;
}

// The bar and the marker share one parent, so their heights can be compared directly. The bar is 3
// tall and stands at -1.5, which puts its full top at 1.5, the marker's highest point. At marker
// height 0 the scale is 0.5 and the bar's top is at 0 too, level with the marker.
void PowerBar(Ref<Node> parent, Ref<CrocodileCreekSettings> game) {
  const Ref<Object> power = NewObject(parent, "Power", kPowerBar);
  const Ref<Drawing> frame = AddDrawing(power);
  frame->Box({{-0.45f, -1.75f}, {0.45f, 1.75f}}, kit::kInk, {}, 0.35f);
  frame->Box({{-0.3f, -1.6f}, {0.3f, 1.6f}}, kit::kInk.Lighter(0.3f), {}, 0.25f);
  const Ref<Object> bar = NewObject(power, "Bar", {0, -1.5f});
  // Drawn upwards from 0, so that scaling it moves the top and leaves the foot in place.
  AddDrawing(bar)->Box({{-0.25f, 0}, {0.25f, 3}}, kit::kAttention, {}, 0.2f);
  const Ref<Object> marker = NewObject(power, "Marker", {0, CrocodileCreekDrag::kLowest});
  AddDrawing(marker)->Polygon({{0.55f, 0}, {1.1f, 0.35f}, {1.1f, -0.35f}}, kit::kPaper, {kit::kInk, 0.06f});
  const auto drag = marker->Add<CrocodileCreekDrag>();
  drag->settings = game;
  drag->bar = bar;
  // The marker does not move before the first fish is loaded, so the bar gets its matching height
  // here, a sixth of the full one.
  bar->SetLocalScale(Vec3{1, (CrocodileCreekDrag::kLowest + 1.5f) / 3, 1});
}

// Help pictures.

void BubbleExample(Ref<Node> page) {
  AddSprite(page, "art/reravezud/crocodile_creek/crocodile", {1, -1.4f}, 2.4f)->SetLocalScale(Vec3{-1, 1, 1});
  const Ref<Object> bubble = Bubble(page, {-0.6f, 1.2f});
  DrawLines(bubble, ParallelPictures()[2]);
}

/// The two boxes, each with the fish that it loads, as the bank shows them.
void BoxesExample(Ref<Node> page) {
  for (const bool parallel : {true, false}) {
    const float x = parallel ? -3.6f : 3.6f;
    kit::Button(page, {x, -0.9f}, Words(parallel ? kParallelWord : kPerpendicularWord),
                {.size = {6.2f, 1.9f}, .fontSize = 8.5f});
    AddSprite(page, parallel ? kParallelFish : kPerpendicularFish, {x, 1.3f}, 1.8f)->SetLocalScale(Vec3{-1, 1, 1});
  }
}

void PowerExample(Ref<Node> page) {
  AddSprite(page, "art/reravezud/crocodile_creek/cannon", {-2.5f, -0.5f}, 3);
  const Ref<Drawing> bar = AddDrawing(page, {1.5f, 0});
  bar->Box({{-0.45f, -1.75f}, {0.45f, 1.75f}}, kit::kInk, {}, 0.35f);
  bar->Box({{-0.25f, -1.5f}, {0.25f, 0.8f}}, kit::kAttention, {}, 0.2f);
  bar->Arrow({1.2f, -1}, {1.2f, 1.3f}, {kit::kInk, 0.12f});
}

void FireExample(Ref<Node> page) {
  kit::Button(page, {}, Words(kFireWord), {.size = {5.4f, 1.9f}, .colour = kit::kAttention, .fontSize = 9});
}

// The vector must have some length, since this divides by it.
Vec2 Unit(Vec2 v) { return v / std::sqrt(v.x * v.x + v.y * v.y); }

/// The small square that marks where two perpendicular lines meet, in the corner between their longer arms.
void RightAngleMark(Ref<Node> place, const LinePair& lines, float radius) {
  const Vec2 a = lines.first.to - lines.first.from, b = lines.second.to - lines.second.from;
  const Vec2 gap = lines.second.from - lines.first.from;
  // How far along the first line the second one meets it, as a share of its length. For Tee(0,
  // 1.3, 1.1) this is 0.5, the middle of the base. Parallel lines would make the divisor 0, so
  // only perpendicular pairs may come here.
  const float along = (gap.x * b.y - gap.y * b.x) / (a.x * b.y - a.y * b.x);
  const Vec2 meet = lines.first.from + a * along;
  // Takes the end farther from the meeting point. In a corner the nearer end is the meeting point
  // itself and would give no direction.
  const auto arm = [&](const Segment& segment) {
    const Vec2 there = Distance(Vec3(segment.to, 0), Vec3(meet, 0)) > Distance(Vec3(segment.from, 0), Vec3(meet, 0))
                           ? segment.to
                           : segment.from;
    // A fixed size: the radius scales the corner's place but not the mark.
    return Unit(there - meet) * 0.3f;
  };
  const Vec2 u = arm(lines.first), v = arm(lines.second), corner = meet * radius;
  AddDrawing(place)->Polyline({corner + u, corner + u + v, corner + v}, {kit::kGoText, 0.1f});
}

void LinesExample(Ref<Node> page, const std::vector<LinePair>& pictures, bool markRightAngles) {
  // Shows entries 0, 2 and 4, so the list needs at least five. The places are 3.6 apart for
  // circles 3 across, which leaves 0.6 between them.
  for (int i = 0; i < 3; ++i) {
    const Ref<Object> place = NewObject(page, "Example", {(i - 1) * 3.6f, 0});
    AddOval(place, {}, {3, 3}, kBubble);
    DrawLines(place, pictures[i * 2], 1.2f);
    if (markRightAngles) RightAngleMark(place, pictures[i * 2], 1.2f);
  }
}

kit::MinigameOptions Options() {
  // The points picture's 35 is kBaseFeed plus the bonus that a crocodile starts with, 15 + 20, and
  // its 20 is the cost of a wrong fish. Change them together with the controller's numbers.
  return {.level = "Lvl_p09",
          .title = "Crocodile Creek",
          .goal = Words(kInstructions),
          .howToPlay = {{Words(kMission),
                         kit::PictureRow({"art/characters/vorby", "stock/crocodile", "art/characters/ship"})},
                        {Words(kBubbleHelp), BubbleExample},
                        {Words(kLoadHelp), story::OnBlue(BoxesExample)},
                        {Words(kPowerHelp), PowerExample},
                        {Words(kFireHelp), FireExample},
                        {Words(kQuickHelp), story::PointsPicture(35, 20)}},
          .theory = {{story::Lesson(kParallelQuestion, kParallelAnswer),
                      [](Ref<Node> page) { LinesExample(page, ParallelPictures(), false); }},
                     {story::Lesson(kPerpendicularQuestion, kPerpendicularAnswer),
                      [](Ref<Node> page) { LinesExample(page, PerpendicularPictures(), true); }}},
          .seconds = 180};
}

void Build(Scene& scene) {
  // Comes first because Options and the buttons ask for their paragraphs while they are being
  // built.
  scene.camera()->Add<TextReader>("Reravezud/CrocodileCreek2");
  const auto game = kit::Minigame<CrocodileCreekSettings>(scene, Options());
  Creek(scene);
  // The game object stands at the muzzle, (7.25, 8.2), since Fire starts each fish at the game's
  // own position.
  game->object()->SetPosition(kCannon + kMuzzleOffset);
  // An even split between along and up, so 45 degrees. At full power the fish leaves with 11 each
  // way and, under a gravity of 14, is back at muzzle height after about 1.6 seconds and 17.3
  // units; at the lowest power it gets about 6.5 units.
  game->vorbyAngle = 5;
  game->Vorby = kit::Vorby(scene, {3.2f, 7.2f}, 3.4f);
  game->Vorby->SetName("Vorby");
  AddSprite(scene, "art/reravezud/crocodile_creek/cannon", kCannon, kCannonHeight)->SetName("Cannon");

  const Ref<Object> spots = NewObject(scene, "Spots");
  // The spots are the only children of their parent and are added in list order, so a spot's
  // sibling index is also its place in `spots` and `spotAvailable`, as the controller needs.
  for (const Vec3& spot : kSpots) {
    game->spots.push_back(NewObject(spots, "Spot", spot));
    game->spotAvailable.push_back(true);
  }
  // Must equal the number of true entries in `spotAvailable`; the controller changes the two
  // together from here on.
  game->availableSpots = static_cast<int>(std::size(kSpots));
  game->croc = Crocodile(game);
  game->paraDreams = ParallelPictures();
  game->perpDreams = PerpendicularPictures();
  // Wrapped in a lambda because the controller passes two arguments, and a plain pointer to
  // DrawLines would lose the default radius.
  game->drawDream = [](Ref<Node> parent, const LinePair& lines) { return DrawLines(parent, lines); };
  game->paraFish = ThrowingFish("ParaFish", kParallelFish);
  game->perpFish = ThrowingFish("PerpFish", kPerpendicularFish);

  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  // The two answers are told apart by their words alone, so a language's longer word shrinks both.
  kit::OneWordSize({FishBox(controls, game, kParallelBox, true), FishBox(controls, game, kPerpendicularBox, false)});
  const auto fire = kit::Button(controls, kFireButton, Words(kFireWord),
                                {.size = {5.4f, 1.9f}, .colour = kit::kAttention, .fontSize = 9, .name = "Fire"});
  // The space key and the button call the same Fire, so without a loaded fish either one only
  // makes Vorby wave.
  fire->OnTap(game, &CrocodileCreekSettings::Fire)->hotkey = "space";
  KeepToEdges(fire->object(), {1, -1});
  game->controls.push_back(fire->object());
  PowerBar(scene, game);

  // Handed to the game because Fire ends the hint, and only when a fish really leaves the cannon.
  game->tutorial = kit::Tutorial(scene);
  game->tutorial->AddStage({story::FittedHint(
      game->tutorial, kHintArea,
      OwnText("Which lines is the crocodile thinking of? Tap Parallel or Perpendicular, then Fire."))});
}

// Nothing in the level calls Build; it is passed on here together with the path that names the
// scene.
const SceneEntry kScene("Levels/Reravezud/CrocodileCreek/Stage1", Build);

}  // namespace
}  // namespace vorby::reravezud::crocodile_creek

#include <fmt/format.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/props_on_stage.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/common/slingshot.h"
#include "story/zudezodez/rocking_rocks/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::rocking_rocks {
namespace {

/// The paragraphs of the level's table.
enum Text {
  kMission = 1,
  kGramAndKilogram = 4,
  kLoadAndLaunch = 18,
  kLookAtTheCart = 28,
  kSlingStep = 29,
  kBalloonHint = 30,
  kArrowHint = 31,
  kUnitFact = 32,
  kAGram = 33,
  kAKilogram = 34,
  kGoal = 35,
};

constexpr float kGround = 3;
constexpr Vec3 kSeat{17.1f, 5.9f, -0.2f};
/// The pile ends well short of the slingshot, so that the last rock's tag stands clear of it and of the pointing hand.
constexpr float kPileLeft = 1.3f, kPileStep = 1.72f;
constexpr Vec3 kCartPlace{25, kGround, 0}, kCartStart{36, kGround, 0};
constexpr float kTapRadius = 0.95f;
constexpr Rect kHintArea{{1.2f, kHintFoot}, {19.2f, 15.6f}};
constexpr Vec2 kArrowPlace{30, 1.6f};
/// As high as the top bar leaves room for, so that a balloon tied over the cart's sign stays clear of their tags.
constexpr float kBalloonY = 14;
constexpr std::array<float, 3> kBalloonX{20.5f, 23.5f, 26.5f};

/// A first-steps box in the strip across the sky. Longer words take smaller letters, down to the smallest that a child
/// reads, rather than widen it past the strip onto the balloons, from where it would make way down into the air where
/// the rocks' tags stand. Words too long for the strip even so keep their size, and the box makes way onto the sand.
Ref<Object> Hint(Ref<Node> tutorial, const std::string& text) {
  constexpr float kMostFontSize = 7, kLeastFontSize = 5.5f, kShrink = 0.25f;
  for (float size = kMostFontSize; size >= kLeastFontSize; size -= kShrink) {
    const Ref<Object> box = story::FittedHint(tutorial, kHintArea, text, size);
    if (box->Get<Panel>()->size.x <= kHintArea.size().x) return box;
    DestroyNow(box);
  }
  return story::FittedHint(tutorial, kHintArea, text, kMostFontSize);
}

// The rocks.

Ref<story::SlingRock> RockKind(std::string name, float size, Colour colour, Ref<story::Sling> sling, Ref<Object> dot) {
  const Ref<Object> object = NewTemplate(std::move(name));
  const Ref<Sprite> look = AddSprite(object, "art/zudezodez/common/rock", {}, size);
  look->colour = colour;
  const Ref<Label> label = AddLabel(object, "", {0, size / 2 + 0.45f, -0.02f}, {.size = 7, .name = "Weight"});
  AddPanel(label->object(), {0, 0, 0.01f}, kTagSize, kit::kPaper, 0.3f);
  const Ref<CircleCollider2D> solid = AddCircle2D(object, size * 0.45f);
  solid->friction = 0.8f;
  solid->bounciness = 0.1f;
  // Easier to tap than its size.
  AddCircle2D(object, kTapRadius)->isTrigger = true;
  const Ref<Body2D> body = object->Add<Body2D>();
  body->frozenRotation.z = true;
  object->Add<CarriedWeight>();
  const auto rock = object->Add<story::SlingRock>();
  rock->sling = sling;
  rock->dot = dot;
  rock->multiplier = W2L1S1Settings::kSlingSpeed;
  rock->lowestDot = kGround;
  rock->lineParts = 16;
  return AsTemplate(rock);
}

Ref<Object> Cart(Ref<W2L1S1Settings> game) {
  const Ref<Object> cart = NewTemplate("RockCart");
  AddSprite(cart, "art/zudezodez/common/cart", {0, 1.3f, 0.1f}, 2.6f);
  const Ref<Object> hold = NewObject(cart, "Cart", {0, 1.7f, 0});
  AddBox2D(hold, {4.2f, 1.8f})->isTrigger = true;
  hold->Get<PolygonCollider2D>()->pickable = false;
  hold->Add<Body2D>()->kinematic = true;
  const auto load = hold->Add<W2L1S1Cart>();
  load->settings = game;
  load->label = kit::Sign(cart, {0, 4.1f, -0.1f}, {4.6f, 2.0f}, "", 7.5f);
  load->label->object()->SetName("Order");
  return cart;
}

/// A balloon on its string with what it takes off on a tag below it, as the field and the pages show it.
void DrawBalloonAndTag(Ref<Object> balloon, int weight) {
  AddPanel(balloon, {0, -0.9f, 0.02f}, {0.06f, 1.0f}, kit::kInk.WithAlpha(0.6f));
  AddSprite(balloon, "stock/balloon", {0, 0.4f, 0}, 2.0f);
  kit::Sign(balloon, {0, -1.5f, -0.02f}, {2.2f, 1}, Units(fmt::format("-{}kg", weight)), 6);
}

/// A balloon of the field, with room to be grabbed.
void DrawBalloon(Ref<Object> balloon, int weight) {
  DrawBalloonAndTag(balloon, weight);
  // How many a bunch on the cart holds, on the shoulder of its front balloon; hidden until there are two.
  const Ref<Label> count = kit::Sign(balloon, {0.75f, 1.05f, -0.04f}, {1.3f, 0.8f}, "", 6, kit::kInk);
  count->object()->SetName("Count");
  count->object()->SetActive(false);
  AddCircle2D(balloon, 1.0f)->isTrigger = true;
}

Ref<Object> BalloonCopy(int weight, Ref<W2L1S1Settings> game) {
  const Ref<Object> object = NewTemplate(fmt::format("B{}", weight));
  DrawBalloon(object, weight);
  const auto balloon = object->Add<Balloon>();
  balloon->settings = game;
  balloon->weight = weight;
  return object;
}

void Balloons(Scene& scene, Ref<W2L1S1Settings> game) {
  const Ref<Object> stand = NewObject(scene, "Balloons");
  for (int i = 0; i < std::ssize(kBalloonKilograms); ++i) {
    const int weight = kBalloonKilograms[i];
    const Ref<Object> source = NewObject(stand, fmt::format("Balloon{}", weight), {kBalloonX[i], kBalloonY, -0.5f});
    DrawBalloon(source, weight);
    const auto balloon = source->Add<Balloon>();
    balloon->settings = game;
    balloon->weight = weight;
    balloon->source = true;
    balloon->copyFrom = BalloonCopy(weight, game);
    game->controls.push_back(source);
  }
}

void Place(Scene& scene) {
  kit::KeepSceneryWhole(
      Desert(scene, {.shift = -4, .groundTop = kGround, .right = 40, .sun = false, .pyramids = false}));
  const Ref<Object> heavens = NewObject(scene, "Heavens");
  heavens->SetLayer(Layer::Backdrop);
  kit::Sun(heavens, {17.2f, 14.4f}, 1.8f);
  kit::KeepSceneryWhole(heavens);
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  // The aqueduct that the rocks are for, still being built, past the cart: it shows only where the screen is wide
  // enough to show all of it.
  const Ref<Object> aqueduct = NewObject(props, "Aqueduct");
  kit::Prop(aqueduct, "art/zudezodez/deviridi_rodor/aqueduct", {31.5f, kGround + 3.4f, 0}, 6.8f)->colour =
      kSandstone.Darker(0.05f);
  aqueduct->Add<story::FadesAtTheSides>()->asOne = true;
  // Whole on the narrowest screen.
  DesertPlant(props, {29.9f, kGround}, 3.4f);
  // Past the edge of a 4:3 screen, in sight only on a wider one.
  DesertPlant(props, {-1.4f, kGround}, 3, true);
  // On the dune between the slingshot and the cart, clear of the weights' tags.
  kit::Prop(props, "stock/camel", {20.3f, kGround + 2.4f, 0}, 1.3f, kit::Motion::Bob);
  Scatter(props, 0, 32, 0.6f);
  kit::KeepSceneryWhole(props);
  const Ref<PolygonCollider2D> ground = AddBox2D(NewObject(scene, "Ground", {16, kGround - 1, 0}), {80, 2});
  ground->friction = 0.9f;
  ground->pickable = false;
}

// The pages.

/// A clay rock, coloured as on the field, going into the cart.
void LoadExample(Ref<Node> page) {
  AddSprite(page, "art/zudezodez/common/rock", {-3.2f, 0, 0}, 2.2f)->colour = kClay;
  AddLabel(page, "→", {0, 0}, {.size = 13});
  AddSprite(page, "art/zudezodez/common/cart", {3.6f, 0, 0}, 2.8f);
}

void OrderExample(Ref<Node> page) {
  AddSprite(page, "art/zudezodez/common/cart", {-5, -1.2f, 0}, 2.6f);
  kit::Sign(page, {-5, 1.6f, 0}, {4.6f, 2}, CartLabel({12, 0}, {17, 300}), 7.5f);
  for (int i = 0; i < 3; ++i) {
    const Ref<Sprite> rock = AddSprite(page, "art/zudezodez/common/rock", {2 + 2.2f * i, -1.2f, 0}, 1.3f);
    rock->colour = i == 2 ? kTeal : kClay;
    AddLabel(page, Units(i == 2 ? "300g" : (i == 0 ? "3kg" : "2kg")), {2 + 2.2f * i, 0.3f}, {.size = 7});
  }
}

void BalloonExample(Ref<Node> page) {
  AddSprite(page, "art/zudezodez/common/cart", {-4, -1.4f, 0}, 2.6f);
  // In front of the page, which would hide its string.
  DrawBalloonAndTag(NewObject(page, "Balloon", {-4, 2.4f, -0.05f}), 5);
  AddLabel(page, Units("20kg - 5kg = 15kg"), {4, 0}, {.size = 10});
}

/// A kilogram in the pan of a balance, and a thousand grams, in tens of hundreds, in the other.
void GramsExample(Ref<Node> page) {
  const Ref<Drawing> scale = AddDrawing(page);
  const Stroke ink{kit::kInk, 0.12f};
  scale->Line({-6, 1.6f}, {6, 1.6f}, ink);
  scale->Line({0, 1.6f}, {0, -2.4f}, ink);
  scale->Box({{-1.5f, -2.6f}, {1.5f, -2.3f}}, kit::kInk, {}, 0.1f);
  for (const float side : {-1.f, 1.f}) {
    scale->Line({6 * side, 1.6f}, {6 * side - 1.6f, -0.4f}, ink);
    scale->Line({6 * side, 1.6f}, {6 * side + 1.6f, -0.4f}, ink);
    scale->Sector({6 * side, -0.4f}, 2, 180, 360, kBrass);
  }
  kit::Sign(page, {-6, 0.3f, -0.01f}, {2.6f, 1.1f}, Units("1kg"), 8);
  for (int i = 0; i < 10; ++i) {
    AddPanel(page, {4.3f + (i % 5) * 0.85f, -0.1f + (i / 5) * 0.75f, -0.01f}, {0.75f, 0.62f}, kTeal, 0.12f);
  }
  AddLabel(page, Units("10 × 100g"), {6, -1.4f, -0.01f}, {.size = 7});
  AddLabel(page, Units("1000g"), {-6, -1.4f, -0.01f}, {.size = 7});
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_c09",
          .title = "Rocking Rocks",
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kLoadAndLaunch), LoadExample},
                        {story::Paragraph(kLookAtTheCart), OrderExample},
                        {story::Paragraph(kBalloonHint), BalloonExample},
                        {story::Paragraph(kArrowHint), story::PointsPicture(100, 0)}},
          .theory = {{story::Lesson(kGramAndKilogram, kUnitFact), GramsExample},
                     {story::Paragraphs({kAGram, kAKilogram}),
                      kit::PictureRow({"stock/paperclip", Units("1g"), "stock/pineapple", Units("1kg")})}},
          .seconds = 480};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Zudezodez/RockingRocks");
  const auto game = kit::Minigame<W2L1S1Settings>(scene, Options());
  Place(scene);
  game->sling = AddSlingshot(scene, kSeat, kGround);
  const Ref<Object> dot = NewTemplate("Dot");
  AddPanel(dot, {}, {0.24f, 0.24f}, kWhite, 0.12f);
  game->rockKinds = {RockKind("LightRock", 1.6f, kClay.Lighter(0.2f), game->sling, dot),
                     RockKind("MediumRock", 1.75f, kClay, game->sling, dot),
                     RockKind("HeavyRock", 1.9f, kShade, game->sling, dot),
                     RockKind("GramRock", 1.55f, kTeal, game->sling, dot)};
  game->rocks = NewObject(scene, "Rocks");
  constexpr std::array<const char*, 9> kPoints{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  for (int i = 0; i < std::ssize(kPoints); ++i) {
    game->spawnPoints.push_back(NewObject(scene, kPoints[i], {kPileLeft + kPileStep * i, kGround + 0.8f, -0.3f}));
  }
  game->cartTemplate = Cart(game);
  game->cartPlace = kCartPlace;
  game->cartStart = kCartStart;
  game->cartArea = {{-3.2f, -0.5f}, {3.2f, 11}};
  game->vorby = kit::Vorby(scene, {19.5f, kGround, -0.1f}, 2.4f);
  Balloons(scene, game);
  const Ref<GenericMenus> arrow =
      kit::IconButton(scene, {kArrowPlace.x, kArrowPlace.y, 0}, "Arrow", "right", kit::kGo, 2.4f);
  arrow->OnTap(game, &W2L1S1Settings::Check);
  arrow->hotkey = "return";
  KeepToEdges(arrow->object(), {1, -1});
  game->arrow = arrow->object();
  game->controls.push_back(arrow->object());

  const auto tut = game->tut = kit::Tutorial(scene);
  const auto hint = [&](int paragraph) { return Hint(tut, story::Paragraph(paragraph)); };
  // First a tap on the rock nearest the slingshot, then, once it sits in the sling, a pull on it: each hand touches
  // its rock from outside, so that the slingshot stays in sight. The first points up at the rock from the sand below
  // it, clear of its tap ring, so that even the smallest rock and its tag stay whole.
  const Vec3 nearest = game->spawnPoints.back()->position();
  tut->AddStage({hint(kSlingStep), kit::PointingHand(tut, {nearest.x, kGround - 0.45f})});
  tut->AddStage({hint(kSlingStep), kit::PointingHand(tut, {kSeat.x, kSeat.y}, Vec2{kSeat.x - 1.4f, kSeat.y - 1.4f})});
  tut->AddStage({hint(kLookAtTheCart)});
  tut->AddStage({hint(kBalloonHint), kit::PointingHand(tut, {kBalloonX[0], kBalloonY}, Vec2{kCartPlace.x, 6})});
  tut->AddStage({hint(kArrowHint), KeepToEdges(kit::PointingHand(tut, kArrowPlace), {1, -1})});
  tut->AddStage({});
}

const SceneEntry kScene("Levels/Zudezodez/RockingRocks/Stage1", Build);

}  // namespace
}  // namespace vorby::zudezodez::rocking_rocks

// A small asteroid above Vodovadi, where the planet's scrap has been buried: Vorby walks its dusty ground with a radar,
// while a little train of carts circles in the sky beside it.
#include "engine/scene/scene.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/minigame/time_to_score.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/shooting_stars.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/space_scavenging/controller.h"
#include "texts/text_reader.h"
#include "topics/common/pictures/counters.h"
#include "topics/common/pictures/fraction_shapes.h"

namespace vorby::vodovadi::space_scavenging {
namespace {

// Serves both as the box that takes walking taps and as `tapArea`, whose edge tells a rock that it
// has missed. Dig spots and return points must lie inside it.
constexpr Rect kGround{{0, 0}, {20.5f, 13.4f}};
// With the radius and the cart width of 2.5, the carts reach from x = 21.65 to 31.55: right of the
// ground, which ends at 20.5, and inside the 32 units of the sky's box.
constexpr Vec2 kTrainCentre{26.6f, 8.2f};
constexpr float kTrainRadius = 3.7f;
// Must not exceed `kRocks`, since `SetQuestions` gives each cart the value of a different rock.
constexpr int kCarts = 5;
constexpr Colour kDust = Hex(0xB59A86), kDarkDust = Hex(0x8E7462), kPaleDust = Hex(0xD2BBA6);
/// Where the rocks may be buried: a jittered grid over the ground, clear of the radar in its corner.
constexpr Vec2 kSpots[] = {{3, 2.2},    {7.5, 1.8}, {12.5, 2.4}, {17, 2},     {4.5, 6},    {9.5, 5.4},   {14.5, 6.2},
                           {18.5, 5.6}, {3.2, 9.6}, {8, 9.2},    {12.8, 9.8}, {17.5, 9.4}, {10.5, 12.2}, {15.5, 12.4}};
/// Where a rock that missed comes back to lie, one to a place: between the dig spots, each clear of the others and of
/// the card over the ground's top edge that tells the held rock's value, and as many as there are rocks.
constexpr Vec2 kReturnPoints[] = {{17.6, 3.8}, {17.6, 7.6}, {16, 11.2}, {15.2, 4.2}, {15.6, 8.2}, {14, 11.4},
                                  {12.6, 4.4}, {10, 3.2},   {6.4, 4},   {6.6, 7.6},  {11.2, 7.6}};
// With fewer places than rocks, some could have to share. The closest two are about 2 units apart,
// well over `kTaken`, so a rock lying on one does not block its neighbour.
static_assert(std::size(kReturnPoints) >= kRocks);

// Scenery alone: the dusty ovals take no taps, and the ground that does is the rectangle
// `kGround`, set up in `Build`.
void Asteroid(Scene& scene) {
  const Ref<Object> sky = NewObject(scene, "Backdrop");
  sky->SetLayer(Layer::Backdrop);
  kit::Sky(sky, kit::kSpaceDark, kit::kSpaceLight);
  kit::Stars(sky, 70);
  // Between the clock and the hint, beside the bar rather than over the hint.
  kit::Prop(sky, "art/planets/vodovadi", {19.9f, 15.4f}, 2.1f, kit::Motion::Bob)->SetLayer(Layer::Sky);
  // Over the far half of the sky only, clear of the field of dust.
  const auto stars = NewObject(sky, "Shooting stars", {0, 0, 0.5f})->Add<story::ShootingStars>();
  stars->flight = {-40, -8};
  stars->seconds = 1.4f;
  stars->sky = {{0, 9}, {32, 17.5f}};
  // The larger, darker oval sits a little lower than the pale one, so it shows as a shaded rim.
  AddOval(sky, {8.5f, 5.6f}, {30, 18.6f}, kDarkDust);
  AddOval(sky, {8.5f, 6}, {29, 17.6f}, kDust);
  for (const auto& [at, size] : std::initializer_list<std::pair<Vec3, Vec2>>{{{1.2f, 4}, {2.4f, 1.1f}},
                                                                             {{6, 12.4f}, {1.8f, 0.8f}},
                                                                             {{15.5f, 0.6f}, {2.2f, 0.9f}},
                                                                             {{19.6f, 8}, {1.2f, 0.6f}}}) {
    AddOval(sky, at, size, kDarkDust);
    // A smaller, lighter oval set slightly higher leaves a dark lower edge, which makes the patch
    // look like a hollow.
    AddOval(sky, at + Vec3{0, 0.12f}, size * 0.8f, kDust.Darker(0.1f));
  }
  // Whole on the rock, not cut by the screen's edge.
  ScrapHeap(sky, {2, 7.2f}, 2.2f);
  Cog(sky, {19.2f, 11.2f}, 1.6f);
}

// Makes a mound at every spot, also at those that will hold no rock; `SetRocks` chooses which ones
// do, so a mound alone does not tell the pupil that a rock is there.
Ref<Object> Spots(Scene& scene) {
  const Ref<Object> holder = NewObject(scene, "Spots");
  for (const Vec2 at : kSpots) {
    const Ref<Object> spot = NewObject(holder, "Spot", at);
    spot->Add<SpaceHiddenRock>();
    AddOval(spot, {0, -0.1f}, {1.9f, 0.9f}, kDarkDust);
    // `DigUp` looks this child up by name to hide it, so the name must stay the same in both
    // places. The dark oval beneath remains as the hole.
    AddOval(spot, {0, 0.05f}, {1.5f, 0.65f}, kPaleDust)->SetName("Mound");
  }
  return holder;
}

// The rocks get neither value nor place here: `SetQuestions` and `SetRocks` fill those in. Their
// order matters, because rock number i is paired with blip number i.
Ref<Object> Rocks(Scene& scene, Ref<SpaceSettings> game, Ref<Node> returnPoints) {
  const Ref<Object> holder = NewObject(scene, "Rocks");
  for (int i = 0; i < kRocks; ++i) {
    const Ref<Object> rock = NewObject(holder, "rock");
    const auto value = rock->Add<SpaceRockReturn>();
    value->sets = game;
    value->returnPoints = returnPoints;
    // A face wide enough for "99%" with a margin either side at a size a child can read.
    AddSprite(rock, "art/scenery/rock", {}, 2);
    AddOval(rock, {0, 0.05f}, {1.7f, 1.7f}, kit::kPaper.WithAlpha(0.92f));
    value->label = AddLabel(rock, "", {0, 0.05f}, {.size = 5.5f, .box = {1.4f, 1.4f}, .name = "RockValue"});
  }
  return holder;
}

// Reads `radarSize` once for the screen and rings, while `ShowRadar` reads it every frame, so it
// has to be set before this is called and left alone afterwards.
Ref<Object> Radar(Scene& scene, Ref<SpaceSettings> game) {
  const Ref<Object> radar = NewObject(scene, "Radar", {2.4f, 13.4f});
  radar->SetLayer(Layer::Hud);
  KeepToEdges(radar, {-1, 1});
  const Ref<Panel> screen = AddOval(radar, {}, Vec2{1, 1} * (game->radarSize + 0.5f), kit::kInk.WithAlpha(0.9f));
  screen->borderWidth = 0.12f;
  screen->borderColour = kSteel;
  for (const float size : {0.85f, 0.5f}) {
    const Ref<Panel> ring = AddOval(radar, {}, Vec2{1, 1} * game->radarSize * size, kClear);
    ring->borderWidth = 0.05f;
    ring->borderColour = kit::kGo.WithAlpha(0.5f);
  }
  AddOval(radar, {}, {0.3f, 0.3f}, kit::kAttention);  // Vorby
  // A holder of their own, because `ShowRadar` finds a blip by its child number; the screen, rings
  // and Vorby's dot would shift the count.
  const Ref<Object> blips = NewObject(radar, "Blips");
  for (int i = 0; i < kRocks; ++i) {
    const Ref<Panel> blip = AddOval(blips, {}, {0.32f, 0.32f}, kit::kGo);
    blip->SetName("Blip");
  }
  game->rockDar = blips;
  return radar;
}

// The track belongs to the scene and the carts to the turning node. Every child of that node is
// held upright by `SpaceTrainRotate`, and whatever is added to a cart stays upright with it.
Ref<Object> Train(Scene& scene) {
  const Ref<Panel> track = AddOval(scene, {kTrainCentre, 0}, Vec2{2, 2} * kTrainRadius, kClear);
  track->borderWidth = 0.22f;
  track->borderColour = kSteel.WithAlpha(0.7f);
  const Ref<Object> train = NewObject(scene, "Train", {kTrainCentre, 0});
  train->Add<SpaceTrainRotate>();
  for (int i = 0; i < kCarts; ++i) {
    // Spreads the carts evenly, 72 degrees apart for five: cart 1 stands at about (1.14, 3.52)
    // from the train's middle.
    const float angle = 360.f * static_cast<float>(i) / kCarts * kRadiansPerDegree;
    const Ref<Object> cart = NewObject(train, "Cart", {kTrainRadius * std::cos(angle), kTrainRadius * std::sin(angle)});
    const auto holder = cart->Add<SpaceCart>();
    const Ref<Panel> body = AddPanel(cart, {0, -0.2f}, {2.5f, 1.9f}, kRust, 0.35f);
    body->lip = 0.15f;
    body->lipColour = kRust.Darker(0.3f);
    for (const float x : {-0.75f, 0.75f}) AddOval(cart, {x, -1.15f}, {0.55f, 0.55f}, kit::kInk);
    holder->label = kit::Sign(cart, {0, -0.1f}, {2.2f, 1.2f}, "", 7.5f);
    holder->label->object()->SetName("Decimal");
    // Lies where the decimal is, which works because the two take turns: `Deliver` blanks the
    // label before it shows the tick, and `RelabelCarts` hides the tick when a value returns.
    holder->marker = AddSprite(cart, "art/ui/tick", {0, -0.1f}, 1.1f)->object();
    holder->marker->SetActive(false);
  }
  return train;
}

/// A help picture: fraction bars, or a hundred square for a percentage, and the decimal that they are worth.
std::function<void(Ref<Node>)> BarAndDecimal(std::vector<std::pair<int, int>> fractions, std::string decimal) {
  return [fractions, decimal](Ref<Node> page) {
    using namespace topics::pictures;
    // One column for each fraction and one more for the decimal: three fractions split the
    // picture's width into four.
    const float pitch = kit::kHelpPictureSize.x / static_cast<float>(fractions.size() + 1);
    for (size_t i = 0; i < fractions.size(); ++i) {
      const float left = -kit::kHelpPictureSize.x / 2 + pitch * static_cast<float>(i);
      const auto [shaded, parts] = fractions[i];
      const SpacePercentages value{shaded, parts};
      if (value.percentage()) {
        topics::DrawFigure(page, HundredSquare(shaded), Rect::Around({left + pitch / 2 - 0.1f, 1}, {2.9f, 2.9f}));
      } else {
        // The bar is inset by 0.4 on the left and 0.6 on the right, which puts its middle 0.1 left
        // of the column's. The square and the caption are shifted by the same 0.1 to line up with
        // it.
        topics::DrawFigure(page, FractionBar(shaded, parts, kit::kCalm), {{left + 0.4f, 0}, {left + pitch - 0.6f, 2}});
      }
      AddLabel(page, RockLabel(value), {left + pitch / 2 - 0.1f, -1.7f}, {.size = 11});
    }
    AddLabel(page, "= " + decimal, {kit::kHelpPictureSize.x / 2 - pitch / 2, 1}, {.size = 13});
  };
}

// Repeats the body, sign and text sizes used in `Train`, so a change to the carts there needs the
// same change here.
void CartPicture(Ref<Node> page, Vec3 at, const std::string& decimal) {
  AddPanel(page, at, {2.5f, 1.9f}, kRust, 0.35f);
  kit::Sign(page, at, {2.2f, 1.2f}, decimal, 7.5f);
}

// The rock's 3/4 belongs in the upper cart, 0.75. The lower one shows 0.34, which has the same
// digits but another value.
void ThrowingPicture(Ref<Node> page) {
  kit::Vorby(page, {-5, -2.6f}, 2.6f);
  AddSprite(page, "art/scenery/rock", {-1.6f, 0}, 2.4f);
  AddLabel(page, "<frac=3/4>", {-1.6f, -0.1f}, {.size = 8});
  AddSprite(page, "art/ui/next", {1, 0}, 1.2f)->colour = kit::kInk;
  CartPicture(page, {4.2f, 1.4f}, "0.75");
  CartPicture(page, {4.2f, -1.4f}, "0.34");
}

void DiggingPicture(Ref<Node> page) {
  AddOval(page, {-2, -2.2f}, {3.4f, 1.5f}, kPaleDust);
  kit::Vorby(page, {-2, -2.2f}, 2.6f);
  // Uses the same word and colour as the real button in `Build`, so that the pupil recognises it.
  kit::Sign(page, {3.2f, -1.4f}, {3.6f, 1.7f}, story::Paragraph(kDigWord), 9, kit::kAttention);
  AddSprite(page, "art/ui/hand", {4.4f, -2.9f}, 1.6f);
}

kit::MinigameOptions Options() {
  return {
      .level = "Lvl_f16",
      .title = story::Paragraph(kTitle),
      .goal = story::Paragraph(kGoal),
      .howToPlay = {{story::Paragraph(kWalking), kit::PictureRow({"art/ui/hand", "art/characters/vorby"})},
                    {story::Paragraph(kDigging), DiggingPicture},
                    {story::Paragraph(kThrowing), ThrowingPicture},
                    {story::Paragraph(kEnding), kit::PictureRow({"art/ui/clock", "art/ui/next", "+", "art/ui/star"})}},
      .theory = {{story::Lesson(kDecimalTitle, kDecimalText), BarAndDecimal({{3, 4}}, "0.75")},
                 {story::Lesson(kPercentTitle, kPercentText), BarAndDecimal({{45, 100}}, "0.45")},
                 {story::Lesson(kEqualTitle, kEqualText), BarAndDecimal({{2, 4}, {5, 10}, {50, 100}}, "0.5")}},
      .seconds = 300};
}

// The game comes first because the rocks and the radar are given it. Everything that `Start` and
// `StartGame` reach through its fields, such as the rocks, train, Vorby and value card, has to be
// in place before play.
void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vodovadi/SpaceScavenging");
  const auto game = kit::Minigame<SpaceSettings>(scene, Options());
  // Sits on the game's own object because `Deliver` fetches it from there, without a check, once
  // the last rock is in.
  game->object()->Add<GenericTimeToScore>()->scoreIncreaseAmount = 2;
  game->tapArea = kGround;
  game->valueLead = story::Paragraph(kValueLead);
  Asteroid(scene);

  // This box spans the whole 32 by 18 units and so overlaps the ground's box, where a tap means
  // walking instead of throwing.
  const Ref<Object> sky = NewObject(scene, "Sky area", {16, 9});
  AddBox(sky, {32, 18});
  sky->Add<SpaceThrowArea>()->sets = game;
  const Ref<Object> ground = NewObject(scene, "Ground area", {kGround.centre(), 0});
  AddBox(ground, kGround.size());
  ground->Add<SpaceTapArea>()->sets = game;
  // The assignment replaces the whole list, so the dig button is appended after it.
  game->controls = {sky, ground};

  game->rockpos = Spots(scene);
  const Ref<Object> returnPoints = NewObject(scene, "ReturnPoints");
  // The first of these is also where `SpaceRockReturn::Update` puts a rock that has strayed more
  // than 100 units out.
  for (const Vec2 at : kReturnPoints) NewObject(returnPoints, "ReturnPoint", at);
  game->rocks = Rocks(scene, game, returnPoints);
  // From here the nearest spot is (9.5, 5.4), 2 units away. If it was left empty the next is (8,
  // 9.2), at about 2.3, and its rock is the one in hand at the start.
  game->vorby = kit::Vorby(scene, {9.5f, 7.4f}, 2.4f);
  game->vorby->object()->SetName("Vorby");
  game->train = Train(scene);
  Radar(scene, game);

  const Ref<Panel> card = kit::Card(scene, {11.5f, 14.3f}, {12, 2.3f});
  card->object()->SetLayer(Layer::Hud);
  game->valueCard = card->object();
  // A child of the card, so hiding the card hides the text with it. `PickUp` shows the card and
  // `ThrowTowards` hides it.
  game->rvText = AddLabel(card, "", {}, {.size = 8, .box = {11.4f, 2.1f}, .name = "Value"});
  card->object()->SetActive(false);

  const auto dig = kit::Button(scene, {28.2f, 1.6f}, story::Paragraph(kDigWord),
                               {.size = {5.2f, 2}, .colour = kit::kAttention, .fontSize = 9, .name = "Dig"});
  dig->OnTap(game, &SpaceSettings::Dig)->hotkey = "space";
  dig->object()->SetLayer(Layer::Hud);
  KeepToEdges(dig->object(), {1, -1});
  game->controls.push_back(dig->object());

  const auto tutorial = game->tut = kit::Tutorial(scene);
  // In the sky above the train, off the ground that Vorby walks, with room between it and the top cart.
  const Rect hintArea{{21.4f, 13.3f}, {31.3f, 15.7f}};
  // The order is fixed by the numbers passed to `ChangeStage`: 0 as play starts, 1 after the first
  // throw, 2 on a walk after that, and 3 when a mound is then dug up.
  tutorial->AddStage({story::FittedHint(tutorial, hintArea, story::Paragraph(kThrowHint))});
  tutorial->AddStage({story::FittedHint(tutorial, hintArea, story::Paragraph(kWalkHint))});
  tutorial->AddStage({story::FittedHint(tutorial, hintArea, story::Paragraph(kDigHint))});
  // Stage 3 has no hint, so nothing is shown once the pupil has thrown, walked and dug.
  tutorial->AddStage({});
}

const SceneEntry kScene("Levels/Vodovadi/SpaceScavenging/Stage1", Build);

}  // namespace
}  // namespace vorby::vodovadi::space_scavenging

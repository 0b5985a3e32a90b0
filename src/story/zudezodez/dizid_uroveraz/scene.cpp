/*
 * Lays out one level's stage and wires it to a CrazyCraftingSettings, which keeps handles to the
 * parts it has to steer. Build is the entry point: it adds the text reader, creates the settings,
 * then sets out scenery, wall, waves, cannon, archers, counters, shop, doors and tutorial. The
 * Enemies object ties the battle together, since the waves, the cannon and the archers are all
 * given the same one. Shots, archers and walkers are made as templates and handed to the component
 * that uses them. Taps on the buttons go straight to methods of the settings or of the cannon.
 */
#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/dizid_uroveraz/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::dizid_uroveraz {
namespace {

/// The paragraphs of the level's table.
enum Text {
  // The values are paragraph numbers in the table, not a running count, hence the jump from 2 to
  // 10. Renumber an entry only together with the table, or the wrong words appear.
  kMission = 1,
  kObjective = 2,
  kUpgradeWord = 10,
  kRockName = 11,
  kButterName = 12,
  kArcherName = 13,
  kHowToFire = 14,
  kHowToChoose = 15,
  kHowToShop = 16,
  kHowToAnswer = 17,
  kKilometre = 18,
  kKilogram = 19,
  kLitre = 20,
  kWeek = 21,
  kMultiplyOrDivide = 22,
  kFireHint = 23,
  kChooseHint = 24,
  kShopHint = 25,
  kPayHint = 26,
};

// The wall, its battlements and the archers' places are all worked out from this height and move
// with it. The cannon's height below is a number of its own.
constexpr float kWallTop = 3;
// A smaller z lies nearer the viewer: the cannon at -0.3 stands before the archers at -0.2 and the
// wall at 0.1.
constexpr Vec3 kCannon{16, 2.1f, -0.3f};
constexpr Colour kStone = Hex(0xC9A98A), kDarkStone = Hex(0x9C7E66), kButter = Hex(0xFFE27A);
// The places mirror each other about the cannon's x of 16, at 5 and 9.5 to either side. Their
// count also goes into the archer upgrade in Build.
const std::vector<Vec3> kArcherPlaces{
    {6.5f, kWallTop, -0.2f}, {11, kWallTop, -0.2f}, {21, kWallTop, -0.2f}, {25.5f, kWallTop, -0.2f}};

// The field: the plain before the town, and the town's wall along the foot of the stage.

void Place(Scene& scene) {
  kit::KeepSceneryWhole(Desert(scene, {.shift = 10, .groundTop = 14, .pyramids = false}));
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  Scatter(props, -4, 36, 0.8f);
  for (const float x : {2.f, 30.f}) DesertPlant(props, {x, 9}, 3.4f);
  DesertPlant(props, {-2, 6}, 3, true);
  DesertPlant(props, {34, 6}, 3, true);
  // A palm half behind the shop's card goes while the shop is open.
  kit::KeepSceneryWhole(props);
}

void Wall(Scene& scene) {
  const Ref<Object> wall = NewObject(scene, "Wall");
  // Down past the foot of the tallest screen, so that a 4:3 one shows no sand below the wall.
  constexpr float kBelowStage = 4;
  // A panel is placed by its middle, so a wall from -4 up to 3 has its middle at (3 - 4) / 2 =
  // -0.5 and a height of 3 + 4 = 7.
  AddPanel(wall, {16, (kWallTop - kBelowStage) / 2, 0.1f}, {60, kWallTop + kBelowStage}, kStone);
  // The battlements are 1.2 wide and start every 2 units, which leaves gaps of 0.8. Each is 0.7
  // high with its middle 0.35 above the wall's top, so its foot rests exactly on it.
  for (int i = -8; i < 40; i += 2) {
    AddPanel(wall, {static_cast<float>(i), kWallTop + 0.35f, 0.1f}, {1.2f, 0.7f}, kStone, 0.1f);
  }
  AddPanel(wall, {16, kWallTop - 0.1f, 0.05f}, {60, 0.2f}, kDarkStone);
}

Ref<Object> VezlingKind(const char* name, int hp, float speed, float height) {
  const Ref<Object> object = NewTemplate(name);
  const auto walker = object->Add<story::TowerWalker>();
  walker->hp = hp;
  // Both speeds start equal, so a walker sets out at its full speed.
  walker->maxSpeed = walker->speed = speed;
  const auto figure = kit::Vezling(object, {0, -0.6f, 0}, height, {.facing = kit::Facing::Left});
  figure->Loop(kit::Move::Walk);
  return object;
}

Ref<Object> Projectile(const char* name, CrazyCraftingProjectile::Kind kind) {
  const Ref<Object> object = NewTemplate(name);
  const auto shot = object->Add<CrazyCraftingProjectile>();
  shot->kind = kind;
  // There is no default case: a new kind needs its own case here, or its template has no picture.
  switch (kind) {
    case CrazyCraftingProjectile::Kind::Rock:
      AddSprite(object, "art/zudezodez/common/rock", {}, 0.6f)->colour = kShade;
      break;
    case CrazyCraftingProjectile::Kind::Bomb:
      AddOval(object, {}, {0.9f, 0.7f}, kButter);
      AddOval(object, {0.15f, 0.1f, -0.01f}, {0.35f, 0.2f}, kWhite.WithAlpha(0.7f));
      break;
    case CrazyCraftingProjectile::Kind::Blast:
      // Only the blast sets a radius and damage here; the rock and the bomb keep the component's
      // own values. The outer oval is 3.4 across, 1.7 from its middle, so it roughly shows the
      // radius of 1.6. Change the two together.
      shot->radius = 1.6f;
      shot->damage = 2;
      AddOval(object, {}, {3.4f, 3.4f}, kButter.WithAlpha(0.55f));
      AddOval(object, {0, 0, -0.01f}, {2.2f, 2.2f}, kWhite.WithAlpha(0.5f));
      break;
  }
  return object;
}

Ref<Object> Archer(Ref<Object> enemies) {
  const Ref<Object> object = NewTemplate("Archer");
  const auto figure = kit::Yunna(object, {}, 2.2f);
  figure->Hold("stock/bow-and-arrow", 0.9f);
  const auto shooter = object->Add<story::TowerShooter>();
  shooter->enemies = enemies;
  shooter->range = 15;
  shooter->fireRate = 1;
  shooter->firePoint = {0.4f, 1.6f, -0.1f};
  const Ref<Object> arrow = NewTemplate("Arrow");
  AddPanel(arrow, {}, {0.7f, 0.12f}, kit::kInk, 0.05f);
  // The head's middle is at 0.35, half the shaft's length of 0.7, so it caps the right-hand end.
  AddPanel(arrow, {0.35f, 0, 0}, {0.2f, 0.22f}, kDarkStone, 0.05f);
  const auto homing = arrow->Add<story::HomingShot>();
  homing->speed = 20;
  homing->damage = 1;
  shooter->bullet = arrow;
  return object;
}

// The cannon comes back without its touch surface and projectile speed, which Build sets
// afterwards.
Ref<CrazyCraftingTapArea> Cannon(Scene& scene, Ref<CrazyCraftingSettings> game, Ref<Object> enemies) {
  const Ref<Object> base = NewObject(scene, "Turret", kCannon);
  const auto cannon = base->Add<CrazyCraftingTapArea>();
  cannon->settings = game;
  cannon->enemies = enemies;
  // The barrel is an object of its own, so it can move apart from the base. Its panel reaches from
  // 0.2 below this point to 1.8 above it, and the base's ovals, nearer the viewer, cover the lower
  // end.
  cannon->barrel = NewObject(base, "Barrel", {0, 0.5f, 0.05f});
  AddPanel(cannon->barrel, {0, 0.8f, 0}, {0.9f, 2.0f}, kit::kInk.Lighter(0.15f), 0.35f);
  AddOval(base, {0, 0, -0.05f}, {2.2f, 1.6f}, kDarkStone);
  AddOval(base, {0, 0, -0.06f}, {0.7f, 0.7f}, kBrass);
  AddBox(base, {2.4f, 2.6f}, {0, 0.6f});
  cannon->rock = Projectile("rock", CrazyCraftingProjectile::Kind::Rock);
  cannon->butter = Projectile("ButterBomb", CrazyCraftingProjectile::Kind::Bomb);
  cannon->explosion = Projectile("Blast", CrazyCraftingProjectile::Kind::Blast);
  return cannon;
}

void Choosers(Ref<Node> parent, Ref<CrazyCraftingSettings> game, Ref<CrazyCraftingTapArea> cannon) {
  // The ammunition keeps to the screen's bottom left corner.
  const Ref<Object> holder = KeepToEdges(NewObject(parent, "Ammunition"), {-1, -1});
  // Makes one button and returns its mark, so that the cannon can show which ammunition is chosen.
  // The number is what a tap passes to ToggleItem: 0 for the rock, 1 for the butter.
  const auto chooser = [&](const char* name, float x, int which, const std::function<void(Ref<Node>)>& draw) {
    const Ref<Object> button = NewObject(holder, name, {x, 1.5f, -0.4f});
    // The mark lies behind the card and is 0.3 larger each way, so it shows as a rim 0.15 wide.
    const Ref<Panel> mark = AddPanel(button, {0, 0, 0.02f}, {2.3f, 2.3f}, kit::kAttention, 0.5f);
    kit::Card(button, {0, 0, 0.01f}, {2.0f, 2.0f});
    draw(button);
    kit::MakeTappable(button, {2.3f, 2.3f})->OnTap(cannon, &CrazyCraftingTapArea::ToggleItem, which);
    return mark;
  };
  cannon->rockMark = chooser("RockButton", 1.8f, 0, [](Ref<Node> b) {
    AddSprite(b, "art/zudezodez/common/rock", {0, 0, -0.01f}, 1.2f)->colour = kShade;
  });
  cannon->butterMark = chooser("ButterButton", 4.6f, 1, [](Ref<Node> b) {
    AddOval(b, {0, 0, -0.01f}, {1.3f, 1.0f}, kButter);
  });
  // Only the butter's mark is hidden, so the rock is the one marked at the start.
  cannon->butterMark->object()->SetActive(false);
  // The holder goes in whole, so both buttons are handled as one control.
  game->controls.push_back(holder);
}

// The shop: Yunna at her counter, the upgrade on show, and the question that pays for it.

/// The room round Yunna's counter, all still pictures: a plank floor, and a window onto the desert over her shelf.
void ShopCorner(Ref<Node> inside) {
  const Rect whole = kFullestScreen;
  // Up to the foot of her counter.
  kit::PlankFloor(inside, {whole.min, {whole.max.x, 2.4f}}, kSandstone.Darker(0.1f));
  // This strip runs from 2.36 to 2.54 and so covers the floor's upper edge at 2.4.
  AddPanel(inside, {16, 2.45f, -0.01f}, {whole.size().x, 0.18f}, kShade, 0);
  // Under the bar and over the shelf's wares, the desert in its pane.
  const Ref<Object> window = NewObject(inside, "Window", {4.2f, 14.1f, -0.02f});
  // The frame is 0.6 larger than the pane each way, which leaves a border of 0.3. The pieces after
  // it step towards the viewer, from the sky at -0.01 to the bar and sill at -0.04, and the dunes
  // stay inside the pane, as nothing clips them.
  AddPanel(window, {0, 0, 0}, {6, 3}, kShade, 0.3f);
  AddPanel(window, {0, 0, -0.01f}, {5.4f, 2.4f}, kColours.sky.Lighter(0.35f), 0.15f);
  AddOval(window, {1.5f, 0.45f, -0.02f}, {0.8f, 0.8f}, kBrass.Lighter(0.3f));
  AddPanel(window, {-1.2f, -0.55f, -0.02f}, {2.6f, 0.9f}, kSandstone, 0.45f);
  AddPanel(window, {1.3f, -0.6f, -0.025f}, {2.4f, 0.7f}, kClay.Lighter(0.2f), 0.35f);
  AddPanel(window, {0, -0.9f, -0.03f}, {5.4f, 0.6f}, kSandstone.Lighter(0.15f), 0.1f);
  AddPanel(window, {0, 0, -0.04f}, {0.16f, 2.4f}, kShade, 0);
  AddPanel(window, {0, -1.6f, -0.04f}, {6.4f, 0.3f}, kShade.Lighter(0.15f), 0.1f);
}

void Shop(Scene& scene, Ref<CrazyCraftingSettings> game) {
  game->shop = NewObject(scene, "Shop");
  game->shop->SetLayer(Layer::Hud);
  // Inside the shop its sandstone wall hides the field, under the bar, as the field itself is: no scrap of the field
  // shows round the card.
  const Ref<Object> inside = NewObject(game->shop, "Inside", {0, 0, 0.5f});
  inside->SetLayer(Layer::Effects);
  kit::BrickWall(inside, kFullestScreen, kSandstone.Darker(0.25f));
  ShopCorner(inside);
  // The card beside her corner, so that the shop itself shows round it.
  kit::Card(game->shop, {19.75f, 8, 0.4f}, {23.7f, 14.4f});
  // At z 0.2 she is behind the counter at 0.1, whose front reaches up to 5.8 and hides her lowest
  // part from 5.2.
  game->shopKeeper = kit::Yunna(game->shop, {4.7f, 5.2f, 0.2f}, 3.8f);
  // Her counter, which she stands behind, with its top and planks, a jar of water on it, and her shelf of wares.
  AddPanel(game->shop, {4.7f, 4.1f, 0.1f}, {4.2f, 3.4f}, kShade, 0.25f);
  AddPanel(game->shop, {4.7f, 5.85f, 0.09f}, {4.7f, 0.55f}, kShade.Lighter(0.3f), 0.22f);
  for (const float x : {3.6f, 5.8f}) AddPanel(game->shop, {x, 3.9f, 0.08f}, {0.16f, 2.6f}, kShade.Darker(0.2f), 0.05f);
  kit::Prop(game->shop, "stock/amphora", {6.3f, 6.1f, 0.05f}, 1.5f);
  // The shelf's top is at 10.9 + 0.15 = 11.05, the height at which the three wares below are
  // placed.
  AddPanel(game->shop, {4.7f, 10.9f, 0.3f}, {4.2f, 0.3f}, kShade.Lighter(0.15f), 0.12f);
  kit::Prop(game->shop, "stock/bucket", {3.4f, 11.05f, 0.25f}, 1.1f);
  kit::Prop(game->shop, "stock/rock", {4.7f, 11.05f, 0.25f}, 0.9f);
  kit::Prop(game->shop, "stock/scroll", {6.0f, 11.05f, 0.25f}, 1.0f);

  game->shopUI = NewObject(game->shop, "ShopUI");
  game->upgradesAvailableText =
      AddLabel(game->shopUI, "", {18.5f, 13.8f, 0}, {.size = 7, .box = {20, 1.4f}, .name = "Available"});
  game->itemPreview = AddSprite(game->shopUI, "", {18.5f, 9.3f, 0}, 4);
  game->upgradeName =
      AddLabel(game->shopUI, "", {18.5f, 5.4f, 0}, {.size = 6.5f, .box = {12, 2.4f}, .name = "Upgrade"});
  // The arrows stand 8 units to either side of the preview's middle at 18.5.
  kit::IconButton(game->shopUI, {10.5f, 9, 0}, "Left", "left", kit::kCalm, 2.2f)
      ->OnTap(game, &CrazyCraftingSettings::Left);
  kit::IconButton(game->shopUI, {26.5f, 9, 0}, "Right", "right", kit::kCalm, 2.2f)
      ->OnTap(game, &CrazyCraftingSettings::Right);
  kit::Button(game->shopUI, {18.5f, 2.4f, 0}, SceneText(0, kUpgradeWord),
              {.size = {6.5f, 2}, .colour = kit::kGo, .fontSize = 8, .name = "Buy"})
      ->OnTap(game, &CrazyCraftingSettings::Upgrade);

  game->shopQuestion = NewObject(game->shop, "ShopQuestion");
  // The question between Yunna and the keys, its answer under it, and the keys down the card's right side.
  game->questionText =
      AddLabel(game->shopQuestion, "", {15.6f, 11.6f, 0}, {.size = 8.5f, .box = {14.4f, 5.2f}, .name = "Question"});
  game->display = kit::AnswerBox(game->shopQuestion, {14.2f, 5.6f, 0}, {6, 2.2f});
  game->display->SetName("Answer");
  game->measurement =
      AddLabel(game->shopQuestion, "", {19.3f, 5.6f, 0}, {.size = 8, .box = {3.8f, 1.6f}, .name = "Unit"});
  // The extra key is the decimal point, for answers that are not whole numbers.
  game->keypad =
      kit::NumberKeypad(game->shopQuestion, {27.2f, 7.9f, 0}, {.pitch = 2.5f, .extraKeys = {"."}, .tray = true});
  game->keypad->TypeInto(game->display, CrazyCraftingSettings::kLongest);
  // The settings are captured by copy because the callback runs long after this function's
  // parameter is gone.
  game->keypad->onSubmit = [game] { game->InputAnswer(); };
  // The question and ShopUI share the same card and would overlap, so the shop starts with ShopUI
  // alone.
  game->shopQuestion->SetActive(false);
}

// The pages.

void ConversionsPicture(Ref<Node> page) {
  // Workings returns a function that draws, which is called on the page at once.
  story::Workings({Units("2.35 km\n= 2350 m"), Units("1200 g\n= 1.2 kg"), "42 days\n= 6 weeks"})(page);
}

// The fields must keep the order in which MinigameOptions declares them, as designated
// initialisers require. The points for a wrong answer are negated for the picture, and 900 seconds
// make 15 minutes.
kit::MinigameOptions Options() {
  return {.level = "Lvl_c18",
          .title = "Dizid Uroveraz",
          .goal = story::Paragraph(kHowToFire),
          .howToPlay = {{story::Paragraphs({kHowToFire, kHowToChoose}),
                         kit::PictureRow({"stock/rock", "→", "art/characters/vezling"})},
                        {story::Paragraph(kHowToShop), ConversionsPicture},
                        {story::Paragraph(kHowToAnswer), story::PointsPicture(CrazyCraftingSettings::kRightPoints,
                                                                              -CrazyCraftingSettings::kWrongPoints)}},
          .theory = {{story::Paragraphs({kKilometre, kKilogram, kLitre, kWeek}), ConversionsPicture},
                     {story::Paragraphs({kObjective, kMultiplyOrDivide}),
                      story::Workings({"1.2 × 1000\n= 1200", "1200 ÷ 1000\n= 1.2"})}},
          .seconds = 900};
}

void Build(Scene& scene) {
  // The reader comes first because the options, the shop and the tutorial all ask for paragraphs.
  scene.camera()->Add<TextReader>("Zudezodez/CrazyCrafting");
  const auto game = kit::Minigame<CrazyCraftingSettings>(scene, Options());
  Place(scene);
  const Ref<Object> surface = NewObject(scene, "Field");
  const auto touch = surface->Add<story::TouchSurface>();
  Wall(scene);
  const Ref<Object> enemies = NewObject(scene, "Enemies");
  game->waves = game->object()->Add<story::TowerWaves>();
  game->waves->container = enemies;
  // The bigger kind has one more hit point but walks more slowly, 0.58 against 0.75.
  game->waves->templates = {VezlingKind("Vezling", 2, 0.75f, 1.7f), VezlingKind("BigVezling", 3, 0.58f, 2.1f)};
  game->waves->gap = 1;
  game->tapArea = Cannon(scene, game, enemies);
  game->tapArea->surface = touch;
  game->tapArea->projectileSpeed = 12;
  game->archer = Archer(enemies);
  game->archerPositions = kArcherPlaces;
  // The archer's number is taken from the list of places, 4 here, so the two cannot drift apart.
  game->upgrades = {{kRockName, 6, 0, "stock/rock"},
                    {kButterName, 5, 0, "stock/butter"},
                    {kArcherName, static_cast<int>(kArcherPlaces.size()), 0, "stock/bow-and-arrow"}};

  const Ref<Object> hud = game->battleHud = NewObject(scene, "Counters");
  hud->SetLayer(Layer::Hud);
  game->roundCounter = kit::Sign(hud, {4.6f, 14.8f, 0}, {6.6f, 1.1f}, "", 6);
  game->roundCounter->object()->SetName("Round");
  game->enemyCounter = kit::Sign(hud, {27.4f, 14.8f, 0}, {6.6f, 1.1f}, "", 6);
  game->enemyCounter->object()->SetName("EnemyCount");
  // The two counters keep under the score and the buttons, at the screen's edges.
  KeepToEdges(game->roundCounter->object(), {-1, 0});
  // The zero leaves the height alone: only the sideways place follows the screen's edge.
  KeepToEdges(game->enemyCounter->object(), {1, 0});
  Choosers(hud, game, game->tapArea);
  Shop(scene, game);
  game->doors = NewObject(scene, "Doors", {16, 9, -2});
  game->doors->SetLayer(Layer::Popup);
  // The panel spans -24 to 56 across and -11 to 29 up, far beyond the stage, so wide and tall
  // screens are covered too.
  AddPanel(game->doors, {}, {80, 40}, kDarkStone);
  game->doors->SetActive(false);

  // Stages are counted from 0 in the order they are added: 1 is firing, 2 choosing, 4 the shop and
  // 5 paying. The empty ones show no hint but hold their number, so taking one out would shift all
  // those after it.
  const auto tut = game->tut = kit::Tutorial(scene);
  // On the wall's foot right of the cannon: clear of the field that the Vezlings cross, the cannon and the ammunition.
  const Rect foot{{18.2f, 0.15f}, {31.6f, 2.55f}};
  // In the shop, over the shopkeeper.
  const Rect counter{{0.4f, 9.4f}, {9.2f, 15.2f}};
  // The first question, that play begins with, says itself what to do.
  tut->AddStage({});
  tut->AddStage({story::FittedHint(tut, foot, story::Paragraph(kFireHint)), kit::PointingHand(tut, {16, 10})});
  // The hand uses the butter button's place, 4.6 by 1.5, and the same corner, so it stays on the
  // button at any screen width. Move both together.
  tut->AddStage({story::FittedHint(tut, foot, story::Paragraph(kChooseHint)),
                 KeepToEdges(kit::PointingHand(tut, {4.6f, 1.5f}), {-1, -1})});
  tut->AddStage({});
  tut->AddStage({story::FittedHint(tut, counter, story::Paragraph(kShopHint))});
  tut->AddStage({story::FittedHint(tut, counter, story::Paragraph(kPayHint))});
  tut->AddStage({});
}

// Nothing else here calls Build: this entry, constructed as the program starts, pairs it with the
// scene's name.
const SceneEntry kScene("Levels/Zudezodez/DizidUroveraz/Stage1", Build);

}  // namespace
}  // namespace vorby::zudezodez::dizid_uroveraz

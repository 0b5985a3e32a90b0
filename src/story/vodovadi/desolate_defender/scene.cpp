// Vodovadi's little town under a shower of asteroids: a row of towers on the plain, the turret in their middle, the
// robots' walkway along the top of the sky, and the blast doors behind which the robot merchant keeps his shop.
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/hud.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/health.h"
#include "story/common/help_pages.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/desolate_defender/field.h"
#include "story/vodovadi/desolate_defender/merchant.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::desolate_defender {
namespace {

constexpr float kTowerXs[] = {3.4f, 7.8f, 12, 20, 24.2f, 28.6f};
constexpr Colour kTowerColours[] = {Hex(0xF4A259), Hex(0x8CC7A1), Hex(0xBFA2DB),
                                    Hex(0x7FB8E6), Hex(0xF28F8F), Hex(0xE8C547)};
constexpr Vec3 kTurretPlace{16, kGround};
constexpr float kRoundPillX = 21.9f, kRoundPillWidth = 5.8f;
constexpr Colour kDoorSteel = Hex(0x55608A);
constexpr int kDoorOrder = 100;

Ref<MCBuilding> Tower(Scene& scene, float x, Colour colour, float height) {
  const auto tower = NewObject(scene, "Building", {x, kGround});
  const auto building = tower->Add<MCBuilding>();
  building->size = {1.6f, height};
  const auto body = AddPanel(tower, {0, height / 2}, {3, height}, colour, 0.35f);
  body->lip = 0.2f;
  body->lipColour = colour.Darker(0.25f);
  AddPanel(tower, {0, height + 0.15f}, {2.2f, 0.5f}, colour.Darker(0.2f), 0.2f);
  for (float y = 0.9f; y < height - 0.5f; y += 1.1f) {
    for (const float side : {-0.65f, 0.65f}) AddPanel(tower, {side, y}, {0.7f, 0.7f}, kit::kCalm, 0.12f);
  }
  const auto cracks = NewObject(tower, "Cracks");
  AddPanel(cracks, {-0.4f, height * 0.6f}, {0.15f, 1.4f}, kit::kInk.WithAlpha(0.6f))->SetLocalAngle(25);
  AddPanel(cracks, {0.5f, height * 0.35f}, {0.15f, 1.1f}, kit::kInk.WithAlpha(0.6f))->SetLocalAngle(-30);
  building->damaged1 = cracks;
  const auto smoke = NewObject(tower, "Smoke");
  AddPanel(smoke, {0, height / 2}, {3, height}, kit::kInk.WithAlpha(0.3f), 0.35f);
  kit::Smoke(smoke, {0.4f, height + 0.3f}, 0.7f);
  building->damaged2 = smoke;
  cracks->SetActive(false);
  smoke->SetActive(false);
  building->rubble = ScrapHeap(tower, {0, 0}, 1.2f)->object();
  building->rubble->SetActive(false);
  // In front of what falls on the building, so that its health stays readable as an asteroid lands.
  building->health = kit::HealthBar(tower, {0, height + 0.9f, -3}, {2.4f, 0.3f}, 3);
  building->health->endGameOnDeath = false;
  return building;
}

Ref<MCTurret> Turret(Scene& scene) {
  const auto base = NewObject(scene, "Turret", kTurretPlace);
  const auto turret = base->Add<MCTurret>();
  turret->barrel = NewObject(base, "Barrel", {0, 1.2f});
  AddPanel(turret->barrel, {0, 0.9f}, {0.7f, 1.9f}, kDarkSteel, 0.3f);
  AddPanel(turret->barrel, {0, 1.7f}, {0.9f, 0.4f}, kHazard, 0.15f);
  AddOval(base, {0, 1.1f}, {2.2f, 2.2f}, kSteel);
  const auto foot = AddPanel(base, {0, 0.4f}, {3.2f, 0.9f}, kDarkSteel, 0.3f);
  foot->lip = 0.15f;
  foot->lipColour = kDarkSteel.Darker(0.3f);
  turret->firingPoint = kTurretPlace + Vec3{0, 2.6f, -0.5f};

  const auto rocket = NewObject(scene, "Rocket");
  AddOval(rocket, {0, -0.55f}, {0.35f, 0.6f}, kHazard);
  AddPanel(rocket, {}, {0.45f, 1.1f}, kit::kPaper, 0.22f);
  AddPanel(rocket, {0, 0.35f}, {0.45f, 0.35f}, kit::kStop, 0.2f);
  turret->projectile = AsTemplate(rocket);

  const auto blast = NewObject(scene, "Explosion");
  kit::Glow(blast, {}, 4.2f, kHazard.WithAlpha(0.8f));
  AddOval(blast, {}, {3.2f, 3.2f}, Hex(0xFF9F43).WithAlpha(0.75f));
  AddOval(blast, {}, {1.8f, 1.8f}, kHazard);
  blast->Add<MCExplosion>();
  turret->explosion = AsTemplate(blast);
  return turret;
}

Ref<MCAsteroid> AsteroidTemplate(Scene& scene) {
  const auto rock = NewObject(scene, "Asteroid");
  kit::Glow(rock, {0, 0.8f}, 1.8f, Hex(0xFF9F43).WithAlpha(0.6f));
  AddOval(rock, {}, {1.6f, 1.5f}, Hex(0x8A6A55));
  AddOval(rock, {-0.3f, 0.25f}, {0.45f, 0.4f}, Hex(0x6B5040));
  AddOval(rock, {0.35f, -0.25f}, {0.35f, 0.3f}, Hex(0x6B5040));
  // What a child taps to shoot at it, once it is clear of the top bar.
  const Ref<Collider> target = AddBox(rock, {2, 2});
  target->isTrigger = true;
  target->SetEnabled(false);
  return AsTemplate(rock->Add<MCAsteroid>());
}

Ref<MCEnemyRobot> RobotTemplate(Scene& scene) {
  const auto body = NewObject(scene, "Robot");
  const auto robot = body->Add<MCEnemyRobot>();
  AddOval(body, {0, -0.9f}, {2.2f, 0.5f}, kit::kCalm.WithAlpha(0.7f));
  const auto hull = AddPanel(body, {0, -0.4f}, {2.4f, 0.9f}, Hex(0x6E4A7E), 0.4f);
  hull->lip = 0.12f;
  hull->lipColour = Hex(0x4A2F57);
  kit::Vezling(body, {0, -0.2f}, 1.8f, {.shadow = false});
  robot->hand = NewObject(body, "Hand", {0.9f, -1.2f});
  AddSprite(robot->hand, "stock/bomb", {}, 0.8f);
  robot->damaged1 = AddOval(body, {-0.6f, -0.4f}, {0.4f, 0.3f}, kit::kInk.WithAlpha(0.6f))->object();
  robot->damaged2 = NewObject(body, "Sparks");
  kit::Smoke(robot->damaged2, {0.5f, 0}, 0.5f);
  robot->damaged1->SetActive(false);
  robot->damaged2->SetActive(false);
  const auto bomb = NewObject(scene, "Bomb");
  AddSprite(bomb, "stock/bomb", {}, 0.9f);
  bomb->Add<MCBomb>();
  robot->bomb = AsTemplate(bomb);
  return AsTemplate(robot);
}

Ref<Object> Door(Scene& scene, const char* name, float x) {
  const auto door = NewObject(scene, name, {x, 9});
  // In front of the field and what bursts over it, and behind the top bar and the merchant, like a wall.
  door->SetLayer(Layer::Effects);
  door->SetOrder(kDoorOrder);
  AddPanel(door, {}, {22, 27}, kDoorSteel);
  for (float y = -7; y <= 7; y += 3.5f) AddPanel(door, {0, y}, {21, 0.25f}, kDoorSteel.Darker(0.2f));
  AddPanel(door, {x < 16 ? 10.8f : -10.8f, 0}, {0.4f, 27}, kDarkSteel);
  return door;
}

/// The shop's window on the yard, with `area` its pane: the sky with the icy moon, the far works and the dunes of
/// scrap, in a steel frame with a bar down its middle.
void YardWindow(Ref<Node> shop, Rect area) {
  const Vec2 middle = area.centre(), size = area.size();
  AddPanel(shop, middle, size + Vec2{0.8f, 0.8f}, kDarkSteel, 0.3f);
  AddPanel(shop, middle, size, kColours.sky.Lighter(0.1f));
  AddOval(shop, {area.min.x + 2.4f, area.max.y - 1.3f}, {1.3f, 1.3f}, Hex(0xE8F4FF));
  AddOval(shop, {area.max.x - 3, area.max.y - 1}, {2.4f, 0.8f}, kWhite.WithAlpha(0.8f));
  // The land is all inside the pane: each piece's relief is less than its height there.
  const float worksTop = size.y * 0.7f, dunesTop = size.y * 0.3f;
  const auto pane = [&](float relief) {
    return kit::LandOptions{
        .relief = relief, .shift = 2, .left = area.min.x, .right = area.max.x, .bottom = area.min.y};
  };
  kit::Factories(shop, area.min.y + worksTop, kColours.middle, pane(worksTop * 0.8f));
  kit::Dunes(shop, area.min.y + dunesTop + 0.5f, kColours.near, pane(dunesTop * 0.6f));
  kit::Dunes(shop, area.min.y + dunesTop, kColours.ground.Darker(0.1f), pane(dunesTop * 0.7f));
  AddPanel(shop, {middle.x, middle.y}, {0.35f, size.y}, kDarkSteel);
  AddPanel(shop, {middle.x, area.min.y}, {size.x + 1.2f, 0.4f}, kDarkSteel.Darker(0.15f), 0.1f);
}

/// Inside the merchant's shop, behind the closed doors: a plated wall with pipes along it and a wide window on the
/// yard, a cog over the counter, and a floor of plates with its hazard edge, on which the merchant stands among his
/// crates, parts and old scrap.
void ShopInside(Ref<Node> screen) {
  constexpr float kFloor = 1.9f;
  const Rect reach = kFullestScreen;
  const auto shop = NewObject(screen, "ShopInside");
  // Over the closed doors, and under the merchant, his cards and the top bar.
  shop->SetLayer(Layer::Effects);
  shop->SetOrder(kDoorOrder + 1);
  kit::MetalWall(shop, {{reach.min.x, kFloor}, {reach.max.x, reach.max.y}}, kSteel.Lighter(0.12f));
  // Between the merchant and the keypad, from the floor's sill up to the pipe under the question.
  YardWindow(shop, {{7.2f, 2.7f}, {22.6f, 8.9f}});
  // Pipes: one along the wall under the question, one up it between the window and the keypad.
  constexpr float kPipeY = 9.7f, kPipeX = 23.4f;
  AddPanel(shop, {16, kPipeY}, {reach.size().x, 0.5f}, kDarkSteel.Lighter(0.15f), 0.25f);
  AddPanel(shop, {kPipeX, (kFloor + reach.max.y) / 2}, {0.5f, reach.max.y - kFloor}, kDarkSteel.Lighter(0.15f));
  for (const float x : {reach.min.x + 3, 8.f, 19.f, reach.max.x - 3}) {
    AddPanel(shop, {x, kPipeY}, {0.4f, 0.75f}, kDarkSteel, 0.1f);
  }
  AddOval(shop, {kPipeX, kPipeY}, {0.8f, 0.8f}, kRust);
  kit::MetalWall(shop, {{reach.min.x, reach.min.y}, {reach.max.x, kFloor}}, kDarkSteel.Lighter(0.1f));
  AddPanel(shop, {16, kFloor}, {reach.size().x, 0.3f}, kHazard, 0.1f);
  Cog(shop, {1.6f, 12.4f}, 2.2f);
  // A lamp that hangs from the roof between the bar's pills, and shelves of spare parts where a wide screen goes on
  // past the stage.
  const Ref<Object> lamp = NewObject(shop, "Lamp", {8.6f, 16.4f, 0});
  AddPanel(lamp, {0, (reach.max.y - 16.4f) / 2, 0}, {0.12f, reach.max.y - 16.4f}, kDarkSteel);
  kit::Glow(lamp, {0, -0.9f, 0}, 3, kHazard.WithAlpha(0.35f));
  AddOval(lamp, {0, -0.5f, 0}, {0.6f, 0.6f}, Hex(0xFFF3B0));
  AddPanel(lamp, {0, -0.2f, 0}, {1.6f, 0.6f}, kDarkSteel, 0.3f);
  kit::KeepMoving(lamp, kit::Motion::Sway);
  for (const float x : {-2.1f, 34.1f}) {
    for (const float y : {5.2f, 11.4f}) AddPanel(shop, {x, y}, {3.4f, 0.35f}, kRust.Darker(0.2f), 0.1f);
    kit::Prop(shop, "stock/battery", {x - 0.8f, 5.4f}, 1.2f);
    kit::Prop(shop, "stock/light-bulb", {x + 0.8f, 5.4f}, 1.1f);
    kit::Prop(shop, "stock/wrench", {x - 0.7f, 11.6f}, 1);
    kit::Prop(shop, "stock/nut-and-bolt", {x + 0.8f, 11.6f}, 0.9f);
  }
  // His wares on the floor in front of the window, either side of the key that buys an upgrade.
  kit::Prop(shop, "stock/package", {8.4f, kFloor}, 1.8f);
  kit::Prop(shop, "stock/toolbox", {8.4f, kFloor + 1.65f}, 1.1f);
  kit::Prop(shop, "stock/battery", {10.6f, kFloor}, 1.3f);
  ScrapHeap(shop, {21, kFloor}, 2);
  kit::Prop(shop, "stock/nut-and-bolt", {18.9f, kFloor}, 0.9f);
}

/// The merchant behind the doors: himself on the left, his question at the top, the keypad on the right and the shop
/// in the middle.
Ref<MCMerchant> Merchant(Scene& scene, Ref<MissileCommand> mc) {
  const auto screen = NewObject(scene, "Merchant");
  screen->SetLayer(Layer::Hud);
  const auto merchant = screen->Add<MCMerchant>();
  merchant->mc = mc;
  ShopInside(screen);

  const auto robot = NewObject(screen, "MerchantRobot", {4.2f, 5});
  AddPanel(robot, {0, -2.6f}, {3.6f, 1}, kDarkSteel, 0.4f);
  const auto chest = AddPanel(robot, {0, 0}, {3.4f, 4}, kRust, 0.6f);
  chest->lip = 0.2f;
  chest->lipColour = kRust.Darker(0.25f);
  AddPanel(robot, {0, 3.1f}, {2.8f, 2.1f}, kSteel, 0.6f);
  for (const float x : {-0.6f, 0.6f}) AddOval(robot, {x, 3.2f}, {0.6f, 0.6f}, kit::kCalm);
  AddPanel(robot, {0, 2.55f}, {1.2f, 0.2f}, kit::kInk, 0.1f);
  kit::Prop(robot, "stock/coin", {0, -0.4f}, 1.4f, kit::Motion::Bob);
  merchant->arm = NewObject(robot, "arm", {1.8f, 1.2f});
  AddPanel(merchant->arm, {0.3f, 1}, {0.5f, 2}, kDarkSteel, 0.25f);
  AddOval(merchant->arm, {0.3f, 2.1f}, {0.8f, 0.8f}, kHazard);

  // Left of the keypad and the sale sign, with a gap to each, and wide enough that a question reads in two lines.
  const auto card = kit::Card(screen, {13.35f, 12.4f}, {20.7f, 4.4f});
  merchant->questionText = AddLabel(card, "", {}, {.size = 7, .box = {20.1f, 4}, .name = "Question"});

  merchant->typing = NewObject(screen, "Typing");
  merchant->keypad = kit::NumberKeypad(merchant->typing, {27.6f, 7.2f}, {.pitch = 2.3f, .extraKeys = {"."}});
  merchant->display = kit::AnswerBox(merchant->typing, {15.4f, 7.6f}, {7, 2.4f});
  merchant->display->object()->SetName("Typed");
  const Ref<MCMerchant> m = merchant;
  merchant->keypad->onKey = [m](const std::string& key) { m->InputValue(key); };
  merchant->keypad->onDelete = [m] { m->DeleteValue(); };
  merchant->keypad->onSubmit = [m] { m->InputAnswer(); };

  merchant->creditsBox = NewObject(screen, "CreditsBox", {27.4f, 8});
  kit::Card(merchant->creditsBox, {}, {7, 2});
  merchant->creditsText = AddLabel(merchant->creditsBox, "", {0, 0, -0.01f}, {.size = 8, .box = {6.6f, 1.8f}});

  merchant->upgradePlatform = NewObject(screen, "Upgrade", {15.4f, 7.4f});
  AddOval(merchant->upgradePlatform, {0, -1.2f}, {5, 1.2f}, kDarkSteel);
  kit::Glow(merchant->upgradePlatform, {0, 0.3f}, 3.6f, kHazard.WithAlpha(0.5f));
  merchant->upgradeSprite = AddSprite(merchant->upgradePlatform, "stock/collision", {0, 0.3f}, 2.8f);
  const auto tag = kit::Card(merchant->upgradePlatform, {0, -3.3f}, {9.4f, 2.3f});
  merchant->upgradeText = AddLabel(tag, "", {0, 0, -0.01f}, {.size = 7.5f, .box = {9, 2.1f}, .name = "UpgradeName"});

  merchant->shopButtons = NewObject(screen, "Shop");
  kit::IconButton(merchant->shopButtons, {9.4f, 6.6f}, "PreviousUpgrade", "left", kit::kCalm, 2.2f)
      ->OnTap(merchant, &MCMerchant::PreviousUpgrade);
  kit::IconButton(merchant->shopButtons, {21.4f, 6.6f}, "NextUpgrade", "right", kit::kCalm, 2.2f)
      ->OnTap(merchant, &MCMerchant::NextUpgrade);
  kit::Button(merchant->shopButtons, {15.4f, 1.25f}, story::Paragraph(kBuyWord),
              {.size = {6, 1.9f}, .colour = kit::kGo, .fontSize = 10, .name = "Buy"})
      ->OnTap(merchant, &MCMerchant::ChooseUpgrade);
  kit::Sign(merchant->shopButtons, {27.4f, 11.2f}, {5, 1.8f}, story::Paragraph(kSale), 10, kit::kAttention);

  const Picture pictures[] = {"stock/high-voltage", "stock/hammer-and-wrench", "stock/collision"};
  const Hundredths prices[] = {800, 900, 1000};
  for (int i = 0; i < 3; ++i) {
    merchant->upgrades[i] = {static_cast<MCUpgrade::Effect>(i), prices[i], pictures[i],
                             story::Paragraph(kFirstUpgrade + i)};
  }
  merchant->creditsQuestion = story::Paragraph(kCreditsQuestion);
  merchant->purchaseQuestion = story::Paragraph(kPurchaseQuestion);
  merchant->buyPrompt = story::Paragraph(kBuyPrompt);
  merchant->creditsWord = story::Paragraph(kCreditsWord);
  merchant->cannotAfford = story::Paragraph(kCannotAfford);
  screen->SetActive(false);
  return merchant;
}

/// A help picture: an addition or subtraction of two amounts written in columns, its digits lined up.
std::function<void(Ref<Node>)> Columns(Hundredths first, Hundredths second, bool subtract) {
  return [=](Ref<Node> page) {
    const Hundredths result = subtract ? first - second : first + second;
    const std::string lines = fmt::format("{:>6}\n{}{:>6}\n{:>6}", MoneyText(first), subtract ? "−" : "+",
                                          MoneyText(second), MoneyText(result));
    AddLabel(page, lines, {1.9f, 0}, {.size = 11, .align = Align::Right});
    AddPanel(page, {0, -0.75f}, {4.6f, 0.12f}, kit::kInk);
  };
}

kit::MinigameOptions Options() {
  return {
      .level = "Lvl_f11",
      .title = "Desolate Defender",
      .goal = story::Paragraph(kGoal),
      .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/ui/hand", "art/ui/up", "stock/rock"})},
                    {story::Paragraphs({kFireAt, kDefend}),
                     kit::PictureRow({"stock/rocket", "→", "stock/rock", "stock/robot"})},
                    {story::Paragraph(kAimAhead), kit::PictureRow({"art/ui/hand", "stock/rocket", "→", "stock/comet"})},
                    {story::Paragraphs({kMerchantAsks, kKeypad, kGreenButton}), Columns(kStartCredits, 550, false)},
                    {story::Paragraph(kWorkedCredits), Columns(kStartCredits, 550, false)},
                    {story::Paragraphs({kCycle, kPressBuy}),
                     kit::PictureRow({"art/ui/left", "stock/high-voltage", "art/ui/right"})},
                    {story::Paragraphs({kEnterLeft, kAnotherRound}), Columns(2100, 2050, true)},
                    {story::Paragraph(kWorkedPurchase), Columns(2100, 2050, true)}},
      .theory = {{story::Lesson(kDecimalsHeading, kColumns), Columns(1550, 825, false)},
                 {story::Paragraphs({kRightColumnFirst, kCarrying}), Columns(2350, 1875, true)}},
      .seconds = 30};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vodovadi/DesolateDefender");
  const auto game = kit::Minigame<GenericSettings>(scene, Options());
  // The rounds keep their own time on the clock; the clock never ends the game.
  game->infinite = true;
  Scrapyard(scene, {.shift = 3, .groundTop = kGround});
  ScrapHeap(scene, {15.9f, kGround}, 0.8f);

  const auto mc = NewObject(scene, "MissileCommand")->Add<MissileCommand>();
  for (int i = 0; i < std::ssize(kTowerXs); ++i) {
    mc->buildings.push_back(Tower(scene, kTowerXs[i], kTowerColours[i], 3.2f + 0.6f * static_cast<float>(i % 3)));
  }
  mc->turret = Turret(scene);
  mc->turret->mc = mc;
  mc->asteroid = AsteroidTemplate(scene);
  mc->robot = RobotTemplate(scene);
  mc->enemies = NewObject(scene, "Enemies");
  mc->rockets = NewObject(scene, "Rockets");
  mc->roundWord = story::Paragraph(kRoundWord);
  // Between the clock and the pet key, with a clear gap before each.
  mc->roundText =
      kit::Counter(game->topBar, {kRoundPillX, kit::kLivesPlace.y}, kRoundPillWidth, "stock/shield", "", "Round");
  mc->creditsWord = story::Paragraph(kCreditsWord);
  // On the ground under the turret, below everything that falls or walks, and clear of the screen's foot.
  const Ref<Object> sum = NewObject(scene, "CreditsQuestion", {16, 0.75f});
  sum->SetLayer(Layer::Hud);
  mc->creditsSum = kit::Sign(sum, {}, {10, 0.9f}, "", 6.5f);
  mc->creditsSum->object()->SetName("CreditsSum");
  mc->creditsSum->object()->SetActive(false);

  mc->turret->surface = NewObject(scene, "Sky")->Add<story::TouchSurface>();
  game->controls.push_back(mc->turret->surface);

  mc->leftDoor = Door(scene, "LeftDoor", -20);
  mc->rightDoor = Door(scene, "RightDoor", 52);
  mc->merchant = Merchant(scene, mc);

  const auto tutorial = kit::Tutorial(scene);
  tutorial->waitsForTheGame = true;
  mc->tutorial = tutorial;
  // High in the sky, where the rocks have only just come in.
  tutorial->AddStage({kit::Hint(tutorial, {16, 13.6f}, story::Paragraph(kTapToFire), 6)});
}

const SceneEntry kScene("Levels/Vodovadi/DesolateDefender/Stage1", Build);

}  // namespace
}  // namespace vorby::vodovadi::desolate_defender

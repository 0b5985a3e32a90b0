#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/kit/wildlife.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/radazoz/common/sea.h"
#include "story/radazoz/stolen_schematics/controller.h"
#include "story/radazoz/stolen_schematics/ribbon_trail.h"
#include "texts/text_reader.h"

namespace vorby::radazoz::stolen_schematics {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

constexpr char kTextTable[] = "Radazoz/StolenSchematics";

/// The paragraphs of its text table.
enum Text {
  kMission = 1,
  kEstimatingHeading = 11,
  kEstimating,
  kInvertingHeading,
  kInverting,
  kRoundTheNumbers,
  kDragToSteer,
  kAutomaticFire,
  kTorpedoes,
  kSchematics,
  kHealth,
  kInvertTip,
  kUpgradesTip,
  kInvertInstruction,
  kGoal,
  kInverseHeading,
  kSubmit,
  kTripleCannons,
  kSheetGoal = 100,
  kEstimateHeading,
  kAnswerHeading,
  kSheetTip,
};

constexpr float kCoast = 8.6f;  ///< the sea lies to the right of the harbour wall
constexpr float kShoalTop = 12;
// Vorby's boat sails high enough that the hint along the foot keeps clear of its hull, in two lines too.
/// The big ship starts off to the side of Vorby's, so that the schematic it drops as play begins falls beside him.
constexpr Vec3 kShipHome{20, 4.4f, 0}, kBossHome{26, 13.2f, 0};
constexpr Vec3 kPanelCentre{20, 8.6f, 0};
constexpr float kSlotY = 0.7f, kBoxY = -2.3f, kSlotSpacing = 5.6f;
constexpr Colour kVezlingPurple = Hex(0x8E6CCF), kVezlingRed = Hex(0xE0795E), kBossHull = Hex(0x6A4C9C),
                 kBlueprint = Hex(0x3A7BD5);

Ref<Object> Looks(Ref<Node> ship, float height, Colour hull) {
  const Ref<Object> looks = NewObject(ship, "Looks");
  kit::Prop(looks, "art/scenery/pirate-ship", {0, -height * 0.35f, 0}, height, kit::Motion::Bob)->colour = hull;
  return looks;
}

/// The sea seen from above the ships, with foam drifting down as they sail on, and the harbour on the left.
void Sea(Scene& scene, Ref<StolenSchematicSettings> game, bool evening) {
  const Rect reach = kFullestScreen;
  kit::Sky(scene, kColours.water.Lighter(evening ? 0.02f : 0.16f), evening ? kDeepSea.Darker(0.2f) : kDeepSea);
  // The fish keep well under the top bar, where they would peek out from behind its pills.
  kit::Shoal(scene, {{kCoast + 1, 1}, {31, kShoalTop}}, kColours.water.Lighter(0.3f), 4)->SetLayer(Layer::Backdrop);
  const Ref<Object> foam = NewObject(scene, "Foam");
  foam->SetLayer(Layer::Backdrop);
  for (int i = 0; i < 16; ++i) {
    const Vec3 place{Decor().Real(kCoast + 0.5f, reach.max.x), Decor().Real(0, 18), 1};
    const Ref<Panel> ripple = AddOval(foam, place, {Decor().Real(1.2f, 2.8f), 0.24f}, kWhite.WithAlpha(0.32f));
    const auto wave = ripple->object()->Add<StolenSchematicWave>();
    wave->settings = game;
  }
  // The harbour, on which the question and the gauges stand: by day a sandy shore with its wall and palms; in the
  // evening the busy quay further along, boarded with planks, with crates, a lifebuoy and a rowing boat tied up.
  const Ref<Object> shore = NewObject(scene, "Harbour");
  shore->SetLayer(Layer::Backdrop);
  const Rect land{{reach.min.x, reach.min.y - 1}, {kCoast, reach.max.y + 1}};
  if (evening) {
    kit::PlankFloor(shore, land, kTimber);
  } else {
    AddPanel(shore, {(reach.min.x + kCoast) / 2, 9}, {kCoast - reach.min.x, reach.size().y + 2}, kColours.ground);
  }
  AddPanel(shore, {kCoast, 9}, {0.7f, reach.size().y + 2}, kDarkTimber, 0.2f);
  for (float y = 0.6f; y < 18; y += 2.4f) AddPanel(shore, {kCoast + 0.1f, y}, {1, 0.5f}, kTimber, 0.2f);
  if (evening) {
    kit::Prop(shore, "stock/package", {1.2f, 3.4f, 0}, 1.4f);
    kit::Prop(shore, "stock/package", {2.4f, 3.1f, 0}, 1.1f);
    kit::Prop(shore, "stock/ring-buoy", {6.6f, 1.3f, 0}, 1.2f);
    kit::Prop(shore, "stock/canoe", {kCoast + 1.6f, 0.9f, 0}, 1.4f, kit::Motion::Bob);
    kit::Prop(shore, "stock/parrot", {3.8f, 0.7f, 0}, 1.1f, kit::Motion::Sway);
    return;
  }
  // Low on the sand, clear of the torpedoes' counter above it.
  kit::Prop(shore, "art/scenery/palm", {1.6f, 2.4f, 0}, 3, kit::Motion::Sway);
  kit::Prop(shore, "stock/anchor", {6.8f, 1.2f, 0}, 1.4f);
  kit::Prop(shore, "stock/crab", {3.6f, 0.8f, 0}, 1.1f, kit::Motion::Sway);
}

/// Vorby's ship, which is "Player": its cannon, and the parts that each upgrade adds.
void VorbysShip(Ref<StolenSchematicSettings> game) {
  const Ref<Object> ship = game->object();
  ship->SetPosition(kShipHome);
  ship->SetTag("Player");
  game->looks = Looks(ship, 2.8f, kWhite);
  game->vorby = kit::Vorby(game->looks, {0.1f, 0.1f, 0}, 1.3f);
  const Ref<Object> cannons = NewObject(game->looks, "Triple cannons");
  for (const float x : {-0.9f, 0.9f}) AddOval(cannons, {x, -0.55f, 0}, {0.5f, 0.5f}, kit::kInk);
  const Ref<Object> sail = NewObject(game->looks, "Fast sail");
  AddPanel(sail, {-0.7f, 1.2f}, {0.9f, 1.1f}, kit::kAttention, 0.3f)->lip = 0.1f;
  const Ref<Object> rapid = NewObject(game->looks, "Rapid fire");
  kit::Prop(rapid, "stock/fire", {0.9f, 1.1f, 0}, 0.7f, kit::Motion::Bob);
  const Ref<Object> torpedoes = NewObject(game->looks, "Torpedo rack");
  for (const float x : {-0.5f, 0.f, 0.5f}) kit::Prop(torpedoes, "stock/rocket", {x, -1.2f, 0}, 0.6f);
  game->upgradeLooks = {cannons, sail, rapid, torpedoes};
  for (const Ref<Object>& part : game->upgradeLooks) part->SetActive(false);
  AddBox(ship, {2.4f, 1.6f})->isTrigger = true;
  AddKinematicBody(ship);
}

Ref<Object> Shot(std::string name, float radius, Colour colour, Colour glow) {
  const Ref<Object> shot = NewTemplate(std::move(name));
  const Ref<Drawing> looks = AddDrawing(shot);
  looks->Circle({}, radius * 1.5f, glow);
  looks->Circle({}, radius, colour);
  const Ref<Collider> box = AddBox(shot, {radius * 2, radius * 2});
  box->isTrigger = true;
  box->pickable = false;
  AddFlatBody(shot)->gravityScale = 0;
  return shot;
}

Ref<Object> Schematic() {
  const Ref<Object> page = NewTemplate("Schematic");
  // The paper reaches a little past what catches it, so that a number of seven digits keeps some blue on either side;
  // a longer one, past ten million, widens it.
  constexpr float kPaperWidth = 3.1f, kWidestPaper = 3.6f, kMargin = 0.22f;
  const Ref<Panel> paper = AddPanel(page, {}, {kPaperWidth, 2}, kBlueprint, 0.25f);
  paper->lip = 0.12f;
  for (const float y : {-0.55f, 0.55f}) AddPanel(page, {0, y}, {2.5f, 0.06f}, kWhite.WithAlpha(0.35f));
  kit::Prop(page, "stock/gear", {-0.95f, 0.6f, 0}, 0.6f)->SetOpacity(0.8f);
  const auto drop = page->Add<StolenSSchematicDrop>();
  const Ref<Label> number =
      AddLabel(page, "", {0, -0.1f, 0},
               {.size = 8.5f, .colour = kWhite, .box = {kPaperWidth - 2 * kMargin, 1.2f}, .name = "Schematic"});
  number->wrap = false;
  drop->paper = {.tag = paper, .number = number, .usualWidth = kPaperWidth, .widest = kWidestPaper, .margin = kMargin};
  const Ref<Collider> box = AddBox(page, {2.8f, 2});
  box->isTrigger = true;
  box->pickable = false;
  AddFlatBody(page)->gravityScale = 0;
  return page;
}

Ref<Object> Torpedo(Ref<Object> enemies) {
  const Ref<Object> torpedo = NewTemplate("cannon Torpedo");
  // The rocket is drawn pointing up and to the right.
  kit::Prop(torpedo, "stock/rocket", {}, 0.9f)->object()->SetLocalAngle(-45);
  const Ref<Collider> box = AddBox(torpedo, {0.8f, 0.8f});
  box->isTrigger = true;
  box->pickable = false;
  const Ref<Body> body = AddFlatBody(torpedo);
  body->gravityScale = 0;
  const auto homing = torpedo->Add<StolenSTorpedo>();
  homing->Enemies = enemies;
  const auto trail = torpedo->Add<RibbonTrail>();
  trail->colors = {kWhite.WithAlpha(0.9f), kit::kCalm.WithAlpha(0.6f), kit::kCalm.WithAlpha(0)};
  trail->widths = {0.35f, 0.05f};
  trail->pointDistance = 0.4f;
  return torpedo;
}

Ref<Object> MiniShip(Ref<StolenSchematicSettings> game) {
  const Ref<Object> ship = NewTemplate("mini ship");
  const Ref<Object> looks = Looks(ship, 1.9f, kWhite);
  kit::Vezling(looks, {0.1f, 0, 0}, 0.9f);
  const auto mini = ship->Add<StolenSMiniEnemy>();
  mini->settings = game;
  mini->speed = 3.4f;
  mini->firePoint = NewObject(ship, "Fire point", {0, -0.9f, 0});
  mini->shellDamage = 1;
  mini->shellScale = 0.4f;
  mini->shellSpeed = 7.5f;
  mini->shore = kCoast + 0.3f;
  mini->fireLow = 2.9f;
  mini->fireHigh = 5.1f;
  AddBox(ship, {2.2f, 1.6f})->isTrigger = true;
  AddKinematicBody(ship);
  return ship;
}

void Enemies(Scene& scene, Ref<StolenSchematicSettings> game) {
  game->enemies = NewObject(scene, "Enemies");
  const Ref<Object> big = NewObject(game->enemies, "Big ship", kBossHome);
  const Ref<Object> looks = Looks(big, 3.4f, kBossHull.Lighter(0.5f));
  const auto boss = big->Add<StolenSEnemyBoss>();
  boss->settings = game;
  boss->crew = kit::Vezizodav(looks, {0, 0.1f, 0}, 1.6f);
  boss->speed = 2.2f;
  boss->fireRate = boss->fire = Random().Real(boss->fireLow, boss->fireHigh);
  boss->firePoint = NewObject(big, "Fire point", {0, -1.4f, 0});
  boss->upgradeLooks1 = NewObject(looks, "Side guns");
  for (const float x : {-1.1f, 1.1f})
    AddOval(boss->upgradeLooks1, {x, -0.7f, 0}, {0.6f, 0.6f}, kit::kStop.Darker(0.3f));
  boss->upgradeLooks2 = NewObject(looks, "Racing flag");
  kit::Prop(boss->upgradeLooks2, "stock/chequered-flag", {1.2f, 1.7f, 0}, 1, kit::Motion::Sway);
  boss->upgradeLooks1->SetActive(false);
  boss->upgradeLooks2->SetActive(false);
  boss->schematic = Schematic();
  AddBox(big, {3.6f, 2.2f})->isTrigger = true;
  AddKinematicBody(big);
  game->miniEnemies = MiniShip(game);
  game->enemyShipColours = {kVezlingPurple.Lighter(0.4f), kVezlingRed.Lighter(0.35f)};
  game->spawnPoints = {Vec3{6, 11.2f, 0}, Vec3{6, 8.4f, 0}, Vec3{35, 11.2f, 0}, Vec3{35, 8.4f, 0}};
}

/// The question, Vorby's health and his torpedoes, on the harbour.
void Harbour(Scene& scene, Ref<StolenSchematicSettings> game, Ref<StolenSPlayerMovement> player) {
  const Ref<Panel> card = kit::Card(scene, {4.2f, 12.7f}, {7.5f, 4.2f});
  card->SetLayer(Layer::Hud);
  card->object()->SetName("Question card");
  game->questionHeading = AddLabel(card, "", {0, 1.25f}, {.size = 6, .box = {6.6f, 1.65f}, .name = "Heading"});
  game->question = AddLabel(card, "", {0, -0.5f}, {.size = 10, .box = {6.4f, 2.4f}, .name = "Question"});
  const Ref<Object> gauge = NewObject(scene, "Health", {4.3f, 9.3f, 0});
  gauge->SetLayer(Layer::Hud);
  kit::Pill(gauge, {}, {7.6f, 1.4f});
  AddSprite(gauge, "stock/red-heart", {-2.8f, 0, 0}, 0.95f);
  player->healthBar = kit::Bar(gauge, {0.5f, 0, 0}, {5.2f, 0.6f});
  player->tCount = kit::BoardCounter(scene, {4.3f, 7.4f, 0}, 5.4f, "stock/rocket", "x3", "Torpedoes", kit::kCalm);
}

Ref<Object> NumberBox() {
  const Ref<Object> box = NewTemplate("answerbox");
  AddPanel(box, {}, {4, 2.2f}, kit::kAttention, 0.45f)->lip = 0.15f;
  AddLabel(box, "", {}, {.size = 10, .box = {3.8f, 1.8f}, .name = "Number"});
  AddBox(box, {4, 2.2f});
  const auto dragged = box->Add<StolenSInverseBoxes>();
  dragged->limits = Rect{{kCoast + 1, 1}, {31, 15}};
  return box;
}

/// The panel on which the estimated sum is checked: its three numbers go into the turned-round calculation.
void InversePanel(Scene& scene, Ref<StolenSchematicSettings> game) {
  const Ref<Object> panel = NewObject(scene, "Inverse panel", kPanelCentre);
  panel->SetLayer(Layer::Hud);
  kit::Card(panel, {}, {22, 12.8f});
  AddBox(panel, {22, 12.8f});  // presses on the panel do not steer the ship
  game->inverseQ = panel;
  game->inverseQuestionText =
      AddLabel(panel, "", {0, 4.5f}, {.size = 8, .box = {21, 2.6f}, .name = "Inverse question"});
  AddLabel(panel, story::Paragraph(kInvertInstruction), {0, 2.5f}, {.size = 5.5f, .box = {20, 1.6f}, .name = "Task"});
  for (int i = 0; i < 3; ++i) {
    const Vec3 at{(static_cast<float>(i) - 1) * kSlotSpacing, kSlotY, 0};
    const Ref<Object> slot = NewObject(panel, fmt::format("Slot {}", i + 1), at);
    AddPanel(slot, {}, {4.4f, 2.4f}, kit::kCalm, 0.45f);
    AddLabel(slot, "?", {}, {.size = 10, .colour = kit::kInk.Lighter(0.45f)});
    game->slots[i] = slot->Add<StolenSDragPoints>();
    game->boxPlaces[i] = panel->ToWorld({(static_cast<float>(i) - 1) * kSlotSpacing, kBoxY, -1});
  }
  game->PlusMinus = AddLabel(panel, "", {-kSlotSpacing / 2, kSlotY}, {.size = 12, .name = "Operator"});
  AddLabel(panel, "=", {kSlotSpacing / 2, kSlotY}, {.size = 12});
  kit::Button(panel, {7.4f, -5, 0}, story::Paragraph(kSubmit),
              {.size = {5.6f, 1.9f}, .colour = kit::kGo, .name = "Submit"})
      ->OnTap(game, &StolenSchematicSettings::Submit);
  game->box = NumberBox();
}

kit::MinigameOptions Options(bool fromSheet) {
  const std::string sums = fromSheet ? "47 + 25 = 72" : "377 + 234 ≈ 610";
  return {
      .level = fromSheet ? "Lvl_t07_2" : "Lvl_t07",
      .title = story::StageTitle("Stolen Schematics", fromSheet ? 2 : 1),
      .outcome = story::Paragraph(kOutcome),
      .goal = story::Paragraph(fromSheet ? kSheetGoal : kGoal),
      .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vezizodav", "→", "stock/scroll"})},
                    {story::Paragraphs({kDragToSteer, kAutomaticFire}),
                     kit::PictureRow({"art/ui/hand", "→", "art/scenery/pirate-ship"})},
                    {story::Paragraph(fromSheet ? kSheetTip : kSchematics),
                     kit::PictureRow({sums, "→", "stock/scroll"})},
                    {story::Paragraph(kTorpedoes), kit::PictureRow({"art/ui/hand", "→", "stock/rocket"})},
                    {story::Paragraph(kHealth), kit::PictureRow({"stock/red-heart", "stock/collision"})},
                    {story::Paragraph(fromSheet ? kUpgradesTip : kInvertTip), story::PointsPicture(50, 25)}},
      .theory = {{story::Lesson(kEstimatingHeading, kEstimating),
                  kit::PictureRow({"377 ≈ 380", "234 ≈ 230", "→", "380 + 230 = 610"})},
                 {story::Lesson(kInvertingHeading, kInverting),
                  kit::PictureRow({"219 + 131 = 350", "→", "350 − 131 = 219"})}}};
}

void Build(Scene& scene, bool fromSheet) {
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<StolenSchematicSettings>(scene, Options(fromSheet));
  game->fromSheet = fromSheet;
  game->estimateHeading = story::Paragraph(kEstimateHeading);
  game->answerHeading = story::Paragraph(kAnswerHeading);
  game->inverseHeading = story::Paragraph(kInverseHeading);
  for (int i = 0; i < 6; ++i) game->upgradeNames[i] = story::Paragraph(kTripleCannons + i);
  Sea(scene, game, fromSheet);

  const Ref<Object> area = NewObject(scene, "PlayArea");
  const auto player = area->Add<StolenSPlayerMovement>();
  player->sea = area->Add<story::TouchSurface>();
  player->settings = game;
  player->Player = game->object();
  player->garbage = NewObject(scene, "Garbage");
  game->playerSettings = player;
  VorbysShip(game);
  player->fireStartPoint = NewObject(game->object(), "Fire point", {0, 1.3f, 0});
  player->cannon = Shot("cannonball", 0.22f, kit::kInk, kWhite.WithAlpha(0.4f));
  game->shell = Shot("shell", 0.4f, kit::kStop, kit::kAttention.WithAlpha(0.5f));
  game->shell->Add<StolenSEnemyProjectile>();
  Enemies(scene, game);
  game->torpedo = Torpedo(game->enemies);
  game->dolphin = NewTemplate("Dolphin");
  kit::Prop(game->dolphin, "stock/dolphin", {}, 1.6f)->object()->SetLocalAngle(60);
  AddFlatBody(game->dolphin)->gravityScale = 0;
  Harbour(scene, game, player);
  InversePanel(scene, game);
  game->controls = {area};

  game->tut = kit::Tutorial(scene);
  const Rect hintArea{{kCoast + 0.6f, 0.15f}, {31.4f, 1.9f}};
  // Along the foot, below the hull of Vorby's boat, which sails only across: what crosses it there (a rocket, a
  // falling shell) passes by, so it stays where it is rather than run up onto the boat.
  const auto hint = [&](int paragraph) {
    const Ref<Object> box = story::FittedHint(game->tut, hintArea, story::Paragraph(paragraph));
    box->Get<KeepsClear>()->SetEnabled(false);
    return box;
  };
  // The first schematic falls through the sea at once: a hand alone shows the steering, with no words in its way.
  game->tut->AddStage({kit::PointingHand(game->tut, kShipHome.xy() + Vec2{-3, 1.6f}, kShipHome.xy() + Vec2{3, 1.6f})});
  game->tut->AddStage({hint(fromSheet ? kSheetTip : kAutomaticFire)}, true);
  game->tut->AddStage({hint(kTorpedoes)}, true);
  game->tut->AddStage({});
  game->tut->AddStage({hint(kUpgradesTip)}, true);
}

const SceneEntry kEstimatingScene("Levels/Radazoz/StolenSchematics/Stage1", [](Scene& scene) { Build(scene, false); });
const SceneEntry kAtYourLevelScene("Levels/Radazoz/StolenSchematics/Stage2", [](Scene& scene) { Build(scene, true); });

}  // namespace
}  // namespace vorby::radazoz::stolen_schematics

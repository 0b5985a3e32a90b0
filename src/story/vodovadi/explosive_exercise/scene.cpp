// Vezizodav's gem store, seen from above: a steel floor in the dark between the stars, walled round and cut into
// aisles, with crates and barrels stacked across them and gems on their stands behind. Vorby rides his robot through
// it; the four bomb buttons stand on the right.
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/hud.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/minigame/time_to_score.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/health.h"
#include "story/common/help_pages.h"
#include "story/common/progress_counter.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/explosive_exercise/controller.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::explosive_exercise {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kGoal = 5,
  kTheoryTitle,
  kMoving,
  kReading,
  kDropping,
  kExplosions,
  kUpgrades,
  kBoot,
  kBombUpgrade,
  kWasteBarrels,
  kGems,
  kMoveHint,
  kBombHint,
  kTheory,
};

constexpr float kCell = 4;
/// A block's picture and the card with its sum, in the block's cell: the card is tall enough for the sum's stacked
/// fraction at the size of its whole number.
constexpr float kPictureY = 0.85f, kPictureSize = 1.9f, kCardY = -0.98f;
constexpr Vec2 kCardSize{3.5f, 1.75f};
constexpr Colour kFloorTile = Hex(0x3E4A6B), kSeam = Hex(0x33405E), kAcidGreen = Hex(0x7BE05A);
/// One for each bomb value, 6 to 9, light enough for ink digits.
constexpr std::array<Colour, 4> kBombColours{Hex(0xFFD23F), Hex(0x7FD8FF), Hex(0xFF9EC4), Hex(0xB8F08A)};
constexpr float kButtonsX = 29.6f;
/// Just under the top bar's pills.
constexpr float kBarBottom = 15.8f;
constexpr Vec2 kButtonSize{3.6f, 2.5f};
/// How much of the right of the screen the bomb buttons' column covers.
constexpr float kBombColumnWidth = kButtonSize.x + 0.8f;
/// The strip of space under the store, as tall as a hint in two lines, and where its hints lie: clear of the bomb
/// buttons and of the upgrade badges at its left.
constexpr float kFootStrip = 2.8f;
constexpr Vec3 kFootHint{17, kFootStrip / 2};

Ref<Object> Wall(Scene& scene) {
  const auto wall = NewObject(scene, "Wall");
  wall->SetLayer(Layer::Backdrop);
  // Its lip stays inside its own cell: one hanging over the cell below would show alone at the top of the window
  // when the wall itself lies above it.
  const auto side = AddPanel(wall, {0, 0.05f}, {kCell - 0.1f, kCell - 0.4f}, kDarkSteel, 0.4f);
  side->lip = 0.25f;
  side->lipColour = kDarkSteel.Darker(0.3f);
  AddPanel(wall, {0, 0.3f}, {kCell - 0.7f, kCell - 1}, kSteel, 0.3f);
  for (const float x : {-1.2f, 1.2f}) AddOval(wall, {x, 1.2f}, {0.3f, 0.3f}, kDarkSteel);
  return AsTemplate(wall);
}

/// A block of stock with a picture on top and its sum on a card below, both inside its cell, so that a block in the
/// window's top row shows whole.
Ref<Object> Block(Scene& scene, const char* name, Picture picture, Colour tint = kWhite) {
  const auto block = NewObject(scene, name);
  // Its footprint, which also keeps the first-steps hint off its sum.
  AddPanel(block, {}, {kCell - 0.3f, kCell - 0.3f}, kit::kInk.WithAlpha(0.12f), 0.5f);
  AddOval(block, {0, -1.4f}, {3.2f, 0.7f}, kit::kInk.WithAlpha(0.25f));
  AddSprite(block, std::move(picture), {0, kPictureY}, kPictureSize)->colour = tint;
  const auto card = AddPanel(block, {0, kCardY}, kCardSize, kit::kPaper, 0.4f);
  card->object()->SetName("Card");
  card->lip = 0.12f;
  card->lipColour = kit::kLilac;
  AddLabel(card, "", {0, 0, -0.01f}, {.size = 9.5f, .box = kCardSize - Vec2{0.25f, 0.3f}, .name = "Sum"});
  return AsTemplate(block);
}

Ref<Object> GemStand(Scene& scene) {
  const auto stand = NewObject(scene, "GemStand");
  AddOval(stand, {0, -0.9f}, {2.6f, 0.9f}, kDarkSteel);
  AddOval(stand, {0, -0.75f}, {2.1f, 0.6f}, kit::kCalm);
  const auto gem = NewObject(stand, "Gem", {0, 0.15f});
  kit::Glow(gem, {}, 3, kit::kCalm.WithAlpha(0.6f));
  kit::Prop(gem, "stock/gem-stone", {}, 1.8f, kit::Motion::Bob);
  return AsTemplate(stand);
}

Ref<Object> Acid(Scene& scene) {
  const auto acid = NewObject(scene, "Acid");
  AddOval(acid, {0, -0.2f}, {3.5f, 2.6f}, kAcidGreen.WithAlpha(0.85f));
  AddOval(acid, {0.5f, 0}, {1.9f, 1.2f}, kAcidGreen.Lighter(0.25f));
  for (const Vec2 bubble : {Vec2{-0.9f, 0.3f}, Vec2{0.8f, -0.5f}, Vec2{0.2f, 0.7f}}) {
    KeepMoving(AddOval(acid, bubble, {0.45f, 0.45f}, kAcidGreen.Lighter(0.45f)), kit::Motion::Bob);
  }
  return AsTemplate(acid);
}

Ref<Object> Bomb(Scene& scene) {
  const auto bomb = NewObject(scene, "Bomb");
  AddOval(bomb, {0, -1}, {2.6f, 0.7f}, kit::kInk.WithAlpha(0.3f));
  AddOval(bomb, {}, {3, 3}, kWhite)->object()->SetName("Ring");
  AddSprite(bomb, "stock/bomb", {0, 0.1f}, 2.4f);
  AddOval(bomb, {0.65f, -0.55f}, {1.3f, 1.3f}, kit::kPaper);
  AddLabel(bomb, "", {0.65f, -0.55f}, {.size = 9, .name = "Value"});
  return AsTemplate(bomb);
}

Ref<Object> Blast(Scene& scene) {
  const auto blast = NewObject(scene, "Explosion");
  AddPanel(blast, {}, {kCell, kCell}, kWhite, 0.6f)->object()->SetName("Flash");
  AddSprite(blast, "stock/collision", {}, 3.2f);
  return AsTemplate(blast);
}

Ref<Object> Upgrade(Scene& scene, const char* name, Picture picture) {
  const auto upgrade = NewObject(scene, name);
  AddOval(upgrade, {}, {2.6f, 2.6f}, kit::kAttention.WithAlpha(0.35f));
  kit::Prop(upgrade, std::move(picture), {}, 2, kit::Motion::Bob);
  return AsTemplate(upgrade);
}

/// Vorby on his walking robot, its origin in the middle of its cell.
Ref<kit::Character> Robot(Scene& scene, Ref<LevelEightSettings_Vodovadi> game) {
  const auto robot = NewObject(scene, "Robot");
  AddOval(robot, {0, -1.45f}, {3, 0.8f}, kit::kInk.WithAlpha(0.3f));
  for (const float x : {-0.9f, 0.9f}) {
    AddPanel(robot, {x, -1.05f}, {0.5f, 0.9f}, kDarkSteel, 0.2f);
    AddPanel(robot, {x, -1.45f}, {0.9f, 0.3f}, kDarkSteel, 0.15f);
  }
  for (const float x : {-1.65f, 1.65f}) {
    AddPanel(robot, {x, -0.1f}, {0.35f, 1.2f}, kDarkSteel, 0.17f);
    AddOval(robot, {x, -0.75f}, {0.55f, 0.55f}, kHazard);
  }
  const auto body = AddPanel(robot, {0, -0.35f}, {2.9f, 1.2f}, kSteel, 0.45f);
  body->lip = 0.15f;
  body->lipColour = kDarkSteel;
  AddPanel(robot, {0, -0.4f}, {2.2f, 0.25f}, kHazard, 0.12f);
  const auto driver = kit::Vorby(robot, {0, 0.15f}, 2.1f, {.shadow = false});
  AddPanel(robot, {1.1f, 0.7f}, {0.1f, 1.1f}, kDarkSteel);
  const auto light = kit::Glow(robot, {1.1f, 1.3f}, 0.7f, kit::kStop);
  KeepMoving(light, kit::Motion::Twinkle);
  game->robot = robot;
  return driver;
}

/// The store's floor, a tile a cell, and a rim round the outside walls.
Ref<Object> Floor(Scene& scene) {
  const auto floor = NewObject(scene, "Floor");
  floor->SetLayer(Layer::Backdrop);
  const float side = kCell * kSize;
  const Vec3 middle{side / 2 - kCell / 2, side / 2 - kCell / 2};
  AddPanel(floor, middle, {side + 1.2f, side + 1.2f}, kDarkSteel.Darker(0.35f), 1);
  AddPanel(floor, middle, {side, side}, kSeam, 0.6f);
  for (int y = 1; y < kSize - 1; ++y) {
    for (int x = 1; x < kSize - 1; ++x) {
      const Colour tile = (x + y) % 2 == 0 ? kFloorTile : kFloorTile.Lighter(0.04f);
      AddPanel(floor, {kCell * x, kCell * y}, {kCell - 0.2f, kCell - 0.2f}, tile, 0.3f);
    }
  }
  return floor;
}

/// The rim of the window on the store, over the cut edges of the floor; the controller fits it to the window.
Ref<Panel> WindowFrame(Scene& scene) {
  const auto frame = NewObject(scene, "StoreWindow", {16, 9, -0.5f});
  frame->SetLayer(Layer::Hud);
  const Ref<Panel> rim = AddPanel(frame, {}, {1, 1}, kit::kInk.WithAlpha(0), 0.5f);
  rim->borderWidth = 0.35f;
  rim->borderColour = kDarkSteel.Darker(0.35f);
  return rim;
}

/// Stars, which stay on the stage while the camera goes round the store.
void Space(Scene& scene) {
  // No planet: the window on the store stands in front of the whole sky, and would leave only a scrap of it.
  OuterSpace(scene);
}

void Buttons(Scene& scene, Ref<LevelEightSettings_Vodovadi> game) {
  const auto column = NewObject(scene, "BombButtons", {kButtonsX, 0});
  column->SetLayer(Layer::Hud);
  KeepToEdges(column, {1, 0});
  AddPanel(column, {0, 8.1f}, {kBombColumnWidth, 12.4f}, kit::kInk.WithAlpha(0.55f), 0.8f);
  for (int i = 0; i < std::ssize(kAnswers); ++i) {
    const std::string value = std::to_string(kAnswers[i]);
    const auto button = kit::Button(column, {0, 12.7f - 3.05f * static_cast<float>(i)}, value,
                                    {.size = kButtonSize, .colour = kBombColours[i], .fontSize = 14});
    button->OnTap(game, &LevelEightSettings_Vodovadi::Fire, i)->hotkey = value;
    AddSprite(button->face, "stock/bomb", {-1.1f, 0.1f, -0.01f}, 1.3f);
    game->controls.push_back(button);
  }
}

/// An upgrade's picture and how many the robot has, bottom left.
Ref<Label> UpgradeBadge(Scene& scene, Vec3 at, Picture picture, const char* name) {
  const auto badge = NewObject(scene, name, at);
  badge->SetLayer(Layer::Hud);
  KeepToEdges(badge, {-1, -1});
  AddSprite(badge, std::move(picture), {-0.6f, 0}, 1.5f);
  return AddLabel(badge, "", {0.8f, 0}, {.size = 9, .colour = kit::kPaper, .name = name});
}

/// A help picture: a block with its sum, the bomb that its answer needs, and the answer worked out.
std::function<void(Ref<Node>)> SumPicture(Sum sum) {
  return [sum](Ref<Node> page) {
    const auto card = kit::Card(page, {-5.5f, 0.2f}, {5.4f, 2.6f});
    AddSprite(page, "stock/package", {-5.5f, 2.6f}, 2);
    AddLabel(card, fmt::format("<frac={}/{}> × {}", sum.numerator, sum.denominator, sum.whole), {},
             {.size = 12, .box = {5, 2.4f}});
    AddSprite(page, "art/ui/next", {-1.3f, 0.2f}, 1.2f)->colour = kit::kInk;
    AddLabel(page,
             fmt::format("{} × {} = {}\n{} ÷ {} = {}", sum.whole, sum.numerator, sum.whole * sum.numerator,
                         sum.whole * sum.numerator, sum.denominator, sum.answer()),
             {3.2f, 0.2f}, {.size = 10});
    AddSprite(page, "stock/bomb", {8.2f, 0.5f}, 2.2f);
    AddOval(page, {8.9f, -0.4f}, {1.3f, 1.3f}, kit::kCalm);
    AddLabel(page, std::to_string(sum.answer()), {8.9f, -0.4f}, {.size = 10});
  };
}

/// A help picture: a bomb and its cross of fire, two cells each way at the second blast size.
std::function<void(Ref<Node>)> CrossPicture(int radius) {
  return [radius](Ref<Node> page) {
    constexpr float kSmall = 1.2f;
    for (int i = -radius; i <= radius; ++i) {
      AddPanel(page, {kSmall * i, 0}, {kSmall - 0.1f, kSmall - 0.1f}, kit::kAttention, 0.2f);
      if (i != 0) AddPanel(page, {0, kSmall * i}, {kSmall - 0.1f, kSmall - 0.1f}, kit::kAttention, 0.2f);
    }
    AddSprite(page, "stock/bomb", {}, 1.1f);
  };
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_f08",
          .title = "Explosive Exercise",
          .outcome = story::Paragraph(kOutcome),
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"stock/robot", "stock/gem-stone"})},
                        {story::Paragraph(kMoving), kit::PictureRow({"art/ui/hand", "art/ui/next", "stock/robot"})},
                        {story::Paragraph(kReading), SumPicture({2, 3, 12})},
                        {story::Paragraph(kDropping), kit::PictureRow({"stock/bomb", "art/ui/next", "stock/package"})},
                        {story::Paragraph(kExplosions), CrossPicture(1)},
                        {story::Paragraphs({kUpgrades, kBoot, kBombUpgrade}),
                         kit::PictureRow({"stock/hiking-boot", "stock/collision"})},
                        {story::Paragraph(kWasteBarrels), kit::PictureRow({"stock/radioactive", "art/ui/next", "−5"})},
                        {story::Paragraph(kGems), kit::PictureRow({"stock/gem-stone", "+50"})}},
          .theory = {story::LeadingInToExample(kTheory, SumPicture({3, 4, 8}), kTheoryTitle)},
          .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vodovadi/ExplosiveExercise");
  const auto game = kit::Minigame<LevelEightSettings_Vodovadi>(scene, Options());
  game->Add<GenericTimeToScore>();
  Space(scene);
  const Ref<Object> floor = Floor(scene);

  game->storeRoot = NewObject(scene, "Store");
  const float side = kCell * kSize;
  game->floorArea = Rect::Around({side / 2 - kCell / 2, side / 2 - kCell / 2}, {side, side});
  game->clearOfHud = {kButtonsX - kBombColumnWidth / 2 - 0.2f, kBarBottom};
  game->clearAtFoot = kFootStrip;
  game->windowed = {floor, game->storeRoot};
  game->distanceBetween = kCell;
  game->wall = Wall(scene);
  game->crate = Block(scene, "Crate", "stock/package");
  game->barrel = Block(scene, "Barrel", "stock/oil-drum");
  game->waste = Block(scene, "WasteBarrel", "stock/oil-drum", kAcidGreen);
  AddSprite(game->waste, "stock/radioactive", {0, kPictureY + 0.1f, -0.01f}, 0.9f);
  game->gemContainer = GemStand(scene);
  game->ooze = Acid(scene);
  game->bomb = Bomb(scene);
  game->explosion = Blast(scene);
  game->speedBoost = Upgrade(scene, "SpeedUpgrade", "stock/hiking-boot");
  game->radBoost = Upgrade(scene, "BlastUpgrade", "stock/collision");
  game->exploColors = kBombColours;
  game->driver = Robot(scene, game);
  game->startCell = {1, 1};
  game->frame = WindowFrame(scene);

  game->surface = NewObject(scene, "Clickable")->Add<story::TouchSurface>();
  game->controls.push_back(game->surface);
  Buttons(scene, game);
  game->speedDisp = UpgradeBadge(scene, {1.8f, kFootStrip / 2}, "stock/hiking-boot", "SpeedUpgrades");
  game->radDisp = UpgradeBadge(scene, {5, kFootStrip / 2}, "stock/collision", "BlastUpgrades");
  game->health = kit::TopBarHealth(game->topBar);
  game->gemsDisp = story::ProgressCounter(game, "stock/gem-stone", "Gems");

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  for (const Text hint : {kMoveHint, kBombHint}) {
    tutorial->AddStage({KeepToEdges(kit::Hint(tutorial, kFootHint, story::Paragraph(hint)), {0, -1})});
  }
}

const SceneEntry kScene("Levels/Vodovadi/ExplosiveExercise/Stage1", Build);

}  // namespace
}  // namespace vorby::vodovadi::explosive_exercise

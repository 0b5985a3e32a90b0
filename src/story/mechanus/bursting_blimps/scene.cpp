#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/edge_fade.h"
#include "story/common/progress_counter.h"
#include "story/mechanus/bursting_blimps/controller.h"
#include "texts/text_reader.h"

namespace vorby::mechanus::bursting_blimps {
namespace {

constexpr char kBlimp[] = "art/mechanus/blimp", kTank[] = "art/mechanus/tank";
constexpr float kDeskTop = kSky.min.y;
/// How far a blimp's gondola hangs below its middle.
constexpr float kBlimpUnderside = 1.2f;
/// Clear of the desk and the top bar: a blimp rising from behind the desk shows only once the whole of it has.
constexpr Rect kNumbersArea{{0.6, kDeskTop + kBlimpUnderside}, {31.4, 15.6}};
constexpr Vec2 kHintPlace{20, 14.6};
constexpr Vec2 kGunPlaces[] = {{3.2, 1.45}, {28.8, 1.45}}, kSlotPlaces[] = {{8.8, 1.45}, {23.2, 1.45}};
constexpr float kLastHintSeconds = 12;
constexpr int kSightDots = 12;

/// Returns the works, which slide a little as the tank drives.
Ref<Object> Skyway(Scene& scene) {
  const kit::PlanetColours& colours = kit::kMechanusColours;
  kit::Sky(scene, colours);
  // A cloud goes while it would drift behind a hint, and comes back once the hint has gone.
  const Ref<Object> heavens = NewObject(scene, "Heavens");
  kit::Sun(heavens, {28.5, 11.5});
  kit::Clouds(heavens, 5, 8, 15, kWhite.WithAlpha(0.6f));
  kit::KeepSceneryWhole(heavens);
  kit::Skyline(scene, 8.5f, colours.far);
  const Ref<Object> works = NewObject(scene, "Works");
  kit::Factories(works, 6.8f, colours.middle, {.left = -2, .right = 34});
  kit::Prop(works, "art/scenery/crane", {5, kDeskTop}, 5);
  kit::Prop(works, "art/mechanus/rezevi", {26, kDeskTop}, 2.6f, kit::Motion::Sway);
  return works;
}

Ref<Blimp> BlimpTemplate(Scene& scene) {
  const auto blimp = NewObject(scene, "Blimp")->Add<Blimp>();
  AddSprite(blimp, kBlimp, {-0.2, -0.25}, 2.8f);
  blimp->label = AddLabel(blimp, "", {}, {.size = 11});
  // The whole blimp fades at the screen's sides, so that none is seen cut with half a number or a blank face.
  const Ref<story::EdgeFade> fade = blimp->Add<story::EdgeFade>();
  fade->area = kNumbersArea;
  fade->fadeUnits = 1;
  return AsTemplate(blimp);
}

Ref<TankMovement> AddTank(Scene& scene) {
  const Ref<Object> shots = NewObject(scene, "Shots");
  const auto tank = NewObject(scene, "Tank", kStageCentre)->Add<TankMovement>();
  tank->shots = shots;
  for (int i = 0; i < kSightDots; ++i) AddOval(tank, {2.6f + i, 0}, {0.2, 0.2}, kit::kInk.WithAlpha(0.5f - 0.03f * i));
  tank->body = NewObject(tank, "Body");
  // The jet grows and shrinks from the exhaust's mouth.
  tank->jet = NewObject(tank->body, "Jet", {-1.4, -0.2});
  AddSprite(tank->jet, "stock/fire", {-0.7, 0}, 1.4f)->SetLocalAngle(90);
  kit::Vorby(tank->body, {-0.2, -0.1}, 2.3f, {.shadow = false});
  AddSprite(tank->body, kTank, {0.1, -0.2}, 2.2f);

  const auto shot = AddOval(scene, {}, {0.7, 0.7}, kWhite)->Add<TankShot>();
  shot->SetName("Projectile");
  const auto trail = shot->Add<Trail>();
  trail->width = 0.4f;
  trail->seconds = 0.2f;
  tank->proj = AsTemplate(shot);
  return tank;
}

void AddDesk(Scene& scene, Ref<BurstingBlimps> game) {
  const Ref<Object> desk = NewObject(scene, "Desk");
  desk->SetLayer(Layer::Hud);
  kit::MetalWall(desk, {{0, 0}, {32, kDeskTop}}, kit::kSoftText);
  game->questionText = kit::Sign(desk, {16, 1.45}, {9, 2.2}, "", 14);
  game->questionText->SetName("Question");
  // Each gun's key and the number that it holds keep to their side of the desk, which runs to the screen's edges.
  for (int gun : {0, 1}) {
    const std::string letter(1, "XY"[gun]);
    const Ref<Object> side = KeepToEdges(NewObject(desk, "Gun" + letter), {gun == 0 ? -1.f : 1.f, 0});
    // What the gun holds reads as a dial on the desk, in its key's colour, and not as another key.
    const Ref<Panel> dial = kit::Card(side, kSlotPlaces[gun], {4.6, 1.8}, kit::kInk);
    dial->SetName("Held" + letter);
    game->x_yMesh[gun] = AddLabel(dial, "", {}, {.size = 10, .colour = kGunColours[gun], .box = {4.2, 1.6}});
    const auto button =
        kit::Button(side, kGunPlaces[gun], fmt::format(fmt::runtime(OwnText("Fire {}")), letter),
                    {.size = {5.8, 2.3}, .colour = kGunColours[gun], .fontSize = 11, .name = "Fire " + letter});
    button->OnTap(game->tank, &TankMovement::Fire, gun)->hotkey = Lower(letter);
    button->actsOnPress = true;
    game->controls.push_back(button);
  }
  game->countMesh = story::ProgressCounter(game, kBlimp, "Pairs");
  game->health = kit::TopBarHealth(game->topBar);
  game->health->endGameOnDeath = false;
  // Words on an ink plate under the score, so that the top bar keeps to its four pills. The plate shows once the tank
  // is hurt: at full health the bar says enough.
  const auto report = KeepToEdges(NewObject(game->topBar, "DamageReport", {5.5, 15.1}), {-1, 0});
  AddPanel(report, {}, {9.8, 1.2}, kit::kInk.WithAlpha(0.85f), 0.6f);
  game->healthText = AddLabel(report, "", {}, {.size = 6, .box = {9.4, 1}});
}

/// A help picture: the tank's dotted line, on a blimp.
void Aiming(Ref<Node> page) {
  AddSprite(page, kTank, {-6, 0}, 4);
  AddLabel(page, "· · · ·", {0, 0.4}, {.size = 14});
  AddLabel(AddSprite(page, kBlimp, {6, 0}, 4), "3", {0.25, 0.4}, {.size = 14});
}

/// A help picture: an equation above a table of the pairs that make it true.
std::function<void(Ref<Node>)> Pairs(std::string equation, std::vector<int> xs, std::vector<int> ys) {
  return [=](Ref<Node> page) {
    constexpr Vec2 kCell{2.4, 1.6};
    AddLabel(page, equation, {0, 2.1}, {.size = 14});
    const auto row = [&](const char* letter, const std::vector<int>& values, float y, Colour colour) {
      const auto place = [&](size_t column) { return Vec2{(kCell.x + 0.2f) * (column - values.size() / 2.f), y}; };
      AddLabel(AddPanel(page, place(0), kCell, colour, 0.3f), letter, {}, {.size = 11});
      for (size_t i = 0; i < values.size(); ++i) {
        AddLabel(AddPanel(page, place(i + 1), kCell, colour.Lighter(0.6f), 0.3f), std::to_string(values[i]), {},
                 {.size = 11});
      }
    };
    row("X", xs, 0, kit::kAttention);
    row("Y", ys, -1.8f, kit::kGo);
  };
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_mechanus02",
          .title = "Bursting Blimps",
          .goal = "Tap the sky to aim at blimps that make the equation true, then tap Fire X and Fire Y.",
          .howToPlay = {{"Tap the sky to point the tank, or hold to drive. It shoots along its dotted line.", Aiming},
                        {"Fire X takes a blimp's number for X, and Fire Y takes one for Y.\n"
                         "A right pair wins 40 points and repairs the tank. Do not bump into the blimps!",
                         kit::PictureRow({"X = 3\nY = 4", "→", "XY = 12", "art/ui/right-mark"})}},
          .theory = {{"An equation with two unknowns can have several answers.\nChoose a number for X, then work out "
                      "what Y must be.",
                      Pairs("X + Y = 7", {1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1})},
                     {"<b>XY</b> means X times Y, so look for factor pairs: 3 × 4 = 12.",
                      Pairs("XY = 12", {1, 2, 3, 4, 6, 12}, {12, 6, 4, 3, 2, 1})}},
          .seconds = 480};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<BurstingBlimps>(scene, Options());
  game->timeToScore = game->Add<GenericTimeToScore>();
  const Ref<Object> works = Skyway(scene);
  const Ref<Object> field = NewObject(scene, "Clickable", kStageCentre + Vec2{0, kDeskTop / 2});
  AddBox(field, kStage.size() - Vec2{0, kDeskTop});
  game->spawner = NewObject(scene, "Blimps");
  game->blimp = BlimpTemplate(scene);
  game->tank = AddTank(scene);
  game->tank->field = field;
  game->tank->background = works;
  AddDesk(scene, game);

  const auto tutorial = game->tank->tutorial = kit::Tutorial(scene);
  tutorial->AddStage(
      {kit::Hint(tutorial, kHintPlace, OwnText("Touch the sky to steer.")), kit::PointingHand(tutorial, {22, 11})});
  tutorial->AddStage({kit::Hint(tutorial, kHintPlace, OwnText("Point at a blimp and tap Fire X."))});
  tutorial->AddStage({kit::Hint(tutorial, kHintPlace, OwnText("Shoot its partner with Fire Y."), kLastHintSeconds)});
}

const SceneEntry kScene("Levels/Mechanus/BurstingBlimps/Stage1", Build);

}  // namespace
}  // namespace vorby::mechanus::bursting_blimps

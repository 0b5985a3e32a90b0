#include "engine/scene/scene.h"
#include "engine/render/camera.h"
#include "framework/effects/fades.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "story/common/help_pages.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/divurido_rozovizuro/controller.h"
#include "story/zudezodez/divurido_rozovizuro/distances.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::divurido_rozovizuro {
namespace {

constexpr char kArt[] = "art/zudezodez/divurido_rozovizuro/";
constexpr float kGround = 4.6f;
/// Scene units for 500 m. The farthest building, 9 km out, stands near the right of the stage.
constexpr float kUnitsPerStep = 1.3f;
constexpr float kCatapultX = 3.9f, kCatapultHeight = 1.6f;
/// The arm turns about the top of the frame and lets go of the rock a little ahead of it.
constexpr Vec2 kAxle{0, 1.33f};
constexpr float kArmLength = 1.62f, kArmRest = 190, kArmRelease = 60;
constexpr float kRowTop = 3.25f, kRowBottom = 1.2f, kRowMiddle = 2.22f;
constexpr Vec2 kToggleSize{5.2, 1.7};

// Paragraphs of the table.
enum Text {
  kMission = 1,
  kMetresWord = 81,
  kKilometresWord = 82,
  kFireWord = 78,
  kConvertFirst = 68,
  kFireToLaunch = 69,
  kConvertedRight = 70,
  kGoal = 75,
  kBonus = 76,
  kConvertTargets = 77,
  kWarningMiss = 94,
  kPressPlusMinus = 202,
  kConvertBuilding = 203,
  kPressFire = 204,
  kUnitRule = 57,
};

Vec2 ArmTip(float degrees) {
  return kAxle + Vec2{std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)} * kArmLength;
}

/// A sign above a target, with its distance, on an object of its own that can be raised.
Ref<Label> DistanceSign(Ref<Node> parent, float height) {
  const Ref<Object> holder = NewObject(parent, "Sign", {0, height});
  const Ref<Label> label = kit::Sign(holder, {}, {2.5, 1.05}, "", 7);
  label->SetName("Distance");
  return label;
}

Ref<Building> BuildingKind(Scene& scene, const char* picture, float height) {
  const auto building = NewObject(scene, "Building")->Add<Building>();
  building->body = AddSprite(building, std::string(kArt) + picture, {}, height);
  building->body->pivot = {0.5, 0};
  building->signHeight = height + 1.2f;
  building->label = DistanceSign(building, building->signHeight);
  building->sign = building->FindChild("Sign");
  // A post from the sign down behind the roof, long enough for either row of signs.
  constexpr float kPost = 2.6f;
  AddPanel(building->sign, {0, -kPost / 2, 0.05f}, {0.14f, kPost}, kShade, 0.07f);
  building->Add<story::CatapultTarget>()->box = {{-0.65f, 0}, {0.65f, height}};
  return AsTemplate(building);
}

Ref<Wanderer> VezlingKind(Scene& scene, float nearest, float farthest) {
  const auto wanderer = NewObject(scene, "Vezling")->Add<Wanderer>();
  wanderer->figure = kit::Vezling(wanderer, {}, 1.4f);
  wanderer->label = DistanceSign(wanderer, 2.05f);
  wanderer->nearest = nearest;
  wanderer->farthest = farthest;
  wanderer->unitsPerStep = kUnitsPerStep;
  wanderer->origin = kCatapultX + ArmTip(kArmRelease).x;
  wanderer->Add<story::CatapultTarget>()->box = {{-0.5f, 0}, {0.5f, 1.3f}};
  return AsTemplate(wanderer);
}

Ref<story::Catapult> AddCatapult(Scene& scene) {
  const auto catapult = NewObject(scene, "Catapult", {kCatapultX, kGround})->Add<story::Catapult>();
  const Ref<Sprite> frame = AddSprite(catapult, "art/zudezodez/common/catapult", {}, kCatapultHeight);
  frame->pivot = {0.5, 0};
  const Ref<Object> axle = NewObject(catapult, "Axle", {kAxle.x, kAxle.y, -0.05f});
  catapult->arm = AddSprite(axle, "art/zudezodez/common/catapult-arm", {}, 0.5f);
  catapult->arm->pivot = {0.07f, 0.5f};
  catapult->arm->SetLocalAngle(kArmRest);
  catapult->rock = AddSprite(catapult->arm, "art/zudezodez/common/rock", {kArmLength - 0.15f, 0.3f, -0.01f}, 0.55f);
  catapult->rock->SetName("CatapultRock");
  catapult->launchOffset = ArmTip(kArmRelease);
  catapult->groundHeight = kGround;
  catapult->firingAngle = 55;
  catapult->swingDegrees = kArmRest - kArmRelease;
  return catapult;
}

Ref<story::DistanceCounter> AddCounter(Scene& scene, Ref<DRSettings> game) {
  const Ref<Object> controls = NewObject(scene, "Controls");
  controls->SetLayer(Layer::Hud);
  game->controls.push_back(controls);
  const auto counter = controls->Add<story::DistanceCounter>();
  story::CounterUnit metres = story::Metres(kUnitsPerStep), kilometres = story::Kilometres(kUnitsPerStep);
  metres.colour = story::kMetreText;
  metres.rock = story::kKilometreColour;
  metres.paragraph = kMetresWord;
  kilometres.colour = story::kKilometreText;
  kilometres.rock = story::kMetreColour;
  kilometres.paragraph = kKilometresWord;
  counter->units = {metres, kilometres};

  const auto toggle = [&](Vec2 at, std::string text, const char* name) {
    return kit::Button(controls, at, std::move(text), {.size = kToggleSize, .fontSize = 8, .name = name});
  };
  const auto metreButton = toggle({3.2, kRowTop}, SceneText(0, kMetresWord), "Metres");
  metreButton->OnTap(game, &DRSettings::UseMetres);
  const auto kilometreButton = toggle({3.2, kRowBottom}, SceneText(0, kKilometresWord), "Kilometres");
  kilometreButton->OnTap(game, &DRSettings::UseKilometres);
  counter->unitButtons = {metreButton, kilometreButton};

  const kit::ButtonStyle step{.size = {2.6, 2.6}, .colour = kit::kCalm, .fontSize = 16};
  auto minus = kit::Button(controls, {8.3, kRowMiddle}, "−",
                           {.size = step.size, .colour = step.colour, .fontSize = step.fontSize, .name = "Minus"});
  minus->OnTap(game, &DRSettings::Decrease)->hotkey = "down";
  auto plus = kit::Button(controls, {18.1, kRowMiddle}, "+",
                          {.size = step.size, .colour = step.colour, .fontSize = step.fontSize, .name = "Plus"});
  plus->OnTap(game, &DRSettings::Increase)->hotkey = "up";

  const Ref<Panel> card = kit::Card(controls, {13.2, kRowMiddle}, {6.6, 3.7});
  card->SetName("Counter");
  counter->number = AddLabel(card, "0 m", {0, 0.5}, {.size = 13, .name = "Number"});
  counter->unitWord = AddLabel(card, "", {0, -1}, {.size = 6.5, .name = "Unit"});

  counter->bigButton = toggle({22.7, kRowTop}, "", "BigStep");
  counter->bigButton->OnTap(game, &DRSettings::BigSteps);
  counter->smallButton = toggle({22.7, kRowBottom}, "", "SmallStep");
  counter->smallButton->OnTap(game, &DRSettings::SmallSteps);

  auto fire = kit::Button(controls, {28.6, kRowMiddle}, SceneText(0, kFireWord),
                          {.size = {5.4, 2.9}, .colour = kit::kAttention, .fontSize = 11, .name = "Fire"});
  fire->OnTap(game, &DRSettings::Fire)->hotkey = "return";
  return counter;
}

void AddScenery(Scene& scene) {
  Desert(scene, {.shift = 3, .groundTop = kGround, .right = 40, .pyramids = true});
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  ClockTower(props, {30.6, kGround + 0.3f}, 6);
  DesertPlant(props, {29, kGround}, 3.4f);
  DesertPlant(props, {0.6, kGround + 0.2f}, 2.6f, true);
  kit::Prop(props, "stock/camel", {24.5, kGround + 2.6f}, 1.4f, kit::Motion::Bob);
  Scatter(props, 0, 32, 0.7f);
}

/// A help picture: a building 3 km away, and the counter set to the same in metres.
void ConversionExample(Ref<Node> page) {
  const Ref<Sprite> house = AddSprite(page, std::string(kArt) + "house", {-5, -1.2}, 2.6f);
  house->colour = story::kKilometreColour;
  kit::Sign(page, {-5, 1.6}, {3.4, 1.4}, "3km", 10)->colour = story::kKilometreText;
  AddLabel(page, "=", {0, 0}, {.size = 16});
  kit::Sign(page, {5, 0}, {5.6, 2.2}, "3000 m", 13);
  AddLabel(page, SceneText(0, kUnitRule), {5, -2.2}, {.size = 8});
}

kit::MinigameOptions Options() {
  return {
      .level = "Lvl_c01",
      .title = "Divurido Rozovizuro",
      .goal = story::Paragraphs({kGoal, kBonus}),
      .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vorby", kArt + std::string("house"),
                                                                  "art/zudezodez/common/catapult"})},
                    {story::Paragraphs({kConvertFirst, kFireToLaunch, kConvertedRight}), ConversionExample},
                    {story::Paragraph(kConvertTargets), story::PointsPicture(35, 20)}},
      .theory = {{SceneText(1, 0), story::Workings({"3km = 3000m", "0.5km = 500m"})},
                 {SceneText(1, 1), story::Workings({"2500m = 2.5km", "700m = 0.7km"})}},
      .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Zudezodez/CatapultConversion");
  const auto game = kit::Minigame<DRSettings>(scene, Options());
  AddScenery(scene);
  game->groundHeight = kGround;
  game->vezlingPath = kGround - 0.45f;
  game->unitsPerStep = kUnitsPerStep;
  game->street = NewObject(scene, "Street");
  game->buildingKinds = {BuildingKind(scene, "house", 1.5f), BuildingKind(scene, "tower", 1.9f)};
  const float origin = kCatapultX + ArmTip(kArmRelease).x;
  game->vezling = VezlingKind(scene, origin + 1.5f * kUnitsPerStep, origin + kFarthest * kUnitsPerStep);
  game->vorby = kit::Vorby(scene, {1.3, kGround}, 2.6f);
  game->catapult = AddCatapult(scene);
  game->counter = game->catapult->counter = AddCounter(scene, game);

  const Ref<Panel> tally = kit::Card(scene, {5.6, 13.9}, {10, 2.6});
  tally->object()->SetLayer(Layer::Hud);
  game->remaining = AddLabel(tally, "", {-4.5, 0.55}, {.size = 6.5, .align = Align::Left, .name = "Remaining"});
  game->catapult->shotsLabel = AddLabel(tally, "", {-4.5, -0.6}, {.size = 6.5, .align = Align::Left, .name = "Ammo"});
  game->warning = AddLabel(scene, "", {17, 12}, {.size = 10, .box = {20, 2.4}, .name = "warning"});
  game->warning->outlineWidth = 0.18f;
  game->warning->outlineColour = kit::kPaper;
  game->warning->object()->SetLayer(Layer::Hud);
  game->warning->Add<FadeTextMesh>(1.2f, 1.2f);

  const auto tut = game->tut = kit::Tutorial(scene);
  const Vec2 firstBuilding{origin + 6 * kUnitsPerStep, kGround + 0.7f};
  tut->AddStage(
      {kit::Hint(tut, {17, 10.4}, story::Paragraph(kConvertBuilding)), kit::PointingHand(tut, firstBuilding)});
  tut->AddStage(
      {kit::Hint(tut, {17, 10.4}, story::Paragraph(kPressPlusMinus)), kit::PointingHand(tut, {18.1, kRowMiddle})});
  tut->AddStage({kit::Hint(tut, {17, 10.4}, story::Paragraph(kPressFire)), kit::PointingHand(tut, {28.6, kRowMiddle})});
  tut->AddStage({});
}

const SceneEntry kScene("Levels/Zudezodez/DivuridoRozovizuro/Stage1", Build);

}  // namespace
}  // namespace vorby::zudezodez::divurido_rozovizuro

// A polluted bay of Vodovadi, under the smoke of the old works: toxic barrels bob up in the green water, and Vorby's
// cleaning robot hovers over them on its jets. As the water clears, the bay and its sky turn blue.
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
#include "framework/kit/whole_scenery.h"
#include "framework/minigame/time_to_score.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/shooting_stars.h"
#include "story/vodovadi/common/scrapyard.h"
#include "story/vodovadi/waste_filled_waters/controller.h"
#include "texts/text_reader.h"
#include "topics/common/pictures/fraction_shapes.h"

namespace vorby::vodovadi::waste_filled_waters {
namespace {

constexpr float kWaterTop = 7.2f, kFrontWaterTop = 3.5f;
constexpr float kSpawnY = 4.3f;
constexpr float kSpawnX[] = {4.6f, 10.3f, 16, 21.7f, 27.4f};
constexpr Vec3 kRobotPlace{16, 9.8f};
constexpr float kRayX[] = {10.4f, 16, 21.6f};
constexpr float kButtonY = 1.35f;
constexpr Colour kToxic = Hex(0xB7D13A), kRim = Hex(0x55622A);

/// The far shore with its works, which drifts a little as the robot moves. The listening stage cleans the bay by the
/// docks instead, where cranes stand on the quay.
Ref<Object> Shore(Scene& scene, bool docks) {
  const Ref<Object> shore = NewObject(scene, "Shore");
  shore->SetLayer(Layer::Backdrop);
  if (docks) {
    kit::Factories(shore, 10.4f, kColours.far.Darker(0.15f), {.shift = 17, .left = -8, .right = 40});
    // Out of a chimney's mouth.
    kit::Smoke(shore, {21.6f, 8.6f}, 0.9f, kWhite.WithAlpha(0.5f));
    kit::Hills(shore, kWaterTop + 0.8f, kColours.middle, {.relief = 0.6f, .shift = 19, .left = -8, .right = 40});
    // The two face each other, their arms over the quay, and the right one stays whole on the screen as the shore
    // drifts.
    kit::Prop(shore, "art/scenery/crane", {3, kWaterTop + 0.2f}, 4.6f);
    kit::Prop(shore, "art/scenery/crane", {29.3f, kWaterTop + 0.2f}, 4.6f)->flipX = true;
    kit::Prop(shore, "stock/oil-drum", {25.4f, kWaterTop + 0.3f}, 1);
    return shore;
  }
  kit::Factories(shore, 11.2f, kColours.far.Darker(0.15f), {.shift = 3, .left = -8, .right = 40});
  // Out of two chimneys' mouths.
  kit::Smoke(shore, {7.6f, 9.4f}, 1.1f, kWhite.WithAlpha(0.5f));
  kit::Smoke(shore, {23.3f, 9.9f}, 0.9f, kWhite.WithAlpha(0.5f));
  kit::Hills(shore, kWaterTop + 1.3f, kColours.middle, {.relief = 1.2f, .shift = 5, .left = -8, .right = 40});
  ScrapHeap(shore, {29.6f, kWaterTop + 0.4f}, 2.6f, true);
  ScrapHeap(shore, {2.4f, kWaterTop + 0.3f}, 2.2f);
  return shore;
}

Ref<Panel> WaterBand(Ref<Node> parent, float top, float depth, const char* name) {
  const Ref<Panel> water = AddPanel(parent, {16, top - depth / 2}, {60, depth}, kWhite);
  water->SetName(name);
  for (int wave = 0; wave < 16; ++wave) {
    AddOval(water, {-30 + 4 * static_cast<float>(wave), depth / 2}, {3.2f, 0.7f}, kWhite.WithAlpha(0.18f));
  }
  return water;
}

Ref<Object> BarrelTemplate(Scene& scene) {
  const Ref<Object> barrel = NewObject(scene, "Barrel");
  const auto anim = barrel->Add<BarrelAnim>();
  AddPanel(barrel, {}, {1.7f, 2.1f}, kToxic, 0.35f);
  for (const float y : {-0.62f, 0.62f}) AddPanel(barrel, {0, y}, {1.8f, 0.22f}, kRim, 0.11f);
  AddOval(barrel, {}, {0.75f, 0.75f}, kit::kInk);
  AddOval(barrel, {0, 0.05f}, {0.32f, 0.32f}, kHazard);
  AddBox(barrel, {1.9f, 2.3f})->SetEnabled(false);
  anim->label = NewObject(barrel, "Label", {-0.1f, 2.5f});
  // Tall enough for a stacked fraction with a margin above and below.
  anim->fraction = kit::Sign(anim->label, {}, {2, 2.3f}, "", 10);
  anim->fraction->object()->SetName("Fraction");
  return AsTemplate(barrel);
}

Ref<MagBot> Robot(Scene& scene, Ref<LevelSevenSettings_Vodovadi> game) {
  const Ref<Object> robot = NewObject(scene, "Robot", kRobotPlace);
  const auto bot = robot->Add<MagBot>();
  bot->settings = game;
  const Ref<Panel> beam = AddPanel(robot, {}, {1.1f, 1}, kHazard.WithAlpha(0.6f), 0.2f);
  bot->beam = beam->object();
  bot->beam->SetActive(false);
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -1.7f : 1.7f;
    AddPanel(robot, {x, 0.9f}, {0.6f, 1.1f}, kDarkSteel, 0.25f);
    const Ref<Object> jet = NewObject(robot, "Jet", {x, 0.2f});
    AddOval(jet, {}, {0.5f, 0.8f}, kHazard);
    AddOval(jet, {0, 0.1f}, {0.28f, 0.45f}, kit::kStop);
    jet->SetActive(false);
    bot->jets[side] = jet;
  }
  // The dome is drawn behind Vorby, so that its tint does not dull him.
  AddOval(robot, {0, 1.9f}, {2.4f, 2}, kit::kCalm.WithAlpha(0.35f));
  game->vorby = kit::Vorby(robot, {0, 1.15f}, 1.9f, {.shadow = false});
  const Ref<Panel> body = AddPanel(robot, {0, 0.85f}, {3.4f, 0.9f}, kSteel, 0.45f);
  body->lip = 0.15f;
  body->lipColour = kDarkSteel;
  AddPanel(robot, {0, 0.85f}, {2.8f, 0.16f}, kHazard, 0.08f);
  // The magnet under the robot.
  AddPanel(robot, {0, 0.2f}, {1.2f, 0.45f}, kit::kStop, 0.2f);
  for (const float x : {-0.4f, 0.4f}) AddPanel(robot, {x, -0.05f}, {0.3f, 0.3f}, kSteel, 0.05f);
  return bot;
}

/// A help picture: a base fraction's bar and its equivalents, each as a bar of its own, all equal to the decimal from
/// the level's table.
std::function<void(Ref<Node>)> Equivalents(int base) {
  return [base](Ref<Node> page) {
    using namespace topics::pictures;
    constexpr int kShown = 4;
    const float pitch = kit::kHelpPictureSize.x / (kShown + 1);
    const float left = -kit::kHelpPictureSize.x / 2;
    for (int k = 1; k <= kShown; ++k) {
      const Barrel barrel{base, k};
      const float x = left + pitch * static_cast<float>(k - 1);
      topics::DrawFigure(page, FractionBar(barrel.top(), barrel.bottom(), kit::kCalm),
                         {{x + 0.3f, 0.2f}, {x + pitch - 0.3f, 2.2f}});
      AddLabel(page, BarrelLabel(barrel, false), {x + pitch / 2, -1.6f}, {.size = 11});
      AddLabel(page, "=", {x + pitch, -1.6f}, {.size = 11});
    }
    AddLabel(page, ListDecimal(base), {left + pitch * (kShown + 0.5f), -1.6f}, {.size = 11});
  };
}

std::function<void(Ref<Node>)> BarrelPicture(std::string ray) {
  return [ray](Ref<Node> page) {
    AddPanel(page, {-3, -1.1f}, {1.7f, 2.1f}, kToxic, 0.35f);
    AddOval(page, {-3, -1.1f}, {0.75f, 0.75f}, kit::kInk);
    kit::Sign(page, {-3, 1.4f}, {2, 2.1f}, "<frac=3/12>", 10);
    AddSprite(page, "art/ui/next", {0, 0}, 1.2f)->colour = kit::kInk;
    kit::Sign(page, {3, 0}, {3.4f, 1.8f}, ray, 9, kit::kAttention);
  };
}

/// A help picture: the green water, and the clean blue water that right answers make of it.
void PurityPicture(Ref<Node> page) {
  const LevelSevenSettings_Vodovadi colours;
  for (int end = 0; end < 2; ++end) {
    const float x = end == 0 ? -4.5f : 4.5f;
    AddPanel(page, {x, -0.4f}, {6, 3}, colours.purityColours[end], 0.6f);
    AddLabel(page, end == 0 ? "0%" : "100%", {x, -0.4f}, {.size = 12, .colour = kWhite});
  }
  AddSprite(page, "art/ui/next", {0, -0.4f}, 1.4f)->colour = kit::kInk;
}

kit::MinigameOptions Options(bool spoken) {
  // Where nothing can be heard the barrels show their fractions, as in the first stage, and the pages say so.
  const bool heard = spoken && CanBeHeard();
  std::vector<kit::HelpPage> howToPlay = {{story::Paragraph(kMission), PurityPicture},
                                          {story::Paragraphs({kMoving, kTask}), BarrelPicture(RayLabel(0))},
                                          {story::Paragraphs({kFiring, kReward}), story::PointsPicture(40, 30)}};
  if (heard) howToPlay.push_back({story::Paragraph(kListening), kit::PictureRow({std::string("art/ui/speaker")})});
  return {.level = spoken ? "Lvl_f07_2" : "Lvl_f07",
          .title = story::StageTitle("Waste-Filled Waters", spoken ? 2 : 1),
          .goal = heard ? story::Paragraph(kListening) : story::Paragraph(kInstructions),
          .howToPlay = howToPlay,
          .theory = {{story::Paragraph(kQuarterQuestion), Equivalents(0)},
                     {story::Paragraph(kHalfQuestion), Equivalents(1)},
                     {story::Paragraph(kThreeQuarterQuestion), Equivalents(2)}},
          .seconds = 300,
          .startsWithBegin = true};
}

Ref<Object> ArrowButton(Scene& scene, Ref<MagBot> bot, const char* name, float x, const char* icon,
                        void (MagBot::*move)(), const char* key) {
  const auto button = kit::IconButton(scene, {x, kButtonY}, name, icon, kit::kPaper, 2.1f);
  KeepToEdges(button->object(), {x < kStageCentre.x ? -1.f : 1.f, 0});
  const auto hold = button->object()->Add<HoldButton>();
  hold->whileHeld = Call(bot, move);
  hold->key = key;
  return button->object();
}

void Build(Scene& scene, bool spoken) {
  scene.camera()->Add<TextReader>(spoken ? "Vodovadi/WasteFilledWaters2" : "Vodovadi/WasteFilledWaters");
  const auto game = kit::Minigame<LevelSevenSettings_Vodovadi>(scene, Options(spoken));
  game->stage = spoken ? kSpokenStage : 1;
  game->object()->Add<GenericTimeToScore>()->scoreIncreaseAmount = 1;
  game->purityLabel = SceneText(0, kPurity);

  game->sky = kit::Sky(scene, kit::kCalm, kit::kCalm);
  // Behind the shore, which they set behind.
  const Ref<Object> stars = NewObject(scene, "ShootingStars", {0, 0, 1});
  stars->SetLayer(Layer::Sky);
  const auto shooting = stars->Add<story::ShootingStars>();
  shooting->tick = 0.05f;
  shooting->sky = {{0, 8}, {32, 17}};
  const Ref<Object> shore = Shore(scene, spoken);
  // The smoke of the works goes while it would rise behind the purity card or a hint.
  kit::KeepSceneryWhole(shore);
  const Ref<Panel> farWater = WaterBand(scene, kWaterTop, 12, "Water");
  const Ref<Object> spawns = NewObject(scene, "Spawns");
  const Ref<Object> barrel = BarrelTemplate(scene);
  for (const float x : kSpawnX) {
    const auto spawn = NewObject(spawns, "BarrelSpawn", {x, kSpawnY})->Add<BarrelSpawn>();
    spawn->barrels = barrel;
    spawn->settings = game;
  }
  const Ref<Panel> nearWater = WaterBand(scene, kFrontWaterTop, 16, "NearWater");
  game->needingPurified = {farWater, nearWater};

  const Ref<MagBot> bot = Robot(scene, game);
  bot->background = shore;
  bot->spawns = spawns;

  const Ref<Panel> card = kit::Card(scene, {5.4f, 14.3f}, {9.8f, 2.5f});
  card->object()->SetLayer(Layer::Hud);
  KeepToEdges(card->object(), {-1, 1});
  game->textBar = AddLabel(card, "", {0, 0.5f}, {.size = 6.5f, .box = {9.2f, 1}, .name = "Purity"});
  game->purityBar = kit::Bar(card, {0, -0.55f}, {8.4f, 0.5f}, kit::kGo);

  game->controls.push_back(ArrowButton(scene, bot, "Left", 2.2f, "left", &MagBot::Left, "left"));
  game->controls.push_back(ArrowButton(scene, bot, "Right", 29.8f, "right", &MagBot::Right, "right"));
  for (int ray = 0; ray < kBases; ++ray) {
    const auto button = kit::Button(scene, {kRayX[ray], kButtonY}, RayLabel(ray),
                                    {.size = {4.6f, 1.9f}, .colour = kit::kAttention, .fontSize = 9});
    button->OnTap(bot, &MagBot::Grab, std::vector<std::string>{std::to_string(ray)})->hotkey = std::to_string(ray + 1);
    game->controls.push_back(button->object());
  }

  if (spoken) {
    game->speaker = game->object()->Add<GenericSpeechHandler>();
    game->introClip = SceneText(0, kLeadIn);
  }
  // Beside the purity card and above the robot's dome, wherever the robot hovers.
  const Rect hintArea{{10.9f, 13.45f}, {31.4f, 15.55f}};

  const auto tutorial = game->tutorial = bot->tutorial = kit::Tutorial(scene);
  tutorial->AddStage(
      {story::FittedHint(tutorial, hintArea, story::Paragraph(spoken && CanBeHeard() ? kListenHint : kMoveHint))});
  tutorial->AddStage({story::FittedHint(tutorial, hintArea, story::Paragraph(kGrabHint))});
  tutorial->AddStage({});
}

const SceneEntry kStage1("Levels/Vodovadi/WasteFilledWaters/Stage1", [](Scene& scene) { Build(scene, false); });
const SceneEntry kStage2("Levels/Vodovadi/WasteFilledWaters/Stage2", [](Scene& scene) { Build(scene, true); });

}  // namespace
}  // namespace vorby::vodovadi::waste_filled_waters

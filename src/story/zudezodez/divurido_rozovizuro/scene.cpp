#include "engine/scene/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/effects/fades.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/zudezodez/common/catapult_controls.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/divurido_rozovizuro/controller.h"
#include "story/zudezodez/divurido_rozovizuro/distances.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::divurido_rozovizuro {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

constexpr char kArt[] = "art/zudezodez/divurido_rozovizuro/";
constexpr float kGround = kRangeGround;
constexpr float kUnitsPerStep = kRangeUnitsPerStep;
constexpr float kCatapultX = kOnagerX;

// Paragraphs of the table.
/// The spoken stage's words, in a file of their own.
constexpr int kSpokenStage = 2;
/// Listening to each distance takes longer than reading it.
constexpr float kSpokenSeconds = 360;
/// Beside the tally under the top bar, high over the signs, the clock tower and the rocks' flight.
constexpr Rect kHintArea{{11.6f, 12.6f}, {31.4f, 15.5f}};

/// A sign above a target, with its distance, on an object of its own that can be raised.
Ref<Label> DistanceSign(Ref<Node> parent, float height) {
  const Ref<Object> holder = NewObject(parent, "Sign", {0, height});
  const Ref<Label> label = kit::Sign(holder, {}, kSignSize, "", 7);
  label->SetName("Distance");
  return label;
}

Ref<Building> BuildingKind(Scene& scene, const char* picture, float height, bool spoken) {
  const auto building = NewObject(scene, "Building")->Add<Building>();
  building->body = AddSprite(building, std::string(kArt) + picture, {}, height);
  building->body->pivot = {0.5, 0};
  // High enough that a Vezling's sign in front stays well below it, and reads as its own.
  building->signHeight = height + 2.4f;
  building->label = DistanceSign(building, building->signHeight);
  building->sign = building->FindChild("Sign");
  if (spoken) {
    building->speaker = kit::ListenButton(building->sign, {0, 0, -0.05f});
    building->speaker->SetName("Listen");
  }
  // A post from the sign down behind the roof, as long as the sign's row asks.
  building->post = AddPanel(building->sign, {0, -1, 0.05f}, {0.14f, 2}, kShade, 0.07f);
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
  wanderer->origin = kCatapultX + OnagerRelease().x;
  wanderer->Add<story::CatapultTarget>()->box = {{-0.5f, 0}, {0.5f, 1.3f}};
  return AsTemplate(wanderer);
}

Ref<story::Catapult> AddCatapult(Scene& scene) {
  const Ref<story::Catapult> catapult = AddOnager(scene, "Catapult", {kCatapultX, kGround});
  return catapult;
}

Ref<story::DistanceCounter> AddCounter(Scene& scene, Ref<DRSettings> game) {
  story::CounterUnit metres = story::Metres(kUnitsPerStep), kilometres = story::Kilometres(kUnitsPerStep);
  metres.colour = story::kMetreText;
  metres.rock = story::kKilometreColour;
  metres.paragraph = kMetresWord;
  kilometres.colour = story::kKilometreText;
  kilometres.rock = story::kMetreColour;
  kilometres.paragraph = kKilometresWord;
  const CatapultControls controls = AddCatapultControls(
      scene, {metres, kilometres}, {"Metres", "Kilometres"}, {SceneText(0, kMetresWord), SceneText(0, kKilometresWord)},
      SceneText(0, kFireWord),
      CounterActions([game] { return game->counter; }, [game] { return game->catapult; },
                     [game](int stage) { game->AdvanceTutorial(stage); }, [game] { game->Fire(); }));
  game->controls.push_back(controls.row);
  return controls.counter;
}

void AddScenery(Scene& scene) {
  // Half the early stars: on a wide screen, where one still picture is all that the window keeps, it holds the sky.
  kit::KeepSceneryWhole(Desert(scene, {.shift = 3, .groundTop = kGround, .right = 40, .pyramids = true, .stars = 6}));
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
  kit::Sign(page, {-5, 1.6}, {3.4, 1.4}, Units("3 km"), 10)->colour = story::kKilometreText;
  AddLabel(page, "=", {0, 0}, {.size = 16});
  kit::Sign(page, {5, 0}, {5.6, 2.2}, Units("3000 m"), 13);
  AddLabel(page, SceneText(0, kUnitRule), {5, -2.2}, {.size = 8});
}

/// `heard` where the spoken stage's distances can be heard; otherwise it is played, and told, as the first stage.
kit::MinigameOptions Options(bool spoken, bool heard) {
  kit::MinigameOptions options{
      .level = spoken ? "Lvl_c01_2" : "Lvl_c01",
      .title = story::StageTitle("Divurido Rozovizuro", spoken ? kSpokenStage : 1),
      .outcome = story::Paragraph(kOutcome),
      .goal = heard ? SceneText(kSpokenFile, kListenGoal) : story::Paragraph(kSetAndFire),
      .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vorby", kArt + std::string("house"),
                                                                  "art/zudezodez/common/catapult"})},
                    {story::Paragraphs({kConvertFirst, kFireToLaunch, kConvertedRight}), ConversionExample},
                    {story::Paragraph(kConvertTargets), story::PointsPicture(35, 20)}},
      .theory = {{SceneText(1, 0), story::Workings({Units("3km = 3000m"), Units("0.5km = 500m")})},
                 {SceneText(1, 1), story::Workings({Units("2500m = 2.5km"), Units("700m = 0.7km")})}},
      .seconds = spoken ? kSpokenSeconds : 300};
  if (heard) {
    options.howToPlay.insert(
        options.howToPlay.begin() + 1,
        {SceneText(kSpokenFile, kListenGoal), kit::PictureRow({"art/ui/speaker", "→", Units("3000 m")})});
  }
  return options;
}

void Build(Scene& scene, bool spoken) {
  scene.camera()->Add<TextReader>("Zudezodez/CatapultConversion");
  // Where no voice can say the distances, the signs show them written, as in the first stage.
  const bool heard = spoken && CanBeHeard();
  const auto game = kit::Minigame<DRSettings>(scene, Options(spoken, heard));
  game->useAudio = heard;
  AddScenery(scene);
  game->groundHeight = kGround;
  game->vezlingPath = kGround - 0.45f;
  game->unitsPerStep = kUnitsPerStep;
  game->street = NewObject(scene, "Street");
  game->buildingKinds = {BuildingKind(scene, "house", 1.5f, heard), BuildingKind(scene, "tower", 1.9f, heard)};
  const float origin = kCatapultX + OnagerRelease().x;
  game->vezling = VezlingKind(scene, origin + 1.5f * kUnitsPerStep, origin + kFarthest * kUnitsPerStep);
  game->vorby = kit::Vorby(scene, {1.3, kGround}, 2.6f);
  game->catapult = AddCatapult(scene);
  game->counter = game->catapult->counter = AddCounter(scene, game);

  const Ref<Panel> tally = kit::Card(scene, {5.8, 13.9}, {10.4, 2.6});
  tally->object()->SetLayer(Layer::Hud);
  KeepToEdges(tally->object(), {-1, 1});
  game->remaining = AddLabel(tally, "", {-4.5, 0.55}, {.size = 6.5, .align = Align::Left, .name = "Remaining"});
  game->catapult->shotsLabel = AddLabel(tally, "", {-4.5, -0.6}, {.size = 6.5, .align = Align::Left, .name = "Ammo"});
  // The third row of signs reaches the sky where the range's usual line would stand: what went wrong with a shot is
  // said in the first steps' strip instead, whose box waits meanwhile.
  game->warning = AddCatapultWarning(scene, kHintArea);

  const auto tut = game->tut = kit::Tutorial(scene);
  tut->AddStage({story::FittedHint(tut, kHintArea,
                                   heard ? SceneText(kSpokenFile, kListenHint) : story::Paragraph(kConvertBuilding))});
  tut->AddStage(
      {story::FittedHint(tut, kHintArea, story::Paragraph(kPressPlusMinus)), kit::PointingHand(tut, kPlusPlace)});
  // Fire can come straight after a unit switch, without plus or minus: the first steps end at the first shot all
  // the same.
  tut->AddStage({story::FittedHint(tut, kHintArea, story::Paragraph(kPressFire)),
                 KeepToEdges(kit::PointingHand(tut, kFirePlace), Vec2{1, 0})},
                /*skippable=*/true);
  tut->AddStage({});
}

const SceneEntry kScene("Levels/Zudezodez/DivuridoRozovizuro/Stage1", [](Scene& scene) { Build(scene, false); });
const SceneEntry kSpokenScene("Levels/Zudezodez/DivuridoRozovizuro/Stage2", [](Scene& scene) { Build(scene, true); });

}  // namespace
}  // namespace vorby::zudezodez::divurido_rozovizuro

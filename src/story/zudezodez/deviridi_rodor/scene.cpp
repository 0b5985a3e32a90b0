#include "engine/scene/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/effects/fades.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/props_on_stage.h"
#include "story/zudezodez/common/catapult_controls.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/deviridi_rodor/controller.h"
#include "story/zudezodez/deviridi_rodor/march.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::deviridi_rodor {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

constexpr char kArt[] = "art/zudezodez/deviridi_rodor/";
constexpr float kGround = kRangeGround;
constexpr float kUnitsPerStep = kRangeUnitsPerStep;
constexpr float kCatapultX = kOnagerX;
constexpr float kVillaX = 5.55f, kVillaHeight = 1.5f, kVillaWidth = kVillaHeight * 1.2f;
constexpr int kVillaHealth = 60;
/// The counter goes up to 20 of either unit; a rock past the end of the land still comes down.
constexpr int kMostSteps = 200;
constexpr float kEndOfLand = 50;
constexpr float kAqueductPiece = 2.325f;
constexpr int kAqueductPieces = 22;

// Paragraphs of the table: file 0 is shared with the planet's other catapult game, file 2 is this game's own.
enum Text {
  kKilometresWord = 82,
  kFireWord = 78,
  kPressPlusMinus = 202,
  kPressFire = 204,
};

float Origin() { return kCatapultX + OnagerRelease().x; }

Ref<Potato> PotatoKindOf(Scene& scene, const char* picture, float height, int hits, float stopShort) {
  const auto potato = NewObject(scene, "Potato")->Add<Potato>();
  potato->body = AddSprite(potato, std::string(kArt) + picture, {}, height);
  potato->body->pivot = {0.5, 0};
  potato->body->negative = 1;
  potato->hitsNeeded = hits;
  potato->stopShort = stopShort;
  potato->origin = Origin();
  potato->unitsPerStep = kUnitsPerStep;
  potato->farthest = kEndOfLand;
  potato->sign = NewObject(potato, "Sign", {0, height + 0.75f});
  potato->signHeight = height + 0.75f;
  // Behind the card, down to the potato's head, so that a raised sign is still seen to be its own.
  potato->post = AddPanel(potato->sign, {0, -0.4f, 0.05f}, {0.12f, 0.8f}, kShade, 0.06f);
  potato->label = kit::Sign(potato->sign, {}, kSignSize, "", 7);
  potato->label->SetName("Distance");
  potato->Add<story::CatapultTarget>()->box = {{-0.6f, 0}, {0.6f, height}};
  return AsTemplate(potato);
}

Ref<story::Catapult> AddCatapult(Scene& scene) {
  const Ref<story::Catapult> catapult = AddOnager(scene, "Y6Catapult", {kCatapultX, kGround});
  catapult->farthest = kEndOfLand;
  return catapult;
}

void AddControls(Scene& scene, Ref<RodorSettings> game) {
  const float perKilometre = kUnitsPerStep * 2;
  const story::CounterUnit miles{.symbol = "mi",
                                 .step = 0.1f,
                                 .maxSteps = kMostSteps,
                                 .unitsPerValue = perKilometre * static_cast<float>(kKilometresPerMile),
                                 .decimals = 1,
                                 .colour = story::kKilometreText,
                                 .rock = story::kKilometreColour,
                                 .word = SceneText(kOwn, kMilesWord)};
  const story::CounterUnit kilometres{.symbol = "km",
                                      .step = 0.1f,
                                      .maxSteps = kMostSteps,
                                      .unitsPerValue = perKilometre,
                                      .decimals = 1,
                                      .colour = story::kMetreText,
                                      .rock = story::kMetreColour,
                                      .paragraph = kKilometresWord};
  const CatapultControls controls = AddCatapultControls(
      scene, {miles, kilometres}, {"Miles", "Kilometres"}, {SceneText(kOwn, kMilesWord), SceneText(0, kKilometresWord)},
      SceneText(0, kFireWord),
      CounterActions([game] { return game->counter; }, [game] { return game->catapult; },
                     [game](int stage) { game->AdvanceTutorial(stage); }, [game] { game->Fire(); }));
  controls.counter->keepNumberOnSwitch = true;
  game->controls.push_back(controls.row);
  game->counter = game->catapult->counter = controls.counter;
  game->fireButton = controls.fire;
}

/// The aqueduct across the back of the plain, its first pieces plain and the rest with a little variety of height.
void Aqueduct(Ref<Node> parent) {
  for (int i = 0; i < kAqueductPieces; ++i) {
    const Ref<Sprite> piece =
        AddSprite(parent, std::string(kArt) + "aqueduct", {kAqueductPiece * i, kGround + 0.3f}, 2.8f);
    piece->pivot = {0, 0};
  }
}

/// The first steps' hints: the sky's top left under the gems, clear of the sun, the rocks' flight, the potatoes and
/// their king.
constexpr Rect kHintArea{{0.8f, 12.6f}, {14.6f, 15.5f}};
/// The line that says what went wrong with a shot: the sky over the highest row of signs, under the top bar and left
/// of the turn clock. It shows only once a rock has landed, when the first steps have gone from there.
constexpr Rect kWarningSky{{3.4f, 13.4f}, {26.4f, 15.6f}};

void AddScenery(Scene& scene, Ref<RodorSettings> game) {
  kit::KeepSceneryWhole(
      Desert(scene, {.shift = 11, .groundTop = kGround, .right = kEndOfLand, .sun = true, .pyramids = false}));
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  Aqueduct(props);
  // Behind Vorby, by the left side of a narrow screen: it shows whole or not at all.
  const Ref<Object> palm = NewObject(props, "Palm");
  DesertPlant(palm, {kCatapultX - 3.2f, kGround + 0.1f}, 3.2f);
  const Ref<story::FadesAtTheSides> fade = palm->Add<story::FadesAtTheSides>();
  fade->asOne = true;
  fade->fadeUnits = 0.4f;
  Scatter(props, 0, 34, 0.7f);
  // High over the end of the march, where the rows of signs stay below him.
  game->overlord = kit::Prop(props, std::string(kArt) + "overlord", {29.4, kGround + 5.6f}, 3.4f, kit::Motion::Bob);
  game->overlord->SetName("Potato Overlord");

  const Ref<Object> villa = NewObject(scene, "Villa", {kVillaX, kGround});
  const Ref<Sprite> house = AddSprite(villa, std::string(kArt) + "villa", {0, 0, 0.1f}, kVillaHeight);
  house->pivot = {0.5, 0};
  game->villa = villa->Add<Villa>();
  game->villa->front = kVillaX + kVillaWidth / 2;
  game->villa->health = kit::TopBarHealth(scene, kVillaHealth);
}

/// A help picture: a potato 8 km away, and the counter set to about the same in miles.
void ConversionExample(Ref<Node> page) {
  AddSprite(page, std::string(kArt) + "potato", {-5.5, -1.6}, 2.4f);
  kit::Sign(page, {-5.5, 1.9}, {3.4, 1.4}, Units("8.0 km"), 10)->colour = story::kKilometreText;
  AddLabel(page, "≈", {0, 0}, {.size = 16});
  kit::Sign(page, {5, 0}, {5.6, 2.2}, Units("5.0 mi"), 13)->colour = story::kMetreText;
  AddLabel(page, "8 ÷ 1.6 = 5", {5, -2.2}, {.size = 8});
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_c16",
          .title = "Deviridi Rodor",
          .outcome = story::Paragraph(kOutcome),
          .goal = story::Unwrapped(SceneText(kOwn, kGoal)),
          .howToPlay = {{story::Unwrapped(SceneText(kOwn, kMission)),
                         kit::PictureRow({std::string(kArt) + "overlord", std::string(kArt) + "potato",
                                          std::string(kArt) + "villa"})},
                        {story::Unwrapped(SceneText(kOwn, kAim)), ConversionExample},
                        {story::Unwrapped(SceneText(kOwn, kTurns)),
                         story::PictureRowOnBlue({std::string(kArt) + "brute", "→", "art/zudezodez/common/rock",
                                                  "art/zudezodez/common/rock"})}},
          .theory = {{SceneText(kOwn, kMilesToKm), story::Workings({Units("1 mi ≈ 1.6 km"), Units("5 mi ≈ 8 km")})},
                     {SceneText(kOwn, kKmToMiles), story::Workings({Units("8 km ≈ 5 mi"), Units("3.2 km ≈ 2 mi")})}},
          .seconds = 240};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Zudezodez/CatapultConversion");
  const auto game = kit::Minigame<RodorSettings>(scene, Options());
  AddScenery(scene, game);
  game->groundHeight = kGround;
  game->unitsPerStep = kUnitsPerStep;
  game->field = NewObject(scene, "Field");
  game->kinds = {{PotatoKindOf(scene, "potato", 1.25f, 1, 0), 65},
                 {PotatoKindOf(scene, "potato", 1.0f, 1, 0.9f), 85},
                 {PotatoKindOf(scene, "brute", 1.5f, 2, 0), 100}};
  game->vorby = kit::Vorby(scene, {1.5, kGround}, 2.6f);
  game->catapult = AddCatapult(scene);
  AddControls(scene, game);

  // The seconds until the potatoes march on, on a board with an hourglass so that they read as time running out.
  const Ref<Object> clockBoard = NewObject(scene, "TurnClockBoard", {29.1f, kGround + 9.7f});
  clockBoard->SetLayer(Layer::Hud);
  game->turnClock =
      kit::BoardCounter(clockBoard, {}, 4.6f, "stock/hourglass-not-done", InSeconds("15"), "TurnClock", kit::kPaper);
  game->warning = AddCatapultWarning(scene, kWarningSky);

  const auto tut = game->tut = kit::Tutorial(scene);
  tut->AddStage({story::FittedHint(tut, kHintArea, SceneText(kOwn, kConvertPotato))});
  tut->AddStage(
      {story::FittedHint(tut, kHintArea, story::Paragraph(kPressPlusMinus)), kit::PointingHand(tut, kPlusPlace)});
  // A child who fires before pressing plus has done what this stage asks: the first steps end there too.
  tut->AddStage({story::FittedHint(tut, kHintArea, story::Paragraph(kPressFire)),
                 KeepToEdges(kit::PointingHand(tut, kFirePlace), Vec2{1, 0})},
                true);
  tut->AddStage({});
}

const SceneEntry kScene("Levels/Zudezodez/DeviridiRodor/Stage1", Build);

}  // namespace
}  // namespace vorby::zudezodez::deviridi_rodor

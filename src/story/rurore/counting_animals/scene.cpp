#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/rurore/common/lessons.h"
#include "story/rurore/common/magnifier.h"
#include "story/rurore/counting_animals/controller.h"
#include "story/rurore/counting_animals/scenery.h"
#include "texts/text_reader.h"

namespace vorby::rurore::counting_animals {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

struct Stage;
/// What lies beyond the meadow on which the animals stand, up to its far edge at `kMeadowTop`.
using Distance = void (*)(Scene& scene, const Stage& stage);

struct Stage {
  int number;
  const char* level;
  int pointsPerMap;
  float largeBlockRate;
  Colour sky, horizon, far, grass;
  Distance distance;
  float lookout;  ///< the height at which the Vezling spies from behind the meadow
};

constexpr float kMeadowTop = 10.9f;

/// The open plain below the temple, with its waterhole, in the morning.
void TheOpenPlain(Scene& scene, const Stage& stage) {
  kit::Mesas(scene, 14.2f, stage.far, {.relief = 2.4f, .shift = 6});
  kit::Prop(scene, "art/scenery/sun-temple", {5, 11.6}, 2.4f);
  kit::Hills(scene, 12.2f, kit::kRuroreColours.middle, {.relief = 0.7f});
  kit::Prop(scene, "art/rurore/waterhole", {11.7, 10.85}, 1.3f);
  for (const Vec2 place : {Vec2{4, 13}, Vec2{5.2, 14.1}, Vec2{6.3, 12.6}}) {
    AddSprite(scene, "art/effects/sparkle", place, 0.7f)->Add<Glitter>();
  }
}

/// The river at the edge of the woods, where the explorers camp, at sunset.
void TheRiverbank(Scene& scene, const Stage& stage) {
  constexpr float kFarBank = 12.8f;
  kit::Mountains(scene, 15, stage.far, {.relief = 3.5f, .shift = 14});
  kit::Hills(scene, kFarBank + 0.3f, stage.far.Lighter(0.3f), {.relief = 0.6f, .shift = 3});
  // The camp keeps below the question's card, and its smoke goes where it would rise behind the card. No trees on
  // the far bank: the card and the hints leave no room for their crowns.
  const Ref<Object> camp = NewObject(scene, "Camp");
  for (const float x : {3.f, 5.4f}) kit::Prop(camp, "art/rurore/tent", {x, kFarBank - 0.3f}, 1.2f);
  kit::Smoke(camp, {7, kFarBank + 0.3f}, 0.5f);
  kit::KeepSceneryWhole(camp);
  kit::Water(scene, kFarBank - 0.2f, Hex(0x7D86D6));
  for (const Vec2 place : {Vec2{9.5, 11.7}, Vec2{12.8, 11.5}, Vec2{15.2, 11.8}}) {
    AddSprite(scene, "art/effects/sparkle", place, 0.5f)->Add<Glitter>();
  }
  for (float x = kFullestScreen.min.x + 0.4f; x < kFullestScreen.max.x; x += 2.3f) {
    kit::Prop(scene, "art/scenery/tuft", {x, kMeadowTop - 0.1f}, 0.9f, kit::Motion::Sway)->colour =
        stage.grass.Darker(0.35f);
  }
}

constexpr Stage kMorning{1,
                         "Lvl_a01",
                         kMorningWoods.pointsPerMap,
                         kMorningWoods.largeBlockRate,
                         kit::kRuroreColours.sky,
                         kit::kRuroreColours.horizon,
                         kit::kRuroreColours.far,
                         Hex(0xD5D872),
                         TheOpenPlain,
                         11.5};
constexpr Stage kSunset{4,
                        "Lvl_a01_4",
                        kSunsetWoods.pointsPerMap,
                        kSunsetWoods.largeBlockRate,
                        Hex(0xF07F8F),
                        Hex(0xFFE9A8),
                        Hex(0xB56A94),
                        Hex(0xB9C77C),
                        TheRiverbank,
                        12.4f};

enum Text {
  kMission = 1,
  kHowToPlay = 5,
  kCountThemAll = 12,
  kUseTheMagnifier,
  kUseTheButtons,
  kSubmitYourAnswer,
  kButtonsHint,
  kMagnifierOnHint,
  kSubmitHint,
  kMagnifierOffHint,
  kSubmitWord = 44
};

// Submit and the glass sit low enough that the first hand, which taps the last row's + from below, hangs clear of
// Submit.
constexpr Vec2 kChartPlace{24.55, 8.2}, kMagnifierPlace{23.7, 1.7f}, kSubmitPlace{28.6, 1.7f};
// The question is a card in the sky over the plain, above where the Vezling spies from; the first steps' hints lie
// between the chart and the bar.
constexpr Vec2 kQuestionPlace{8.3, 14.85}, kQuestionSize{14, 1.5};
constexpr Rect kHintArea{{17.4, 13.1}, {31.6, 15.8}};
constexpr Rect kMapArea{{1, 1}, {16, 10.5}};

/// Tufts of grass, smaller towards the horizon, and too low to hide anything. The flowers, which would show between
/// an animal's legs, come with each map, clear of its animals.
void Meadow(Scene& scene, Colour grass) {
  constexpr int kPlants = 45;
  constexpr float kFurthest = 10.2f;
  for (int i = 0; i < kPlants; ++i) {
    const Vec2 foot{Decor().Real(0, kStage.max.x), kFurthest * (kPlants - i) / kPlants};
    const float height = Lerp(0.7f, 0.3f, foot.y / kFurthest);
    kit::Prop(scene, "art/scenery/tuft", foot, height, kit::Motion::Sway)->colour = grass.Darker(0.2f);
  }
}

void Savannah(Scene& scene, const Stage& stage) {
  // The sky is a place of its own, so that the clouds go while the hints and cards would cut them. No sun: the
  // question's card lies across the sky above the plain, and the hints and the chart fill the rest of it.
  const Ref<Object> sky = NewObject(scene, "Sky");
  kit::Sky(sky, stage.sky, stage.horizon);
  kit::Clouds(sky, 3, 14, 17);
  kit::KeepSceneryWhole(sky);
  stage.distance(scene, stage);
  kit::Grass(scene, kMeadowTop, stage.grass);
  kit::Hills(scene, 7.4f, stage.grass.Darker(0.05f), {.relief = 1, .shift = 9});
  kit::Hills(scene, 3.6f, stage.grass.Darker(0.1f), {.relief = 1, .shift = 20});
  Meadow(scene, stage.grass);
  const std::vector<Vec3> lookouts{{16, stage.lookout}, {8.4, stage.lookout}, {1.4, stage.lookout}};
  const auto spy = kit::Vezling(scene, lookouts.front(), 1.6f, {.facing = kit::Facing::Left});
  AddBox(spy, {1.6, 1.8}, {0, 0.8});
  spy->Add<Wave>()->positions = lookouts;
}

/// Where a row's plus button (change 1) or minus button (-1) lies.
Vec2 CountButtonPlace(int kind, int change) {
  return kChartPlace + Vec2{kChartLayout.size().x / 2 - 1.85f + 0.85f * change, kChartLayout.RowY(kind)};
}

void AddCountButtons(Ref<Node> parent, Ref<LevelOneSettings_Rurore> game) {
  for (int kind = 0; kind < kAnimalKinds; ++kind) {
    kit::IconButton(parent, CountButtonPlace(kind, -1), fmt::format("Minus{}", kind), "minus", kit::kStop, 1.5f)
        ->OnTap(game, &LevelOneSettings_Rurore::SetAnimal, kind, -1);
    kit::IconButton(parent, CountButtonPlace(kind, 1), fmt::format("Plus{}", kind), "plus", kit::kGo, 1.5f)
        ->OnTap(game, &LevelOneSettings_Rurore::SetAnimal, kind, 1);
  }
}

Ref<GennericTutorial> FirstSteps(Scene& scene) {
  const auto tutorial = kit::Tutorial(scene);
  const auto addStage = [&](Text hint, Vec2 target) {
    tutorial->AddStage(
        {story::FittedHint(tutorial, kHintArea, story::Paragraph(hint)), kit::PointingHand(tutorial, target)},
        /*skippable=*/true);
  };
  addStage(kButtonsHint, CountButtonPlace(kAnimalKinds - 1, 1));
  addStage(kMagnifierOnHint, kMagnifierPlace);
  addStage(kMagnifierOffHint, kMagnifierPlace);
  addStage(kSubmitHint, kSubmitPlace + Vec2{2, 0});
  return tutorial;
}

kit::MinigameOptions Options(const Stage& stage) {
  return {
      .level = stage.level,
      .title = TitleText(Title::CountingAnimals, stage.number),
      .outcome = story::Paragraph(kOutcome),
      .goal = story::Paragraph(kHowToPlay),
      .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vorby", "art/scenery/sun-temple"})},
                    {story::Paragraph(kCountThemAll), kit::PictureRow({kAnimals[0], "art/scenery/rock", kAnimals[2]})},
                    {story::Paragraph(kUseTheMagnifier), kit::PictureRow({"art/ui/search", kAnimals[3]})},
                    {story::Paragraph(kUseTheButtons), kit::PictureRow({"art/ui/minus", kAnimals[1], "art/ui/plus"})},
                    {story::Paragraph(kSubmitYourAnswer), story::PointsPicture(stage.pointsPerMap, -kWrongPoints)}},
      .theory = AnimalLessons(),
      .seconds = 420};
}

void Build(Scene& scene, const Stage& stage) {
  scene.camera()->Add<TextReader>("Rurore/CountingAnimals");
  const auto game = kit::Minigame<LevelOneSettings_Rurore>(scene, Options(stage));
  game->pointsPerMap = stage.pointsPerMap;
  game->largeBlockRate = stage.largeBlockRate;
  Savannah(scene, stage);
  game->MapHolder = NewObject(scene, "Map", {1.3, 0.5});
  const Ref<Magnifier> magnifier = AddMagnifier(scene, kMagnifierPlace, kMapArea, stage.horizon);

  // The glass slides under the chart, so that the rows can be read while it is out.
  const Ref<Object> front = NewObject(scene, "Front");
  front->SetLayer(Layer::Hud);
  game->chartHolder = NewObject(front, "Charts", kChartPlace);
  // Small enough that his leaf stays clear below the chart and its lip.
  game->vorby = kit::Vorby(front, {19.9, 0.2}, 2.9f, {.facing = kit::Facing::Left});
  AddCountButtons(front, game);
  const Ref<Label> question =
      kit::Sign(front, kQuestionPlace, kQuestionSize, OwnText("How many of each animal are there?"), 7.5f);
  question->object()->SetName("Question");
  // Only while the game runs: on the start page the bar's row has the pupil's name.
  game->controls.push_back(question->object());
  kit::Button(scene, kSubmitPlace, story::Paragraph(kSubmitWord),
              {.size = {6, 2.2}, .colour = kit::kGo, .fontSize = 10, .name = "Submit"})
      ->OnTap(game, &LevelOneSettings_Rurore::CheckValues)
      ->hotkey = "return";

  const auto tutorial = game->tutorial = FirstSteps(scene);
  magnifier->onToggle = [tutorial](bool on) { tutorial->ChangeStage(on ? kPutItAway : kSubmit); };
}

const SceneEntry kStage1("Levels/Rurore/CountingAnimals/Stage1", [](Scene& scene) { Build(scene, kMorning); });
const SceneEntry kStage4("Levels/Rurore/CountingAnimals/Stage4", [](Scene& scene) { Build(scene, kSunset); });

}  // namespace
}  // namespace vorby::rurore::counting_animals

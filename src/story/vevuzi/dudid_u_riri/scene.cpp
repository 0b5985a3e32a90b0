// A hatchery in a jungle clearing under the volcano: two rows of holes in the earth, out of which numbered eggs pop
// up, the clue on its sign above them, Vorby by the first hole, and the nursery on the right, where the babies run.
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/hud.h"
#include "framework/kit/layout.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/minigame/time_to_score.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/dudid_u_riri/controller.h"
#include "story/vevuzi/dudid_u_riri/eggs.h"
#include "story/vevuzi/dudid_u_riri/hatchery.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::dudid_u_riri {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

constexpr char kArt[] = "art/vevuzi/dudid_u_riri/";
// Paragraphs of the level's table.
constexpr int kMission = 1, kHelp = 5, kFirstLearningTitle = 6, kReadClueHint = 10, kTapEggHint = 11;
constexpr int kFirstLabel = 16, kLabelsPerMultiple = 10, kNursery = 62, kFirstClue = 64;
constexpr int kSheetMission = 65, kSheetHelp = 66;

constexpr int kMultiples[] = {4, 8, 50, 100};
constexpr float kBankTop = 9.6f, kPathY = 1.3f;
// The back row's eggs stand clear of the hint below the clue; the front row's first tag, of Vorby's hand.
constexpr Vec3 kSpots[] = {{9.5f, 7.4f, 0}, {16.5f, 7.4f, 0}, {23.5f, 7.4f, 0},
                           {7, 3.9f, 0},    {13.5f, 3.9f, 0}, {20, 3.9f, 0}};
constexpr Vec3 kNurseryPlace{28.2f, 2.2f, 0};

/// The baby dinosaur of a right egg, which runs to the nursery.
Ref<Object> BabyTemplate() {
  const Ref<Object> baby = NewTemplate("Baby dinosaur");
  AddSprite(baby, "art/vevuzi/sauropod", {0, 0.8f, 0}, 1.6f)->SetOrder(9);
  const Ref<DinoRunning> dino = baby->Add<DinoRunning>();
  dino->nurseryPos = kNurseryPlace;
  dino->pathHeight = kPathY;
  return baby;
}

void AddNursery(Scene& scene) {
  kit::Prop(scene, "stock/hut", {kNurseryPlace.x, kNurseryPlace.y - 0.2f, 0}, 4.6f);
  kit::Sign(scene, {kNurseryPlace.x, kNurseryPlace.y + 5.2f, 0}, {5, 1.1f}, story::Paragraph(kNursery), 7,
            kit::kAttention);
  // Behind the nursery, clear of the hint below the clue, and its tail in from the screen's edge.
  kit::Prop(scene, "art/vevuzi/sauropod", {29.6f, kBankTop - 0.4f, 0}, 3.6f, kit::Motion::Bob);
  // Beside the hut, not against its wall, and in from the stage's right edge.
  kit::Prop(scene, "stock/nest-with-eggs", {31.1f, kNurseryPlace.y - 0.3f, 0}, 1.4f);
}

kit::MinigameOptions Options(bool fromSheet) {
  std::vector<kit::HelpPage> theory;
  for (int k = 0; k < 4; ++k)
    theory.push_back(
        {story::Paragraph(kFirstLearningTitle + k), MultiplesPicture(kFirstLabel + kLabelsPerMultiple * k)});
  const std::string egg = std::string(kArt) + "egg";
  return {
      .level = fromSheet ? "Lvl_pr06_2" : "Lvl_pr06",
      .title = story::StageTitle("Dudid U Riri", fromSheet ? 2 : 1),
      .outcome = story::Paragraph(kOutcome),
      .goal = story::Paragraph(fromSheet ? kSheetHelp : kHelp),
      .howToPlay = {{story::Paragraph(fromSheet ? kSheetMission : kMission),
                     kit::PictureRow({egg + "|7", egg + "|8", egg + "|9", "→", "art/vevuzi/sauropod", "stock/hut"})},
                    {story::Paragraphs({kReadClueHint, kTapEggHint}), story::PointsPicture(20, 20)}},
      .theory = std::move(theory),
      .seconds = 300,
      .startsWithBegin = true};
}

void Build(Scene& scene, bool fromSheet) {
  scene.camera()->Add<TextReader>("Vevuzi/DudidURiri");
  const auto game = kit::Minigame<LevelFourSettings_Vevuzi>(scene, Options(fromSheet));
  game->Add<GenericTimeToScore>();
  game->allMults.assign(std::begin(kMultiples), std::end(kMultiples));
  game->storedText = fromSheet;
  game->clueTemplate = SceneText(0, kClueTemplate);

  // The stage of the sheet's questions hatches in the warm sand at the volcano's foot, where steam rises from behind
  // dark rocks and ferns grow.
  if (fromSheet) {
    kit::KeepSceneryWhole(VolcanoSky(scene, {.volcanoX = 17, .horizon = 12.4f}));
    Jungle(scene, 11.6f, -6.2f);
    kit::Ground(scene, kBankTop, kSand.Darker(0.06f), {.left = -8, .right = 40});
    // The right-hand rock and its steam stand between the last egg and the dinosaur behind the nursery, clear of both.
    for (const Vec2 rock : {Vec2{4.6f, 8.7f}, Vec2{12.4f, 9}, Vec2{26.9f, 9}}) {
      kit::Prop(scene, "art/scenery/rock", {rock, 0}, 1.2f)->colour = Hex(0x8A7A86);
    }
    for (const Vec2 steam : {Vec2{4.8f, 9.7f}, Vec2{27.1f, 9.9f}})
      kit::Smoke(scene, {steam, 0}, 0.6f, kWhite.WithAlpha(0.5f));
  } else {
    // Its sun stands behind the clue's card. The volcano's cone rises over the trees, never only its crater.
    kit::KeepSceneryWhole(VolcanoSky(scene, {.volcanoX = 7, .horizon = 12.4f}));
    Jungle(scene, 11.6f, -6.2f);
    Bank(scene, {{-8, 0}, {40, kBankTop}});
  }
  // Square, as scenery is: it runs past both edges of the screen.
  AddPanel(scene, {16, kPathY, 0}, {60, 1.8f}, kSand);
  if (fromSheet) {
    // Between the smoking rock and the next, clear of the dinosaur at the left.
    kit::Prop(scene, "art/scenery/fern", {8.5f, kBankTop - 0.4f, 0}, 3.4f, kit::Motion::Sway)->colour = kFern;
  } else {
    kit::Prop(scene, "art/scenery/palm", {1, kBankTop - 0.3f, 0}, 6.5f, kit::Motion::Sway);
  }
  AddNursery(scene);
  for (const Vec3 place : kSpots) game->eggSpots.push_back(AddHole(scene, place));
  game->vorby = kit::Vorby(scene, {2.6f, 3.4f, 0}, 3.2f);
  game->eggPrefab = EggTemplate(game, fromSheet ? 3.8f : 2.2f, BabyTemplate());

  AddClue(scene, game, {16, 15.25f, 0}, fromSheet ? "" : story::Paragraph(kFirstClue), !fromSheet);

  game->tutorial = kit::Tutorial(scene);
  // Along the path at the foot, under the nests, which no baby walks before the first egg is tapped and the hint has
  // gone: clear of the clue, the nests and the nursery. The first stage's clue only names the count, so its hint says
  // which egg to look for: the one with the count's next number; the second stage's clue asks a question.
  const std::string hint = fromSheet ? story::Paragraphs({kReadClueHint, kTapEggHint}) : story::Paragraph(kHelp);
  game->tutorial->AddStage({story::FittedHint(game->tutorial, {{4, kPathY - 1.1f}, {26, kPathY + 1.1f}}, hint, 6.5f)});
}

const SceneEntry kStage1("Levels/Vevuzi/Hatchery/Stage1", [](Scene& scene) { Build(scene, false); });
const SceneEntry kStage2("Levels/Vevuzi/Hatchery/Stage2", [](Scene& scene) { Build(scene, true); });

}  // namespace
}  // namespace vorby::vevuzi::dudid_u_riri

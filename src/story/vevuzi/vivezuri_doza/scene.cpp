// A row of dens between cliffs, under the smoking volcano: Vorby waits on the first cliff, a grown-up dinosaur dozes
// in each den, and the hatchery's meadow lies in front with its five holes, out of which the numbered eggs pop up.
// The cliffs slide on as each den is crossed.
#include <string>

#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/minigame/time_to_score.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/dudid_u_riri/eggs.h"
#include "story/vevuzi/dudid_u_riri/hatchery.h"
#include "story/vevuzi/vivezuri_doza/crossing.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::vivezuri_doza {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

using dudid_u_riri::LevelFourSettings_Vevuzi;

constexpr char kDinosaur[] = "art/vevuzi/vivezuri_doza/dinosaur";
// Paragraphs of the level's table.
constexpr int kMission = 1, kGoal = 5, kFirstLearningTitle = 6, kReadClueHint = 10, kTapEggsHint = 11;
constexpr int kKeepTappingHint = 12, kFirstLabel = 15, kLabelsPerMultiple = 10, kFirstClue = 64;

constexpr int kMultiples[] = {4, 8, 50, 100};
constexpr int kDens = std::size(kMultiples);
constexpr int kTapsToHatch = 3;
/// The holes lie low enough that an egg's number stays below the dens' dark hollows.
constexpr float kMeadowTop = 5.2f, kHoleY = 1.5f;
constexpr float kHoleXs[] = {4, 10, 16, 22, 28};
/// Behind everything else on the strip: the cliffs, the dens and their sleepers.
constexpr int kRockOrder = -40, kSleeperOrder = -30;
constexpr Colour kRock = Hex(0xA0694A), kDarkRock = Hex(0x7A4B3A), kDenInside = Hex(0x4A3350);
constexpr Colour kDenMouth = Hex(0x2E2040);

/// A cliff from `left` to `right`, rugged at its sides and grassy on top.
void Cliff(Ref<Node> strip, float left, float right) {
  const Ref<Drawing> rock = AddDrawing(strip);
  rock->SetOrder(kRockOrder);
  constexpr float kFoot = 3;
  rock->Polygon({{left - 0.5f, kFoot},
                 {left - 0.2f, kFootingY - 2.4f},
                 {left - 0.5f, kFootingY - 1.2f},
                 {left, kFootingY},
                 {right, kFootingY},
                 {right + 0.45f, kFootingY - 1.1f},
                 {right + 0.15f, kFootingY - 2.2f},
                 {right + 0.5f, kFoot}},
                kRock);
  rock->Ellipse({right - 1, kFootingY - 1.4f}, {0.7f, 0.35f}, kDarkRock);
  rock->Ellipse({left + 1.2f, kFootingY - 2.3f}, {0.5f, 0.28f}, kDarkRock);
  rock->Box({{left - 0.15f, kFootingY - 0.35f}, {right + 0.15f, kFootingY + 0.15f}}, kColours.ground, {}, 0.25f);
}

/// A den between two cliffs: its dark hollow, the mouth of a cave at its foot and a grown-up dinosaur asleep there.
void Den(Ref<Node> strip, float left, float right) {
  const Ref<Drawing> hollow = AddDrawing(strip);
  hollow->SetOrder(kRockOrder - 1);
  hollow->Box({{left - 0.5f, 3}, {right + 0.5f, kFootingY - 0.5f}}, kDenInside, {}, 1.2f);
  hollow->Box({{left, 3}, {right, kFootingY - 1.6f}}, kDenMouth.Lighter(0.08f), {}, 1);
  const float middle = (left + right) / 2;
  hollow->Ellipse({middle, kMeadowTop}, {3.4f, 1.7f}, kDenMouth);
  for (const float x : {left + 2.5f, right - 3.5f}) hollow->Ellipse({x, kFootingY - 1.2f}, {0.5f, 0.25f}, kDenMouth);
  const Ref<Sprite> sleeper = kit::Prop(strip, "stock/t-rex", {middle, kMeadowTop - 0.6f, 0}, 2.4f, kit::Motion::Bob);
  sleeper->SetOrder(kSleeperOrder);
  // Fast asleep: let it lie.
  const Ref<Label> snore = AddLabel(strip, "z Z", {middle + 1.8f, kMeadowTop + 1.3f, 0}, {.size = 7, .colour = kWhite});
  snore->SetOrder(kSleeperOrder);
  snore->outlineWidth = 0.15f;  // it bobs over the den's mouth and the meadow's grass alike
  snore->outlineColour = kDenInside;
  kit::KeepMoving(snore, kit::Motion::Bob);
}

/// The strip of cliffs and dens, Vorby on its first cliff and the herd that bridges the dens.
Ref<GapCrossing> Crossing(Scene& scene) {
  const Ref<Object> strip = NewObject(scene, "Cliffs");
  const Ref<GapCrossing> crossing = strip->Add<GapCrossing>();
  crossing->strip = strip;
  crossing->dens = kDens;
  crossing->multiples.assign(std::begin(kMultiples), std::end(kMultiples));
  for (int den = 0; den <= kDens; ++den) {
    const float start = kDenPeriod * den + kDenStart;
    Cliff(strip, den == 0 ? -10 : start - kDenPeriod + kDenWidth, den == kDens ? start + 20 : start);
    if (den < kDens) Den(strip, start, start + kDenWidth);
  }
  kit::Prop(strip, "art/scenery/fern", {kDenPeriod * kDens + 4, kFootingY, 0}, 2.6f, kit::Motion::Sway);
  crossing->herd = NewObject(strip, "Herd");
  crossing->vorby = kit::Vorby(strip, CliffSpot(0), 2.6f);
  return crossing;
}

/// What hatches from a right egg: a baby that grows into a dinosaur with its number on its side.
Ref<Object> DinosaurTemplate(Ref<GapCrossing> crossing) {
  const Ref<Object> root = NewTemplate("Dinosaur");
  const Ref<BridgeDino> dino = root->Add<BridgeDino>();
  dino->crossing = crossing;
  dino->body = AddSprite(root, kDinosaur, {0, kDinoHeight / 2, 0}, kDinoHeight);
  dino->body->SetOrder(9);
  dino->tag = AddPanel(root, {-0.3f, kDinoHeight * 0.5f, 0}, {2, 0.95f}, kit::kPaper, 0.4f);
  dino->tag->SetOrder(10);
  dino->number = AddLabel(dino->tag, "", {}, {.size = 6.5f, .box = {1.9f, 0.9f}, .name = "Dinosaur number"});
  dino->tag->SetActive(false);
  return root;
}

kit::MinigameOptions Options() {
  std::vector<kit::HelpPage> theory;
  for (int k = 0; k < kDens; ++k) {
    theory.push_back({story::Paragraph(kFirstLearningTitle + k),
                      dudid_u_riri::MultiplesPicture(kFirstLabel + kLabelsPerMultiple * k)});
  }
  const std::string egg = "art/vevuzi/dudid_u_riri/egg";
  return {
      .level = "Lvl_pr03",
      .title = "Vivezuri Doza",
      .outcome = story::Paragraph(kOutcome),
      .goal = story::Paragraph(kGoal),
      .howToPlay = {{story::Paragraph(kMission),
                     kit::PictureRow({egg + "|4", egg + "|8", egg + "|12", "→", kDinosaur, kDinosaur})},
                    {story::Paragraphs({kReadClueHint, kTapEggsHint, kKeepTappingHint}), story::PointsPicture(20, 20)}},
      .theory = std::move(theory),
      .seconds = 300,
      .startsWithBegin = true};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vevuzi/VivezuriDoza");
  const auto game = kit::Minigame<LevelFourSettings_Vevuzi>(scene, Options());
  game->Add<GenericTimeToScore>();
  game->allMults.assign(std::begin(kMultiples), std::end(kMultiples));
  game->clueTemplate = SceneText(0, dudid_u_riri::kClueTemplate);
  game->tapsToHatch = kTapsToHatch;

  // Its sun and volcano stand behind the clue's card and the hint.
  kit::KeepSceneryWhole(VolcanoSky(scene, {.volcanoX = 21}));
  Jungle(scene, 11, 21.6f);
  const Ref<GapCrossing> crossing = Crossing(scene);
  game->finale = crossing;
  game->vorby = crossing->vorby;

  Bank(scene, {{-8, 0}, {40, kMeadowTop}});
  kit::Prop(scene, "stock/nest-with-eggs", {30.6f, 0.5f, 0}, 1.4f);
  kit::Prop(scene, "art/scenery/rock", {1.3f, 0.3f, 0}, 1.2f);
  kit::Prop(scene, "art/scenery/fern", {13, kMeadowTop - 0.5f, 0}, 1.6f, kit::Motion::Sway);
  for (const float x : kHoleXs) game->eggSpots.push_back(dudid_u_riri::AddHole(scene, {x, kHoleY, 0}));
  game->eggPrefab = dudid_u_riri::EggTemplate(game, 2.2f, DinosaurTemplate(crossing), true);

  dudid_u_riri::AddClue(scene, game, {16, 15.45f, 0}, story::Paragraph(kFirstClue), true);

  game->tutorial = kit::Tutorial(scene);
  // Over the jungle, with a gap below the clue's card and above the cliffs where Vorby and the herd stand. The clue
  // only names the count, so the hint says which of the eggs to tap: the one with the count's next number, which the
  // card's count so far leads on to.
  game->tutorial->AddStage({story::FittedHint(game->tutorial, {{5, 10.3f}, {27, 12.4f}}, story::Paragraph(kGoal))});
}

const SceneEntry kStage1("Levels/Vevuzi/VivezuriDoza/Stage1", Build);

}  // namespace
}  // namespace vorby::vevuzi::vivezuri_doza

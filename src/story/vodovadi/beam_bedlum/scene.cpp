// A beam works in Vodovadi's scrapyard: a chamber of answer gems hangs from a steel roof between two posts, the beam
// launcher stands at its foot, the sum that loads it is on a board to the left where Vorby watches, and the blue bar
// of the works' coolant creeps up from below.
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/palette.h"
#include "framework/kit/panels.h"
#include "framework/minigame/time_to_score.h"
#include "framework/minigame/tutorial.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/vodovadi/beam_bedlum/controller.h"
#include "story/vodovadi/common/scrapyard.h"
#include "texts/text_reader.h"

namespace vorby::vodovadi::beam_bedlum {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

/// The paragraphs of the level's text table.
enum Text {
  kMission = 1,
  kWarning,
  kHowToPlay = 5,
  kReadTheSum = 7,
  kMatching,
  kLooseGems,
  kAimHint,
  kFireHint,
  kTheory,
  kFireWord
};

constexpr float kGroundTop = 2.4f;
constexpr Vec3 kFirstCell{18.6f, 14.7f};
constexpr Vec2 kSpacing{1.5f, 1.3f};
/// Small enough that neighbouring gems keep apart even as they swell a tenth past their size popping in.
constexpr float kGemSize = 1.32f;
constexpr float kLeftWall = kFirstCell.x - kSpacing.x / 2;
constexpr float kRightWall = kLeftWall + kSpacing.x * (kGridWidth + 0.5f);
constexpr float kMiddle = (kLeftWall + kRightWall) / 2, kChamberWidth = kRightWall - kLeftWall;
constexpr float kChamberFoot = 0.2f, kChamberTop = kFirstCell.y + kSpacing.y / 2 + 0.1f;
constexpr Vec3 kLauncherPlace{kMiddle, 1.1f};
/// The bar's top edge starts a little below the launcher's muzzle.
constexpr Vec3 kBarStart{kMiddle, 0.6f};
/// The chamber stands on the right, and the sum, the first steps and the fire button share the left.
constexpr Vec3 kBoardPlace{8.8f, 12.2f};
constexpr Vec2 kBoardSize{8.6f, 6.4f};
constexpr Vec3 kFirePlace{13.4f, 3.4f};
/// Between the sum and the fire button, where it hides neither of them nor the gems.
constexpr Rect kHintArea{{0.4f, 5}, {17.2f, 8.6f}};
/// The values' colours, each light enough for ink digits.
const std::vector<Colour> kGemColours{Hex(0xFFD23F), Hex(0x7FD8FF), Hex(0xFF9EC4)};

Ref<Object> Gem(Ref<Node> parent, Colour colour, std::string value) {
  const auto gem = NewObject(parent, "AnswerGem");
  const auto body = AddOval(gem, {}, {kGemSize, kGemSize}, colour);
  body->object()->SetName("Body");
  body->borderWidth = 0.08f;
  body->borderColour = kit::kInk.WithAlpha(0.35f);
  const auto shine = AddOval(gem, {-0.3f, 0.32f}, {0.36f, 0.24f}, kit::kPaper.WithAlpha(0.8f));
  shine->SetOrder(1);
  const auto label = AddLabel(gem, std::move(value), {0, -0.02f}, {.size = 8.5f, .name = "Value"});
  label->SetOrder(2);
  return gem;
}

void Chamber(Scene& scene, Ref<LevelNineSettings_Vodovadi> game) {
  const float height = kChamberTop - kChamberFoot;
  const auto back = AddPanel(scene, {kMiddle, kChamberFoot + height / 2}, {kChamberWidth, height},
                             kit::kSpaceLight.WithAlpha(0.82f), 0.3f);
  back->bottomColour = kit::kSpaceDark.WithAlpha(0.82f);
  for (float x : {kLeftWall - 0.25f, kRightWall + 0.25f}) {
    AddPanel(scene, {x, kChamberFoot + height / 2}, {0.5f, height + 0.4f}, kDarkSteel, 0.25f);
    for (float y = 2; y < kChamberTop; y += 3) AddOval(scene, {x, y}, {0.22f, 0.22f}, kSteel);
  }
  const auto roof = AddPanel(scene, {kMiddle, kChamberTop + 0.15f}, {kChamberWidth + 1.4f, 0.5f}, kDarkSteel, 0.25f);
  for (int k = 0; k < 8; ++k) {
    AddPanel(roof, {-kChamberWidth / 2 + 0.9f + 1.6f * static_cast<float>(k), 0}, {0.7f, 0.3f}, kHazard, 0.1f);
  }

  // Pressing anywhere on the chamber aims.
  const auto grid = NewObject(scene, "Grid", {kMiddle, kChamberFoot + height / 2 + 0.5f});
  AddTriggerBox(grid, {kChamberWidth, height - 1});
  grid->Add<AimArea>()->game = game;

  game->startPos = kFirstCell;
  game->distanceBetween = kSpacing;
  game->leftWall = kLeftWall;
  game->rightWall = kRightWall;
  game->roof = kFirstCell.y;
  game->multColours = kGemColours;
  game->answerGem = AsTemplate(Gem(scene, kGemColours[0], "1"));
}

/// The launcher stands in front of the coolant and the chamber's footing, so that neither line crosses the loaded gem.
constexpr int kLauncherOrder = 5;

void Launcher(Scene& scene, Ref<LevelNineSettings_Vodovadi> game) {
  AddPanel(scene, kLauncherPlace + Vec3{0, -0.5f}, {2.6f, 1}, kDarkSteel, 0.4f)->SetOrder(kLauncherOrder);
  const auto launcher = NewObject(scene, "Launcher", kLauncherPlace);
  launcher->SetOrder(kLauncherOrder);
  AddPanel(launcher, {0, 0.7f}, {0.8f, 1.9f}, kSteel, 0.3f);
  AddPanel(launcher, {0, 1.45f}, {0.9f, 0.35f}, kHazard, 0.12f);
  // Dots along the line of fire, so that the pupil sees where the gem will go.
  for (int k = 1; k <= 7; ++k) {
    AddOval(launcher, {0, 1.6f + 1.1f * static_cast<float>(k)}, {0.2f, 0.2f}, kit::kPaper.WithAlpha(0.55f));
  }
  const auto loaded = Gem(launcher, kit::kPaper, "?");
  loaded->SetName("LoadedGem");
  loaded->SetLocalPosition({0, 0.1f, -0.1f});
  game->arrow = launcher;
}

void Bar(Scene& scene, Ref<LevelNineSettings_Vodovadi> game) {
  const auto bar = NewObject(scene, "Bar", kBarStart);
  constexpr float kDepth = 20;
  AddPanel(bar, {0, -kDepth / 2}, {kChamberWidth, kDepth}, Hex(0x3FA9F5).WithAlpha(0.5f));
  AddPanel(bar, {0, -0.08f}, {kChamberWidth, 0.16f}, Hex(0xBFE6FF).WithAlpha(0.9f), 0.08f);
  bar->SetOrder(3);
  game->bar = bar;
  // The chamber stands on a steel footing down into the ground, in front of the coolant waiting below, so that a
  // taller screen shows the chamber ending at its foot rather than the coolant running off the screen.
  const float bottom = kFullestScreen.min.y;
  const auto footing = AddPanel(scene, {kMiddle, (bottom + kChamberFoot) / 2},
                                {kChamberWidth + 1.4f, kChamberFoot - bottom}, kDarkSteel, 0.25f);
  footing->bottomColour = kDarkSteel.Darker(0.25f);
  footing->SetOrder(4);
}

void Board(Scene& scene, Ref<LevelNineSettings_Vodovadi> game) {
  const auto board = kit::Card(scene, kBoardPlace, kBoardSize);
  // The sum and its "= ?" are one line, centred, which shrinks to keep a margin inside the board however wide the
  // fraction is.
  const auto sum = game->sum =
      AddLabel(board, "", {0, 0.9f}, {.size = 16, .box = {kBoardSize.x - 1.2f, 3.2f}, .name = "Sum"});
  sum->wrap = false;
  game->strip = NewObject(board, "Strip", {0, -1.6f});
}

void Controls(Scene& scene, Ref<LevelNineSettings_Vodovadi> game) {
  const auto fire = kit::Button(scene, kFirePlace, story::Paragraph(kFireWord),
                                {.size = {5.2f, 2.4f}, .colour = kit::kGo, .fontSize = 11});
  fire->OnTap(game, &LevelNineSettings_Vodovadi::Go)->hotkey = "space";
  fire->object()->SetLayer(Layer::Hud);
  game->controls.push_back(fire);

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kAimHint))});
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kFireHint))});
}

/// A gem of a help picture, in a cell of the grid; what happens to it next.
struct Shown {
  enum What { kStays, kVanishes, kFalls };
  int cell, value;
  What what = kStays;
};

/// A help picture: a few gems hanging from the roof of the chamber, and the blue bar below them if asked.
std::function<void(Ref<Node>)> Cluster(std::vector<Shown> gems, bool bar = false) {
  return [gems = std::move(gems), bar](Ref<Node> page) {
    const auto picture = NewObject(page, "Cluster", {0, -0.5f});
    picture->SetLocalScale(1.2f);
    const float width = kSpacing.x * (kGridWidth + 0.5f);
    const Vec3 first{-width / 2 + kSpacing.x / 2, 1.3f};
    AddPanel(picture, {0, first.y + 0.95f}, {width + 0.6f, 0.4f}, kDarkSteel, 0.2f);
    for (const Shown& shown : gems) {
      const Vec3 at = CellCentre(shown.cell, first, kSpacing);
      const auto gem = Gem(picture, kGemColours.at(shown.value - 1), std::to_string(shown.value));
      gem->SetLocalPosition(at);
      if (shown.what == Shown::kVanishes) gem->SetOpacity(0.4f);
      if (shown.what == Shown::kFalls) AddSprite(picture, "art/ui/down", at + Vec3{0.95f, 0}, 0.8f)->colour = kit::kInk;
    }
    if (bar) AddPanel(picture, {0, first.y - 3.6f}, {width, 0.5f}, Hex(0x3FA9F5), 0.25f);
  };
}

/// A help picture: a worked sum with its strip of dots.
std::function<void(Ref<Node>)> Example(Sum sum) {
  return [sum](Ref<Node> page) {
    AddLabel(page,
             "<frac=" + std::to_string(sum.numerator) + "/" + std::to_string(sum.denominator) + "> × " +
                 std::to_string(sum.whole) + " = " + std::to_string(sum.product()),
             {0, 1}, {.size = 14});
    DrawStrip(NewObject(page, "Strip", {0, -1.1f}), sum, 9);
  };
}

kit::MinigameOptions Options() {
  return {
      .level = "Lvl_f09",
      .title = "Beam Bedlum",
      .outcome = story::Paragraph(kOutcome),
      .goal = story::Paragraph(kHowToPlay),
      .howToPlay =
          {{story::Paragraph(kMission), Cluster({{0, 1}, {1, 1}, {3, 2}, {11, 2}, {6, 3}, {7, 3}})},
           {story::Paragraph(kReadTheSum), Example({1, 4, 8})},
           {story::Paragraph(kMatching),
            Cluster({{2, 2, Shown::kVanishes}, {3, 2, Shown::kVanishes}, {10, 2, Shown::kVanishes}, {5, 1}, {6, 3}})},
           {story::Paragraph(kLooseGems), Cluster({{0, 3, Shown::kVanishes},
                                                   {1, 3, Shown::kVanishes},
                                                   {2, 3, Shown::kVanishes},
                                                   {9, 1, Shown::kFalls},
                                                   {17, 2, Shown::kFalls},
                                                   {5, 2}})},
           {story::Paragraph(kWarning), Cluster({{0, 1}, {1, 2}, {8, 3}, {6, 2}, {14, 1}}, true)}},
      .theory = {story::LeadingInToExample(kTheory, Example({1, 3, 12}))},
      .seconds = 300};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vodovadi/BeamBedlum");
  const auto game = kit::Minigame<LevelNineSettings_Vodovadi>(scene, Options());
  game->Add<GenericTimeToScore>();
  // Clouds and the moon show whole or not at all behind the cards.
  Scrapyard(scene, {.shift = -4, .groundTop = kGroundTop});
  Cog(scene, {15.4f, 13.4f}, 2.4f);
  Cog(scene, {14.6f, 10.9f}, 1.4f);
  ScrapHeap(scene, {34, kGroundTop}, 1.6f, true);
  ScrapHeap(scene, {1.2f, kGroundTop}, 1.2f);
  game->vorby = kit::Vorby(scene, {5.6f, kGroundTop}, 2.8f);

  Chamber(scene, game);
  Launcher(scene, game);
  Bar(scene, game);
  Board(scene, game);
  Controls(scene, game);
}

const SceneEntry kScene("Levels/Vodovadi/BeamBedlum/Stage1", Build);

}  // namespace
}  // namespace vorby::vodovadi::beam_bedlum

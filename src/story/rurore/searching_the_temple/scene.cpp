#include "engine/audio/speech.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scene_voice.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/rurore/common/lessons.h"
#include "story/rurore/common/magnifier.h"
#include "story/rurore/common/temple_halls.h"
#include "story/rurore/common/torch.h"
#include "story/rurore/searching_the_temple/controller.h"
#include "texts/text_reader.h"

namespace vorby::rurore::searching_the_temple {
namespace {

using Game = LevelThreeSettings_Rurore;

constexpr Stage kStages[] = {
    {.number = 1, .level = "Lvl_a03", .points = 100, .locksCrossed = true, .hall = Hall::Sun},
    {.number = 2, .level = "Lvl_a03_2", .points = 100, .hall = Hall::Serpent},
    {.number = 3, .level = "Lvl_a03_3", .points = 150, .hall = Hall::Treasury},
    {.number = 4, .level = "Lvl_a03_4", .points = 100, .locksCrossed = true, .spokenClue = true, .hall = Hall::Moon}};

enum Text {
  kMission = 1,
  kHowToPlay = 5,
  kReadTheClue = 11,
  kPositionTheDots,
  kPressGoToMove,
  kDragHint,
  kGoHint,
  kIconList = 38,
  kSumClue,
  kGoWord = 42
};

/// Where the left torch stands, the right one as far in from the right, and what a finger finds of each.
constexpr float kTorchX = 9.5f;
constexpr Vec2 kTorchSize{1.8, 2.6};

/// A first hint between the torches, which it must not cover, above what a finger holds of a point at 7 and below
/// the clue. Its words are a little smaller than a hint's usual, and smaller still, down to what a child reads, where
/// a language's two lines would be wider than the room between the torches.
Ref<Object> HintBetweenTorches(Ref<Node> tutorial, const std::string& text) {
  constexpr Rect kHintArea{{10.9, 9.75}, {21.1, 12.55}};
  constexpr float kLargest = 6.5f, kLeastReadable = 5.5f, kShrink = 0.25f, kGap = 0.15f;
  constexpr float kRoom = kStage.size().x - 2 * (kTorchX + kTorchSize.x / 2 + kGap);
  for (float font = kLargest;; font -= kShrink) {
    const Ref<Object> hint = story::FittedHint(tutorial, kHintArea, text, font);
    if (hint->Get<Panel>()->size.x <= kRoom || font - kShrink < kLeastReadable) return hint;
    DestroyNow(hint);
  }
}

Ref<Fire> AddFire(Scene& scene, Vec2 place, Ref<Node> darken) {
  const auto torch = NewObject(scene, "Torch", place)->Add<Fire>();
  torch->flame = AddTorch(torch, {});
  AddBox(torch, kTorchSize);
  torch->darken = darken;
  torch->sound = torch->Add<AudioSource>();
  return torch;
}

/// Each stage is searched in a hall of its own. Its pillars and floor things stand on the two ledges, where a
/// child sees them beside Vorby and the gem.
void BuildHall(Scene& scene, Ref<Game> game, const Stage& stage) {
  const Colour stone = HallStone(stage.hall);
  HallWall(scene, stage.hall);
  DressHall(scene, stage.hall);
  // The pillars end below the tables' cards, which a wide screen moves in from the pillars' tops.
  const float pillar = stage.hall == Hall::Moon ? 11.4f : 5.4f;
  for (const float x : {1.3f, 30.7f}) HallPillar(scene, stage.hall, {x, 3.4}, pillar);
  // Beside Vorby and the gem, not over them.
  HallFloorProps(scene, stage.hall, {{5.15, 3.8}, {27.3, 3.8}}, 1.7f);
  for (int i = 0; i < kIconKinds; ++i) {
    const Ref<Panel> carving = AddPanel(scene, {12 + 2 * i, 10.6}, {1.7, 1.7}, stone.Darker(0.2f), 0.3f);
    AddSprite(carving, kIcons[i], {}, 1.3f)->flash = stone.Lighter(0.35f);
  }
  const Ref<Panel> darken = AddPanel(scene, kStageCentre, kFullestScreen.size(), kit::kSpaceDark.WithAlpha(0.6f));
  darken->SetActive(false);
  game->torches = {AddFire(scene, {kTorchX, 10.6}, darken), AddFire(scene, {kStage.max.x - kTorchX, 10.6}, darken)};
  game->torches[0]->sibling = game->torches[1];
  game->torches[1]->sibling = game->torches[0];
}

void AddExplorersCamera(Scene& scene, Vec2 place) {
  const auto camera = AddSprite(scene, "stock/camera", place, 1.6f)->Add<CameraFlash>();
  // It stays beside the magnifier in the bottom left corner on every screen.
  KeepToEdges(camera->object(), {-1, -1});
  AddBox(camera, {1.6, 1.6});
  camera->flash = kit::Glow(camera, {}, 12, kWhite);
  camera->flash->SetOpacity(0);
}

/// A help picture: what each clue makes of a three and a one.
void ThreeClues(Ref<Node> page) {
  constexpr const char* kWorkings[] = {"3 + 1 = <b>4</b>", "3 − 1 = <b>2</b>", "<b>3</b> > 1"};
  for (int clue = 0; clue < std::ssize(kWorkings); ++clue) {
    const float y = 2.1f * (1 - clue);
    kit::Sign(page, {-3.4, y}, {15, 1.8}, story::Paragraph(kSumClue + clue), 6.5f, kit::kAttention);
    AddLabel(page, kWorkings[clue], {8, y}, {.size = 11, .bold = false});
  }
}

std::string Goal(const Stage& stage) {
  if (!stage.spokenClue || !speech::Available(SceneVoice())) return story::Paragraph(kHowToPlay);
  return TableText("Rurore/SearchingTheTempleExtras", 0, 0) + " " + story::Paragraph(kPositionTheDots);
}

kit::MinigameOptions Options(const Stage& stage) {
  kit::MinigameOptions options{
      .level = stage.level,
      .title = TitleText(Title::SearchingTheTemple, stage.number),
      .goal = Goal(stage),
      .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"art/characters/vorby", "· · ·", "stock/gem-stone"})},
                    {story::Paragraph(kReadTheClue), ThreeClues},
                    {story::Paragraph(kPositionTheDots), LineExample},
                    {story::Paragraph(kPressGoToMove), story::PointsPicture(stage.points, -kFallPoints)}},
      .theory = {CountingLesson()},
      .seconds = 480};
  AddChartLessons(options.theory, SceneText(0, kIconList), {0, 4, 3, 1, 2},
                  {.pictures = kIcons, .most = 5, .cell = {1.4, 0.9}, .paper = kLessonPaper});
  return options;
}

void Build(Scene& scene, const Stage& stage) {
  scene.camera()->Add<TextReader>("Rurore/SearchingTheTemple");
  const auto game = kit::Minigame<Game>(scene, Options(stage));
  game->stage = stage;
  BuildHall(scene, game, stage);
  SetUpCrossing(scene, game, HallStone(stage.hall).Darker(0.25f), story::Paragraph(kGoWord));
  AddExplorersCamera(scene, {4.3, 1.5});
  // Its button keeps to the screen's bottom left corner, as Go! keeps to the bottom right.
  KeepToEdges(AddMagnifier(scene, {1.8, 1.6}, {{3, 11}, {29, 14.5}}, HallStone(stage.hall))->button->object(),
              {-1, -1});

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  tutorial->AddStage({HintBetweenTorches(tutorial, story::Paragraph(kDragHint)), DragGesture(tutorial)});
  tutorial->AddStage({HintBetweenTorches(tutorial, story::Paragraph(kGoHint))});
}

SceneEntry EntryFor(const Stage& stage) {
  return {fmt::format("Levels/Rurore/SearchingTheTemple/Stage{}", stage.number),
          [stage](Scene& scene) { Build(scene, stage); }};
}
const SceneEntry kScenes[] = {EntryFor(kStages[0]), EntryFor(kStages[1]), EntryFor(kStages[2]), EntryFor(kStages[3])};

}  // namespace
}  // namespace vorby::rurore::searching_the_temple

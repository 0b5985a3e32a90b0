#include "engine/audio/speech.h"
#include "engine/render/camera.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scene_voice.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/scene_props.h"
#include "story/rurore/common/temple_halls.h"
#include "story/rurore/common/torch.h"
#include "story/rurore/rezure/controller.h"
#include "story/rurore/rezure/levels.h"
#include "story/rurore/rezure/words.h"
#include "texts/text_reader.h"

namespace vorby::rurore::rezure {
namespace {

constexpr char kMirrorPicture[] = "art/rurore/rezure/mirror";
constexpr Colour kNight = Hex(0x352C6B);
constexpr float kSideX = 28.45f;  ///< the middle of the wall that holds the controls
constexpr Vec2 kGuidePlace{12.6, 1.6}, kGuideSize{24.2, 2.7}, kListenOffset{-8, 0};
constexpr Vec2 kArrowsPlace{kSideX, 3.4}, kResetPlace{kSideX, 7.7}, kCheckPlace{kSideX, 9.7};
constexpr Vec2 kAlcovePlace{kSideX, 13.3}, kAlcoveSize{6.4, 4.6};
constexpr float kVorbyHeight = 1.75f;

/// Returns the slab that closes it, which hangs from its top edge. Narrow enough for the entrance to stand clear of the
/// board's border and of the screen's left edge.
Ref<Object> AddDoor(Ref<Node> chamber, float x) {
  constexpr float kHeight = 2.3f;
  const Ref<Sprite> frame =
      AddSprite(chamber, "art/rurore/rezure/doorway", {x, HeightOfRow(kDoorRow) + kHeight / 2 - 1.3f}, kHeight);
  const Ref<Sprite> slab = AddSprite(frame, "art/rurore/rezure/door", {0, 0.28f * kHeight}, 0.72f * kHeight);
  slab->pivot = {0.5, 1};
  return slab->object();
}

void AddBeam(Ref<GameSettings> game) {
  const auto beam = game->LineGraph = NewObject(game->chamber, "Beam")->Add<LineMovement>();
  beam->line = beam->Add<Line>();
  beam->line->width = 0.16f;
  beam->head = AddSprite(beam, "art/effects/glow", {}, 2.2f);
}

Ref<Object> MirrorTemplate(Scene& scene) {
  const Ref<Object> mirror = AddSprite(scene, kMirrorPicture, {}, 1.15f)->object();
  const Ref<Moveable> mover = mirror->Add<Moveable>();
  mirror->Add<props::MoveUp>()->mover = mover;
  return AsTemplate(mirror);
}

void AddChamber(Scene& scene, Ref<GameSettings> game, const Level& level) {
  const Colour stone = HallStone(level.hall);
  HallWall(scene, level.hall);
  const Ref<Object> chamber = game->chamber = NewObject(scene, "Chamber");
  DressHall(chamber, level.hall);
  const Ref<Panel> floor = AddPanel(chamber, {11.95f, 9.4}, {20.2f, 12.5}, kNight, 0.5f);
  floor->borderWidth = 0.2f;
  floor->borderColour = HallTrim(level.hall);
  const float mosaicHeight = kGrid.size().y - (level.hall == Hall::Sun ? 0.4f : 2.5f);
  const Ref<Sprite> mosaic = AddSprite(chamber, HallMosaic(level.hall), kGrid.centre(), mosaicHeight);
  mosaic->colour = level.hall == Hall::Sun ? stone.WithAlpha(0.1f) : kWhite.WithAlpha(0.12f);
  // Each axis is named on the board, at its arrow's end: the Y axis at the top left, the X axis above the bottom right.
  AddLabel(chamber, Text(Word::YAxis), {2.3, 15.05}, {.size = 7, .colour = kit::kAttention, .align = Align::Left});
  AddLabel(chamber, Text(Word::XAxis), {21.6, 4.95}, {.size = 7, .colour = kit::kCalm, .align = Align::Right});
  // Torches light each door from above; below it the hall keeps its own things on a small shelf.
  constexpr float kShelfY = 5.4f;
  for (const float x : {kEntranceX, kExitX}) {
    AddTorch(chamber, {x, 13});
    HallShelf(chamber, level.hall, {x, kShelfY}, 1.5f);
  }
  HallFloorProps(chamber, level.hall, {{kEntranceX, kShelfY}, {kExitX, kShelfY}}, 1.5f);
  game->entranceDoor = AddDoor(chamber, kEntranceX);
  game->exitDoor = AddDoor(chamber, kExitX);
  game->axes = NewObject(chamber, "Axes");
  AddBeam(game);
  game->mirrorHolder = NewObject(chamber, "Mirrors");
  game->Box = MirrorTemplate(scene);
  game->walker = NewObject(chamber, "Walker");
  game->vorby = kit::Vorby(game->walker, {0.25f, -0.4f * kVorbyHeight}, kVorbyHeight, {.shadow = false});
}

void AddControls(Scene& scene, Ref<GameSettings> game, Hall hall) {
  // The wall of controls keeps to the right edge of a wide screen, under the bar's keys, and runs past that edge and
  // past the top and the foot of a tall one.
  constexpr float kBeyondTheEdge = 8;
  const Ref<Panel> side =
      KeepToEdges(AddPanel(scene, {kSideX + kBeyondTheEdge / 2, 9}, {7.1f + kBeyondTheEdge, 18.4f + 2 * kBeyondTheEdge},
                           HallStone(hall).Darker(0.45f)),
                  {1, 0});
  side->borderWidth = 0.2f;
  side->borderColour = HallTrim(hall);
  game->arrows = KeepToEdges(kit::Arrows(scene, kArrowsPlace), {1, 0});
  const auto check = kit::Button(scene, kCheckPlace, Text(Word::CheckAnswer), {.size = {6.4, 1.8}, .colour = kit::kGo});
  check->OnTap(game, &GameSettings::Check)->hotkey = "return";
  const auto reset = kit::Button(scene, kResetPlace, Text(Word::ResetMirrors), {.size = {6.4, 1.7}, .fontSize = 7});
  reset->OnTap(game, &GameSettings::ResetBoxes);
  for (const Ref<Node> key : {check->object(), reset->object()}) KeepToEdges(key, {1, 0});
  game->controls.insert(game->controls.end(), {game->arrows, check, reset});
}

/// Yunna waits by the treasure.
void AddAlcove(Scene& scene, Ref<GameSettings> game) {
  const Ref<Panel> alcove = KeepToEdges(AddPanel(scene, kAlcovePlace, kAlcoveSize, kNight, 1.2f), {1, 0});
  kit::Glow(alcove, {1.4, 0}, 4, kit::kAttention.WithAlpha(0.5f));
  AddSprite(alcove, "art/rurore/rezure/treasure", {1.3, -1.2}, 2);
  AddSprite(alcove, "stock/gem-stone", {1.3, 0.9}, 1.3f)->Add<props::Floating>();
  game->yunna = kit::Yunna(alcove, {-1.5, -2.1}, 3.6f);
}

/// The table's card has an object of its own, so that it can fit the columns without moving them.
Ref<Guide> AddTable(Ref<Node> card) {
  const auto table = card->Add<TableGuide>();
  const Ref<Panel> face = card->Get<Panel>();
  table->card = kit::Card(card, {}, face->size);
  face->SetEnabled(false);
  AddLabel(card, Text(Word::XPosition), {-9.3, 0.6}, {.size = 7, .box = {4.8, 1.1}});
  AddLabel(card, Text(Word::YPosition), {-9.3, -0.6}, {.size = 7, .box = {4.8, 1.1}});
  table->cells = NewObject(card, "Table", {-5.6, 0});
  return table;
}

BarDisplay::Bar AddBar(Ref<Node> chart, float x, Word word, Colour colour, const char* name) {
  const Ref<Object> foot = NewObject(chart, "Bar", {x, -1.05});
  AddLabel(chart, Text(word), {x * 0.8f, -1.65}, {.size = 5.5, .colour = colour.Darker(0.3f), .box = {3, 0.9}});
  return {AddPanel(foot, {}, {}, colour, 0.1f), AddLabel(foot, "", {}, {.size = 6.5, .name = name})};
}

Ref<BarDisplay> AddCharts(Scene& scene) {
  // It stands where the alcove would, on the wall of controls, and keeps to the right edge with it.
  const auto chart = KeepToEdges(kit::Card(scene, kAlcovePlace, kAlcoveSize), {1, 0})->Add<BarDisplay>();
  chart->odd = AddBar(chart, -2, Word::Odd, BarDisplay::kOddColour, "OddCount");
  chart->even = AddBar(chart, 2, Word::Even, BarDisplay::kEvenColour, "EvenCount");
  AddPanel(chart, {0, -1.08}, {5.8, 0.07}, kit::kInk);
  chart->pie = AddDrawing(chart, {0, 0.5});
  return chart;
}

Ref<Guide> AddClues(Scene& scene, Ref<Node> card) {
  const auto clues = card->Add<ClueGuide>();
  clues->chart = AddCharts(scene);
  clues->clue = AddLabel(card, "", {-0.9, 0}, {.size = 8.5, .box = {17.2, 2.4}, .name = "Clue"});
  clues->pageNumber = AddLabel(card, "", {8.7, 0}, {.size = 6.5, .colour = kit::kSoftText, .name = "CluePage"});
  kit::IconButton(card, {-10.8, 0}, "LastClue", "left", kit::kAttention, 1.9f)->OnTap(clues, &ClueGuide::LastClue);
  kit::IconButton(card, {10.8, 0}, "NextClue", "right", kit::kAttention, 1.9f)->OnTap(clues, &ClueGuide::NextClue);
  return clues;
}

Ref<Guide> AddVoice(Ref<Node> card) {
  const auto voice = card->Add<VoiceGuide>();
  // Clear of the hand that points at Listen from its right.
  voice->subtitle = AddLabel(card, "", {4.9, 0}, {.size = 7, .box = {12.6, 2.4}, .name = "Subtitle"});
  kit::Button(card, kListenOffset, Text(Word::Listen),
              {.size = {7, 2}, .colour = kit::kAttention, .icon = "art/ui/speaker", .name = "Instruction"})
      ->OnTap(voice, &VoiceGuide::Listen);
  return voice;
}

void AddGuide(Scene& scene, Ref<GameSettings> game) {
  const Ref<Panel> card = kit::Card(scene, kGuidePlace, kGuideSize);
  if (game->MyStage == Stage::Stage2X3) {
    game->guide = AddClues(scene, card);
    return;
  }
  game->guide = game->MyStage == Stage::Stage1 ? AddTable(card) : AddVoice(card);
  AddAlcove(scene, game);
}

/// A help picture: three mirrors on a small graph, beside the table of their X and Y.
void ExampleGraph(Ref<Node> page) {
  constexpr int kRows[] = {1, 4, 2};
  constexpr Vec2 kOrigin{-1.5, -2.4}, kUnit{3, 1.15};
  constexpr Vec2 kCell{1.7, 1.3};
  constexpr float kWidth = 11;
  const auto column = [&](int index, const std::string& x, const std::string& y) {
    const float middle = -10.2f + index * (kCell.x + 0.15f);
    AddLabel(AddPanel(page, {middle, 0.75}, kCell, kit::kCalm, 0.25f), x, {});
    AddLabel(AddPanel(page, {middle, -0.75}, kCell, kit::kAttention, 0.25f), y, {});
  };
  column(0, "X", "Y");
  const Ref<Drawing> graph = AddDrawing(page);
  for (int row = 1; row <= 4; ++row) {
    const Vec2 start = kOrigin + Vec2{0, row * kUnit.y};
    graph->Line(start, start + Vec2{kWidth, 0}, {kit::kLilac, 0.05f});
    AddLabel(page, std::to_string(row), start + Vec2{-0.6, 0}, {.size = 6});
  }
  graph->Arrow(kOrigin, kOrigin + Vec2{kWidth + 0.5f, 0}, {kit::kInk, 0.1f});
  graph->Arrow(kOrigin, kOrigin + Vec2{0, 5.5}, {kit::kInk, 0.1f});
  AddLabel(page, "X", kOrigin + Vec2{kWidth + 1.1f, 0});
  AddLabel(page, "Y", kOrigin + Vec2{-1.5, 2.9});
  std::vector<Vec2> points;
  for (int x = 1; x <= std::ssize(kRows); ++x) {
    const Vec2 point = points.emplace_back(kOrigin + Vec2{x * kUnit.x, kRows[x - 1] * kUnit.y});
    AddLabel(page, std::to_string(x), {point.x, kOrigin.y - 0.5f}, {.size = 6});
    AddSprite(page, kMirrorPicture, point, 1.1f);
    column(x, std::to_string(x), std::to_string(kRows[x - 1]));
  }
  graph->Polyline(points, {kit::kOrange, 0.16f});
}

/// A help picture: which of five mirrors fit two X clues.
void ExampleSuspects(Ref<Node> page) {
  constexpr int kAbove = 2, kBelow = 5;
  AddLabel(page, fmt::format("{} < X < {}", kAbove, kBelow), {0, 2.2}, {.size = 12});
  for (int x = 1; x <= kBelow; ++x) {
    const Vec2 place{(x - 3) * 3.6f, -0.2};
    const bool fits = x > kAbove && x < kBelow;
    AddSprite(page, kMirrorPicture, place, 2.6f)->SetOpacity(fits ? 1 : 0.35f);
    if (!fits) AddSprite(page, "art/ui/wrong-mark", place, 1.2f);
    AddLabel(page, std::to_string(x), place - Vec2{0, 2.1}, {.size = 9});
  }
}

kit::MinigameOptions Options(const Level& level) {
  constexpr Word kGoals[] = {Word::TableGoal, Word::ClueGoal, Word::ListenGoal};
  const std::string goal = Text(kGoals[static_cast<int>(level.stage)]);
  kit::MinigameOptions options{
      .level = level.id,
      .title = story::StageTitle(Text(Word::Title), level.number),
      .goal = story::Unwrapped(goal),
      .howToPlay = {{level.stage == Stage::Stage1 ? Text(Word::HowToReadTable) : goal, ExampleGraph},
                    {Text(Word::HowToMove), kit::PictureRow({"art/characters/vorby", "↑ ↓", kMirrorPicture})},
                    {Text(Word::HowToCheck) + "\n" + Text(Word::HowToReset),
                     kit::PictureRow({kMirrorPicture, "→", "art/rurore/rezure/doorway", "+100"})}},
      .theory = {{Text(Extra::Theory), ExampleGraph}},
      .seconds = level.seconds};
  if (level.stage == Stage::Stage2X3) {
    options.howToPlay.insert(options.howToPlay.begin() + 1, {Text(Extra::HowToRuleOut), ExampleSuspects});
  }
  return options;
}

/// The graph and the clues fill the stage: only the first table, which is short, leaves room for words, with a
/// gap to the table and to the wall of controls.
void AddHints(Scene& scene, Ref<GameSettings> game) {
  constexpr Rect kBesideTheTable{{13.05, 0.15}, {24.3, 3.05}};
  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  // Where the instruction is heard, the hand first points at Listen, as the card beside it says, and goes on to the
  // arrows once the pupil has listened.
  const Ref<VoiceGuide> voice = game->guide.As<VoiceGuide>();
  if (voice && speech::Available(SceneVoice())) {
    tutorial->AddStage({kit::PointingHand(tutorial, voice->object()->FindChild("Instruction"))});
    game->moveStep = 1;
    voice->onListen = [tutorial] { tutorial->ChangeStage(1); };
  }
  // A hand that points at the wall of controls keeps to the right edge with it.
  std::vector<Ref<Node>> moveStep{KeepToEdges(kit::PointingHand(tutorial, kArrowsPlace + Vec2{2.1, 0}), {1, 0})};
  if (game->MyStage == Stage::Stage1)
    moveStep.push_back(story::FittedHint(tutorial, kBesideTheTable, Text(Word::HowToReadTable)));
  tutorial->AddStage(moveStep);
  tutorial->AddStage({KeepToEdges(kit::PointingHand(tutorial, kCheckPlace + Vec2{2.4, 0}), {1, 0})});
}

void Build(Scene& scene, const Level& level) {
  scene.camera()->Add<TextReader>(kTextTable);
  const auto game = kit::Minigame<GameSettings>(scene, Options(level));
  game->firstColumns = level.firstColumns;
  game->ScoreThreshold = level.scoreThreshold;
  game->MyStage = level.stage;
  AddChamber(scene, game, level);
  AddControls(scene, game, level.hall);
  AddGuide(scene, game);
  AddHints(scene, game);
}

template <int number>
SceneEntry StageEntry() {
  return {fmt::format("Levels/Rurore/TempleOfMirrors/Stage{}", number),
          [](Scene& scene) { Build(scene, kLevels[number - 1]); }};
}

const SceneEntry kScenes[] = {StageEntry<1>(), StageEntry<2>(), StageEntry<3>(), StageEntry<4>()};

}  // namespace
}  // namespace vorby::rurore::rezure

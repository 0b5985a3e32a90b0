/*
 * Builds the whole stage: the camp with the graph board and stamps, and the throwing range 24
 * units below it. Build creates the game first and then fills the references that the controller
 * uses, while callbacks lead back from the stamps, the Next button and the launcher. Camp and
 * ThrowingRange place the scenery, and the range's parts use coordinates local to the range.
 * Options supplies the help pages, whose pictures are drawn by functions given along with their
 * texts.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/rurore/common/lessons.h"
#include "story/rurore/following_the_clues/controller.h"
#include "story/rurore/following_the_clues/toys.h"
#include "texts/text_reader.h"

namespace vorby::rurore::following_the_clues {
namespace {

using Game = LevelTwoSettings_Rurore;

// These are paragraph numbers in the text table. Those without a value follow on from the one
// above, so kReadTheClueHint is 15 and kHitTheCutouts 19, and a name put in between would shift
// them.
enum Text {
  kMission = 1,
  kHowToPlay = 5,
  kPressNext = 14,
  kReadTheClueHint,
  kNextHint = 17,
  kHowToThrow,
  kHitTheCutouts,
  kExampleClue = 70,
  kNextWord = 72
};

constexpr Vec2 kTablePlace{15.6, 8.2}, kNextPlace{27.9, 1.7};
// Between the board's posts, so that a hint lies over neither of their feet.
constexpr Rect kHintArea{{8.9, 0.1}, {22.3, 2.75}};
constexpr float kPostFromMiddle = 7.4f;
constexpr Vec2 kRightStampPlace{27.9, 10}, kWrongStampPlace{27.9, 5.6};
constexpr Colour kWood = Hex(0xB9814F), kRope = Hex(0x7A5230);

// Any component with a `sound` member can be a toy. The box lets the pointer find it, and the clip
// is set here because the toys only play and stop their source.
template <class Toy>
void AddToy(Scene& scene, Picture picture, Vec2 centre, float size, AudioClip noise) {
  const Ref<Toy> toy = AddSprite(scene, picture, centre, size)->Add<Toy>();
  AddBox(toy, {size, size});
  toy->sound = toy->template Add<AudioSource>();
  toy->sound->clip = noise;
}

/// The expedition's camp at dusk, with the graphs on a board.
void Camp(Scene& scene) {
  kit::Sky(scene, Hex(0x4B3F9E), Hex(0xFFB27A));
  // The stars keep below the top bar, where none can peep from behind its keys or be cut by the screen's top.
  kit::Stars(scene, 20, {{0, 12}, {32, 15.8}});
  kit::Mesas(scene, 11, Hex(0xA8629A), {.shift = 15});
  kit::Hills(scene, 7, Hex(0xC98A5E), {.relief = 1.2f});
  kit::Prop(scene, "art/scenery/acacia", {3.4, 5.5}, 4.6f, kit::Motion::Sway);
  kit::Grass(scene, 4.6f, Hex(0xB9A04A));
  AddToy<NoiseOnClick>(scene, "art/rurore/tent", {5.25, 5.8}, 2.6f,
                       "audio/effects/roar");  // between Vorby's leaf and the board
  AddToy<Snake_Scenery>(scene, "stock/snake", {6.1, 1.5}, 1.6f, "audio/effects/whoosh");
  for (const float side : {-kPostFromMiddle, kPostFromMiddle}) {
    // The posts reach up to 3.7 and the board begins at 3.2, so they overlap by half a unit and no
    // gap shows.
    AddPanel(scene, {kTablePlace.x + side, 2}, {0.8, 3.4}, kRope, 0.2f);
  }
  kit::Card(scene, kTablePlace, {16.6, 10}, kWood);
  // The rack is centred between the two stamps and spans 3.2 to 12.4 in height, which leaves 0.4
  // units above the Next button.
  kit::Card(scene, (kRightStampPlace + kWrongStampPlace) / 2, {5, 9.2}, kWood.Lighter(0.55f));
}

void AddStamp(Scene& scene, Ref<Game> game, Vec2 place, bool accepts) {
  const auto stamp = NewObject(scene, accepts ? "CorrectStamp" : "IncorrectStamp", place)->Add<GenericAnswerBoxes>();
  AddSprite(stamp, "art/rurore/stamp", {}, 3.9f);
  AddSprite(stamp, accepts ? "art/ui/right-mark" : "art/ui/wrong-mark", {0, -0.75}, 1.8f);
  AddBox(stamp, {3.6, 3.9});
  stamp->speedMod = 2;
  // The place where the stamp is dropped goes on in world coordinates, and Stamp decides whether
  // that lies on the graph.
  stamp->onLetGo = [game, accepts](Ref<GenericAnswerBoxes> dropped) { game->Stamp(dropped->position().xy(), accepts); };
}

struct Cutout {
  const char* name;
  int points;
  float height;
  Vec2 place;
  float travel;  ///< how far it rises on its rope; 0 for one on a post
};
// The smaller the cut-out and the longer its travel, the more it pays.
constexpr Cutout kCutouts[] = {
    {"LowScore", 10, 5, {18, 4.6}, 0}, {"MedScore", 20, 3.4f, {23, 8}, 4}, {"HighScore", 30, 2.2f, {28.5, 6.5}, 7}};

Ref<Target> AddCutout(Ref<Node> range, const Cutout& cutout) {
  const auto target = NewObject(range, cutout.name, cutout.place)->Add<Target>();
  target->points = cutout.points;
  // TargetAt tests this same size, so the card that is drawn is exactly the area that can be hit.
  target->size = {0.9f * cutout.height, cutout.height};
  if (cutout.travel > 0) {
    AddPanel(target, {0, 7}, {0.12, 14}, kRope);
    const auto board = target->Add<DartBoard>();
    board->lowest = cutout.place.y;
    board->highest = cutout.place.y + cutout.travel;
    // One way takes three seconds whatever the travel: 4 units go at about 1.33 a second, and 7 at
    // about 2.33.
    board->speed = cutout.travel / 3;
  } else {
    // The post is 2 units tall and centred on the card's lower edge, so half of it is behind the
    // card's height. For the cut-out at 4.6 it runs from 1.1 to 3.1.
    AddPanel(target, {0, -cutout.height / 2}, {0.5, 2}, kRope);
  }
  kit::Card(target, {}, target->size, Hex(0xE9C99A));
  AddSprite(target, "art/characters/vezizodav", {}, 0.85f * cutout.height);
  kit::Sign(target, {0, -cutout.height / 2}, {1.7, 1}, std::to_string(cutout.points), 7, kit::kAttention);
  return target;
}

/// Something that hides in a bush. Returns its pupils.
Ref<Object> AddWatcher(Ref<Node> range, Vec2 foot) {
  const Ref<Object> face = NewObject(kit::Prop(range, "art/scenery/bush", foot, 2.2f), "Eyes", {0, 1.1});
  for (const float x : {-0.45f, 0.45f}) AddOval(face, {x, 0}, {0.75, 0.85}, kit::kAttention);
  // Both pupils hang from one object, so a single shift turns the whole gaze. They have 0.225
  // units to spare sideways and 0.2 upwards inside the eyes, more than kGlance uses.
  const Ref<Object> pupils = NewObject(face, "Pupils");
  for (const float x : {-0.45f, 0.45f}) AddOval(pupils, {x, 0}, {0.3, 0.45}, kit::kInk);
  return pupils;
}

Ref<PaperToss> ThrowingRange(Scene& scene, Ref<Game> game) {
  constexpr Vec2 kLauncherPlace{5.5, 7.5};
  const Ref<Object> range = NewObject(scene, "Range", {0, -kRangeDrop});
  // At the top of its travel the HighScore cut-out is at 13.5 and its rope, 14 long, ends at 27.5.
  // The range lies only 24 lower, so without the clip the rope would show in the camp up to a
  // height of 3.5.
  range->SetClip(kStage);
  kit::Mountains(range, 10, Hex(0xA8629A), {.shift = 4});
  kit::Hills(range, 5.5f, Hex(0xC98A5E), {.relief = 1.2f, .shift = 12});
  kit::Prop(range, "art/scenery/acacia", {13, 4}, 4.2f, kit::Motion::Sway);
  kit::Prop(range, "art/rurore/tent", {27.5, 2.4}, 2.6f);
  kit::Grass(range, 2.6f, Hex(0xB9A04A));
  kit::Vorby(range, {2.6, 1.2}, 4.6f);
  kit::Sign(range, {9.5, 13.8}, {17, 2.6}, story::Paragraph(kHowToThrow), 7.5f);

  const Ref<Panel> ring = AddOval(range, kLauncherPlace, Vec2{2, 2} * PaperToss::kRadius, kit::kInk.WithAlpha(0.6f));
  ring->SetName("Launcher");
  ring->borderWidth = 0.18f;
  ring->borderColour = kit::kAttention;
  // The collider, the drawn ring and the distance at which a drag becomes a throw all come from
  // kRadius, so they agree.
  AddCircle2D(ring, PaperToss::kRadius);
  const auto launcher = ring->Add<PaperToss>();
  // Fly compares world positions, so the walls are lowered by kRangeDrop here, unlike the local
  // places around them: they run from -22.8 to -6.5 in height.
  launcher->boundary = {{0.5, 1.2f - kRangeDrop}, {31.5, 17.5f - kRangeDrop}};
  launcher->eyeContainer = AddWatcher(range, {11, 1.4});
  for (const Cutout& cutout : kCutouts) launcher->targets.push_back(AddCutout(range, cutout));
  launcher->onHit = [game](int points, Vec3 place) { game->PlaneHit(points, place); };
  return launcher;
}

void WorkedExample(Ref<Node> page) {
  AddChart(page, {-5, 0}, {ChartKind::BarGraph, {3, 5, 6, 2}},
           {.pictures = kAnimals, .cell = {0.9, 1.1}, .paper = kLessonPaper});
  kit::Sign(page, {6.5, 1.6}, {9.5, 3}, story::Paragraph(kExampleClue), 7.5f, kit::kAttention);
  // The sum is taken from the third and fourth bars of the chart above and must change with them.
  AddLabel(page, "6 − 2 = 4", {5.2, -1.7}, {.size = 12});
  AddSprite(page, "art/ui/right-mark", {9.6, -1.7}, 2);
}

/// The game's own Next Graph button under a tapping hand, leading to the next graph.
void PressNextExample(Ref<Node> page) {
  kit::Button(page, {-4, 0}, story::Paragraph(kNextWord), {.size = {7, 2.2}, .colour = kit::kGo});
  AddSprite(page, "art/ui/hand", {-1.4, -1.4}, 2.2f);
  AddLabel(page, "→", {1.6, 0}, {.size = 13});
  AddSprite(page, "stock/bar-chart", {5, 0}, 3);
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_a02",
          .title = TitleText(Title::FollowingTheClues),
          .goal = story::Paragraph(kHowToPlay),
          .howToPlay = {{story::Paragraph(kMission), kit::PictureRow({"stock/world-map", "art/scenery/sun-temple"})},
                        {story::Paragraph(kHowToPlay), WorkedExample},
                        {story::Paragraph(kPressNext), PressNextExample},
                        {story::Paragraph(kHowToThrow) + "\n" + story::Paragraph(kHitTheCutouts),
                         story::PictureRowOnBlue({"art/rurore/paper-plane", "→", "art/characters/vezizodav"})}},
          .theory = AnimalLessons(),
          .seconds = 480};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Rurore/FilteringGraphs");
  const auto game = kit::Minigame<Game>(scene, Options());
  Camp(scene);
  // Start already uses the table, the clue, the counter and the Next button, so these references
  // have to be set by the time it runs.
  game->table = NewObject(scene, "Table", kTablePlace);
  game->vorby = kit::Vorby(scene, {2, 0.3}, 4.4f);  // his leaf clear of the tent
  game->clue = kit::Sign(scene, {15.6, 14.5}, {24, 2.3}, "", 8.5f, kit::kAttention);
  game->clue->SetName("Clue");
  kit::ListenButton(scene, {29, 14.5}, game->clue);
  game->numLeft = kit::Sign(scene, {3.6, 11.6}, {6.8, 2}, "", 6.5f);
  game->numLeft->SetName("Counter");
  AddStamp(scene, game, kRightStampPlace, /*accepts=*/true);
  AddStamp(scene, game, kWrongStampPlace, /*accepts=*/false);
  const auto next = kit::Button(scene, kNextPlace, story::Paragraph(kNextWord), {.size = {7, 2.2}, .colour = kit::kGo});
  next->OnTap(game, &Game::NextTable)->hotkey = "return";
  game->nextButton = next;

  game->launcher = ThrowingRange(scene, game);
  // The panel must cover both the camp and the range, because the camera jumps between them while
  // it is opaque. It begins invisible, and ChangeScreen does the fading.
  game->transition = AddPanel(scene, kStageCentre, kFullestScreen.size(), kit::kSpaceDark);
  game->transition->SetLayer(Layer::Hud);
  game->transition->SetOpacity(0);

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kReadTheClueHint)),
                      kit::PointingHand(tutorial, (kRightStampPlace + kWrongStampPlace) / 2, Vec2{20, 7})});
  // The stages are counted in the order of TutorialStage. This empty one stands for kThrowing,
  // where the range's own sign gives the instructions, and keeps the next at kMoveOn.
  tutorial->AddStage({});
  tutorial->AddStage({story::FittedHint(tutorial, kHintArea, story::Paragraph(kNextHint)),
                      kit::PointingHand(tutorial, kNextPlace + Vec2{2.8, 0})});
}

const SceneEntry kScene("Levels/Rurore/FilteringGraphs/Stage1", Build);

}  // namespace
}  // namespace vorby::rurore::following_the_clues

// A friendly ghost hunt: up the garden path, through the rooms of a haunted house, and out onto its roof.
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/motion/travel.h"
#include "story/common/help_pages.h"
#include "story/common/phonics_pieces.h"
#include "story/learn/phonics/controller.h"
#include "story/learn/shell.h"
#include "texts/text_reader.h"
#include "topics/hosts/question_checks.h"

namespace vorby::learn::phonics {
namespace {

using Game = FourRoundPhonicsSettings;
using story::Lamp;

constexpr const kit::PlanetColours& kColours = kit::kPhobiaColours;
constexpr char kBlaster[] = "art/learn/phonics/blaster";
constexpr float kFloor = 4;
constexpr Vec2 kArrowsPlace{3.8, 3.6};
constexpr Vec2 kHintOverGhost{16, 14.6}, kHintUnderGhosts{24.4, 4.7};

void NightSky(Ref<Node> place) {
  kit::Sky(place, kColours);
  kit::Stars(place, 40, {{0, 7}, kStage.max});
  kit::Moon(place, {28, 12.8}, 3.8f);
  kit::PineLine(place, 7.4f, kColours.far, {.shift = 8});
}

void Garden(Ref<Node> place) {
  NightSky(place);
  kit::Prop(place, "art/scenery/spooky-house", {8.4, 4.4}, 7.6f);
  kit::Hills(place, 5.2f, kColours.middle, {.relief = 0.8f, .shift = 15});
  kit::Grass(place, kFloor, kColours.ground);
  kit::Prop(place, "art/scenery/bare-tree", {29, 3.6}, 7, kit::Motion::Sway);
  Lamp(place, "stock/jack-o-lantern", {22, 2.6}, 2);
  kit::Mist(place, kFloor, kWhite.WithAlpha(0.14f));
}

void Hallway(Ref<Node> place) {
  story::PaperedRoom(place, Hex(0x6B48A8), kFloor);
  kit::Prop(place, story::kWindowPicture, {3.6, 7.4}, 5.6f);
  kit::Prop(place, story::kPortraitPicture, {28.4, 8}, 5, kit::Motion::Sway);
  for (const float x : {9.f, 23.f}) Lamp(place, story::kSconcePicture, {x, 8.4}, 2.2f);
}

void Library(Ref<Node> place) {
  story::PaperedRoom(place, Hex(0x2F8088), kFloor);
  kit::Prop(place, story::kPortraitPicture, {3.7, 8}, 4.6f, kit::Motion::Sway);
  kit::Prop(place, story::kBookcasePicture, {28.8, 3.8}, 8);
  kit::Prop(place, "stock/owl", {28.8, 11.7}, 2.2f, kit::Motion::Sway);
}

void Cellar(Ref<Node> place) {
  kit::Sky(place, kit::kSpaceDark, kit::kSpaceDark);
  kit::BrickWall(place, {{0, kFloor}, kStage.max}, Hex(0x4C4478));
  kit::TileFloor(place, {{0, 0}, {32, kFloor}}, Hex(0x4A6088));
  kit::Smoke(place, {28.6, 7}, 1, kColours.water.WithAlpha(0.6f));
  Lamp(place, story::kCauldronPicture, {28.6, 3.7}, 3.6f, kColours.water);
  AddSprite(place, story::kCobwebPicture, {3.5, 14.5}, 7)->SetOpacity(0.5f);
  AddPanel(place, {3, 13.6}, {0.08, 8.8}, kit::kLilac);
  kit::Prop(place, story::kSpiderPicture, {3, 8}, 2, kit::Motion::Bob);
}

void Roof(Ref<Node> place) {
  NightSky(place);
  kit::Smoke(place, {29, 8.6});
  kit::BrickWall(place, {{27.6, kFloor}, {30.4, 8.2}}, Hex(0x9A5A6C));
  AddPanel(place, {29, 8.2}, {3.4, 0.7}, Hex(0x7A4458), 0.15f);
  kit::StoneWall(place, {{0, 0}, {32, kFloor}}, Hex(0x55508A));
  kit::Prop(place, "stock/cat", {22, kFloor - 0.1f}, 2, kit::Motion::Sway);
  kit::Prop(place, "art/planets/ringed", {3.4, 10}, 2, kit::Motion::Bob);
}

/// A round in that place, which Vorby walks into beforehand.
LearnRound RoundIn(Scene& scene, void (*build)(Ref<Node>), LearnRound words) {
  LearnRound round = WithPlaces(scene, std::move(words));
  build(round.art);
  round.vorby = kit::Vorby(round.art, {10.9, 0.5}, 4.4f);

  build(round.transition);
  kit::Prop(round.transition, story::kGhostPicture, {21, 4.6}, 4, kit::Motion::Bob);
  const Ref<kit::Character> walker = kit::Vorby(round.transition, {1, 1.4}, 5);
  WhenShown(round.transition, [walker] { return WalkTo(walker, {13, 1.4}, 3.5f); });
  return round;
}

std::vector<LearnRound> Rounds(Scene& scene) {
  return {
      RoundIn(scene, Garden, {.hint = "Tap the ghost, then tap Fire.", .hintPlace = kHintOverGhost}),
      RoundIn(scene, Hallway,
              {.title = "Sound it out",
               .instruction = "Zap the ghost to hear each sound of its word.\nSay the sounds too!",
               .hint = "Zap to hear the next sound.",
               .hintPlace = kHintOverGhost}),
      RoundIn(scene, Library,
              {.title = "Who said it?",
               .instruction = "Read the word. Zap the ghost that says it.\nTap a ghost to hear it again.",
               .hint = "Who says this word?",
               .hintPlace = kHintUnderGhosts}),
      RoundIn(scene, Cellar,
              {.title = "The missing sound",
               .instruction = "Listen to the word.\nZap the ghost that fills the gap.",
               .hint = "Zap the missing sound.",
               .hintPlace = kHintUnderGhosts}),
      RoundIn(scene, Roof,
              {.title = "Build the word",
               .instruction = "Listen to the word.\nZap its sounds one by one, from first to last.",
               .hint = "Zap the first sound.",
               .hintPlace = kHintUnderGhosts}),
  };
}

Ref<FourRoundPhonicsGhost> Ghost(Scene& scene) {
  constexpr float kSize = 2 * FourRoundPhonicsGhost::kRadius;
  const auto ghost = NewObject(scene, "Ghost")->Add<FourRoundPhonicsGhost>();
  AddBox(ghost, {kSize, kSize});
  ghost->body = AddSprite(ghost, story::kGhostPicture, {0, 0.3}, kSize + 0.6f);
  // Low on the body, clear of the ghost's mouth.
  ghost->label = AddLabel(ghost->body, "", {0, -0.65}, {.size = 14, .box = {3.1, 2}});
  ghost->label->wrap = false;
  kit::KeepMoving(ghost->body, kit::Motion::Bob);
  const Ref<Sprite> speaker = AddSprite(ghost->body, "art/ui/speaker", {0, -0.5}, 1.4f);
  speaker->colour = kit::kInk;
  speaker->SetActive(false);
  ghost->speaking = speaker;
  return AsTemplate(ghost);
}

Ref<LaserGun> Gun(Ref<Game> game) {
  const auto gun = NewObject(game->questionPanel, "Gun")->Add<LaserGun>();
  gun->ghosts = NewObject(gun, "Ghosts");
  gun->barrel = kit::Prop(gun, kBlaster, {16, 1.3}, 3);
  gun->muzzle = NewObject(gun->barrel, "Muzzle", {0, 3});
  gun->meterBar = kit::Bar(kit::Pill(gun, {16, 0.8}, {5, 1.2}), {}, {4.2, 0.55}, kit::kAttention, kit::kSoftText);
  gun->restPosition = {16, 5.5};
  gun->aimingArea = {{7, 5.5}, {25, 12.8}};
  gun->crosshair = AddSprite(gun, story::kCrosshairPicture, gun->restPosition, 2.3f);
  // The arrows, on their dark round, keep to the bottom left corner of any screen and Fire to the bottom right.
  KeepToEdges(AddOval(gun, kArrowsPlace, {6.9, 6.9}, kit::kInk.WithAlpha(0.55f)), {-1, -1});
  gun->arrows = KeepToEdges(kit::Arrows(gun, kArrowsPlace), {-1, -1});
  gun->onShot = [game](Ref<FourRoundPhonicsGhost> shot) { game->OnShot(shot); };
  KeepToEdges(kit::Button(gun, {28.2, 1.9}, OwnText("Fire"),
                          {.size = {6, 2.8}, .colour = kit::kAttention, .fontSize = 13, .name = "Fire"}),
              {1, -1})
      ->OnTap(gun, &LaserGun::FireGun)
      ->hotkey = "space";
  return gun;
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_learn_phonics",
          .title = "Learn Your Sounds",
          .goal = "Tap a ghost, then tap Fire to zap it. Listen, and say the words and sounds too.",
          .howToPlay = {{"Tap a ghost to aim at it, then tap Fire. The yellow bar must be full before you can zap.",
                         story::PictureRowOnBlue({"art/ui/hand", story::kGhostPicture, "art/ui/next", kBlaster})},
                        {"In rounds 1 and 2, zap the ghost to hear its word, and then each of its sounds.",
                         kit::PictureRow({"ship", "art/ui/speaker", "sh   i   p"})},
                        {"In round 3, zap the ghost that says the word. In rounds 4 and 5, zap the missing sounds.",
                         story::PictureRowOnBlue({"_ _ i p", story::kGhostPicture, "sh", "art/ui/right-mark"})}},
          .theory = story::PhonicsTheory(),
          .speakGoal = true};
}

void Build(Scene& scene) {
  const auto game = LearnGame<Game>(scene, Options());
  game->rounds = Rounds(scene);
  game->ghost = Ghost(scene);
  game->gun = Gun(game);

  const Ref<Object> panel = game->questionPanel;
  game->questionText = kit::Sign(panel, {16, 14.3}, {12, 2.6}, "", 17);
  game->questionText->SetName("Question");
  game->questionText->letterSpacing = 0.1f;  // so that the blanks can be counted
  game->listenButton =
      kit::IconButton(panel, {23.5, 14.3}, "Listen", "speaker", kit::kCalm, 2.2f)->OnTap(game, &Game::ReadMessage);
  // The count of words keeps under the score, to the top left corner of any screen, as the top bar does.
  const Ref<Panel> progress = KeepToEdges(kit::Pill(panel, {4.4, 14.8}, {7.6, 1.4}), {-1, 1});
  game->questionCounter = AddLabel(progress, "", {}, {.size = 7, .colour = kWhite, .name = "Progress"});
  game->feedbackPlace = {26.6, 14};
}

constexpr char kPath[] = "Levels/Phobia/FourRoundsPhobia/Stage1";
const SceneEntry kScene(kPath, Build);
const topics::QuestionCheck kCheck(kPath, [](const GameChoice& choice) {
  return !words::PhonicsSheet().OfTopic(choice.LearnSpellingTopic).empty();
});

}  // namespace
}  // namespace vorby::learn::phonics

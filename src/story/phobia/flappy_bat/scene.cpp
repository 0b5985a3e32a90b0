// The long corridor of a haunted house.
#include "engine/render/screen.h"
#include "story/phobia/common/scene_pieces.h"
#include "story/phobia/flappy_bat/controller.h"

namespace vorby::phobia::flappy_bat {
namespace {

constexpr char kWing[] = "art/phobia/wing", kChandelier[] = "art/phobia/chandelier", kClock[] = "art/phobia/clock";
constexpr float kFloor = 2.2f, kStandingHeight = 2.6f;
constexpr Colour kDimmed = Hex(0xA394D0);
constexpr Vec2 kUpPlace{29.8, 1.9};

/// Those that stand on the floor stand clear of the task card in front of it.
struct ObstacleKind {
  const char* name;
  const char* picture;
  float y, height;
  Vec2 size;
  std::vector<const char*> sounds;
  bool hangs = false;
};
const ObstacleKind kObstacles[] = {
    {"Spider", story::kSpiderPicture, 12.4f, 2.6f, {1.8, 1.8}, {"boing", "hit"}, true},
    {"Chandelier", kChandelier, 13.4f, 3.8f, {3.4, 2.6}, {"shatter"}, true},
    {"Ghost", story::kGhostPicture, 7.4f, 2.8f, {1.6, 1.8}, {"bubble", "hit"}},
    {"Skeleton", "art/phobia/skeleton", 4.2f, 5, {1.6, 4.2}, {"bubble", "hit"}},
    {"Clock", kClock, 4.6f, 5.8f, {1.6, 5}, {"chime", "hit"}},
};

Ref<Obstacle> MakeObstacle(Scene& scene, const ObstacleKind& kind) {
  const auto obstacle = NewObject(scene, kind.name, {0, kind.y})->Add<Obstacle>();
  obstacle->size = kind.size;
  obstacle->sounds = kind.sounds;
  if (kind.hangs) AddPanel(obstacle, {0, 3.5}, {0.1, 7}, kit::kLilac);
  kit::Prop(obstacle, kind.picture, {0, -kind.height / 2}, kind.height, kit::Motion::Sway);
  return obstacle;
}

/// A stretch of the corridor, with that thing on its wall between the candles.
Ref<Object> Room(Scene& scene, Picture feature, float foot, float height) {
  const Ref<Object> room = NewObject(scene, "Room");
  PaperedRoom(room, kColours.far, kFloor);
  // Each room's planks reach the widest screen's sides, so they lie under every room's carpet, not over the one
  // before.
  room->Child("Plank floor")->SetOrder(-1);
  for (const float x : {8.f, 24.f}) {
    // Dimmed, so that nothing on the wall is taken for an obstacle.
    kit::Prop(room, feature, {x, foot}, height)->colour = kDimmed;
    // Its light holds steady: the wall scrolls by, and a flicker on it would have the window draw the wall around it
    // anew in every frame instead of moving the room along as one picture.
    Lamp(room, story::kSconcePicture, {x - 6.4f, 9}, 2)->SetEnabled(false);
  }
  AddSprite(room, story::kCobwebPicture, {16.2, 14}, 3.6f)->SetOpacity(0.35f);
  AddPanel(room, {14.2, 10.1}, {0.9, 15.8}, kColours.far.Darker(0.35f));
  constexpr float kCeiling = 15.8f;  // and up to the top of the tallest screen
  const Colour ceiling = kColours.far.Darker(0.45f);
  AddPanel(room, {kStageCentre.x, (kCeiling + kFullestScreen.max.y) / 2}, {32.2, kFullestScreen.max.y - kCeiling},
           ceiling);
  // Coffered, as the panels below the paper are, so that on a tall screen it reads as a ceiling.
  AddPanel(room, {kStageCentre.x, kCeiling + 0.15f}, {32.2, 0.3}, kColours.far.Lighter(0.15f));
  for (float x = 2; x < 32; x += 4) AddPanel(room, {x, kCeiling + 2.1f}, {3.2, 2.6}, ceiling.Lighter(0.08f), 0.25f);
  AddPanel(room, {kStageCentre.x, 1}, {32.2, 1.1}, Hex(0xB8476B));
  return room;
}

Ref<BatVorby> Bat(Scene& scene) {
  // He starts on the ground, so that a pupil who has not yet found how to flap loses nothing by falling.
  const auto bat = NewObject(scene, "Vorby", {7, kStandingHeight})->Add<BatVorby>();
  bat->SetOrder(1);
  bat->yLimit = 15;
  bat->yLimitLower = kStandingHeight;
  for (const bool right : {false, true}) {
    const Ref<Object> shoulder = NewObject(bat, "Wing", {right ? 0.4 : -0.4, -0.1});
    AddSprite(shoulder, kWing, {right ? 1.1 : -1.1, 0.2}, 1.6f)->flipX = !right;
    bat->wings[right] = shoulder;
  }
  AddSprite(bat, "art/characters/vorby", {0, 0.2}, 2.7f);
  return bat;
}

void Gate(Scene& scene, Ref<FlappySettings> game) {
  const Ref<Object> gate = game->question = NewObject(scene, "Question");
  AddSprite(gate, "art/phobia/gate", {0, 0.4}, 14);
  for (const int side : {0, 1}) {
    const auto option = OptionButton(gate, {0, 2 - 4.6f * side}, {6.6, 3.9}, fmt::format("QButton{}", side + 1));
    option->Get<GenericMenus>()->OnTap(game, &FlappySettings::Choose, option);
    game->options[side] = option;
  }
  game->questionTimer = kit::Sign(gate, {0, 5.3}, {2.4, 1.7}, "", 11, kit::kAttention);
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_p2",
          .title = "Flappy Bat",
          .goal = "Tap the card on the door that matches the word. Then tap to flap to the next door.",
          .howToPlay = {{"Tap anywhere to flap. Fly past the spooky things: each bump loses 5 points.",
                         story::PictureRowOnBlue({"art/ui/hand", story::kSpiderPicture, kChandelier, kClock})},
                        {"The right card wins 50 points. The wrong card loses 25 points and one of your hearts.",
                         kit::PictureRow({"art/ui/right-mark", "+50", "art/ui/wrong-mark", "stock/broken-heart"})}},
          .seconds = 450};
}

void Build(Scene& scene) {
  const auto game = PhonicsMinigame<FlappySettings>(scene, Options());
  game->speaksAtOnce = false;
  game->baseSpeed = 6;
  game->background = NewObject(scene, "Background");
  game->background->SetLayer(Layer::Backdrop);
  game->backgrounds = {AsTemplate(Room(scene, story::kWindowPicture, 6.5f, 6.4f)),
                       AsTemplate(Room(scene, story::kBookcasePicture, kFloor, 8.4f)),
                       AsTemplate(Room(scene, story::kPortraitPicture, 7.6f, 4.8f))};
  for (const ObstacleKind& kind : kObstacles) game->items.push_back(AsTemplate(MakeObstacle(scene, kind)));

  const auto anywhere = kit::MakeTappable(NewObject(scene, "Air"), kFullestScreen.size(), kStageCentre);
  // The up key and the hand that shows it keep to the bottom right corner of any screen, as the speaker does to the
  // left.
  game->upButton = KeepToEdges(kit::IconButton(scene, kUpPlace, "UpButton", "up", kit::kAttention, 2.8f), {1, -1});
  game->upButton->hotkey = "space";
  for (const Ref<GenericMenus>& control : {anywhere, game->upButton}) {
    control->OnTap(game, &FlappySettings::Flap)->actsOnPress = true;
    control->clicked.clear();
  }
  AddControl(game, game->upButton);
  // On the floor between the speaker and the door where it stops, below anything that can be bumped, clear of Vorby
  // where he starts and of the screen's foot.
  TaskCard(game, {10.2, 1.05}, {12.6, 1.1}, "Tap the card of the word you hear.", "Tap \"{}\".", {0, -1});
  Gate(scene, game);
  game->batVorby = Bat(scene);
  game->batVorby->onEdge = Call(game, &FlappySettings::GroundHit);

  game->lives = kit::Lives(scene);
  AddControl(game, game->lives);
  game->levelText = TopBarCounter(game, kLevelPlace, "stock/star", "Level");
  game->answeredText = TopBarCounter(game, kLevelPlace + Vec2{3.55, 0}, "art/ui/right-mark", "Answered");

  const Ref<GennericTutorial> tutorial = game->tutorial;
  // The hand glides from one card to the other, beside them, so that it shows where to tap and gives nothing away.
  tutorial->AddStage({kit::PointingHand(tutorial, game->options[0], game->options[1])});
  tutorial->AddStage({KeepToEdges(kit::PointingHand(tutorial, kUpPlace), {1, -1})});
  tutorial->AddStage({}, /*skippable=*/true);
}

const SceneEntry kScene("Levels/Phobia/FlappyBat/Stage1", Build);

}  // namespace
}  // namespace vorby::phobia::flappy_bat

// The rooms of a sleepy old house with the lights off.
#include "engine/render/screen.h"
#include "story/phobia/common/scene_pieces.h"
#include "story/phobia/torch_search/controller.h"

namespace vorby::phobia::torch_search {
namespace {

constexpr char kTorch[] = "art/phobia/torch";
constexpr float kFloor = 4.4f;
// Vorby's place also fixes the torch in his hand, which is set by an offset from it.
constexpr Vec2 kStickPlace{3.4, 3.2}, kVorbyPlace{24.6, 0.5};
/// The darkness's side: from any place of the torch it reaches past the corners of the widest screen.
constexpr float kDarknessSide = 90;

// One thing in a room: its picture, the point where it stands and how tall it is drawn.
struct Furniture {
  const char* picture;
  Vec2 foot;
  float height;
};

Ref<Object> Room(Scene& scene, Colour wall, const std::vector<Furniture>& furniture) {
  const Ref<Object> room = NewObject(scene, "Room");
  // The paper fills the fullest screen and not just the stage, so that a wider or taller screen
  // shows no bare edge.
  PaperedRoom(room, wall, kFloor, kFullestScreen);
  for (const Furniture& piece : furniture) kit::Prop(room, piece.picture, piece.foot, piece.height);
  return room;
}

// All the rooms are built at once, and the game shows one by the remainder of its level: with
// three rooms, levels 0, 3, 6 and 9 show the first. Another entry here joins the round without a
// change elsewhere.
std::vector<Ref<Object>> Rooms(Scene& scene) {
  return {Room(scene, Hex(0x9A78DC),
               {{story::kWindowPicture, {16, 7.4}, 6.4f},
                {"stock/bed", {9, 3}, 6.4f},
                {"stock/teddy-bear", {14.6, 3.6}, 2.6f},
                {"art/phobia/clock", {29, 4}, 8},
                {story::kPortraitPicture, {5, 10.2}, 4},
                {"stock/kite", {23.4, 10}, 3.2f}}),
          Room(scene, Hex(0x4FB0AC),
               {{story::kBookcasePicture, {5, 4}, 9},
                {story::kBookcasePicture, {27, 4}, 9},
                {"stock/owl", {27, 12.9}, 2.2f},
                {"art/phobia/chandelier", {16, 11.4}, 4},
                {"stock/couch-and-lamp", {15, 3.4}, 6},
                {"stock/black-cat", {21, 3.8}, 2.6f}}),
          Room(scene, Hex(0xD98A78),
               {{story::kCobwebPicture, {3, 12}, 6},
                {story::kSpiderPicture, {5, 10.6}, 1.8f},
                {story::kWindowPicture, {24, 8}, 5.6f},
                {"stock/package", {9, 3.6}, 3.6f},
                {"art/phobia/sarcophagus", {15, 4}, 7},
                {"stock/broom", {29.4, 3.8}, 4.4f},
                {"stock/bat", {11, 12}, 2.2f}})};
}

Ref<TorchRestrictions> Torch(Scene& scene, Ref<SearchMainGame> game) {
  // This start belongs with the first cards' places, which lie about 4.7 from it. The full pool
  // has a radius of 4.08 and its glimmer ends at 6.08, so those cards are dimly lit but not yet
  // under the crosshair.
  const auto torch = NewObject(scene, "Torch", {16, 9.5})->Add<TorchRestrictions>();
  torch->torchSpeed = 10;
  torch->bounds = {{2, 4}, {30, 14.6}};
  // The oval hangs on the torch and moves with it. Its thick border is the dark and its faint
  // middle the pool; Update sets the border's width from the pool's radius.
  torch->darkness = AddOval(torch, {}, {kDarknessSide, kDarknessSide}, kit::kAttention.WithAlpha(0.08f));
  torch->darkness->borderColour = kit::kSpaceDark.WithAlpha(0.8f);
  const Ref<Sprite> crosshair = AddSprite(torch, story::kCrosshairPicture, {}, 1.4f);
  crosshair->SetName("Crosshair");
  crosshair->SetOpacity(0.6f);
  // The ray belongs to the scene and not to the torch, because Update gives both of its ends as
  // places in the world.
  torch->ray = NewObject(scene, "Ray")->Add<Line>();
  torch->ray->width = 0.8f;
  torch->ray->colour = kit::kAttention.WithAlpha(0.22f);
  torch->ray->endColour = kit::kAttention.WithAlpha(0);
  game->vorby = kit::Vorby(scene, kVorbyPlace, 4.2f, {.facing = kit::Facing::Left});
  // The handle stays at Vorby's side, at {22.8, 2}, and Update only turns it towards the pool.
  torch->handle = AddSprite(scene, kTorch, kVorbyPlace + Vec2{-1.8, 1.5}, 1);
  return torch;
}

Ref<GhostMovement> Ghost(Scene& scene, Colour colour) {
  const auto ghost = NewObject(scene, "Ghost", {-2, 12})->Add<GhostMovement>();
  ghost->ghostSpeed = 3;
  // The ghosts share these points but choose the next by chance, so they do not follow one another
  // round.
  ghost->waypoints = {{3, 13}, {16, 14}, {29, 13}, {29, 6}, {16, 5}, {6, 7}};
  // With its foot 1.7 below the node, a picture 3.4 tall has its middle on the node, which is
  // where Covers measures from.
  kit::Prop(ghost, story::kGhostPicture, {0, -1.7}, 3.4f, kit::Motion::Bob)->colour = colour.WithAlpha(0.85f);
  ghost->SetActive(false);
  return ghost;
}

// The 50 and 25 points in these texts are typed by hand and must follow the controller's
// constants.
kit::MinigameOptions Options() {
  return {.level = "Lvl_p6",
          .title = "Torch Search",
          .goal = "Move the torch with the stick to find the card that matches the word, then tap it.",
          .howToPlay =
              {{"A card turns yellow when your torch is on it. The right card wins 50 points; the wrong one loses 25.",
                kit::PictureRow({kTorch, "cat", "art/ui/hand"})},
               {"Sparkles show where the cards are. If a ghost is in the way, wait for it to float past.",
                story::PictureRowOnBlue({"stock/sparkles", story::kGhostPicture})}},
          .seconds = 480};
}

void Build(Scene& scene) {
  const auto game = PhonicsMinigame<SearchMainGame>(scene, Options(), {.centre = {29.8, 1.8}, .edges = {1, -1}});
  game->BackgroundSets = Rooms(scene);
  game->Torch = Torch(scene, game);
  // The first list keeps to the left and the second to the right: even the nearest pair, at x 11.6
  // and 20.4, leaves room between two cards 5 wide. Each list must also spread wider than 5.6,
  // twice the crosshair's reach, so that SetNewButtonSpawn has a place left after it drops those
  // under the crosshair.
  game->hidingPlaces[0] = {{3.6, 13}, {4, 8.4}, {9.4, 12.6}, {10, 6.4}, {11.6, 13.4}};
  game->hidingPlaces[1] = {{28.4, 13}, {28, 7.4}, {22.6, 12.6}, {21.6, 7}, {20.4, 13.4}};
  // Half in the pool of light where the torch starts, at the middle of the room, one each side.
  game->firstPlaces = {{{{11.4, 10.5}, {11.5, 8.2}}, {{20.6, 8.6}, {20.5, 10.8}}}};
  for (const int side : {0, 1}) {
    // The cards need no place here, as each question moves them before it is asked.
    const auto option = game->options[side] = OptionButton(scene, {}, {5, 3.2}, fmt::format("QButton{}", side + 1));
    option->Get<GenericMenus>()->OnTap(game, &SearchMainGame::Choose, option);
  }
  // The order matters: each ghost is paired by its index with a level in kGhostLevels.
  game->ghosts = {Ghost(scene, Hex(0xFFB3B3)), Ghost(scene, Hex(0xB3F5D4)), Ghost(scene, kit::kCalm)};
  // The skeleton waits below the screen until PlaySkellyAnim moves it.
  game->Skelly = AddSprite(scene, "art/phobia/skeleton", {16, kFullestScreen.min.y - 3}, 5);
  // The stick keeps to the bottom left corner of any screen, as the speaker does to the right.
  game->stick = KeepToEdges(kit::Stick(scene, kStickPlace), {-1, -1});
  AddControl(game, game->stick);
  // On the floor between the stick and Vorby, below where the torch can shine.
  TaskCard(game, {14.2, 1.45}, {14, 1.7}, "Find the two cards, then tap the word you heard.",
           "Find the two cards, then tap \"{}\".", {0, -1});
  game->diffLevelText = TopBarCounter(game, kLevelPlace, "stock/star", "DifLevelText");

  // The first stage shows how to use the stick and gives way at the first steering; the second
  // stays until a card under the crosshair is tapped.
  const Ref<GennericTutorial> tutorial = game->tutorial;
  tutorial->AddStage({kit::StickHand(tutorial, game->stick->knob, 1)});
  // The hint has a parent of its own because two things switch it. The tutorial shows or hides the
  // parent, while LightOptions turns the hint on and off each frame, so the hand shows only when
  // both agree.
  const Ref<Object> searching = NewObject(tutorial, "Searching");
  game->tapHint = NewObject(searching, "TapHint");
  kit::PointingHand(game->tapHint, {1.8, -0.9});
  tutorial->AddStage({searching});
}

const SceneEntry kScene("Levels/Phobia/TorchSearch/Stage1", Build);

}  // namespace
}  // namespace vorby::phobia::torch_search

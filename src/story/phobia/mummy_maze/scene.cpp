// A sandy tomb, seen from above.
#include "story/phobia/common/scene_pieces.h"
#include "story/phobia/mummy_maze/controller.h"

namespace vorby::phobia::mummy_maze {
namespace {

constexpr char kKey[] = "art/phobia/key", kDoor[] = "art/phobia/tomb-door", kMummy[] = "art/phobia/mummy";
constexpr char kGem[] = "stock/gem-stone";
constexpr Colour kSand = Hex(0xF2D9A0), kStone = Hex(0x6E4A7E);
constexpr Vec2 kKeyRow{5.2, 1.35};
constexpr int kKeyHooks = 11;
constexpr float kSignX = 29.1f;

void Tomb(Scene& scene, MMSettings& game) {
  kit::BrickWall(scene, kStage, kStone);
  const Ref<Object> tomb = NewObject(scene, "Tomb");
  AddPanel(tomb, kMazeArea.centre(), kMazeArea.size() + Vec2{0.7, 0.7}, Hex(0xB9793F), 0.5f);
  AddPanel(tomb, kMazeArea.centre(), kMazeArea.size(), kSand, 0.2f);
  for (int column = 0; column < kColumns; ++column) {
    for (int row = column % 2; row < kRows; row += 2) {
      AddPanel(tomb, kMazeArea.min + Vec2{column + 0.5f, row + 0.5f} * kCell, {kCell, kCell}, kSand.Darker(0.04f));
    }
  }
  // The tray reaches a little further past its last hook than its first, as a key's shaft does past its ring.
  kit::Pill(tomb, {15.3, kKeyRow.y}, {22.8, 2.1});
  for (int i = 0; i < kKeyHooks; ++i) {
    const Ref<Sprite> hook = AddSprite(tomb, kKey, kKeyRow + Vec2{i * kKeyPitch, 0}, 1.7f);
    hook->colour = kit::kLilac.WithAlpha(0.13f);
    game.hooks.push_back(hook->object());
  }
}

Ref<MummyKeyScript> Key(Scene& scene) {
  const auto key = NewObject(scene, "Key")->Add<MummyKeyScript>();
  AddSprite(key, kKey, {}, 2);
  key->keyText = AddLabel(key, "", {-0.2, 0.2}, {.size = 10.5f});
  return key;
}

Ref<MummyDoorScript> Door(Scene& scene, std::string name, float signRise) {
  const auto door = NewObject(scene, std::move(name))->Add<MummyDoorScript>();
  door->leaf = AddSprite(door, kDoor, {}, kCell);
  door->option = OptionCard(door, {kSignX - kMazeArea.max.x + kCell / 2, signRise}, {5, 2.9});
  return door;
}

Ref<MummyVorby> Explorer(Scene& scene) {
  const auto vorby = NewObject(scene, "Vorby")->Add<MummyVorby>();
  vorby->movementSpeed = 7;
  // He fits his cell, leaf and all, so that none of him pokes over the board's frame from the top row.
  vorby->figure = kit::Vorby(vorby, {0, -0.95f}, 2);
  vorby->surface = NewObject(scene, "Floor")->Add<story::TouchSurface>();
  return vorby;
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_p4",
          .title = "Mummy Maze",
          .goal = "Lead Vorby with your finger to each letter of the word, then to the door that matches.",
          .howToPlay = {{"Pick up a key for every letter of the word. Then the right door opens, for 100 points.",
                         kit::PictureRow({kKey, "C A T", "art/ui/next", kDoor, "cat"})},
                        {"Gems win 10 points. If the mummy hugs you, you go back to the start, but you keep your keys.",
                         story::PictureRowOnBlue({kGem, "+10", kMummy, "−5"})}},
          .seconds = 420};
}

void Build(Scene& scene) {
  // The speaker keeps to the left edge of any screen, in the row of the keys.
  const auto game = PhonicsMinigame<MMSettings>(scene, Options(), {.centre = {1.9, kKeyRow.y}, .edges = {-1, 0}});
  Tomb(scene, *game);
  game->contents = NewObject(scene, "Maze");
  game->wall = AsTemplate(AddSprite(scene, "art/phobia/tomb-block", {}, kCell)->object());
  game->gem = AsTemplate(AddSprite(scene, kGem, {}, 1.2f)->object());
  game->keyprefab = AsTemplate(Key(scene));
  game->keyRow = NewObject(scene, "KeyRow", kKeyRow);
  game->Doors = {Door(scene, "Door1", -0.4f), Door(scene, "Door2", 0.4f)};
  game->mummy = NewObject(scene, "Mummy")->Add<EnemyScript>();
  game->mummy->body = AddSprite(game->mummy, kMummy, {0, 0.2}, 2.3f);
  game->vorby = Explorer(scene);

  // Between the two doors' cards, where the task stays in sight wherever Vorby walks.
  TaskCard(game, {kSignX, 9.2}, {5.2, 3}, "Pick up the word's letters.", "Pick up the letters of \"{}\".");

  const Ref<GennericTutorial> tutorial = game->tutorial;
  game->firstStep = NewObject(tutorial, "FirstStep");
  // The finger starts at Vorby's side, so that the hand does not hide his face, and leads him along.
  kit::PointingHand(game->firstStep, {0.6f * kCell, -0.1f * kCell}, Vec2{2.2f * kCell, -0.1f * kCell});
  tutorial->AddStage({game->firstStep});
  tutorial->AddStage({});
  tutorial->AddStage({kit::PointingHand(tutorial, {25, 14.4}), kit::PointingHand(tutorial, {25, 4})});
}

const SceneEntry kScene("Levels/Phobia/MummyMaze/Stage1", Build);

}  // namespace
}  // namespace vorby::phobia::mummy_maze

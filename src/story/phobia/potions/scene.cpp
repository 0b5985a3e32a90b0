// A witch's garden under the full moon, with werewolves looking over its wall.
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "framework/kit/whole_scenery.h"
#include "story/phobia/common/scene_pieces.h"
#include "story/phobia/potions/controller.h"

namespace vorby::phobia::potions {
namespace {

constexpr char kJar[] = "art/phobia/jar", kPotion[] = "art/phobia/potion", kWolfHead[] = "art/phobia/werewolf-head";
/// What a jar holds is only a colour, as a picture could be taken for an answer. The first is the one that is drawn.
constexpr uint32_t kBrews[] = {0xA87BE0, 0xFF8FB8, 0xFFB347};
// A werewolf at 10.2 has his body placed 1.9 lower, at 8.3, which is under this top, so the wall
// in front covers his lower part.
constexpr float kWallTop = 8.6f;
// The mouth serves both the drawing and the rules: the glow, the smoke and the node from which a
// dropped jar is measured all use it. The pot's picture follows it sideways only, as its foot is
// fixed at 0.9.
constexpr Vec2 kMouth{16, 4.6}, kBottlePlace{28.9, 5};
// Each jar rests about 6.4 from the mouth, well outside the 3.6 at which a drop counts, so a jar
// let go at home answers nothing.
constexpr Vec2 kJarPlaces[] = {{9.6, 3.8}, {22.4, 3.8}};
/// Low enough that their bars leave a row under the top bar for the task.
constexpr Vec2 kWerewolfPlaces[] = {{8, 10.2}, {16, 10.6}, {24, 10.2}};

/// A place of its own, so that the clouds that drift behind the task's card go while they would show in part.
void Beyond(Scene& scene) {
  const Ref<Object> beyond = NewObject(scene, "Beyond");
  kit::Sky(beyond, kColours);
  kit::Stars(beyond, 40, {{0, 10}, kStage.max});
  kit::Moon(beyond, {28.8, 13.2}, 4);
  kit::Hills(beyond, 12.4f, kColours.far, {.shift = 6});
  kit::PineLine(beyond, 11.6f, kColours.middle, {.shift = 2});
  kit::Clouds(beyond, 3, 13, 15, kColours.far.WithAlpha(0.6f));
  kit::Prop(beyond, "art/scenery/spooky-house", {12, 8.5}, 4.6f);
  kit::Prop(beyond, "art/scenery/bare-tree", {2.2, 7.6}, 8, kit::Motion::Sway);
  kit::KeepSceneryWhole(beyond);
}

// Builds one werewolf, hidden until NewQuestion brings him. ThrowPotion passes over him while he
// is hidden.
Ref<WerewolfScript> Werewolf(Scene& scene, Ref<HPSettings> game, Vec2 place) {
  const auto werewolf = NewObject(scene, "Werewolf", place)->Add<WerewolfScript>();
  werewolf->player = game;
  AddSprite(werewolf, "art/phobia/werewolf-body", {0, -1.9}, 3.2f);
  // The head hangs from a swaying neck, so it rocks while the body keeps still, and a howl can
  // shake the head without disturbing the sway.
  const Ref<Object> neck = NewObject(werewolf, "Neck", {0, -1});
  kit::KeepMoving(neck, kit::Motion::Sway);
  werewolf->head = AddSprite(neck, kWolfHead, {0, 1.7}, 4.2f);
  werewolf->rageBar = kit::HealthBar(werewolf, {0, 3.4}, {3.6, 0.6});
  // The bar shows rage, not life, and starts at 0, so an empty bar must not end the game.
  werewolf->rageBar->endGameOnDeath = false;
  werewolf->rageBar->healthColours = {kit::kStop, kit::kAttention, kit::kGo};
  werewolf->SetActive(false);
  return werewolf;
}

/// All that lies on this side of the werewolves.
void Garden(Scene& scene) {
  const Ref<Object> garden = NewObject(scene, "Garden");
  kit::StoneWall(garden, {{kFullestScreen.min.x, 3}, {kFullestScreen.max.x, kWallTop}}, Hex(0x5F5894));
  AddPanel(garden, {kStageCentre.x, kWallTop}, {kFullestScreen.size().x, 0.6}, Hex(0x7D76B3));
  kit::Grass(garden, 3.6f, kColours.ground);
  Lamp(garden, "stock/jack-o-lantern", {30, kWallTop + 0.2f}, 1.7f);
  kit::Glow(garden, kMouth, 10, kColours.water.WithAlpha(0.45f));
  AddSprite(garden, story::kCobwebPicture, {1.5, kWallTop - 1.8f}, 3)->SetOpacity(0.5f);
  kit::Prop(garden, story::kCauldronPicture, {kMouth.x, 0.9}, 5.4f);
  for (const float x : {-0.9f, 0.9f, 0.f})
    kit::Prop(garden, "stock/fire", {kMouth.x + x, 0.5}, 1.6f, kit::Motion::Sway);
  kit::Smoke(garden, kMouth + Vec2{0, 0.8}, 0.8f, kColours.water.WithAlpha(0.5f));
  kit::Prop(garden, "art/phobia/stump", {kBottlePlace.x, 0.9}, 3.1f);
  kit::Prop(garden, "stock/mushroom", {26, 2.6}, 1.1f);
}

Ref<PotionIngredientScript> Jar(Scene& scene, Vec2 place) {
  const auto ingredient = NewObject(scene, "Ingredient", place)->Add<PotionIngredientScript>();
  ingredient->jar = AddSprite(ingredient, kJar, {}, 6);
  // The card is only a label, 4.3 by 3; the box added below is as tall as the jar.
  ingredient->option = OptionCard(ingredient, {0, -0.8}, {4.3, 3});
  AddBox(ingredient, {4.8, 6});
  return ingredient;
}

// The points in these texts are typed by hand. They must change together with the constants in the
// controller and the werewolf: 25, 15 and 20 for the drops, 25 for a howl.
kit::MinigameOptions Options() {
  return {.level = "Lvl_p3",
          .title = "Potion Pot",
          .goal = "Drag the jar that matches the word into the pot. Drag a potion to each werewolf.",
          .howToPlay = {{"The right jar makes a potion and wins 25 points. The wrong jar loses 15.",
                         kit::PictureRow({kJar, "art/ui/next", story::kCauldronPicture, "art/ui/next", kPotion})},
                        {"Drag a potion to a werewolf for 20 points. If his bar fills up, he howls and you lose 25.",
                         kit::PictureRow({kPotion, "art/ui/next", kWolfHead})}},
          .seconds = 360};
}

void Build(Scene& scene) {
  const auto game = PhonicsMinigame<HPSettings>(scene, Options());
  Beyond(scene);
  // The order of the places is the order in which the werewolves come. The tutorial's last hand
  // relies on it, as it points at the first place. There may be no more places than the game's
  // array of three can hold.
  for (int i = 0; i < std::ssize(kWerewolfPlaces); ++i) game->Werewolves[i] = Werewolf(scene, game, kWerewolfPlaces[i]);
  Garden(scene);
  game->cauldron = NewObject(scene, "Cauldron", kMouth);
  game->vorby = kit::Vorby(scene, {3.9, 2.7}, 4.8f);
  const Ref<Sprite> wand = game->vorby->Hold("art/phobia/wand", 2.4f);
  // The pivot is near the wand's lower end, so the tilt turns it about the hand and not about its
  // middle.
  wand->pivot = {0.5, 0.15};
  wand->SetLocalAngle(-30);
  // The sign starts empty; SetPotions fills it and shows or hides it.
  game->potionText = kit::Sign(scene, {kBottlePlace.x, 1.3}, {4.8, 1.4}, "", 7);
  game->bottle = AddSprite(scene, kPotion, kBottlePlace, 3.4f)->Add<GenericAnswerBoxes>();
  AddBox(game->bottle, {3.2, 3.6});
  game->Ingredients = {Jar(scene, kJarPlaces[0]), Jar(scene, kJarPlaces[1])};
  // The first brew replaces its own colour, which leaves the jar as drawn; the other two give it
  // new looks.
  for (const uint32_t brew : kBrews) game->Sprites.push_back(Picture(kJar).Recoloured({{kBrews[0], brew}}));

  TaskCard(game, {16, 15.05}, {17, 1.05}, "Drag the jar of the word you hear into the pot.",
           "Drag the jar of \"{}\" into the pot.", {0, 1});

  // The order of these stages gives the numbers that the controller passes to ChangeStage: 0 until
  // a jar is dropped, 1 after it, and 2 when a werewolf arrives. ThrowPotion then finishes the
  // tutorial.
  const Ref<GennericTutorial> tutorial = game->tutorial;
  constexpr Vec2 kToLid{0, 2.4};
  tutorial->AddStage({kit::PointingHand(tutorial, kJarPlaces[0] + kToLid, kMouth + Vec2{-1, 1}),
                      kit::PointingHand(tutorial, kJarPlaces[1] + kToLid, kMouth + Vec2{1, 1})});
  // An empty stage, so no hand shows between the first drop and a werewolf's arrival.
  tutorial->AddStage({});
  tutorial->AddStage({kit::PointingHand(tutorial, kBottlePlace, kWerewolfPlaces[0])});
}

const SceneEntry kScene("Levels/Phobia/Potions/Stage1", Build);

}  // namespace
}  // namespace vorby::phobia::potions

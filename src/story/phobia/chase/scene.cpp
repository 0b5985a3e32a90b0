// The road down from the inventor's castle, on a stormy green night.
#include "framework/kit/whole_scenery.h"
#include "story/phobia/chase/controller.h"
#include "story/phobia/common/scene_pieces.h"

namespace vorby::phobia::chase {
namespace {

constexpr char kFrank[] = "art/phobia/frank", kPlanks[] = "art/phobia/planks";
constexpr float kRoad = 5.6f, kSpawnX = 27.5f, kBarricadeX = 7.4f;
constexpr Vec2 kButtonPlaces[] = {{11.6, 2.3}, {20.4, 2.3}};

void CastleRoad(Scene& scene) {
  // The sky is a place of its own, so that the clouds that drift behind the task's card go while they would show in
  // part.
  const Ref<Object> sky = NewObject(scene, "Sky");
  kit::Sky(sky, Hex(0x16294F), Hex(0x4FA39A));
  kit::Stars(sky, 30, {{0, 11}, kStage.max});
  kit::Moon(sky, {12, 11.5}, 3.4f);
  kit::Clouds(sky, 4, 9.6f, 12.6f, Hex(0x35597A, 0.8f));
  kit::KeepSceneryWhole(sky);
  kit::Mountains(scene, 12, Hex(0x33687C), {.shift = 4});
  kit::Prop(scene, "art/phobia/castle", {20.4, 6.6}, 8);
  kit::Hills(scene, 8.8f, Hex(0x27506A), {.shift = 11});
  kit::Prop(scene, "art/scenery/bare-tree", {31, 6.2}, 7, kit::Motion::Sway);
  kit::Grass(scene, 6.8f, kColours.ground);
  kit::StoneWall(scene, {{0, 4.6}, {32, 6.1}}, Hex(0x6F6A9E));
  kit::Ground(scene, 4.7f, kColours.near);
  kit::Mist(scene, 7, kWhite.WithAlpha(0.1f));
  Lamp(scene, "stock/jack-o-lantern", {27.6, 0.9}, 2.4f);
  Lamp(scene, "stock/jack-o-lantern", {30.2, 1.6}, 1.5f);
  kit::Prop(scene, "stock/mushroom", {1.8, 1}, 1.5f);
}

/// A part that turns about its joint.
Ref<Object> Limb(Ref<Node> body, Picture picture, Vec2 joint, Vec2 toMiddle, float height) {
  // The node stands at the joint and the sprite is offset from it, so Monster::Update can swing
  // the limb about that joint just by setting the node's angle.
  const Ref<Object> limb = NewObject(body, "Limb", joint);
  AddSprite(limb, picture, toMiddle, height);
  return limb;
}

void AddFrank(Scene& scene, Ref<FrankensteinMainGame> game) {
  const auto frank = game->Frank = NewObject(scene, "Frank", {kSpawnX, kRoad})->Add<Monster>();
  // Puts the joints at -0.4 and 0.6, one unit apart. The index matters, as legs[0] and legs[1]
  // swing in opposite directions.
  for (const int leg : {0, 1})
    frank->legs[leg] = Limb(frank, "art/phobia/frank-leg", {leg - 0.4f, 2.2}, {-0.2, -1.1}, 2.4f);
  AddSprite(frank, kFrank, {0, 4.6}, 5.6f);
  frank->arms = Limb(frank, "art/phobia/frank-arm", {0.3, 3.7}, {-1.3, 0}, 1.1f);
  game->f_HealthBar = kit::HealthBar(frank, {0, 8}, {3.6, 0.6});
  // An empty bar here is a level won: KnockbackFrank sees it and ResetFrank refills it, so the bar
  // must not end the game.
  game->f_HealthBar->endGameOnDeath = false;
  // From 27.5 to 11.2 is 16.3 units, so an undisturbed Frank reaches the barricade in about 23
  // seconds at first; IncreaseLevel makes him faster.
  game->frankSpeed = 0.7f;
  game->frankDamage = 4;
  game->frankHealth = game->PlayerDamage = 20;
  game->spawnX = kSpawnX;
  game->frankMaxDistance = 29.5f;
  game->strikingX = kBarricadeX + 3.8f;
}

Ref<BarrierScript> Barricade(Scene& scene) {
  const auto barricade = NewObject(scene, "Barricade", {kBarricadeX, kRoad})->Add<BarrierScript>();
  // Index 0 is the top plank, at 4.6, with the others at 2.7 and 0.8. Strike drops them in index
  // order, so the stack goes from the top down.
  for (int i = 0; i < 3; ++i)
    barricade->layers[i] = AddSprite(barricade, kPlanks, {0.15f * (i % 2), 4.6f - 1.9f * i}, 2);
  barricade->HealthScript = kit::HealthBar(barricade, {0, 6.4}, {3.4, 0.6});
  // FrankAttack ends the game instead, through VorbyRun, so that Vorby can run off first.
  barricade->HealthScript->endGameOnDeath = false;
  return barricade;
}

kit::MinigameOptions Options() {
  // The 75 and 25 in these texts repeat kLevelPoints and kWrongPoints in the controller, so a
  // change to one needs a change to the other.
  return {.level = "Lvl_p5",
          .title = "Frank's Chase",
          .goal = "Here comes Frank! Listen to the word and tap the card that matches to bounce him back.",
          .howToPlay = {{"Each right card bounces Frank back. Empty his bar for 75 points. A wrong card loses 25.",
                         kit::PictureRow({"art/ui/right-mark", "art/ui/next", kFrank, "+75"})},
                        {"Keep Frank away from the crates. If he knocks them all down, Vorby runs home.",
                         kit::PictureRow({"art/characters/vorby", kPlanks, kFrank})}},
          .seconds = 420};
}

void Build(Scene& scene) {
  // The speaker keeps to the left edge of any screen, in the row of the cards.
  const auto game = PhonicsMinigame<FrankensteinMainGame>(scene, Options(), {.centre = {5.4, 2.3}, .edges = {-1, 0}});
  CastleRoad(scene);
  game->vorby = kit::Vorby(scene, {3, kRoad}, 4.6f);
  game->barricade = Barricade(scene);
  AddFrank(scene, game);
  game->Attention = kit::Prop(scene, "stock/warning", {3, 11}, 2.2f, kit::Motion::Bob);
  game->Attention->SetActive(false);
  // NewQuestion writes to this label without a check, and the first question is dealt from Start,
  // so it has to be set by then.
  game->diffLevelText = TopBarCounter(game, kLevelPlace, "stock/star", "DifLevelText");
  for (const int side : {0, 1}) {
    const auto option = OptionButton(scene, kButtonPlaces[side], {7.8, 3.8}, fmt::format("QButton{}", side + 1));
    // The option itself is bound to the tap, which is how Choose learns which card was hit and
    // whether it is the right one.
    option->Get<GenericMenus>()->OnTap(game, &FrankensteinMainGame::Choose, option);
    AddControl(game, game->options[side] = option);
  }
  // In the sky above Frank's bar, wherever he walks, and left of the castle's tower.
  TaskCard(game, {12.9, 14.9}, {13.8, 1.2}, "Listen, then tap the word you heard.", "Tap \"{}\".", {0, 1});
  constexpr Vec2 kToCorner{2.8, -0.4};
  // One stage with a hand on each card, so the hint does not give the answer away; Choose finishes
  // the tutorial on the first tap that it accepts.
  game->tutorial->AddStage({kit::PointingHand(game->tutorial, kButtonPlaces[0] + kToCorner),
                            kit::PointingHand(game->tutorial, kButtonPlaces[1] + kToCorner)});
}

const SceneEntry kScene("Levels/Phobia/FrankChase/Stage1", Build);

}  // namespace
}  // namespace vorby::phobia::chase

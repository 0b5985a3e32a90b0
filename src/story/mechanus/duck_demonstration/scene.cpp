/*
 * Builds the duck stage and wires it to its controller. Build makes the game first, since the
 * gallery, the crossbow and the controls are all handed to it or call back into it. Firing goes
 * from the controls through shootAnswer to the game, while the reticle goes the other way, from
 * the controls to the game, which aims by it.
 */
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/mechanus/duck_demonstration/controller.h"
#include "texts/text_reader.h"

namespace vorby::mechanus::duck_demonstration {
namespace {

using shooting_gallery::Target;

// The help pages show these same pictures, so a change of art reaches both.
constexpr char kDuck[] = "art/mechanus/duck", kCrossbow[] = "art/mechanus/crossbow";
constexpr int kDucksPerRow = 5;
constexpr Vec2 kCrossbowPlace{10.3, 2.3};
/// On the deck between the crossbow's tip and Rezevi, clear of both.
constexpr Rect kHintArea{{13.7, 0.2}, {21.2, 3.8}};
constexpr Colour kBrass = kit::kMechanusColours.accent;

// One row of ducks and the water under it; the sign of the speed sets the direction, so the two
// rows swim opposite ways.
struct Trough {
  float height, speed;
  Colour water;
};
constexpr Trough kTroughs[] = {{11.2f, 1.6f, Hex(0x62C4D9)}, {7, -2, Hex(0x3FA9C9)}};

void Workshop(Scene& scene) {
  kit::BrickWall(scene, kStage, Hex(0x8A6FA8));
  // The gears turn in the corners between the bar and the ducks' top row, beside the question, so that no duck
  // swims across one and none turns over a pill or a button.
  kit::Prop(scene, "art/scenery/gear", {3.6f, 14.75f}, 2, kit::Motion::Spin)->colour = kBrass;
  kit::Prop(scene, "art/scenery/gear", {29, 14.75f}, 2, kit::Motion::SpinBack)->colour = kBrass;
  kit::Prop(scene, "art/scenery/gear", {26.6f, 14.7f}, 1.5f, kit::Motion::Spin)->colour = kit::kMechanusColours.near;
}

// Fills in the game's vorby, crossbow and bolt, which the controller uses without checking them.
void AddFiringLine(Scene& scene, Ref<Algo_Crossbow> game) {
  const Ref<Object> deck = NewObject(scene, "Deck");
  kit::PlankFloor(deck, {{0, 0}, {32, 4.2}});
  AddPanel(deck, {16, 4.2}, {kFullestScreen.size().x, 0.5}, kBrass);
  kit::Prop(deck, "art/mechanus/rezevi", {23.7, 0.4}, 4.4f, kit::Motion::Sway);
  game->vorby = kit::Vorby(deck, {7.2, 0.4}, 4.4f);
  // The stand is 2 high and centred 1 below the crossbow, so it spans heights 0.3 to 2.3 and its
  // top meets the crossbow's centre.
  AddPanel(deck, kCrossbowPlace - Vec2{0, 1}, {1.6, 2}, kit::kSoftText, 0.4f);
  game->crossbow = AddSprite(deck, kCrossbow, kCrossbowPlace, 3.8f);
  // As a child of the crossbow the resting bolt turns with it, so the controller only has to set
  // the crossbow's angle.
  game->bolt = AddSprite(game->crossbow, "art/mechanus/bolt", {0.8, 0}, 0.8f);
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_mechanus01",
          .title = "Duck Demonstration",
          .goal = "Work out x. Tap the duck with that number to aim, then tap Fire.",
          .howToPlay = {{"Tap a duck, or use the joystick. The aim locks on and follows the duck until you fire.",
                         kit::PictureRow({"art/ui/hand", "→", kDuck, "→", kCrossbow})},
                        {"The right duck wins 35 points and a wrong duck loses 25. If your number is not there, wait!",
                         story::PointsPicture(35, 25)}},
          .theory = {{"The letter x stands for a missing number. To find it, undo what was done: "
                      "take away to undo adding, and add to undo taking away.",
                      story::Workings({"x + 17 = 30\nx = 30 − 17\nx = 13", "x − 9 = 20\nx = 20 + 9\nx = 29"})},
                     {"<b>7x</b> means 7 times x. Divide to undo multiplying.",
                      story::Workings({"7x = 42\nx = 42 ÷ 7\nx = 6"})}},
          .seconds = 300};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<Algo_Crossbow>(scene, Options());
  Workshop(scene);

  const auto gallery = game->gallery = NewObject(scene, "Stand")->Add<shooting_gallery::Gallery>();
  gallery->game = game;
  gallery->rowsFloat = true;
  const Ref<Target> duck = shooting_gallery::TargetTemplate(scene, "Duck", kDuck, 3.9f, kit::kPaper);
  for (const Trough& trough : kTroughs) {
    gallery->AddRow(gallery, duck, trough.height, trough.speed, kDucksPerRow);
    // The surface lies 1 below the row's height, at 10.2 and 6. Both waters reach down to 4, just
    // under the deck's top at 4.2, so no gap shows between them and the deck.
    kit::Water(gallery, trough.height - 1, trough.water, {.bottom = 4});
  }
  AddFiringLine(scene, game);

  const auto focus = AddControls(scene, gallery, OwnText("Fire"));
  // The result is passed back, so the controls learn when a shot was refused.
  focus->shootAnswer = [game](Ref<Target> target) { return game->ShootAnswer(target); };
  game->reticle = focus->reticle;
  // One tutorial stage for each step, in the order the pupil acts: aim, then fire.
  for (const char* step : {"Tap the duck that shows x.", "Now tap Fire!"}) {
    focus->tutorial->AddStage({story::FittedHint(focus->tutorial, kHintArea, OwnText(step))});
  }
}

const SceneEntry kScene("Levels/Mechanus/DuckDemonstration/Stage1", Build);

}  // namespace
}  // namespace vorby::mechanus::duck_demonstration

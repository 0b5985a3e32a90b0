/*
 * Lays out the test's single screen and wires it to the controller. The controller is given the
 * labels, progress bar and character that it updates during play. The keypad types straight into
 * the answer box and calls Submit, so the controller only ever reads the box's text.
 */
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/whole_scenery.h"
#include "story/radazoz/number_bonds/controller.h"

namespace vorby::radazoz::number_bonds {
namespace {

// In characters. Answers run from 0 to 19, so two would hold any right one.
constexpr int kLongestAnswer = 3;

void Beach(Scene& scene) {
  const kit::PlanetColours& colours = kit::kRadazozColours;
  const Ref<Object> beach = NewObject(scene, "Beach");
  beach->SetLayer(Layer::Backdrop);
  kit::Sky(beach, colours);
  kit::Clouds(beach, 3);
  kit::Prop(beach, "art/scenery/pirate-ship", {2.8, 7.6}, 4.6f, kit::Motion::Bob);
  kit::Water(beach, 8.4f, colours.water);
  kit::Dunes(beach, 4.6f, colours.ground, {.relief = 1, .shift = 6});
  kit::Prop(beach, "stock/crab", {19.5, 0.7}, 1.5f, kit::Motion::Sway);
  kit::Prop(beach, "stock/spiral-shell", {8.2, 0.8}, 1.1f);
  // The clouds show whole or not at all behind the question card and the keypad.
  kit::KeepSceneryWhole(beach);
}

/// A help picture: ten counters, of which seven are red.
void SevenAndThree(Ref<Node> page) {
  for (int i = 0; i < 10; ++i) {
    // Two rows of five, filled left to right: x runs from -9 to -1 in steps of 2, and y is 1 for
    // the first five. The red ones are the whole top row and the first two below it.
    AddOval(page, {i % 5 * 2 - 9, i < 5 ? 1 : -1}, {1.7, 1.7}, i < 7 ? kit::kStop : kit::kAttention);
  }
  AddLabel(page, "7 + 3 = 10", {6, 0}, {.size = 16});
}

kit::MinigameOptions Options() {
  // The 7 and the 20 in the goal text repeat kRightToGoOn and kSecondWhole in the controller, so
  // they must change together.
  return {.title = "Number Bonds",
          .goal = "Type the missing number and tap the green tick. Get 7 right to try bonds to 20.",
          .howToPlay = {{"Work out which number goes in the box. Quick answers win the most points.",
                         kit::PictureRow({"6 + □ = 10", "art/ui/next", "4", "art/ui/right-mark"})}},
          .theory = {{"A <b>number bond</b> is a pair of numbers that add up to a whole.", SevenAndThree},
                     {"A bond to 10 helps with 20: just add ten to one of its parts.",
                      kit::PictureRow({"7 + 3 = 10", "art/ui/next", "17 + 3 = 20"})}}};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<NumberBondsNetSettings>(scene, Options());
  Beach(scene);
  game->vorby = kit::Vorby(scene, {3.4, 0.8}, 6);

  const Ref<Panel> card = kit::Card(scene, {13.6, 10.6}, {15, 8});
  // This label and the question start blank: StartRound and NewQuestion fill them in.
  game->roundText = AddLabel(card, "", {0, 2.7}, {.size = 9, .colour = kit::kSoftText});
  game->questionbox = AddLabel(card, "", {}, {.size = 22, .name = "Question"});
  game->progress = kit::Bar(card, {0, -2.9}, {12, 0.5});
  game->answerbox = kit::AnswerBox(scene, {13.6, 4.2});

  const Ref<Keypad> keypad = kit::NumberKeypad(scene, {26.8, 8});
  KeepToEdges(keypad->object(), {1, 0});
  keypad->TypeInto(game->answerbox, kLongestAnswer);
  // Presses outside play have no effect, as Submit returns at once unless the game is playing.
  keypad->onSubmit = Call(game, &NumberBondsNetSettings::Submit);
  game->controls = {keypad, card, game->answerbox, game->vorby};
}

// Ties the scene's name to Build, which nothing else here calls.
const SceneEntry kScene("Levels/Radazoz/NumberBondsNET/Stage1", Build);

}  // namespace
}  // namespace vorby::radazoz::number_bonds

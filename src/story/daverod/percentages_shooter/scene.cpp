/*
 * Builds the percentages level: sky and bay, a ship to steer, a launcher of fish that carry
 * numbers, a sign for the question and a short tutorial. Build makes the game object first and
 * hands it to the ship, the launcher and the fish template, while the game in turn keeps
 * references to the launcher, ship, sign and tutorial. Play itself runs in those objects
 * afterwards; the functions here run once, while the scene is set up.
 */
#include <fmt/format.h>

#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/places.h"
#include "story/common/edge_fade.h"
#include "story/common/help_pages.h"
#include "story/daverod/percentages_shooter/controller.h"
#include "texts/text_reader.h"

namespace vorby::daverod::percentages_shooter {
namespace {

constexpr char kShipPicture[] = "art/characters/ship-with-vorby", kFishPicture[] = "stock/fish";
constexpr float kWaterTop = 3.1f;

/// The city's bay: towers across the water, boats moored by the quay, and the tide rolling in.
void Bay(Scene& scene) {
  const kit::PlanetColours& colours = kit::kDaverodColours;
  kit::Sky(scene, colours);
  // Above the highest lane of fish, under the gems, so that no fish swims across it.
  kit::Sun(scene, {3.4f, 14.7f}, 1.8f);
  kit::Clouds(scene, 3, 11, 14);
  kit::Skyline(scene, 7.4f, colours.far, {.shift = 6});
  kit::Skyline(scene, 5.6f, colours.middle, {.shift = 19});
  // The far band of water scrolls at 0.3 and the near one below at 0.8, so the nearer tide seems
  // to move faster. The boat and the anchor are added between the two bands.
  kit::ScrollLand(kit::Water(scene, 4.6f, colours.water.Lighter(0.25f)), 0.3f);
  kit::Prop(scene, "stock/sailboat", {23, 4.4}, 1.6f, kit::Motion::Bob);
  kit::Prop(scene, "stock/anchor", {28.5, 1.5}, 1.1f, kit::Motion::Bob);
  kit::ScrollLand(kit::Water(scene, kWaterTop, colours.water), 0.8f);
}

// Makes the one fish that the launcher copies. Its label starts empty because the number belongs
// to the single fish, not to the template.
Ref<AnswerFish> FishTemplate(Scene& scene, Ref<FFSettings> game) {
  const auto fish = NewObject(scene, "AnswerFish")->Add<AnswerFish>();
  fish->settings = game;
  fish->speed = 4.5f;
  AddSprite(fish, kFishPicture, {-0.9, 0}, 1.5f);
  // The bubble and its label share x 0.6, and their depths of -0.1 and -0.2 keep the number in
  // front of the bubble and the bubble in front of the fish.
  AddOval(fish, {0.6, 0, -0.1}, {kBubble, kBubble}, kit::kPaper);
  fish->label = AddLabel(fish, "", {0.6, 0, -0.2}, {.size = 7.5f, .box = {1.6, 1.2}});
  fish->Add<story::EdgeFade>()->fadeUnits = 0.6f;
  // One below the ship's order of 2, so the ship passes over the fish it meets.
  fish->SetOrder(1);
  return AsTemplate(fish);
}

/// A help picture: the ship flying towards the fish with the answer.
void Steering(Ref<Node> page) {
  AddSprite(page, kShipPicture, {-4.5, -0.4}, 2.6f);
  AddSprite(page, "art/ui/hand", {-1.6, -1.6}, 2.2f);
  AddLabel(page, "→", {0.6, 0}, {.size = 16});
  AddSprite(page, kFishPicture, {2.6, 0}, 1.6f);
  AddOval(page, {4, 0}, {1.9, 1.9}, kit::kPaper);
  AddLabel(page, "36", {4, 0}, {.size = 8.5f});
}

/// A help picture's caption, "15% of 240", in the pupil's language.
std::string PercentOf(int percentage, int whole) {
  // The pattern is translated at run time, so fmt cannot check it while compiling. A translation
  // needs placeholders that fmt accepts, or format throws.
  return fmt::format(fmt::runtime(OwnText("{}% of {}")), percentage, whole);
}

// The sums must agree with PercentageQuestion: 240 * 15 is 3600 hundredths, which reads as 36, the
// number that Steering draws too. The 100 and 20 points are plain words here, so a change of
// scoring has to be repeated in them.
kit::MinigameOptions Options() {
  return {.level = "Lvl_daverod03",
          .title = "Percentages Shooter",
          .goal = "Work out the percentage. Hold to steer Vorby's ship into the fish with the answer.",
          .howToPlay = {{"Press and hold anywhere: the ship flies towards your finger.", Steering},
                        {"Catch the fish with the answer to earn 100 points. A wrong fish costs 20.",
                         kit::PictureRow({PercentOf(15, 240), "→", "36"})}},
          .theory = {{"Per cent means out of a hundred. 10% is a tenth, so divide by 10. 50% is a half, and 25% is a "
                      "quarter.",
                      story::Workings({PercentOf(10, 240), "240 ÷ 10 = 24"})},
                     {"Build other percentages from the easy ones: 15% is 10% and 5%, and 5% is half of 10%.",
                      story::Workings({PercentOf(15, 240), "10% = 24\n5% = 12\n15% = 24 + 12 = 36"})}},
          .seconds = 150};
}

void Build(Scene& scene) {
  // This comes first, because the launcher, the fish and the ship are each given the game.
  const auto game = kit::Minigame<FFSettings>(scene, Options());
  Bay(scene);
  const auto launcher = game->launcher = NewObject(scene, "Fish")->Add<FlyingFish>();
  launcher->settings = game;
  launcher->answerFish = FishTemplate(scene, game);

  const auto ship = game->ship = AddSprite(scene, kShipPicture, {6, kLanes[1]}, 3)->Add<FFVorby>();
  ship->settings = game;
  ship->SetName("Ship");
  ship->SetOrder(2);
  game->questionText = kit::Sign(scene, {16, 14.5}, {15, 2.1}, "", 12);
  game->questionText->SetName("Question");

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  // The stages are added in the order the pupil meets them: steering first, then catching the
  // answer.
  tutorial->AddStage({kit::Hint(tutorial, {16, 1.4}, OwnText("Press and hold to steer the UFO.")),
                      kit::PointingHand(tutorial, {12, 8})});
  tutorial->AddStage({kit::Hint(tutorial, {16, 1.4}, OwnText("Fly into the fish with the answer."), 10)});
}

// Ties the scene's name to Build; nothing else here calls Build.
const SceneEntry kScene("Levels/Daverod/PercentagesShooter/Stage1", Build);

}  // namespace
}  // namespace vorby::daverod::percentages_shooter

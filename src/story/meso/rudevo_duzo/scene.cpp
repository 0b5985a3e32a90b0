/*
 * Builds the Rudevo Duzo scene: a backdrop with three terraces, a herd on each, Vorby with an
 * apple, and the controls. The kTerraces table sets both the ground and the herds. Build links
 * gallery and game to each other and gives the controls a callback, so a shot goes from them to
 * ShootAnswer and its result comes back.
 */
#include "engine/render/camera.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/meso/common/typing_calculator.h"
#include "story/meso/rudevo_duzo/controller.h"
#include "texts/text_reader.h"

namespace vorby::meso::rudevo_duzo {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

using shooting_gallery::Target;

/// The paragraphs of its text table.
enum Text {
  // An unnumbered name takes the row after the name above it, so kThreeFactors is 10 and
  // kPlaceName 14. A name put in between shifts those that follow, up to the next number.
  kMission = 1,
  kGameplay,
  kThreeFactorsHeading = 6,
  kExample = 9,
  kThreeFactors,
  kGoal,
  kAimHint,
  kThrowHint,
  kPlaceName,
  kThrow = 19
};

constexpr char kAlpaca[] = "art/meso/rudevo_duzo/alpaca", kApple[] = "stock/red-apple";
constexpr int kAlpacasPerRow = 4;
constexpr Colour kPost = Hex(0x8A5F3C);
/// Between the basket at Vorby's feet and the Throw key.
constexpr Rect kHintArea{{10.4, 0.1}, {25.3, 4}};

struct Terrace {
  float top, speed;
  Colour grass;
};
// The sign of a speed gives its direction, so the middle herd walks against the other two.
constexpr Terrace kTerraces[] = {{10.2f, 1.4f, Hex(0x8FD470)}, {7.3f, -1.7f, Hex(0x74C761)}, {4.4f, 2, Hex(0x5DB856)}};

void Highlands(Scene& scene) {
  kit::Sky(scene, kit::kMesoColours);
  kit::KeepSceneryWhole(kit::Clouds(scene, 3));
  kit::SnowyMountains(scene, 16.5f, kit::kMesoColours.far, {.shift = 4});
  kit::Prop(scene, "art/scenery/step-temple", {28.2, 10.1}, 4.8f);
  // Well clear of the question's card.
  for (float x : {1.5f, 5.6f}) AddPanel(scene, {x, 12.6}, {0.4, 5.4}, kPost, 0.2f)->SetLayer(Layer::Backdrop);
  // Centred between the two posts, at (1.5 + 5.6) / 2 = 3.55.
  kit::Sign(scene, {3.55, 14.4}, {6.4, 1.3}, SceneText(0, kPlaceName), 7, Hex(0xEFE2C2));
  for (const Terrace& terrace : kTerraces) {
    kit::Grass(scene, terrace.top, terrace.grass);
    kit::StoneWall(scene, {{0, terrace.top - 1.7f}, {32, terrace.top - 0.7f}}, Hex(0xCDBA90));
  }
}

kit::MinigameOptions Options() {
  return {
      .level = "Lvl_m07",
      .title = "Rudevo Duzo",
      .outcome = story::Paragraph(kOutcome),
      .goal = story::Paragraph(kGoal),
      .howToPlay = {{story::Paragraph(kMission), story::PictureRowOnBlue({"3 × 4", "→", kApple, "→", kAlpaca, "12"})},
                    {story::Paragraph(kGameplay), story::PictureRowOnBlue({"art/ui/hand", "→", kAlpaca, "→", kApple})}},
      .theory = {CalculatorLesson(true),
                 CalculatorLesson(false),
                 {story::Lesson(kThreeFactorsHeading, kThreeFactors), kit::PictureRow({story::Paragraph(kExample)})}},
      .seconds = 300};
}

void Build(Scene& scene) {
  // The text table comes first, because Options and Highlands already look up words in it.
  scene.camera()->Add<TextReader>("Meso/DuckHunt");
  const auto game = kit::Minigame<L5Settings>(scene, Options());
  Highlands(scene);

  const auto gallery = game->gallery = NewObject(scene, "Stand")->Add<shooting_gallery::Gallery>();
  gallery->game = game;
  // Small enough, and low enough behind its number, for each terrace's herd to walk clear of the one above it.
  const Ref<Target> alpaca = shooting_gallery::TargetTemplate(scene, "Alpaca", kAlpaca, 2.8f, kit::kAttention);
  alpaca->figure->SetLocalPosition({0, 0.2f});
  for (const Terrace& terrace : kTerraces) {
    // The rows stand at 11.5, 8.6 and 5.7, so 2.9 apart, which leaves little to spare for alpacas
    // of size 2.8.
    gallery->AddRow(gallery, alpaca, terrace.top + 1.3f, terrace.speed, kAlpacasPerRow);
  }

  game->vorby = kit::Vorby(scene, {7.3, 0.3}, 4.2f);
  kit::Prop(scene, "art/meso/rudevo_duzo/basket", {9.3, 0.3}, 1.9f);
  // A throw needs both apples: the held one is hidden while a copy of the template flies.
  game->heldApple = game->vorby->Hold(kApple, 1.1f);
  game->apple = AsTemplate(AddSprite(scene, kApple, {}, 1.4f));

  const auto focus = AddControls(scene, gallery, SceneText(0, kThrow));
  // Captures the Ref by value, since the callback is used after Build returns and a reference to
  // the local would dangle.
  focus->shootAnswer = [game](Ref<Target> target) { return game->ShootAnswer(target); };
  for (Text step : {kAimHint, kThrowHint}) {
    focus->tutorial->AddStage({story::FittedHint(focus->tutorial, kHintArea, story::Paragraph(step))});
  }
}

const SceneEntry kScene("Levels/Meso/RudevoDuzo/Stage1", Build);

}  // namespace
}  // namespace vorby::meso::rudevo_duzo

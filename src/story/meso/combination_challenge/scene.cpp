/*
 * Puts the level together: Options supplies its texts and help pages, Sundial the look and numbers
 * of the lock, and OutpostAtSunset the landscape. Build joins them to the game object, whose dials
 * come from AddLock, so the steps that use a dial follow that call. The help pictures and the real
 * lock take the same Sundial style, so a change to it shows in both.
 */
#include "engine/render/camera.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/help_pages.h"
#include "story/meso/combination_challenge/controller.h"
#include "story/meso/combination_challenge/questions.h"
#include "story/meso/common/lock_scene.h"
#include "story/meso/common/typing_calculator.h"
#include "texts/text_reader.h"

namespace vorby::meso::combination_challenge {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

/// The paragraphs of the level's text table.
enum Text {
  kRedAndPurple = 15,
  kMoveTheDials = 19,
  kTapSubmit = 22,
  kWrongAnswers = 26,
  // AddWheelControls finds its hints by adding an offset to this row, so the rows of hints have to
  // keep their places relative to it.
  kOutsideWheel = 30,
  kInsideWheel,
  kGoal = 33
};

LockStyle Sundial() {
  return {.frame = "art/meso/combination_challenge/sundial",
          .outsideColour = Hex(0xFFE08A),
          .insideColour = Hex(0xFFF3D6),
          .outsideNumbers = kOutsideNumbers,
          .insideNumbers = kInsideNumbers};
}

void OutpostAtSunset(Scene& scene) {
  kit::Sky(scene, Hex(0x8A6FE0), Hex(0xFFC98A));
  kit::KeepSceneryWhole(kit::Clouds(scene, 3, 13, 17, Hex(0xFFD9D0)));
  // No mesas behind the cards: their tops would show in pieces between them and the hint.
  kit::TreeLine(scene, 5, Hex(0x5F8F74), {.shift = 2});
  kit::Ground(scene, 2.4f, Hex(0xD9A866));
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  kit::Prop(props, "art/scenery/palm", {30.8, 1.6}, 6.5f, kit::Motion::Sway);
  kit::Prop(props, "stock/lizard", {17, 0.5}, 1.5f, kit::Motion::Sway);
  kit::KeepSceneryWhole(props);
}

// Both numbers of an example must be on the Sundial's rings: LockExample turns each ring to bring
// its number to the top, and a missing number would leave the ring unturned beside boxes that say
// otherwise. Here 4 and 6 make 24, and 8 and 7 make 56.
kit::MinigameOptions Options() {
  return {.level = "Lvl_m06",
          .title = "Combination Challenge",
          .outcome = story::Paragraph(kOutcome),
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(WheelLock::kMission),
                         kit::PictureRow({"art/characters/vorby", "stock/locked", "stock/gem-stone"})},
                        {story::Paragraphs({kOutsideWheel, kInsideWheel, kRedAndPurple}), LockExample(Sundial(), 4, 6)},
                        {story::Paragraph(kWrongAnswers), LockExample(Sundial(), 8, 7)}},
          .theory = {CalculatorLesson(true), CalculatorLesson(false)}};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Meso/Sundial");
  const auto game = kit::Minigame<W6L4S1Settings>(scene, Options());
  game->baseScore = 50;
  OutpostAtSunset(scene);
  AddLock(scene, game, Sundial(), 21.5f, true);
  // AddLock numbers the other two dials but leaves this one empty and hidden. DrawDivision looks
  // on this face when it chooses the first division's target.
  game->divideDial->SetupNumbers(kFirstDivisionFace);
  game->voice = kit::ListenButton(scene, {15.1, 14.4});
  // Needs the tutorial and the multiply dial's count of numbers, both of which AddLock has set by
  // now.
  AddWheelControls(scene, game, kOutsideWheel);
}

const SceneEntry kScene("Levels/Meso/CombinationChallenge/Stage1", Build);

}  // namespace
}  // namespace vorby::meso::combination_challenge

/*
 * Builds the screen of the spelling SATs game and connects its keypad, whose keys the game handles
 * itself.
 */
#include "framework/kit/minigame.h"
#include "topics/exams/common/pages.h"
#include "topics/exams/spelling/sats.h"

namespace vorby::exams {
namespace {

/// Long enough to think about a hard word without the game pausing itself.
constexpr float kIdleSeconds = 120;

// The 8 and 10 in the goal are written out, so they must change together with kRightToPass and
// kWordsInRound.
kit::MinigameOptions Options() {
  return {.title = "Spelling SATs",
          .goal = "Type the word you hear and tap the tick. Spell 8 of 10 to reach a harder round.",
          .howToPlay = {{"Tap the yellow button to hear the word again. Quick answers win the most points.",
                         kit::PictureRow({"art/ui/speaker", "art/ui/next", "ship", "art/ui/right-mark"})}},
          .seconds = 0};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<SpellingSatsSettings>(scene, Options());
  game->inactiveTime = kIdleSeconds;
  const Ref<Object> paper = NewObject(scene, "Paper");
  game->controls = {paper};
  // Hangs from the paper and not from the desk, because the desk is switched off while a break
  // page shows.
  game->breakScreen = NewObject(paper, "Break");
  // No answer box is needed: the game shows the typed letters in the sentence's gap.
  game->desk = AddWordDesk(paper, {.answerBox = false});
  game->desk.sentence->letterSpacing = 0.06f;
  // Belongs to the desk's root, so the counter disappears with the desk between rounds.
  game->counter = StripLabel(game->desk.root, "Counter", 22, 6.8f);

  const Ref<Keypad> keyboard = game->desk.keyboard;
  keyboard->onKey = [game](const std::string& character) { game->KeyPad(character); };
  keyboard->onDelete = Call(game, &SpellingSatsSettings::BackSpace);
  keyboard->onSubmit = Call(game, &SpellingSatsSettings::Submit);
}

const SceneEntry kScene("Levels/Vadoriraru/SpellingSats/SatsLevel", Build);

}  // namespace
}  // namespace vorby::exams

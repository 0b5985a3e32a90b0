/*
 * Lays out the duel and wires it to LichSettings: Vorby on the left, Vezizodav on the right, the
 * answer buttons below and the timer bar above the villain. The buttons report to CheckAnswer
 * through a callback, and the controller copies the spell templates each time one is cast. Build
 * also replaces the controller's default time and points, so the numbers in the help texts have to
 * match the ones set here.
 */
#include "engine/render/particles.h"
#include "framework/kit/backdrops.h"
#include "story/heim/lich_duel/controller.h"

namespace vorby::heim::lich_duel {
namespace {

constexpr char kStaff[] = "art/heim/lich_duel/staff";
// Used as the pivot of both staffs, so that each is held by its shaft, well below the middle of
// the picture.
constexpr Vec2 kStaffGrip{0.5, 0.22};
constexpr float kGround = 4;
constexpr int kHealth = 5;
constexpr Colour kRuneLight = Hex(0x8FFFE0);

/// A ring of rune stones in a moonlit forest.
void EnchantedForest(Scene& scene) {
  kit::Sky(scene, kit::kSpaceDark, Hex(0x3F9EA8));
  kit::Stars(scene);
  kit::Moon(scene, {5.4, 11.7}, 2.4f);
  kit::PineLine(scene, 11, Hex(0x2F6A8A));
  kit::PineLine(scene, 8.5f, Hex(0x24506E), {.shift = 7});
  kit::Mist(scene, 6, kRuneLight.WithAlpha(0.15f));
  kit::Grass(scene, kGround + 1.2f, Hex(0x2F7A68));
  kit::Prop(scene, "art/scenery/pine", {0.6, kGround}, 11, kit::Motion::Sway);
  kit::Prop(scene, "art/scenery/pine", {31.4, kGround}, 10, kit::Motion::Sway);
  for (const float offset : {-4.4f, 0.f, 4.4f}) {
    const float x = kStageCentre.x + offset;
    kit::Glow(scene, {x, kGround + 2.4f}, 6, kRuneLight.WithAlpha(0.3f));
    // The middle stone is 4.4 high and the outer two 3.3. Comparing floats with == is exact here,
    // because 0 is one of the literals in the list.
    kit::Prop(scene, "art/heim/lich_duel/rune-stone", {x, kGround + 0.6f}, offset == 0 ? 4.4f : 3.3f);
  }
  kit::Prop(scene, "stock/mushroom", {2.6, kGround - 0.3f}, 1.3f);
  kit::Prop(scene, "stock/mushroom", {29.8, kGround - 0.3f}, 1);
  kit::Prop(scene, "stock/owl", {1.6, 9.6}, 1.7f, kit::Motion::Bob);
}

/// A template: a spinning charm that trails sparks.
Ref<Object> Spell(Picture picture, Colour colour) {
  const Ref<Object> spell = NewTemplate("Spell");
  spell->SetLayer(Layer::Effects);
  const auto sparks = spell->Add<Particles>();
  sparks->picture = "art/effects/sparkle";
  // Sparks are tied to distance, not to time, so a charm leaves a trail as it flies and none while
  // it hangs still. The 20 units between the duellists make about 80 of them.
  sparks->perUnitMoved = 4;
  sparks->lifetime = {0.3f, 0.6f};
  sparks->size = {0.4f, 0.8f};
  sparks->startColours = {colour, kWhite};
  kit::Glow(spell, {}, 4.5f, colour);
  kit::Prop(spell, picture, {}, 1.9f, kit::Motion::Spin);
  return spell;
}

/// Vezizodav's next spell, gathering above his head.
Ref<kit::ProgressBar> SpellTimer(Scene& scene) {
  const Ref<Panel> pill = kit::Pill(scene, {26, 11.9}, {7.4, 1.4});
  AddSprite(pill, "stock/hourglass-not-done", {-2.9, 0}, 1.1f);
  // The controller fills this as time passes, so a full bar means that the spell is cast. The bar
  // sits 0.6 right of the pill's centre to leave room for the hourglass.
  return kit::Bar(pill, {0.6, 0}, {5.4, 0.6}, kit::kStop);
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_h_lich",
          .title = "Lich Duel",
          .goal = "Tap a right answer to cast a spell at Vezizodav before his bar fills up.",
          .howToPlay = {{"Tap a right answer to cast a spell and win 40 points. If two are right, either will do.",
                         kit::PictureRow({"art/characters/vorby", "stock/glowing-star", "art/characters/vezizodav"})},
                        {"A wrong answer costs 10 points and some health. Running out of time costs health too. "
                         "The duel ends after five hits.",
                         kit::PictureRow(
                             {"art/ui/wrong-mark", "stock/hourglass-not-done", "art/ui/next", "stock/broken-heart"})}},
          .theory = GrammarTheory()};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<LichSettings>(scene, Options());
  // The bar's share is worked out from this value, so a longer or shorter time needs no change to
  // the bar.
  game->maxTimePerQuestion = 20;
  game->scorePerCorrectAnswer = 40;
  // Given as a positive number; CheckAnswer puts the minus sign in front.
  game->scorePenaltyIncorrect = 10;

  EnchantedForest(scene);
  game->vorby = kit::Vorby(scene, {6, kGround}, 5.4f);
  game->vorby->Hold(kStaff, 4)->pivot = kStaffGrip;
  game->vezizodav = kit::Vezizodav(scene, {26, kGround}, 6.6f, {.facing = kit::Facing::Left});
  // Both duellists use one staff picture, and swapping this single colour tells them apart.
  game->vezizodav->Hold(Picture(kStaff).Recoloured({{0x7FE8FF, 0xFF6BD6}}), 5)->pivot = kStaffGrip;
  game->spells = {Spell("stock/glowing-star", kit::kAttention), Spell("stock/snowflake", kit::kCalm),
                  Spell("stock/cyclone", kRuneLight)};
  game->timerBar = SpellTimer(scene);
  // A hit takes one point, so five points make the five hits that the help page promises.
  game->playerHealthSystem = kit::TopBarHealth(scene, kHealth);

  AddQuestionCard(scene, game);
  game->answerButtons = AddAnswerButtons(scene, {16, 1.8}, {7.3, 2.5});
  // The callback keeps its own Ref to the game, as it is called long after Build has returned.
  game->answerButtons->onAnswer = [game](const std::string& option) { game->CheckAnswer(option); };
  game->controls.insert(game->controls.end(), {game->answerButtons, game->playerHealthSystem->parent()});
  game->tutorial = kit::Tutorial(scene);
  game->tutorial->AddStage({kit::Hint(game->tutorial, {15, 11.2}, "Tap the right answer.")});
}

const SceneEntry kScene("Levels/Heim/LichDuel/Stage1", Build);

}  // namespace
}  // namespace vorby::heim::lich_duel

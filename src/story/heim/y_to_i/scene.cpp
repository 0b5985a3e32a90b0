/*
 * Puts the whole scene together: the smithy with its anvil, hammer and weapon racks, the typing
 * controls, the two ranges, the help pages and the first hint. Build makes the game first, and
 * Forge and Typing then fill in its references, which the controller uses without checking them.
 * The ranges are made while the weapon list is filled, since a weapon holds the minigame in which
 * it is thrown. The keyboard's submit and the ear button are tied straight to methods of the game.
 */
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "story/heim/common/props.h"
#include "story/heim/y_to_i/ranges.h"

namespace vorby::heim::y_to_i {
namespace {

constexpr float kFloor = 6.9f;
constexpr Vec2 kAnvilTop{16, 9.4};
constexpr Vec2 kRack{28, 11.3};
constexpr int kLongestAnswer = 18;
/// The width the word sum may take on its sign, leaving the sign's right end for the count of words.
constexpr float kLongestPrompt = 7.6f;

void Smithy(Ref<Node> forge) {
  kit::StoneWall(forge, {{0, kFloor}, kStage.max}, Hex(0x7C78A3));
  // The floor reaches 0.5 above the line where the wall begins, so the two overlap and leave no
  // gap.
  kit::PlankFloor(forge, {{0, 0}, {kStage.max.x, kFloor + 0.5f}}, Hex(0xB07C4E));
  kit::Prop(forge, "art/heim/y_to_i/furnace", {4.1, kFloor}, 11.2f);
  kit::Glow(forge, {4.1, 9.4}, 8, kit::kOrange.WithAlpha(0.55f));
  kit::Prop(forge, "stock/fire", {4.1, 8.3}, 2.4f, kit::Motion::Sway);
  // The board is 7 by 4.2 and the planks on it 6.5 by 3.7, which leaves a frame of 0.25 on each
  // side.
  AddPanel(forge, kRack, {7, 4.2}, Hex(0x4A3022), 0.25f);
  kit::PlankFloor(forge, {kRack - Vec2{3.25, 1.85}, kRack + Vec2{3.25, 1.85}}, Hex(0x6B4430));
  kit::Prop(forge, kBarrel, {1.4, 3}, 2.8f);
  kit::Prop(forge, "stock/wood", {30.7, 3.4}, 2);
  kit::Prop(forge, "art/heim/y_to_i/anvil", {kAnvilTop.x, kFloor - 0.1f}, 1.9f);
}

/// Three of a weapon, hung up side by side.
Ref<Node> Rack(Ref<Node> forge, Picture weapon, float height, float angle) {
  const Ref<Object> rack = NewObject(forge, "Rack", kRack);
  for (float x : {-2.1f, 0.f, 2.1f}) AddSprite(rack, weapon, {x, 0}, height)->SetAngle(angle);
  return rack;
}

Weapon MakeWeapon(Ref<Node> rest, Picture headPicture, Ref<Node> rack, Ref<ThrowingMinigame> minigame) {
  // The head sits at the origin of its resting place, which is where the slide after a right
  // answer brings it back to.
  const Ref<Sprite> head = AddSprite(rest, headPicture, {}, 2.8f);
  const Ref<Label> word = AddLabel(head, "", {0.2, 0}, {.size = 9, .box = {4.4, 1.4}, .name = "HeadText"});
  // A long answer stays on one line instead of breaking across the head.
  word->wrap = false;
  return {rack, head, word, minigame};
}

void Forge(Scene& scene, Ref<YToISettings> game) {
  const Ref<Object> forge = NewObject(scene, "Forge");
  game->forge = forge;
  Smithy(forge);
  game->vorby = kit::Vorby(forge, {9.6, kFloor}, 4.1f);

  const Ref<Object> rest = NewObject(forge, "AnvilTop", kAnvilTop);
  // The order here is the order in which the weapons take turns, axe first. The list must be
  // filled before a batch starts, because the choice of weapon takes a remainder by its size.
  game->weapons = {MakeWeapon(rest, "art/heim/y_to_i/axe-head", Rack(forge, kAxe, 3, 0), AxeRange(scene, game)),
                   MakeWeapon(rest, "art/heim/y_to_i/spear-head", Rack(forge, "art/heim/y_to_i/spear", 0.7f, 80),
                              SpearRange(scene, game))};
  // Both heads lie on the same spot of the anvil and both racks hang in the same place, so the
  // second pair is hidden until a batch chooses it.
  game->weapons.back().head->SetActive(false);
  game->weapons.back().background->SetActive(false);

  const Ref<Sprite> hammer = AddSprite(forge, "art/heim/hammer", {11.3, 7.9}, 3.2f);
  // The pivot near the lower end of the picture makes the hammer swing about its handle. From its
  // rest at 8 degrees a blow takes it to -54 and back.
  hammer->pivot = {0.5, 0.1};
  hammer->SetAngle(8);
  game->hammer = hammer;
}

void Typing(Scene& scene, Ref<YToISettings> game) {
  const Ref<Object> controls = NewObject(scene, "Controls");
  game->controls.push_back(controls);
  // The typing parts have a parent of their own below the controls, so the game can hide them for
  // a minigame without touching the controls object itself.
  const Ref<Object> typing = NewObject(controls, "Typing");
  game->typingGameObjects = typing;

  game->promptText = kit::Sign(typing, {16.4, 14.5}, {12, 2.2}, "", 14);
  game->promptText->SetName("Prompt");
  // How far through the five words of a round, at the sign's end rather than in a board of its own beside the bar.
  game->promptText->box.x = kLongestPrompt;
  // Measured from the sign's middle, the word sum may reach 3.8 to the right, half of its 7.6. The
  // count is 1.5 wide around 4.7 and so begins at 3.95, just clear of it.
  game->progressText = AddLabel(game->promptText->object(), "", {4.7, 0},
                                {.size = 7, .colour = kit::kSoftText, .box = {1.5, 1}, .name = "Progress"});
  AddSayWordButton(typing, {9.2, 14.5})->OnTap(game, &YToISettings::ReadMessage);
  game->answerDisplayText = kit::AnswerBox(typing, {16.4, 12.1}, {12, 2});

  game->keyboard = kit::LetterKeyboard(typing, {16, 3.4});
  // The keyboard writes into the very label that SubmitAnswer reads, and takes no more than 18
  // characters.
  game->keyboard->TypeInto(game->answerDisplayText, kLongestAnswer);
  game->keyboard->onSubmit = Call(game, &YToISettings::SubmitAnswer);
}

// The help repeats rules that are set elsewhere: five words are the size of a batch in the
// controller, and 50, 60, 70 follow from the points for a hit and the streak bonus. A change to
// those numbers needs a change here too.
kit::MinigameOptions Options() {
  return {
      .level = "Lvl_h_y_to_i",
      .title = "Y to I",
      .goal = "Does the y change to an i? Type the word with its suffix, then tap the green tick.",
      .howToPlay =
          {{"Type the whole new word, then tap the green tick. Tap the ear to hear it again. Three wrong words "
            "end the game.",
            kit::PictureRow({"cry + ed", "art/ui/next", "cried"})},
           {"After five words you throw what you have forged. Tap a target to throw an axe. Aim a "
            "little above the far ones.",
            kit::PictureRow({kAxe, "art/ui/next", "art/heim/y_to_i/target"})},
           {"To throw a spear, tap when the marker is in the green. Hits in a row win more points.",
            kit::PictureRow({"art/ui/hand", "art/ui/next", "art/heim/y_to_i/target", "50  60  70"})}},
      .theory = {{"When a word ends in a consonant and then y, change the y to i before you add the suffix.",
                  kit::PictureRow({"stock/beaming-face-with-smiling-eyes",
                                   "happ<color=#C62F3E>y</color> + ness = happ<color=#0B7A4B>i</color>ness"})},
                 {"When there is a vowel before the y, keep the y.",
                  kit::PictureRow({"stock/soccer-ball", "pl<u>a</u>y + ed = pla<color=#0B7A4B>y</color>ed"})},
                 {"Keep the y before a suffix that begins with i, such as -ing or -ish.",
                  kit::PictureRow({"stock/loudly-crying-face", "cry + <u>i</u>ng = cr<color=#0B7A4B>y</color>ing"})}},
      .seconds = 900};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<YToISettings>(scene, Options());
  game->csvFile = "Words/YToI";
  game->ownTopicKey = "ytoihomework";
  Forge(scene, game);
  Typing(scene, game);
  AddWordSumHud(scene, game, {25.6, 7.8});

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  // The hint shares its place with the one given to the word sum display above. Submitting the
  // first answer finishes the tutorial.
  tutorial->AddStage({kit::Hint(tutorial, {25.6, 7.8}, "Type the new word.")});
}

const SceneEntry kScene("Levels/Heim/Y_TO_I/Stage1", Build);

}  // namespace
}  // namespace vorby::heim::y_to_i

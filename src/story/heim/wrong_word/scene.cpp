/*
 * Builds the stage for the wrong word game: a hill farm, Thor on a cloud, Vorby, and the props
 * that the controller later moves and shows. Build creates the game first, since the steps after
 * it store their objects in its fields. The letter signs are not placed here; only their template
 * and the middle of their row are, and the controller makes a row for each word. The axe, the
 * lightning and the thumb start hidden.
 */
#include "engine/core/strings.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/kit/wildlife.h"
#include "story/heim/common/props.h"
#include "story/heim/common/spelling_help.h"
#include "story/heim/wrong_word/controller.h"

namespace vorby::heim::wrong_word {
namespace {

// Signs stand 2 apart in the controller's row, so a width of 1.85 leaves a gap of 0.15. A wider
// sign needs a larger kSignSpacing.
constexpr Vec2 kSignSize{1.85, 2.3};
constexpr Vec2 kThorPlace{26.5, 9.3};
constexpr Colour kPost = Hex(0x8A5A3C);

void HillFarm(Scene& scene) {
  const kit::PlanetColours& colours = kit::kHeimColours;
  kit::Sky(scene, Hex(0x7F9FE8), Hex(0xFFE3C9));
  kit::KeepSceneryWhole(kit::Clouds(scene, 3, 10, 13));
  kit::SnowyMountains(scene, 12.5f, colours.far, {.shift = 11});
  kit::PineLine(scene, 8.2f, colours.middle, {.relief = 2.5f, .shift = 4});
  kit::Hills(scene, 6.4f, colours.near, {.relief = 1.2f});
  kit::Grass(scene, 4.9f, colours.ground);
  for (float x : {1.2f, 30.8f}) kit::Prop(scene, "art/scenery/pine", {x, 4}, 5.5f, kit::Motion::Sway);
  for (float x : {26.4f, 29.4f}) kit::Prop(scene, "art/scenery/fence", {x, 2.4}, 1.5f);
  kit::Grazer(scene, "stock/goat", {27.5, 0.7}, 2.4f, 2);
  kit::Prop(scene, "stock/wood", {2, 0.8}, 1.8f);
  for (float x : {10.5f, 14.f, 19.f, 23.f}) kit::Prop(scene, "art/scenery/flower", {x, 0.4}, 0.9f, kit::Motion::Sway);
}

void ThorOnHisCloud(Scene& scene, Ref<WrongWordSettings> game) {
  // Thor, the ovals and the thumb are all children of the seat, so they bob together.
  const Ref<Object> seat = NewObject(scene, "Cloud", kThorPlace);
  kit::KeepMoving(seat, kit::Motion::Bob);
  AddSprite(seat, "art/scenery/cloud", {0, 0.7}, 3.2f);
  game->thor = AddGod(seat, "thor", {}, 3.4f);
  for (float x : {-1.5f, 0.f, 1.5f}) AddOval(seat, {x, -0.2}, {2.2, 1.3}, kWhite);
  game->thumbsUp = AddSprite(seat, "stock/thumbs-up", {-2.3, 1.5}, 1.9f)->Add<kit::PopsUp>();
  game->thumbsUp->SetActive(false);
}

Ref<GenericMenus> LetterSign(Scene& scene) {
  const auto sign = kit::Button(scene, {}, "a", {.size = kSignSize, .fontSize = 13, .name = "Sign", .radius = 0.3f});
  // The post reaches from 0.7 to 3.3 below the sign's middle, and the sign's lower edge is at
  // 1.15, so the two overlap. The controller's kAxeBite aims at the height of the post's middle, 2
  // below.
  AddPanel(sign, {0, -2}, {0.4, 2.6}, kPost, 0.15f)->SetSiblingIndex(0);
  return sign;
}

/// A help picture: "boat" with a wrong third letter.
void WrongSignExample(Ref<Node> page) {
  // The step is added before each use, so the signs stand at -3.6, -1.2, 1.2 and 3.6, with the
  // hand just under the third.
  float x = -6;
  for (const std::string& letter : Characters("bozt")) {
    kit::Sign(page, {x += 2.4f, 0.8}, {2.1, 2.6}, letter, 16, letter == "z" ? kit::kAttention : kit::kCalm);
  }
  AddSprite(page, "art/ui/hand", {1.5, -1.5}, 2.2f);
  AddSprite(page, "stock/sailboat", {-8, 0.6}, 3.6f);
  AddSprite(page, kAxe, {8, 0.6}, 3.2f);
}

// The help text repeats the values of kRightPoints and kWrongPoints in the controller, so they
// have to change together.
kit::MinigameOptions Options() {
  return {.level = "Lvl_h_wrongword",
          .title = "Thor's Wrong Word",
          .goal = "One letter on the signs is wrong. Tap it, and Vorby will throw his axe.",
          .howToPlay = {{"Tap the sign with the wrong letter. Then watch Thor put it right.", WrongSignExample},
                        ListeningHelp(),
                        {"Finding the wrong letter wins 25 points. Hitting a good one loses 5.",
                         kit::PictureRow({"art/ui/right-mark", "+25", "art/ui/wrong-mark", "−5"})}},
          .theory = SpellingTheory(),
          .seconds = 420};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<WrongWordSettings>(scene, Options());
  HillFarm(scene);
  ThorOnHisCloud(scene, game);
  game->signs = NewObject(scene, "Signs", {16, 7.2});
  game->sign = AsTemplate(LetterSign(scene));
  game->vorby = kit::Vorby(scene, {6, 0.5}, 4.6f);

  game->axe = AddSprite(scene, kAxe, {}, 2);
  // Its place does not matter yet: Fly moves the axe to Vorby's hand before showing it.
  game->axe->SetActive(false);
  const Ref<Sprite> lightning = AddSprite(scene, "art/heim/lightning", {}, 11);
  // A pivot at height 0 makes the bolt's end, not its middle, land on the sign whose position it
  // is given.
  lightning->pivot = {0.47, 0};
  lightning->SetActive(false);
  game->lightning = lightning;

  game->card = AddWordCard(scene);
  game->controls = {game->card, game->signs};
  game->tut = kit::Tutorial(scene);
  game->tut->AddStage({kit::Hint(game->tut, {16.5, 2.6}, "Tap the letter that is wrong.")});
}

const SceneEntry kScene("Levels/Heim/WrongWord/Stage1", Build);

}  // namespace
}  // namespace vorby::heim::wrong_word

#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/widgets/steering.h"
#include "framework/widgets/tooltips.h"
#include "story/heim/common/spelling_help.h"
#include "story/heim/snake/sum_snake.h"
#include "story/heim/snake/word_snake.h"

namespace vorby::heim::snake {
namespace {

constexpr char kApple[] = "art/heim/snake/apple";
constexpr char kHead[] = "art/heim/snake/head";
constexpr Vec2 kPadPlace{27.3, 4.4};
constexpr Colour kSkin = Hex(0x7B5BD6);
constexpr float kStripeLightness = 0.35f;

/// A chequered lawn inside a wooden edge, under a tree.
void Orchard(Scene& scene, Colour lawn, Picture tree) {
  const kit::PlanetColours& colours = kit::kHeimColours;
  kit::Sky(scene, colours);
  kit::SnowyMountains(scene, 17.5f, colours.far, {.relief = 4, .shift = 6});
  kit::TreeLine(scene, 14.6f, colours.near, {.relief = 2});
  kit::Grass(scene, 12.4f, colours.ground);
  kit::Prop(scene, std::move(tree), {29.8, 9}, 4.6f, kit::Motion::Sway);
  kit::Prop(scene, "stock/mushroom", {31, 0.5}, 1.1f);
  kit::Prop(scene, "stock/tulip", {23.6, 0.5}, 1.3f, kit::Motion::Sway);

  const Vec2 middle = (PlaceOf({0, 0}) + PlaceOf({kColumns - 1, kRows - 1})) / 2;
  kit::Card(scene, middle, Vec2{kColumns, kRows} * kCellSize + Vec2{0.7, 0.7}, Hex(0x8A5A3C));
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y) {
      AddPanel(scene, PlaceOf({x, y}), {kCellSize, kCellSize}, (x + y) % 2 ? lawn : lawn.Darker(0.07f));
    }
  }
}

Ref<SpellingSnakeFood> Fruit(Scene& scene) {
  const auto fruit = NewObject(scene, "Fruit")->Add<SpellingSnakeFood>();
  AddSprite(fruit, kApple, {0, 0.08}, 2.1f);
  fruit->label = AddLabel(fruit, "", {}, {.size = 12, .box = {2, 2}});
  fruit->label->wrap = false;
  fruit->label->minFontSize = 4.5f;
  return fruit;
}

Ref<Line> BodyLine(Scene& scene, float width, Colour colour) {
  const auto line = NewObject(scene, "Body")->Add<Line>();
  line->width = width;
  line->endWidth = width * 0.45f;
  line->colour = colour;
  return line;
}

/// All that the two games share, over the lawn.
void SnakeAndControls(Scene& scene, Ref<SnakeSettings> game, std::string hint) {
  game->submitsInStoryMode = true;
  game->bodyLines = {BodyLine(scene, 1.4f, kSkin), BodyLine(scene, 0.5f, kSkin.Lighter(kStripeLightness))};
  game->head = AddSprite(scene, kHead, PlaceOf(game->snake().head()), 2);
  game->orchard = NewObject(scene, "Fruits");
  game->fruitPrefab = AsTemplate(Fruit(scene));
  game->vorby = kit::Vorby(scene, {24.6, 5.9}, 3.3f, {.facing = kit::Facing::Left});
  game->healthBar = kit::TopBarHealth(scene);

  const Ref<ArrowPad> pad = kit::Arrows(scene, kPadPlace, kit::Axes::Both, 2.6f);
  pad->onPress = [game](Vec2 direction) { game->ChangeDirection(direction); };
  game->controls.push_back(pad);

  const auto tut = game->tut = kit::Tutorial(scene);
  const Ref<Object> hintBox =
      ToolTip(tut, {.text = std::move(hint), .pos = {27.1, 11.3}, .maxBoxSize = {5.4, 4}, .useTTS = true});
  tut->AddStage({hintBox, kit::PointingHand(tut, kPadPlace + Vec2{2.9, -0.4})});
}

kit::HelpPage CrashingHelp() {
  return {"A wrong apple loses points and health. So steer with care: hitting the edge or your own tail hurts too!",
          kit::PictureRow({"art/ui/wrong-mark", "−10", "stock/broken-heart"})};
}

kit::MinigameOptions WordOptions() {
  return {.level = "Lvl_h_snake",
          .title = "Spelling Snake",
          .goal =
              "Listen to the word. Steer the snake with the arrows, and eat its letters in the right order. "
              "Keep away from the edge and from your own tail!",
          .howToPlay = {{"Eat the apple with the next letter of the word. Each one makes the snake longer.",
                         kit::PictureRow({"ca_", kHead, "art/ui/next", kApple, "t"})},
                        CrashingHelp(),
                        ListeningHelp()},
          .theory = SpellingTheory(),
          .seconds = 420};
}

kit::MinigameOptions SumOptions() {
  return {.level = "Lvl_h_addsnake",
          .title = "Adder's Apples",
          .goal =
              "Work out the answer. Steer the snake with the arrows, and eat the apple with that number. "
              "Keep away from the edge and from your own tail!",
          .howToPlay = {{"Eat the apple with the answer. The questions get harder as your score grows.",
                         kit::PictureRow({"4 + 3 =", kHead, "art/ui/next", kApple, "7"})},
                        CrashingHelp()},
          .theory = {{"To add, start at the bigger number and <b>count on</b>. To take away, <b>count back</b>.",
                      kit::PictureRow({"6 + 3", "art/ui/next", "7, 8, <u>9</u>"})},
                     {"To cross a ten, split the small number. Go to the ten first, then add the rest.",
                      kit::PictureRow({"28 + 5", "art/ui/next", "28 + 2 + 3 = 33"})}}};
}

void BuildWords(Scene& scene) {
  const auto game = kit::Minigame<SpellingSnakeSettings>(scene, WordOptions());
  Orchard(scene, Hex(0xA5DE8A), "art/scenery/blossom-tree");
  SnakeAndControls(scene, game, "Steer to the first letter.");
  game->card = AddWordCard(scene);
  game->controls.push_back(game->card);
}

void BuildSums(Scene& scene) {
  const auto game = kit::Minigame<AdditionSnakeSettings>(scene, SumOptions());
  Orchard(scene, Hex(0xCFEBF7), "art/scenery/pine");
  SnakeAndControls(scene, game, "Steer to the answer.");
  game->QuestionText = kit::Sign(scene, {16, 14.5}, {26, 2.2}, "", 13);
  game->QuestionText->box.x = 21;  // clear of the listen button
  game->QuestionText->SetName("Question");
  kit::ListenButton(game->QuestionText, {11.8, 0.1}, game->QuestionText);
  game->controls.push_back(game->QuestionText);
}

const SceneEntry kWords("Levels/Heim/SpellingSnake/Stage1", BuildWords);
const SceneEntry kSums("Levels/Heim/AdditionSnake/Stage1", BuildSums);

}  // namespace
}  // namespace vorby::heim::snake

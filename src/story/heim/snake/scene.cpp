#include <algorithm>

#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "framework/widgets/steering.h"
#include "framework/widgets/tooltips.h"
#include "story/heim/common/spelling_help.h"
#include "story/heim/snake/sum_snake.h"
#include "story/heim/snake/word_snake.h"
#include "texts/text_reader.h"

namespace vorby::heim::snake {
namespace {

constexpr char kApple[] = "art/heim/snake/apple";
constexpr char kHead[] = "art/heim/snake/head";
constexpr Vec2 kPadPlace{27.3, 4.4};
/// The first is the colour in which the head is drawn.
constexpr uint32_t kPurpleSkin = 0x7B5BD6, kGreenSkin = 0x2FAE6B;
constexpr float kStripeLightness = 0.35f;

/// Chequered cells inside an edge.
void Field(Scene& scene, Colour light, Colour dark, Colour edge) {
  const Vec2 middle = (PlaceOf({0, 0}) + PlaceOf({kColumns - 1, kRows - 1})) / 2;
  kit::Card(scene, middle, Vec2{kColumns, kRows} * kCellSize + Vec2{0.7, 0.7}, edge);
  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < kRows; ++y)
      AddPanel(scene, PlaceOf({x, y}), {kCellSize, kCellSize}, (x + y) % 2 ? light : dark);
  }
}

constexpr float kPeaks = 15.4f;

/// How far the land behind the field rises on a screen taller than the stage: there is room between the question and
/// the pills for the far peaks and woods to show whole.
float Lift() { return std::max(0.f, Screen().max.y - kStage.max.y); }

/// The props beside the field, which the hint and the keys over them would leave in scraps: each shows whole or not at
/// all.
Ref<Object> Props(Scene& scene) {
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  kit::KeepSceneryWhole(props);
  return props;
}

/// What stands about the field where a screen of another shape shows more land: trees, stones and animals left of it on
/// a wide screen, and under it on a taller one.
struct Surrounding {
  const char* tree;
  const char* stone;
  const char* animal;  ///< found in pairs
  const char* loner;
};

void Surroundings(Ref<Object> props, const Surrounding& kinds) {
  struct Spot {
    const char* Surrounding::*kind;
    Vec2 foot;
    float height;
  };
  constexpr Spot kSpots[] = {{&Surrounding::tree, {-1.5, 9.8}, 2.8f},   {&Surrounding::tree, {-2.3, 6.8}, 4.6f},
                             {&Surrounding::stone, {-1.2, 1.6}, 1.4f},  {&Surrounding::animal, {-3, 1.8}, 1.8f},
                             {&Surrounding::stone, {3.4, -2.4}, 1.2f},  {&Surrounding::tree, {5.6, -2.7}, 2.4f},
                             {&Surrounding::animal, {9.2, -2.5}, 1.6f}, {&Surrounding::animal, {10.6, -2.6}, 1.3f},
                             {&Surrounding::loner, {14.8, -2.6}, 1.4f}, {&Surrounding::tree, {18.4, -2.8}, 2.5f},
                             {&Surrounding::stone, {20.2, -2.5}, 1.0f}};
  for (const Spot& spot : kSpots) {
    const bool tree = spot.kind == &Surrounding::tree, animal = spot.kind == &Surrounding::animal;
    kit::Prop(props, kinds.*spot.kind, spot.foot, spot.height,
              tree     ? kit::Motion::Sway
              : animal ? kit::Motion::Bob
                       : kit::Motion::Still);
  }
}

void SpringOrchard(Scene& scene) {
  const kit::PlanetColours& colours = kit::kHeimColours;
  kit::Sky(scene, colours);
  // The peaks stay behind the question's card: above it they would show in slivers between it and the pills.
  const float lift = Lift();
  kit::SnowyMountains(scene, kPeaks + lift, colours.far, {.relief = 2, .shift = 6});
  kit::TreeLine(scene, 14.6f + lift, colours.near, {.relief = 2});
  kit::Grass(scene, 12.4f + lift, colours.ground);
  const Ref<Object> props = Props(scene);
  kit::Prop(props, "art/scenery/fence", {27, 11.2}, 1.3f);
  kit::Prop(props, "art/scenery/blossom-tree", {30.2, 8.8}, 4.4f, kit::Motion::Sway);
  kit::Prop(props, "stock/tulip", {23.6, 0.5}, 1.3f, kit::Motion::Sway);
  kit::Prop(props, "stock/tulip", {24.7, 1.1}, 1.1f, kit::Motion::Sway);
  Surroundings(props, {"art/scenery/tree", "art/scenery/bush", "stock/duck", "stock/snail"});
  Field(scene, Hex(0xA5DE8A), Hex(0x97D37B), Hex(0x8A5A3C));
}

void FrozenPond(Scene& scene) {
  kit::Sky(scene, Hex(0xF09FB8), Hex(0xFFE3C9));
  const float lift = Lift();
  kit::SnowyMountains(scene, kPeaks + lift, Hex(0xB5A0DC), {.relief = 2, .shift = 17});
  kit::PineLine(scene, 15 + lift, Hex(0x5E86B0), {.relief = 2.4f});
  kit::Ground(scene, 12.4f + lift, Hex(0xCFDDF7));
  const Ref<Object> props = Props(scene);
  kit::Prop(props, "art/scenery/longhouse", {28.2, 10.2}, 2.4f);
  kit::Prop(props, "art/scenery/pine", {31, 8}, 4.2f, kit::Motion::Sway);
  // Left of the arrows, clear of the screen's foot; nothing stands under the arrows themselves.
  kit::Prop(props, "stock/snowman-without-snow", {24.2, 0.9}, 2.1f);
  Surroundings(props, {"art/scenery/pine", "stock/rock", "stock/penguin", "stock/seal"});
  Field(scene, Hex(0xBFE9FA), Hex(0xA9DDF5), Hex(0x5E9ED0));
}

Ref<SpellingSnakeFood> Fruit(Ref<Node> parent, Vec2 place = {}) {
  const auto fruit = NewObject(parent, "Fruit", place)->Add<SpellingSnakeFood>();
  fruit->apple = AddSprite(fruit, kApple, {0, 0.08}, 2.1f);
  fruit->label = AddLabel(fruit, "", {}, {.size = 12, .box = {1.75, 2}});
  fruit->label->wrap = false;
  fruit->label->minFontSize = 5.5f;
  return fruit;
}

Picture Head(uint32_t skin) { return Picture(kHead).Recoloured({{kPurpleSkin, skin}}); }

/// A help picture: the snake heads for the apple that answers a question.
std::function<void(Ref<Node>)> EatingExample(uint32_t skin, std::string question, std::string answer) {
  return [=](Ref<Node> page) {
    AddLabel(page, question, {-8, 0}, {.size = 14});
    AddPanel(page, {-1.5, 0}, {6, 1.9}, Hex(skin), 0.95f);
    AddSprite(page, Head(skin), {1.5, 0}, 3.2f);
    const Ref<SpellingSnakeFood> fruit = Fruit(page, {6.5, 0});
    fruit->SetText(answer);
    fruit->SetLocalScale(1.8f);
  };
}

Ref<Line> BodyLine(Scene& scene, float width, Colour colour) {
  const auto line = NewObject(scene, "Body")->Add<Line>();
  line->width = width;
  line->endWidth = width * 0.45f;
  line->colour = colour;
  return line;
}

/// All that the two games share, over the field.
void SnakeAndControls(Scene& scene, Ref<SnakeSettings> game, uint32_t skin, std::string hint) {
  game->submitsInStoryMode = true;
  game->bodyLines = {BodyLine(scene, 1.4f, Hex(skin)), BodyLine(scene, 0.5f, Hex(skin).Lighter(kStripeLightness))};
  game->head = AddSprite(scene, Head(skin), PlaceOf(game->snake().head()), 2);
  game->orchard = NewObject(scene, "Fruits");
  game->fruitPrefab = AsTemplate(Fruit(scene));
  game->vorby = kit::Vorby(scene, {24.1, 6.2}, 3.3f, {.facing = kit::Facing::Left});
  game->healthBar = kit::TopBarHealth(scene);

  // The arrows, with the hint and the hand that show them, keep to the bottom right corner of any screen.
  const Ref<ArrowPad> pad = KeepToEdges(kit::Arrows(scene, kPadPlace, kit::Axes::Both, 2.6f), {1, -1});
  pad->onPress = [game](Vec2 direction) { game->ChangeDirection(direction); };
  game->controls = {pad, game->healthBar->parent()};

  const auto tut = game->tut = kit::Tutorial(scene);
  const Ref<Object> hintBox = KeepToEdges(
      ToolTip(tut, {.text = OwnText(hint), .pos = {27.1, 11.3}, .maxBoxSize = {5.4, 4}, .useTTS = true}), {1, 0});
  tut->AddStage({hintBox, KeepToEdges(kit::PointingHand(tut, kPadPlace + Vec2{2.9, -0.4}), {1, -1})});
}

kit::HelpPage CrashingHelp() {
  return {"A wrong apple loses points and health. Hitting the edge or your own tail hurts too!",
          kit::PictureRow({"art/ui/wrong-mark", "−10", "stock/broken-heart"})};
}

kit::MinigameOptions WordOptions() {
  return {.level = "Lvl_h_snake",
          .title = "Spelling Snake",
          .goal = "Use the arrows to eat the word's letters in order. Keep off the edge and your tail.",
          .howToPlay = {{"Eat the apple with the next letter of the word. Each one makes the snake longer.",
                         EatingExample(kPurpleSkin, "ca_", "t")},
                        CrashingHelp(),
                        ListeningHelp()},
          .theory = SpellingTheory(),
          .seconds = 420};
}

kit::MinigameOptions SumOptions() {
  return {.level = "Lvl_h_addsnake",
          .title = "Adder's Apples",
          .goal = "Use the arrows to eat the apple with the answer. Keep off the edge and your tail.",
          .howToPlay = {{"Eat the apple with the answer. The questions get harder as your score grows.",
                         EatingExample(kGreenSkin, "4 + 3 =", "7")},
                        CrashingHelp()},
          .theory = {{"To add, start at the bigger number and <b>count on</b>. To take away, <b>count back</b>.",
                      kit::PictureRow({"6 + 3", "art/ui/next", "7, 8, <u>9</u>"})},
                     {"To cross a ten, split the small number. Go to the ten first, then add the rest.",
                      kit::PictureRow({"28 + 5", "art/ui/next", "28 + 2 + 3 = 33"})}}};
}

void BuildWords(Scene& scene) {
  const auto game = kit::Minigame<SpellingSnakeSettings>(scene, WordOptions());
  SpringOrchard(scene);
  SnakeAndControls(scene, game, kPurpleSkin, "Steer to the first letter.");
  game->card = AddWordCard(scene);
  game->controls.push_back(game->card);
}

void BuildSums(Scene& scene) {
  const auto game = kit::Minigame<AdditionSnakeSettings>(scene, SumOptions());
  FrozenPond(scene);
  SnakeAndControls(scene, game, kGreenSkin, "Steer to the answer.");
  game->QuestionText = kit::Sign(scene, {16, 14.6}, {26, 2.2}, "", 13);
  game->QuestionText->box.x = 21;  // clear of the listen button
  game->QuestionText->wrap = false;
  game->QuestionText->SetName("Question");
  kit::ListenButton(game->QuestionText, {11.8, 0}, game->QuestionText);
  game->controls.push_back(game->QuestionText);
}

const SceneEntry kWords("Levels/Heim/SpellingSnake/Stage1", BuildWords);
const SceneEntry kSums("Levels/Heim/AdditionSnake/Stage1", BuildSums);

}  // namespace
}  // namespace vorby::heim::snake

/*
 * Builds the scene for the carts' game and ties it to its level path. Build makes the game object
 * first, because the helpers that draw the hall, moat and buttons also store their nodes and
 * places in it. The cart is made once as a template, from which the game makes a copy for each
 * question. Positions derive from a few shared constants, so the road, bridge and banks meet when
 * one of them is changed.
 */
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/whole_scenery.h"
#include "story/heim/drop_the_e/cart.h"
#include "texts/text_reader.h"

namespace vorby::heim::drop_the_e {
namespace {

constexpr float kRoad = 5.4f;  ///< the height on which the carts roll
// The moat is 5.8 units wide with its middle at 13.5. The stream, bridge and banks are all placed
// from these edges.
constexpr float kMoatLeft = 10.6f, kMoatRight = 16.4f, kMoatWidth = kMoatRight - kMoatLeft;
constexpr Vec2 kHallFoot{4.4, 6};
constexpr float kHallHeight = 7.6f;
constexpr float kWheelRadius = 0.75f;
constexpr Colour kTimber = Hex(0x6B4430);

void Valley(Scene& scene) {
  const kit::PlanetColours& colours = kit::kHeimColours;
  kit::Sky(scene, colours);
  kit::KeepSceneryWhole(kit::Clouds(scene));
  kit::SnowyMountains(scene, 15, colours.far, {.shift = 7});
  kit::PineLine(scene, 10.6f, colours.middle, {.relief = 3, .shift = 4});
  kit::Grass(scene, 7, colours.ground);
  kit::Prop(scene, "art/heim/drop_the_e/stream", {(kMoatLeft + kMoatRight) / 2, 0}, 7.2f);
  // Behind the word's card: a tree shows whole or not at all.
  const Ref<Object> trees = NewObject(scene, "Trees");
  trees->SetLayer(Layer::Backdrop);
  kit::Prop(trees, "art/scenery/pine", {20.5, 6.5}, 4.6f, kit::Motion::Sway);
  kit::Prop(trees, "art/scenery/pine", {23, 6.3}, 5.8f, kit::Motion::Sway);
  kit::Prop(trees, "art/scenery/bush", {18.2, 6.1}, 1.2f);
  kit::KeepSceneryWhole(trees);
  kit::Prop(scene, "art/heim/drop_the_e/crag", {29.6, 6}, 5.8f);
}

void Hall(Scene& scene, Ref<DropTheESettings> game) {
  kit::Prop(scene, "art/heim/drop_the_e/hall", kHallFoot, kHallHeight);
  for (const char* damage : {"art/heim/drop_the_e/cracks", "art/heim/drop_the_e/holes"}) {
    // Each picture of damage has the hall's own foot and height, so it lies exactly over it. The
    // order matters: the first lost heart shows the cracks, and the second adds the holes.
    game->buildingDamageStates.emplace_back(kit::Prop(scene, damage, kHallFoot, kHallHeight))->SetActive(false);
  }
  game->buildingTargetPoint = kHallFoot;
}

/// In front of the carts, which sink behind it. The bridge slides away under the left bank.
void Moat(Scene& scene, Ref<DropTheESettings> game) {
  const Ref<Object> moat = NewObject(scene, "Moat");
  moat->SetLayer(Layer::Front);
  kit::Water(moat, 3.2f, kit::kHeimColours.water);
  game->bridgeCenterPoint = {(kMoatLeft + kMoatRight) / 2, kRoad};
  // Two nodes are needed: the span holds the place over the moat, while the bridge inside it
  // starts at the origin. The game slides the bridge in local units, with zero as closed.
  const Ref<Object> bridge = NewObject(NewObject(moat, "Span", game->bridgeCenterPoint), "Bridge");
  AddSprite(bridge, "art/heim/drop_the_e/bridge", {0, -0.4}, 0.8f);
  game->bridge = bridge;
  // Opening shifts the bridge by the moat's whole width, so that no part of it is left over the
  // gap. This replaces the default offset in the header.
  game->bridgeOpenLeftOffset = -kMoatWidth;

  for (const Rect bank : {Rect{{0, 0}, {kMoatLeft, kRoad}}, Rect{{kMoatRight, 0}, {kStage.max.x, kRoad}}}) {
    kit::StoneWall(moat, bank);
    // The path runs on past the stage, as the wall does, to the edge of the widest screen.
    const float from = bank.min.x > 0 ? bank.min.x : kFullestScreen.min.x;
    // Only the outer end of each bank is stretched. The left path runs from the widest screen's
    // edge to 10.6, and the right one from 16.4 to the other edge.
    const float to = bank.max.x < kStage.max.x ? bank.max.x : kFullestScreen.max.x;
    AddPanel(moat, {(from + to) / 2, kRoad - 0.4f}, {to - from, 0.8}, Hex(0xE3C48F));
  }
}

Ref<DropECart> Cart() {
  const auto cart = NewTemplate("Cart")->Add<DropECart>();
  cart->speedUpMultiplier = 6;
  cart->hiddenVezling = kit::Vezling(cart, {0, 1.6}, 2.8f, {.facing = kit::Facing::Left, .shadow = false});
  cart->hiddenVezling->Hold("art/heim/hammer", 2);
  // Hidden until the cart's own sequence needs him, already holding his hammer.
  cart->hiddenVezling->SetActive(false);

  AddPanel(cart, {0, 3}, {0.35, 2}, kTimber);
  AddSprite(cart, "art/heim/drop_the_e/cart", {0, 1.8}, 2.4f);
  cart->wheelRadius = kWheelRadius;
  for (float x : {-1.2f, 1.2f}) {
    // A wheel's centre is one radius up and its picture two radii tall, so it touches the cart's
    // origin. The spawn point puts that origin on the road.
    cart->wheels.push_back(AddSprite(cart, "art/heim/drop_the_e/wheel", {x, kWheelRadius}, 2 * kWheelRadius));
  }
  const Ref<Panel> board = AddPanel(cart, {0, 4.5}, {9, 2.2}, kit::kInk, 0.5f);
  board->borderWidth = 0.15f;
  board->borderColour = kit::kAttention;
  // The label must stay the board's only child, because the pieces of the word are later added
  // beside it.
  cart->wordDisplay = AddLabel(board, "", {}, {.size = 13, .colour = kWhite, .box = {8.3, 2.2}, .name = "Word"});
  // A long sum stays on one line, even if it is wider than the box.
  cart->wordDisplay->wrap = false;
  return cart;
}

constexpr Vec2 kButtonSize{6.4, 2.8};

// Shared by the game and the help pictures, so that both look the same. The tap is attached in
// Buttons, and a button on a help page is given no action here.
Ref<GenericMenus> AddDropButton(Ref<Node> parent, Vec2 place) {
  return kit::Button(
      parent, place, OwnText("Drop"),
      {.size = kButtonSize, .colour = kit::kCalm, .icon = "art/ui/down", .fontSize = 12, .name = "Drop"});
}

Ref<GenericMenus> AddKeepButton(Ref<Node> parent, Vec2 place) {
  return kit::Button(
      parent, place, OwnText("Keep"),
      {.size = kButtonSize, .colour = kit::kAttention, .icon = "art/ui/left", .fontSize = 12, .name = "Keep"});
}

void Buttons(Scene& scene, Ref<DropTheESettings> game) {
  // Both keep to the bottom right corner of any screen, under the thumb.
  const Ref<Object> buttons = KeepToEdges(NewObject(scene, "Buttons"), {1, -1});
  buttons->SetLayer(Layer::Hud);
  game->controls.push_back(buttons);
  // The centres are 7.1 apart and each button is 6.4 wide, which leaves a gap of 0.7 between them.
  AddDropButton(buttons, {20.7, 2.4})->OnTap(game, &DropTheESettings::DropButton);
  AddKeepButton(buttons, {27.8, 2.4})->OnTap(game, &DropTheESettings::KeepButton);
}

/// A help picture: a word sum, the button that it needs, and the word that comes of it.
std::function<void(Ref<Node>)> ChoiceExample(std::string sum, bool drop, std::string word) {
  // Captures by value, because the page may be drawn after the strings passed in are gone.
  return [=](Ref<Node> page) {
    AddLabel(page, sum, {-7.4, 0}, {.size = 13});
    drop ? AddDropButton(page, {}) : AddKeepButton(page, {});
    AddSprite(page, "art/ui/hand", {2.4, -1.8}, 2.2f);
    AddLabel(page, word, {7.2, 0}, {.size = 13, .colour = kit::kGoText});
  };
}

// The help text repeats rules that the controller keeps in code, such as ten carts to a level, so
// the two must be changed together.
kit::MinigameOptions Options() {
  return {
      .level = "Lvl_h_drop_the_e",
      .title = "Drop the E",
      .goal = "Add the suffix to the cart's word. Tap Drop if the e goes, or Keep if it stays.",
      .howToPlay = {{"Tap Drop when the e must go. The bridge opens and the cart falls into the moat.",
                     ChoiceExample("hope + ing", /*drop=*/true, "hoping")},
                    {"Tap Keep when the e stays. A cart that reaches the bridge is kept, so be quick!",
                     ChoiceExample("hope + ful", /*drop=*/false, "hopeful")},
                    {"A wrong choice damages the hall and costs a heart. After ten carts you go up a level, and the "
                     "hall is mended.",
                     kit::PictureRow({"art/heim/drop_the_e/hall", "art/heim/hammer", "art/characters/vezling"})}},
      .theory = {{"Drop the e when the suffix begins with a vowel (a, e, i, o, u), or is y.",
                  kit::PictureRow({"stock/paintbrush", "mak<color=#C62F3E>e</color> + <u>i</u>ng = making"})},
                 {"Keep the e when the suffix begins with a consonant.",
                  kit::PictureRow({"stock/egg", "car<color=#0B7A4B>e</color> + <u>f</u>ul = careful"})},
                 {"Keep the e of ce and ge before -able and -ous, so that they still sound soft. Keep the e of ee "
                  "and oe before -ing and -able.",
                  kit::PictureRow({"noticeable", "courageous", "seeing"})},
                 {"A few words break the rule, and drop the e before a consonant. Learn these by heart.",
                  kit::PictureRow({"truly", "duly", "ninth", "awful", "argument"})}},
      .seconds = 900};
}

void Build(Scene& scene) {
  const auto game = kit::Minigame<DropTheESettings>(scene, Options());
  game->csvFile = "Words/DropTheE";
  game->ownTopicKey = "dropehomework";
  // These two replace the header's defaults. The first cart of a level moves at 1.7 units a
  // second, and one sent after nine answers at 1.7 + 9 * 0.13 = 2.87.
  game->startingMoveSpeed = 1.7f;
  game->speedIncrementPerQuestion = 0.13f;
  // Shares the road's height with the bridge and the exit on the left, so a cart can roll the
  // whole way without a change of height.
  game->spawnPoint = {27.2, kRoad};
  game->offscreenLeftPoint = {-4.6, kRoad};
  game->cartPrefab = Cart();

  Valley(scene);
  Hall(scene, game);
  game->vorby = kit::Vorby(scene, {9.2, 5.9}, 3.4f);
  game->vezizodav = kit::Vezizodav(scene, {29.7, 11.6}, 3.6f, {.facing = kit::Facing::Left});
  Moat(scene, game);
  Buttons(scene, game);
  AddWordSumHud(scene, game, {17, 14.4});

  // As large as the widest screen, not just the stage, so that no strip stays lit at the sides
  // during a change of level.
  game->fadeOverlay = AddPanel(scene, kStageCentre, kFullestScreen.size(), kBlack);
  game->fadeOverlay->SetLayer(Layer::Hud);
  game->fadeOverlay->SetOrder(-1);
  // Starts clear. The level transition raises it to black and brings it back.
  game->fadeOverlay->SetOpacity(0);

  const auto tutorial = game->tutorial = kit::Tutorial(scene);
  // A single stage is enough, since the first choice the pupil makes finishes the tutorial.
  tutorial->AddStage({kit::Hint(tutorial, {17, 12.4}, "Does the e go or stay? Tap Drop or Keep.")});
}

// Defined at namespace scope, so it is constructed with the program's other statics and no other
// code here has to call Build.
const SceneEntry kScene("Levels/Heim/DropTheE/Stage1", Build);

}  // namespace
}  // namespace vorby::heim::drop_the_e

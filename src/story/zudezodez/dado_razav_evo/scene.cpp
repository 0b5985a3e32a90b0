#include <fmt/format.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/dado_razav_evo/controller.h"
#include "texts/text_reader.h"
#include "texts/units.h"

namespace vorby::zudezodez::dado_razav_evo {
namespace {

constexpr char kArt[] = "art/zudezodez/dado_razav_evo/";

/// The paragraphs of the level's table.
enum Text {
  kMission = 1,
  kObjective = 3,
  kReadRequest = 4,
  kBubbles = 5,
  kJugs = 6,
  kGrinder = 7,
  kReturning = 8,
  kWhatIsALitre = 10,
  kLitreFact = 11,
  kOneLitre = 12,
  kOneMillilitre = 13,
  kPourWord = 19,
  kTapBubble = 20,
  kTapJug = 21,
  kTapArrows = 22,
  kTapPour = 24,
  kTapToReturn = 25,
  kEmptyWord = 26,
  kGoal = 27,
};

constexpr float kGround = 2.8f;
constexpr float kPressX = 8.6f;
/// The press's display reads as a child says it, "4 l 500 ml": the litres and the hundreds of millilitres, each with
/// its arrows, and the litre sign between them. The tens and the ones are always nought, so they are printed after the
/// hundreds with the unit, with no arrows of their own.
constexpr std::array<float, 2> kDigitX{5.8f, 8.1f};
constexpr float kNoughtsLeft = 8.55f, kNoughtsWidth = 3.2f;
constexpr float kDisplayY = 8.2f, kArrowGap = 1.95f;
constexpr Vec3 kSpout{13.9f, 6.2f, -0.2f};
constexpr std::array<float, 3> kSpotX{19.6f, 24.2f, 28.8f};
constexpr float kJugSide = 1.95f, kJugHeight = 2.2f, kJugOil = 2.0f;
constexpr Colour kOil = Hex(0xC9A227), kStone = Hex(0xB8A48E), kDarkStone = Hex(0x8C7A68), kGlass = Hex(0xBFE6FF);
/// In the sky between the press's hopper and the sun, over nothing that is used.
constexpr Rect kHints{{14.9f, 12.2f}, {26.7f, 15.6f}};

// The customers.

Ref<JugDragAndValues> Jug(Ref<Node> parent, Vec3 at) {
  const Ref<Object> object = NewObject(parent, "Jug", at);
  const auto jug = object->Add<JugDragAndValues>();
  AddPanel(object, {0.85f, 0.25f, 0.05f}, {0.7f, 1.1f}, kGlass, 0.35f)->borderWidth = 0;
  AddPanel(object, {0.85f, 0.25f, 0.04f}, {0.35f, 0.7f}, kit::kPaper, 0.17f);
  AddPanel(object, {0, 0, 0.03f}, {1.5f, kJugHeight}, kGlass.WithAlpha(0.6f), 0.25f);
  jug->oil = AddPanel(object, {0, -kJugOil / 2, 0.02f}, {1.3f, 0}, kOil, 0.15f);
  jug->oilHeight = kJugOil;
  // A mark for each litre, and a longer one at five.
  const Ref<Drawing> marks = AddDrawing(object);
  marks->object()->SetLocalPosition({0, 0, 0.01f});
  for (int litre = 1; litre < 10; ++litre) {
    const float y = -kJugOil / 2 + kJugOil * static_cast<float>(litre) / 10;
    marks->Line({-0.65f, y}, {litre == 5 ? -0.05f : -0.35f, y}, {kit::kInk.WithAlpha(0.55f), 0.05f});
  }
  // On the sand at its foot, clear of the oil that falls in, and wide enough for the most that it holds, "9,900ml", to
  // keep a margin at its ends.
  jug->amount = kit::Sign(object, {0, -kJugHeight / 2 - 0.75f, 0}, {2.8f, 0.85f}, Units("0ml"), 5.5f);
  jug->amount->object()->SetName("Amount");
  // Touchable only while its customer stands at its place: one walking in in front of another's jug takes no tap.
  AddBox(object, {kJugSide, kJugHeight + 1.2f}, {0, -0.3f})->SetEnabled(false);
  return jug;
}

Ref<Order> Customer() {
  const Ref<Object> object = NewTemplate("Customer");
  const auto order = object->Add<Order>();
  order->face = AddSprite(object, std::string(kArt) + "potato-happy", {0, 0, 0}, 3.1f);
  order->face->pivot = {0.5f, 0};
  order->hat = AddSprite(order->face->object(), "", {0.15f, 3.0f, -0.01f}, 1.3f);
  kit::KeepMoving(order->face, kit::Motion::Bob);
  order->jug = Jug(object, {-1.95f, kJugHeight / 2, -0.1f});
  order->patience = kit::Bar(object, {0, 3.55f, -0.05f}, {2.2f, 0.34f}, kit::kGo, kit::kInk.WithAlpha(0.35f));
  order->smallBubble = NewObject(object, "Bubble", {0, 4.65f, -0.1f});
  kit::Card(order->smallBubble, {}, {2.2f, 1.55f});
  AddLabel(order->smallBubble, "?", {0, 0.05f, -0.01f}, {.size = 11, .name = "Ask"});
  AddBox(order->smallBubble, {2.2f, 1.6f});
  const auto small = order->smallBubble->Add<SpeechBubbleResize>();
  small->order = order;
  order->smallBubble->SetActive(false);
  order->bigBubble = NewObject(object, "Request", {0, W2L3S1Settings::kRequestHeight, -0.6f});
  kit::Card(order->bigBubble, {}, {11.4f, 3.2f});
  // Its tail points down at the one who asks.
  const Ref<Drawing> tail = AddDrawing(NewObject(order->bigBubble, "Tail"));
  tail->Polygon({{-0.7f, -1.55f}, {0.7f, -1.55f}, {0, -2.5f}}, kit::kPaper);
  order->request =
      AddLabel(order->bigBubble, "", {0, 0, -0.01f}, {.size = 6.5f, .box = {10.6f, 2.8f}, .name = "Order"});
  AddBox(order->bigBubble, {11.4f, 3.2f});
  const auto big = order->bigBubble->Add<SpeechBubbleResize>();
  big->smallBubble = false;
  big->order = order;
  order->bigBubble->SetActive(false);
  return AsTemplate(order);
}

// The press: a stone mill with a hopper that the olives fall into, its display and buttons, and a spout.

Ref<OozyOilNumberDial> Dial(Ref<Node> press, Ref<W2L3S1Settings> game, int place) {
  const Ref<Object> holder = NewObject(press, fmt::format("Digit{}", place + 1), {kDigitX[place], kDisplayY, -0.1f});
  const auto dial = holder->Add<OozyOilNumberDial>();
  dial->settings = game;
  dial->txt = AddLabel(holder, "0", {}, {.size = 12, .colour = kWhite, .name = "Digit"});
  kit::IconButton(holder, {0, kArrowGap, 0}, fmt::format("Up{}", place + 1), "up", kit::kAttention, 1.55f)
      ->OnTap(dial, &OozyOilNumberDial::Plus);
  kit::IconButton(holder, {0, -kArrowGap, 0}, fmt::format("Down{}", place + 1), "down", kit::kAttention, 1.55f)
      ->OnTap(dial, &OozyOilNumberDial::Minus);
  game->controls.push_back(holder);
  return dial;
}

void Press(Scene& scene, Ref<W2L3S1Settings> game) {
  const Ref<Object> press = NewObject(scene, "Press");
  // A little wider on the right, for the display.
  const Ref<Panel> body = AddPanel(press, {kPressX + 0.2f, kGround + 3.7f, 0.2f}, {8.6f, 7.4f}, kStone, 0.6f);
  body->lip = 0.3f;
  body->lipColour = kDarkStone;
  const Ref<Drawing> hopper = AddDrawing(press);
  hopper->object()->SetLocalPosition({0, 0, 0.25f});
  hopper->Polygon({{kPressX - 3.2f, 13.2f}, {kPressX + 3.2f, 13.2f}, {kPressX + 1.6f, 11.0f}, {kPressX - 1.6f, 11.0f}},
                  kDarkStone);
  // The millstone, which turns as the oil runs.
  game->millstone = NewObject(press, "Millstone", {kPressX, 12.3f, 0.1f});
  const Ref<Drawing> stone = AddDrawing(game->millstone);
  stone->Circle({}, 1.05f, kStone.Lighter(0.1f));
  stone->Line({-0.9f, 0}, {0.9f, 0}, {kDarkStone, 0.12f});
  stone->Circle({}, 0.25f, kDarkStone);
  // The spout, from the press's side.
  AddPanel(press, {13.2f, 6.9f, 0.15f}, {1.9f, 0.55f}, kDarkStone, 0.2f);
  AddPanel(press, {kSpout.x, 6.55f, 0.1f}, {0.55f, 0.9f}, kDarkStone, 0.2f);
  // The display leaves room round its digits, as a real one does.
  constexpr float kDisplayLeft = kDigitX.front() - 0.8f, kDisplayRight = kNoughtsLeft + kNoughtsWidth + 0.3f;
  const Ref<Panel> display = AddPanel(press, {(kDisplayLeft + kDisplayRight) / 2, kDisplayY, 0},
                                      {kDisplayRight - kDisplayLeft, 1.75f}, kit::kInk, 0.35f);
  display->object()->SetName("Display");
  // The units in a colour of their own, so that the litre sign is not taken for a figure.
  AddLabel(press, UnitSymbol("l"), {(kDigitX.front() + kDigitX.back()) / 2, kDisplayY, -0.1f},
           {.size = 10, .colour = kit::kAttention, .box = {1.2f, 1.6f}, .name = "Litres"});
  AddLabel(press, "00", {kNoughtsLeft + 0.8f, kDisplayY, -0.1f},
           {.size = 12, .colour = kWhite, .box = {1.6f, 1.6f}, .align = Align::Left, .name = "Noughts"});
  AddLabel(press, UnitSymbol("ml"), {kNoughtsLeft + 1.6f + (kNoughtsWidth - 1.6f) / 2, kDisplayY, -0.1f},
           {.size = 10, .colour = kit::kAttention, .box = {kNoughtsWidth - 1.6f, 1.6f}, .name = "Unit"});
  const std::array<Ref<OozyOilNumberDial>, 2> digits{Dial(press, game, 0), Dial(press, game, 1)};

  const Ref<Object> drop = NewTemplate("Drop");
  AddOval(drop, {}, {0.35f, 0.5f}, kOil.Lighter(0.15f));
  const auto button = [&](int paragraph, float x, Colour colour, bool pour) {
    const Ref<GenericMenus> pressed = kit::Button(
        press, {x, kGround + 1.05f, -0.1f}, SceneText(0, paragraph),
        {.size = {3.6f, 1.7f}, .colour = colour, .fontSize = 7, .name = pour ? "PourButton" : "EmptyButton"});
    const auto action = pressed->object()->Add<tap>();
    action->pour = pour;
    action->empty = !pour;
    action->settings = game;
    action->oond = digits;
    action->drop = drop;
    action->pourpoint = kSpout;
    pressed->OnTap(action, &tap::Released);
    game->controls.push_back(pressed->object());
  };
  button(kPourWord, kPressX - 2.0f, kit::kGo, true);
  button(kEmptyWord, kPressX + 2.0f, kit::kStop, false);
}

void OliveTree(Scene& scene, Ref<W2L3S1Settings> game) {
  const Ref<Object> tree = NewObject(scene, "OliveTree", {2.2f, kGround - 0.2f, 0.4f});
  AddSprite(tree, std::string(kArt) + "olive-tree", {0, 0, 0}, 8.4f)->pivot = {0.5f, 0};
  AddBox(tree, {4.2f, 4.6f}, {0, 6});
  tree->Add<OOAnimate>()->settings = game;
  game->oliveSpawn = {2.6f, kGround + 6.6f, -0.3f};
  game->blenderPos = {kPressX, 12.4f, -0.3f};
  const Ref<Object> olive = NewTemplate("Olive");
  AddSprite(olive, "stock/olive", {}, 0.9f);
  game->olive = AsTemplate(olive->Add<Olive>());
  game->olive->height = 3;
}

void Place(Scene& scene) {
  const Ref<Object> desert = Desert(scene, {.shift = -8, .groundTop = kGround, .sun = false, .pyramids = false});
  // The sun stands over the olive tree, leaving the sky over the press to the hints and that over the potatoes to
  // their requests.
  kit::Sun(desert, {3.4f, 13.4f}, 2);
  kit::KeepSceneryWhole(desert);
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  kit::Prop(props, "stock/amphora", {31.4f, kGround - 0.3f, 0}, 1.5f);
  kit::Prop(props, "stock/amphora", {-1.5f, kGround - 0.3f, 0}, 1.5f);
  kit::Prop(props, std::string(kArt) + "olive-tree", {33.5f, kGround - 0.3f, 0}, 6.5f);
  DesertPlant(props, {-3.5f, kGround}, 4.5f);
  Scatter(props, 15, 34, 0.6f);
}

// The pages.

/// A jug drawn to scale beside its amount in both units.
void JugExample(Ref<Node> page) {
  const Ref<Drawing> drawing = AddDrawing(page);
  drawing->Box({{-6.5f, -2.5f}, {-3.5f, 2.5f}}, kGlass, {kit::kInk, 0.06f}, 0.3f);
  drawing->Box({{-6.3f, -2.3f}, {-3.7f, -2.3f + 4.6f * 0.34f}}, kOil, {}, 0.2f);
  for (int litre = 1; litre < 10; ++litre) {
    const float y = -2.3f + 0.46f * static_cast<float>(litre);
    drawing->Line({-6.5f, y}, {litre == 5 ? -5.2f : -5.8f, y}, {kit::kInk, 0.05f});
  }
  // "litres" after a number that is not whole, as in "3.4 litres".
  AddLabel(page, NumberMarks(Units("3.4 ") + OwnText("litres") + Units(" = 3400ml")), {3, 0.6f}, {.size = 9});
  AddLabel(page, Units("3 × 1000ml + 4 × 100ml"), {3, -1.0f}, {.size = 7});
}

/// Four glasses of 250 millilitres make a litre.
void GlassesExample(Ref<Node> page) {
  for (int i = 0; i < 4; ++i) {
    const float x = -7.5f + 2.3f * static_cast<float>(i);
    AddSprite(page, "stock/glass-of-milk", {x, 0.6f, 0}, 2.2f);
    AddLabel(page, Units("250ml"), {x, -1.3f}, {.size = 5.5f});
  }
  AddLabel(page, "4 × 250ml = 1000ml = 1 litre", {4.6f, 0.2f}, {.size = 7, .box = {8, 3}});
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_c06",
          .title = "Dado Razav Evo",
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraphs({kReadRequest, kBubbles}),
                         story::Workings({"0.8 + 0.7\n= 1.5 litres", Units("1.5 litres\n= 1500ml")})},
                        {story::Paragraph(kJugs),
                         kit::PictureRow({std::string(kArt) + "potato-happy", "→", std::string(kArt) + "olive-tree"})},
                        {story::Paragraph(kGrinder), JugExample},
                        {story::Paragraph(kReturning), story::PointsPicture(75, 0)}},
          .theory = {{story::Lesson(kWhatIsALitre, kLitreFact), JugExample},
                     {story::Paragraphs({kObjective, kOneLitre, kOneMillilitre}), GlassesExample}},
          // Six minutes: a child who serves every order right at a steady pace, while the others wait their turn
          // and lose patience, earns the third gem whatever orders come.
          .seconds = 360};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Zudezodez/OozyOil");
  const auto game = kit::Minigame<W2L3S1Settings>(scene, Options());
  Place(scene);
  OliveTree(scene, game);
  Press(scene, game);
  game->tapSpot = {kSpout.x, kGround + kJugHeight / 2, -0.1f};
  game->carts = NewObject(scene, "MapCamera");
  for (const float x : kSpotX) game->spots.push_back({x, kGround, 0});
  game->arrivalPoint = {36, kGround, 0};
  game->OrderCart = Customer();
  const std::string art = kArt;
  game->shoppers = {{art + "potato-happy", art + "potato-unsure", art + "potato-cross"}};
  game->hats = {"", "stock/crown", "stock/billed-cap", "stock/graduation-cap", "stock/womans-hat"};
  // Beside the olive tree, whose olives he presses.
  const auto vorby = kit::Vorby(scene, {3.7f, kGround, -0.05f}, 2.5f);
  vorby->Face(kit::Facing::Right);

  const auto tut = game->tutorial = kit::Tutorial(scene);
  for (const int paragraph : {kTapBubble, kTapJug, kTapArrows, kTapPour, kTapToReturn}) {
    tut->AddStage({story::FittedHint(tut, kHints, story::Paragraph(paragraph))});
  }
  tut->AddStage({});
}

const SceneEntry kScene("Levels/Zudezodez/DadoRazavEvo/Stage1", Build);

}  // namespace
}  // namespace vorby::zudezodez::dado_razav_evo

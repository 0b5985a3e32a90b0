// A jungle clearing under the volcano: Yunna's catapult hangs from a bough over a nest of egg pins between two tree
// trunks, Vorby pushes his cart along the bottom, and a mother T. rex keeps an eye on her eggs. The question, the
// keys and the buttons stand in a column on the right.
#include <fmt/format.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/common/whole_in_sight.h"
#include "story/vevuzi/common/look.h"
#include "story/vevuzi/common/roman.h"
#include "story/vevuzi/rivadoza_zevo/controller.h"
#include "texts/text_reader.h"

namespace vorby::vevuzi::rivadoza_zevo {
namespace {

constexpr char kArt[] = "art/vevuzi/rivadoza_zevo/";
constexpr char kCoconut[] = "art/vevuzi/rivadoza_zevo/coconut";

/// The paragraphs of the level's table.
enum Text {
  kMission = 1,
  kGoal = 5,
  kAimHelp,
  kEggsHelp,
  kTypingHelp,
  kCartHelp,
  kNumberWording,
  kYearWording,
  kClearWord,
  kSubmitWord,
  kFireWord,
  kPowerUp,
  kAimStep,
  kFireStep,
  kEggsStep,
  kTypeStep,
  kSubmitStep,
  kLettersLesson,
  kLongLesson = kLettersLesson + 2,
};

/// The nest lies between two tree trunks, the left one clear of the screen's edge; the catapult hangs over its middle.
constexpr float kFieldLeft = 1, kFieldRight = 21.5f;
constexpr float kFieldMiddle = (kFieldLeft + kFieldRight) / 2;
constexpr float kTrunkThickness = 4;
constexpr float kPinRadius = 0.68f, kBallRadius = 0.42f;
constexpr Vec3 kPivot{kFieldMiddle, 14.6f, 0};
constexpr Vec3 kBoardPlace{kFieldMiddle, kPivot.y - 0.45f - kLaunchAboveTopRow, 0};
/// The cart's track, and the top of the ground onto which a missed coconut drops.
constexpr float kCartY = 1.25f, kCartLeft = 2.6f, kCartRight = 19.4f;
/// Where the cart waits at the start, left of the middle.
constexpr float kCartStart = kFieldMiddle - 1.6f;
constexpr float kGroundTop = 0.8f;
/// Between the trunks, above Vorby's head wherever he pushes the cart and below the lowest eggs: the later hints lie
/// there, in smaller words, and the special shot's banner springs up there above the cart that caught it.
constexpr Rect kHintArea{{kFieldLeft + 1.1f, 2.5f}, {kFieldRight - 1.1f, 5.2f}};
constexpr float kHintFontSize = 6.5f;
/// The right-hand column: the question, the keys and the buttons.
constexpr float kColumn = 27.1f;
constexpr Vec2 kFirePlace{kColumn, 2.25f};
/// Between the question's card and the buttons, where the digit keys come once eggs are cracked: until then the
/// first hints lie there, off the coconut's way.
constexpr Rect kEmptyKeysArea{{kColumn - 4, 5.8f}, {kColumn + 4, 10.3f}};

// The eggs and the coconut.

Ref<story::NumberPin> Egg(Ref<Node> nest, Vec2 at, Ref<EggcitingEggsSettings> game, Ref<story::DigitKeys> keys) {
  const Ref<Object> object = NewObject(nest, "Capsule", {at.x, at.y, 0});
  const auto pin = object->Add<story::NumberPin>();
  pin->body = AddSprite(object, std::string(kArt) + "egg", {0, 0.06f, 0}, 2 * kPinRadius + 0.35f);
  pin->struckPicture = std::string(kArt) + "egg-cracked";
  pin->digit = AddLabel(object, "0", {0, -0.04f, -0.01f}, {.size = 8, .name = "Digit"});
  pin->keys = keys;
  const Ref<CircleCollider2D> collider = AddCircle2D(object, kPinRadius);
  collider->bounciness = 0.45f;
  collider->pickable = false;
  pin->onStrike = [game](Ref<story::NumberPin> struck, Ref<story::PinBall>) { game->Struck(struck); };
  return pin;
}

Ref<Object> Nest(Ref<EggcitingEggsSettings> game, Ref<story::DigitKeys> keys) {
  const Ref<Object> nest = NewTemplate("Nest");
  for (const Vec2 at : BoardLayout()) Egg(nest, at, game, keys);
  return nest;
}

Ref<story::PinBall> Coconut() {
  const Ref<Object> ball = NewTemplate("ball");
  const Ref<Trail> trail = ball->Add<Trail>();
  trail->colour = kBark.WithAlpha(0.45f);
  trail->width = 0.5f;
  trail->endWidth = 0.05f;
  trail->seconds = 0.3f;
  trail->SetEnabled(false);
  AddSprite(ball, kCoconut, {}, 1.05f);
  const Ref<CircleCollider2D> collider = AddCircle2D(ball, kBallRadius);
  collider->isTrigger = true;
  collider->pickable = false;
  collider->friction = 0.1f;
  const Ref<Body2D> body = ball->Add<Body2D>();
  body->kinematic = true;
  body->gravityScale = 0;
  body->angularDrag = 1;
  return AsTemplate(ball->Add<story::PinBall>());
}

// The place.

void Trunk(Ref<Node> parent, float x) {
  const Ref<Object> trunk = NewObject(parent, "Trunk", {x, 8, 0});
  // Down past the foot of the tallest screen.
  AddPanel(trunk, {0.12f, -2.9f, 0.02f}, {0.9f, 20}, kDarkBark, 0.35f);
  AddPanel(trunk, {0, -2.6f, 0.01f}, {0.8f, 19.6f}, kBark, 0.35f);
  for (const float y : {-4.f, 1.5f, 5.5f}) AddOval(trunk, {0, y, 0}, {0.4f, 0.9f}, kDarkBark);
  // Thick, so that no coconut can pass through.
  const float outwards = x < kFieldMiddle ? -1 : 1;
  const Ref<PolygonCollider2D> solid =
      AddBox2D(trunk, {kTrunkThickness, 40}, {outwards * (kTrunkThickness - 0.8f) / 2, 12});
  solid->bounciness = 0.4f;
  solid->pickable = false;
}

void Clearing(Scene& scene) {
  // Its volcano and clouds stand behind the question's card and the keypad. The sun would stand behind the bough,
  // its top peeping over it, and the see-through glade: it sets.
  const Ref<Object> sky = VolcanoSky(scene, {.volcanoX = 27});
  kit::KeepSceneryWhole(sky);
  if (const Ref<Object> sun = sky->FindChild("Sun")) sun->SetActive(false);
  // The far range shows through the glade and ends behind the right-hand trunk: beyond it a peak would peep out
  // between the column's cards.
  if (const Ref<Object> range = sky->FindChild("Mountains")) {
    range->SetClip(Rect{{-100, -100}, {kFieldRight + 0.5f, 100}});
  }
  // The jungle's own dinosaur stands off to the left, where the board does not hide it.
  Jungle(scene, 8.8f, -14.4f);
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  kit::Grass(props, kGroundTop + 0.6f, kColours.ground, {.left = -20, .right = 60});
  // Beyond the trunks, where only a wider screen shows them: each shows whole or not at all, never as fronds or a
  // tail cut by the screen's side. They stand still: a palm swaying or the T. rex bobbing out there would have the
  // whole jungle behind it drawn again in every frame, for scenery that the game never looks at.
  const auto wholeOrNone = [](Ref<Sprite> prop) {
    const Ref<story::FadeAtSides> fade = prop->object()->Add<story::FadeAtSides>();
    fade->halfWidth = prop->bounds().size().x / 2 + 0.2f;
    fade->fadeUnits = 0.01f;
    return prop;
  };
  wholeOrNone(kit::Prop(props, "stock/palm-tree", {-1.6f, kGroundTop + 0.4f, 0}, 7));
  wholeOrNone(kit::Prop(props, "stock/palm-tree", {33.6f, kGroundTop + 0.4f, 0}, 6.4f));
  wholeOrNone(kit::Prop(props, "stock/t-rex", {33.8f, kGroundTop + 0.4f, 0}, 3.8f))->flipX = true;
  wholeOrNone(kit::Prop(props, "stock/nest-with-eggs", {-2.4f, kGroundTop + 0.4f, 0}, 2));

  const Ref<Object> field = NewObject(scene, "Field");
  // A shady glade behind the eggs, through which the jungle shows, and the straw of the nest's floor.
  const Ref<Drawing> glade = AddDrawing(field, {0, 0, 0.15f});
  glade->Box({{kFieldLeft, 0.6f}, {kFieldRight, 15.2f}}, Hex(0xEAF6D8).WithAlpha(0.7f), {}, 0.5f);
  glade->Box({{kFieldLeft, -4}, {kFieldRight, kGroundTop}}, kSand, {}, 0.2f);
  Trunk(field, kFieldLeft);
  Trunk(field, kFieldRight);
}

/// The bough, the hanging catapult with Yunna beside it, and the space where the pupil drags to aim.
Ref<story::BallLauncher> Catapult(Scene& scene, Ref<EggcitingEggsSettings> game) {
  // Its leaves keep below the bar's pills, and it ends on the right-hand trunk, clear of the question's card.
  Bough(scene, {-1, 14.9f}, {kFieldRight, 14.7f}, 0.6f);
  const Ref<Object> hanger = NewObject(scene, "Hanger", kPivot);
  AddPanel(hanger, {0, 0.4f, 0.05f}, {0.18f, 0.9f}, kDarkBark, 0.09f);
  AddPanel(hanger, {0, 0, -0.02f}, {0.8f, 0.8f}, kEmber, 0.4f)->oval = true;

  const story::HangingCatapult built = story::AddHangingCatapult(scene, kPivot, {kBark, kDarkBark}, Coconut(), game);
  const Ref<Line> band = NewObject(built.arm, "Band")->Add<Line>();
  band->points = {built.leftPost->localPosition(), Vec3{0, -0.85f, -0.02f}, built.rightPost->localPosition()};
  band->inWorld = false;
  band->width = 0.1f;
  band->colour = kit::kInk;
  const Ref<story::BallLauncher> launcher = built.launcher;
  return launcher;
}

void Cart(Scene& scene, Ref<EggcitingEggsSettings> game) {
  story::AddCatcher(scene, "Floor", {kFieldMiddle, kGroundTop - 0.6f, 0}, {kFieldRight - kFieldLeft, 1.2f},
                    [game](Ref<story::PinBall> ball) { game->Caught(ball, false); });
  const Ref<story::BallCatcher> cart =
      story::AddCatcher(scene, "Cart", {kCartStart, kCartY, -0.1f}, {2.3f, 0.8f},
                        [game](Ref<story::PinBall> ball) { game->Caught(ball, true); });
  cart->Add<Body2D>()->kinematic = true;
  AddSprite(cart, std::string(kArt) + "cart", {0, -0.1f, 0}, 1.3f);
  const Ref<Object> strip = NewObject(scene, "CartStrip", {kFieldMiddle, 1.4f, 0.2f});
  AddBox(strip, {kFieldRight - kFieldLeft, 2.8f});
  const auto drag = game->cart = strip->Add<CartDrag>();
  drag->cart = cart->object();
  drag->vorby = kit::Vorby(cart, {-1.75f, -0.8f, 0.05f}, 1.7f);
  drag->left = kCartLeft;
  drag->right = kCartRight;
}

void QuestionCard(Scene& scene, Ref<EggcitingEggsSettings> game) {
  const Ref<Panel> card = kit::Card(scene, {kColumn, 13.05f, 0}, {8.8f, 5.1f});
  card->object()->SetName("QuestionCard");
  game->questionText = AddLabel(card, "", {0, 0.95f}, {.size = 7.2f, .box = {7.6f, 2.9f}, .name = "Question"});
  AddSprite(card, std::string(kArt) + "egg", {-2.9f, -1.4f, 0}, 1.7f);
  const Ref<Label> answer = kit::AnswerBox(card, {1.0f, -1.4f, 0}, {4.8f, 1.8f});
  answer->object()->SetName("Answer");
  game->keys->answer = answer;
}

void Keypad(Scene& scene, Ref<EggcitingEggsSettings> game) {
  const story::PinKeypad pad = story::AddPinKeypad(
      scene, kColumn, {SceneText(0, kClearWord), SceneText(0, kSubmitWord), SceneText(0, kFireWord)}, kDeepJungle);
  game->Use(pad);
}

Ref<Object> PowerUp() {
  return story::Announcement(SceneText(0, kPowerUp), {kFieldMiddle, kHintArea.centre().y, 0},
                             {17.5f, kHintArea.size().y - 0.3f});
}

// The pages.

/// Eggs, some cracked, and the keys that their digits fill.
void EggsExample(Ref<Node> page) {
  for (int i = 0; i < 3; ++i) {
    const Ref<Sprite> egg =
        AddSprite(page, std::string(kArt) + (i < 2 ? "egg-cracked" : "egg"), {-8 + 2.2f * i, 0, 0}, 1.7f);
    AddLabel(egg, i == 1 ? "4" : "1", {0, -0.05f, -0.01f}, {.size = 8});
  }
  AddLabel(page, "→", {-1.6f, 0}, {.size = 14});
  for (int digit = 0; digit < 10; ++digit) {
    const Vec3 at{1.4f + (digit % 5) * 1.9f, digit < 5 ? 1.1f : -1.0f, 0};
    const bool held = digit == 1 || digit == 4;
    AddPanel(page, at + Vec3{0, -0.12f, 0.01f}, {1.6f, 1.6f}, held ? kDeepJungle : kit::kLilac.Darker(0.1f), 0.4f);
    AddPanel(page, at, {1.6f, 1.6f}, held ? kit::kCalm : kit::kLilac, 0.4f);
    AddLabel(page, std::to_string(digit), at, {.size = 9, .colour = held ? kit::kInk : kit::kSoftText});
    if (held) {
      AddPanel(page, at + Vec3{0.62f, 0.62f, -0.01f}, {0.85f, 0.85f}, kDeepJungle, 0.42f)->oval = true;
      AddLabel(page, "1", at + Vec3{0.62f, 0.64f, -0.02f}, {.size = 5.5f, .colour = kWhite});
    }
  }
}

/// A numeral split into its thousands, hundreds, tens and ones, each with its value beneath.
std::function<void(Ref<Node>)> SplitNumeral(std::vector<int> parts) {
  return [parts](Ref<Node> page) {
    const float step = 22.f / std::ssize(parts);
    int total = 0;
    for (int i = 0; i < std::ssize(parts); ++i) {
      const float x = -11 + step * (i + 0.5f);
      AddPanel(page, {x, 1, 0}, {step - 0.6f, 2}, kit::kCalm, 0.3f);
      AddLabel(page, ToRoman(parts[i]), {x, 1, -0.01f}, {.size = 10});
      AddLabel(page, std::to_string(parts[i]), {x, -1, -0.01f}, {.size = 9, .colour = kit::kGoText});
      total += parts[i];
    }
    AddLabel(page, ToRoman(total) + " = " + std::to_string(total), {0, -2.6f, -0.01f}, {.size = 10});
  };
}

kit::MinigameOptions Options() {
  return {.level = "Lvl_pr14",
          .title = "Rivadoza Zevo",
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kAimHelp), kit::PictureRow({kCoconut, "→", std::string(kArt) + "egg"})},
                        {story::Paragraph(kEggsHelp), EggsExample},
                        {story::Paragraph(kTypingHelp), story::PointsPicture(50, 25)},
                        {story::Paragraph(kCartHelp),
                         kit::PictureRow({kCoconut, "→", std::string(kArt) + "cart", "→", "+7"})}},
          .theory = {{story::Lesson(kLettersLesson, kLettersLesson + 1), SplitNumeral({10, 5, 1})},
                     {story::Lesson(kLongLesson, kLongLesson + 1), SplitNumeral({1000, 900, 90})}},
          // Each answer waits on the coconuts that crack its digits: in five minutes a child who reads every numeral
          // right and aims well could still fall short of the top band on an unlucky board.
          .seconds = 360};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Vevuzi/EggcitingEggs");
  const auto game = kit::Minigame<EggcitingEggsSettings>(scene, Options());
  game->numberWording = SceneText(0, kNumberWording);
  game->yearWording = SceneText(0, kYearWording);
  Clearing(scene);
  Keypad(scene, game);
  game->hidestuff = NewObject(scene, "hidestuff");
  game->boardPlace = kBoardPlace;
  game->field = {{kFieldLeft - 1, kGroundTop - 1}, {kFieldRight + 1, kStage.max.y + 4}};
  game->pins = Nest(game, game->keys);
  game->launcher = Catapult(scene, game);
  game->yunna = kit::Yunna(scene, {4.4f, 12.3f, -0.1f}, 2.2f);
  Bough(scene, {kFieldLeft, 12.2f}, {6.4f, 12.35f}, 0.45f);
  Cart(scene, game);
  QuestionCard(scene, game);
  game->powerUp = PowerUp();

  story::AddPinBoardTutorial(scene, game, kHintArea, kPivot, kFirePlace,
                             {kAimStep, kFireStep, kEggsStep, kTypeStep, kSubmitStep}, kEmptyKeysArea, kHintFontSize);
}

const SceneEntry kScene("Levels/Vevuzi/EggcitingEggs/Stage1", Build);

}  // namespace
}  // namespace vorby::vevuzi::rivadoza_zevo

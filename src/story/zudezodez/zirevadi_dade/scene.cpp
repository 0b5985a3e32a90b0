#include <fmt/format.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"
#include "framework/effects/generic_pulse.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/minigame.h"
#include "framework/kit/panels.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/arc_layout.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/zudezodez/common/desert.h"
#include "story/zudezodez/zirevadi_dade/controller.h"
#include "texts/text_reader.h"

namespace vorby::zudezodez::zirevadi_dade {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

constexpr char kArt[] = "art/zudezodez/zirevadi_dade/";

/// The paragraphs of the level's table.
enum Text {
  kMission = 1,
  kGoal = 10,
  kAimHelp,
  kCartHelp,
  kPinsHelp,
  kCountsHelp,
  kTypingHelp,
  kSubmitHelp,
  kSummary,
  kMonthWord = 34,
  kPowerUp = 36,
  kClearWord,
  kSubmitWord,
  kFireWord,
  kAimStep = 58,
  kFireStep,
  kPinsStep,
  kTypeStep,
  kSubmitStep,
};

/// The board stands between two sandstone walls; the catapult hangs over its middle.
constexpr float kFieldLeft = 0.5f, kFieldRight = 22;
constexpr float kFieldMiddle = (kFieldLeft + kFieldRight) / 2;
/// Where the pins lie: the bottom left of their area, and its size.
constexpr float kWallThickness = 4;
constexpr float kPinRadius = 0.5f, kBallRadius = 0.42f;
constexpr Vec3 kPivot{kFieldMiddle, 15.2f, 0};
/// The middle of the top row of pins, from which the board is laid out.
constexpr Vec3 kBoardPlace{kFieldMiddle, kPivot.y - 0.45f - kLaunchAboveTopRow, 0};
constexpr float kArcRadius = 1.9f;
/// The cart's track, and the top of the sand into which a missed ball drops.
constexpr float kCartY = 1.1f, kCartLeft = 3.2f, kCartRight = 19.3f, kCartSpeed = 2.6f;
// High enough that the cart and its Vezling stand whole over the foot of the widest screen.
constexpr float kSandTop = 1.2f;
/// Between the cart and the Vezling's head, 1.9 up, and the lowest pins, whose foot is 4.5 up: the box of two lines
/// stands in the middle of that gap, and fits it only with words of the least size that a child reads at a glance.
constexpr Rect kHintArea{{0.8f, 2.05f}, {21.7f, 4.35f}};
constexpr float kHintFontSize = 5.5f;
/// The right-hand column: the question, the keypad, and the buttons.
constexpr float kColumn = 27.1f;
constexpr Vec2 kFirePlace{kColumn, 2.25f};
/// Between the question card and the Clear and Submit buttons, where the keypad fills in once a digit is collected.
constexpr Rect kEmptyKeysArea{{kColumn - 4, 5.8f}, {kColumn + 4, 10.3f}};

// The pins and the ball.

Ref<story::NumberPin> Pin(Ref<Node> board, Vec2 at, Ref<PPSettings> game, Ref<story::DigitKeys> keys) {
  const Ref<Object> object = NewObject(board, "Capsule", {at.x, at.y, 0});
  const auto pin = object->Add<story::NumberPin>();
  pin->body = AddSprite(object, std::string(kArt) + "pin", {}, 2 * kPinRadius + 0.1f);
  pin->struckPicture = std::string(kArt) + "pin-struck";
  pin->digit = AddLabel(object, "0", {0, 0.03f, -0.01f}, {.size = 6.2f, .name = "Digit"});
  pin->keys = keys;
  const Ref<CircleCollider2D> collider = AddCircle2D(object, kPinRadius);
  collider->bounciness = 0.45f;
  collider->pickable = false;
  pin->onStrike = [game](Ref<story::NumberPin> struck, Ref<story::PinBall>) { game->Struck(struck); };
  return pin;
}

Ref<Object> Board(int layout, Ref<PPSettings> game, Ref<story::DigitKeys> keys) {
  const Ref<Object> board = NewTemplate(fmt::format("Board{}", layout));
  for (const Vec2 at : BoardLayout(layout)) Pin(board, at, game, keys);
  return board;
}

Ref<story::PinBall> Ball() {
  const Ref<Object> ball = NewTemplate("ball");
  const Ref<Trail> trail = ball->Add<Trail>();
  trail->colour = kit::kOrange.WithAlpha(0.5f);
  trail->width = 0.5f;
  trail->endWidth = 0.05f;
  trail->seconds = 0.3f;
  trail->SetEnabled(false);
  AddSprite(ball, "art/characters/vorby", {0, 0.08f, 0}, 1.2f);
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

void Wall(Ref<Node> parent, float x) {
  const Ref<Object> wall = NewObject(parent, "Wall", {x, 8, 0});
  AddPanel(wall, {0, -0.5f, 0.02f}, {0.7f, 15.6f}, kShade, 0.3f);
  AddPanel(wall, {0, 0, 0.01f}, {0.7f, 15}, kSandstone, 0.3f);
  // Thick, so that not even a multishot's extra ball can pass through.
  const float outwards = x < kFieldMiddle ? -1 : 1;
  const Ref<PolygonCollider2D> solid =
      AddBox2D(wall, {kWallThickness, 40}, {outwards * (kWallThickness - 0.7f) / 2, 12});
  solid->bounciness = 0.4f;
  solid->pickable = false;
}

void Field(Scene& scene) {
  // No mesas or pyramids: the board and the column would leave only scraps of them showing at their sides.
  kit::KeepSceneryWhole(Desert(scene, {.shift = 9, .groundTop = 2.6f, .right = 40, .pyramids = false, .mesas = false}));
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  DesertPlant(props, {31.2f, 2.4f}, 3.6f);
  ClockTower(props, {-1.2f, 2.2f}, 7);
  kit::Prop(props, "stock/camel", {34.5f, 3.4f}, 1.6f, kit::Motion::Bob);
  // Whole or not at all behind the keys and the question's card.
  kit::KeepSceneryWhole(props);

  const Ref<Object> field = NewObject(scene, "Field");
  // The board itself, pale sandstone, and the sand into which a missed ball drops.
  const Ref<Drawing> board = AddDrawing(field, {0, 0, 0.15f});
  board->Box({{kFieldLeft, 0.6f}, {kFieldRight, 15.8f}}, Hex(0xFBE3C4), {}, 0.5f);
  board->Box({{kFieldLeft, 0}, {kFieldRight, kSandTop}}, kColours.ground, {}, 0.2f);
  Wall(field, kFieldLeft);
  Wall(field, kFieldRight);
}

/// The crossbar, the hanging catapult, its elastic and the arc along which it is aimed.
Ref<story::BallLauncher> Catapult(Scene& scene, Ref<PPSettings> game) {
  const Ref<Object> bar = NewObject(scene, "Crossbar", kPivot);
  AddPanel(bar, {0, 0.35f, 0.05f}, {7.4f, 0.5f}, kShade, 0.25f);
  AddPanel(bar, {0, 0, -0.02f}, {0.9f, 0.9f}, kBrass, 0.45f)->oval = true;

  const Ref<Object> arc = NewObject(scene, "Arc", kPivot - Vec3{0, 10, -0.04f});
  for (int i = 0; i < story::ArcLayout::kMarks; ++i) {
    AddPanel(NewObject(arc, "Mark"), {}, {0.16f, 0.42f}, i % 5 == 0 ? kTeal : kTeal.WithAlpha(0.55f), 0.08f);
  }
  const auto layout = arc->Add<story::ArcLayout>();
  layout->radius = kArcRadius;

  const story::HangingCatapult built = story::AddHangingCatapult(scene, kPivot, {kClay, kShade}, Ball(), game);
  const Ref<story::BallLauncher> launcher = built.launcher;
  const Ref<Object> launchPoint = NewObject(built.arm, "LaunchPoint", {0, -1.4f, 0});
  const auto elastic = launcher->object()->Add<Elastic>();
  elastic->leftPost = built.leftPost;
  elastic->rightPost = built.rightPost;
  elastic->ballSpot = launcher->spot;
  elastic->launchPoint = launchPoint;
  for (Ref<Line>* band : {&elastic->left, &elastic->right}) {
    *band = NewObject(launcher->object(), "Band")->Add<Line>();
    (*band)->width = 0.1f;
    (*band)->colour = kit::kInk;
  }
  game->elastic = elastic;
  return launcher;
}

/// Goes to and fro along the foot of the board, pushed by a Vezling.
class CartRun : public Component {
 public:
  Ref<kit::Character> pusher;
  float left = 0, right = 32, speed = 2;

  void Update() override {
    if (TimeScale() == 0) return;
    const float x = position().x + direction_ * speed * DeltaTime();
    if (x > right || x < left) direction_ = -direction_;
    SetPosition({std::clamp(x, left, right), position().y, position().z});
    pusher->SetLocalPosition({-1.9f * direction_, -0.75f, 0.05f});
    pusher->Face(direction_ > 0 ? kit::Facing::Right : kit::Facing::Left);
    pusher->Play(kit::Move::Walk);
  }

 private:
  float direction_ = 1;
};

void Cart(Scene& scene, Ref<PPSettings> game) {
  story::AddCatcher(scene, "Floor", {kFieldMiddle, kSandTop - 0.6f, 0}, {kFieldRight - kFieldLeft, 1.2f},
                    [game](Ref<story::PinBall> ball) { game->Caught(ball, false); });
  const Ref<story::BallCatcher> cart =
      story::AddCatcher(scene, "Cart", {kFieldMiddle, kCartY, -0.1f}, {2.3f, 0.8f},
                        [game](Ref<story::PinBall> ball) { game->Caught(ball, true); });
  cart->Add<Body2D>()->kinematic = true;
  AddSprite(cart, "art/zudezodez/common/cart", {0, -0.05f, 0}, 1.4f);
  const auto run = cart->Add<CartRun>();
  run->pusher = kit::Vezling(cart, {}, 1.3f);
  run->left = kCartLeft;
  run->right = kCartRight;
  run->speed = kCartSpeed;
}

void QuestionCard(Scene& scene, Ref<PPSettings> game) {
  const Ref<Panel> card = kit::Card(scene, {kColumn, 13.05f, 0}, {8.8f, 5.1f});
  card->object()->SetName("QuestionCard");
  // The question keeps a margin of the card on either side, as a long first line would otherwise fill it.
  game->questionText = AddLabel(card, "", {0, 1.15f}, {.size = 6.6f, .box = {7.8f, 2.5f}, .name = "Question"});
  game->questionPicture = AddSprite(card, "stock/stopwatch", {-2.9f, -1.35f, 0}, 1.7f);
  const Ref<Label> answer = kit::AnswerBox(card, {1.0f, -1.35f, 0}, {4.8f, 1.8f});
  answer->object()->SetName("Answer");
  game->keys->answer = answer;
}

void Keypad(Scene& scene, Ref<PPSettings> game) {
  const story::PinKeypad pad = story::AddPinKeypad(
      scene, kColumn, {SceneText(0, kClearWord), SceneText(0, kSubmitWord), SceneText(0, kFireWord)},
      kTeal.Darker(0.25f));
  game->Use(pad);
}

/// It springs up in the hints' strip, below the pins, whose numbers the child aims at while it shows.
Ref<Object> PowerUp() {
  return story::Announcement(SceneText(0, kPowerUp), {kFieldMiddle, kHintArea.centre().y, 0},
                             {17.5f, kHintArea.size().y - 0.3f});
}

// The pages.

/// The catapult turned to one side, and the dotted line curving down from it to the pin in its way.
void AimingExample(Ref<Node> page) {
  constexpr float kScale = 0.6f, kDegrees = 22;
  const Vec2 from{-4.5f, 2.3f};
  const Vec2 velocity = story::LaunchVelocity(kDegrees);
  const Ref<Drawing> drawing = AddDrawing(page);
  drawing->Box({{-8, 2.75f}, {-1, 3.15f}}, kShade, {}, 0.2f);
  Vec2 last;
  for (int i = story::AimingLine::kFirstDot; i <= story::AimingLine::kLastDot; i += 2) {
    last = from + story::BallPath({0, 0}, velocity, i * story::AimingLine::kDotSeconds) * kScale;
    drawing->Circle(last, 0.13f, kTeal.Darker(0.2f));
  }
  AddSprite(page, "art/characters/vorby", {from.x, from.y, -0.01f}, 0.9f);
  // The pin where the line stops, and others about it.
  const Vec2 below = last + Vec2{0.45f, -0.75f};
  const std::array<Vec2, 4> pins{below, below + Vec2{-2.6f, -0.3f}, below + Vec2{2.4f, 0.6f},
                                 below + Vec2{4.8f, -0.4f}};
  for (int i = 0; i < std::ssize(pins); ++i) {
    const Ref<Sprite> pin = AddSprite(page, std::string(kArt) + "pin", {pins[i].x, pins[i].y, 0}, 1.3f);
    AddLabel(pin, std::to_string((i * 3 + 2) % 10), {0, 0.05f, -0.01f}, {.size = 8});
  }
}

/// Pins struck and the keys that they fill: a 6 struck twice, and a 0 once.
void KeysExample(Ref<Node> page) {
  for (int i = 0; i < 3; ++i) {
    const Ref<Sprite> pin =
        AddSprite(page, std::string(kArt) + (i < 2 ? "pin-struck" : "pin"), {-8 + 2.2f * i, 0, 0}, 1.4f);
    AddLabel(pin, i == 1 ? "0" : "6", {0, 0.05f, -0.01f}, {.size = 8});
  }
  AddLabel(page, "→", {-1.6f, 0}, {.size = 14});
  for (int digit = 0; digit < 10; ++digit) {
    const Vec3 at{1.4f + (digit % 5) * 1.9f, digit < 5 ? 1.1f : -1.0f, 0};
    const bool held = digit == 0 || digit == 6;
    AddPanel(page, at + Vec3{0, -0.12f, 0.01f}, {1.6f, 1.6f}, held ? kTeal.Darker(0.25f) : kit::kLilac.Darker(0.1f),
             0.4f);
    AddPanel(page, at, {1.6f, 1.6f}, held ? kit::kCalm : kit::kLilac, 0.4f);
    AddLabel(page, std::to_string(digit), at, {.size = 9, .colour = held ? kit::kInk : kit::kSoftText});
    if (held) {
      AddPanel(page, at + Vec3{0.62f, 0.62f, -0.01f}, {0.85f, 0.85f}, kTeal.Darker(0.25f), 0.42f)->oval = true;
      AddLabel(page, "1", at + Vec3{0.62f, 0.64f, -0.02f}, {.size = 5.5f, .colour = kWhite});
    }
  }
}

void CartExample(Ref<Node> page) {
  AddSprite(page, "art/zudezodez/common/cart", {-4, -0.8f, 0}, 2.2f);
  AddSprite(page, "art/characters/vorby", {-4, 1.4f, 0}, 1.2f);
  AddLabel(page, "+5", {-4, 2.6f}, {.size = 10, .colour = kit::kGoText});
  AddLabel(page, "→", {0, 0}, {.size = 14});
  for (int i = 0; i < 3; ++i) AddSprite(page, "art/characters/vorby", {3 + 2.2f * i, (i == 1 ? 1.2f : 0.0f), 0}, 1.2f);
}

/// A month of `days` days, laid out in rows of seven.
void MonthPage(Ref<Node> page, Vec2 at, const std::string& name, int days, float cell) {
  constexpr float kHeader = 0.95f;
  const float top = at.y + 2.6f * cell;
  const float header = top + 0.42f * cell + 0.1f + kHeader / 2;
  AddPanel(page, {at.x, header, 0}, {7 * cell + 0.4f, kHeader}, kit::kStop, 0.15f);
  AddLabel(page, name, {at.x, header, -0.01f},
           {.size = 6, .colour = kWhite, .box = {7 * cell + 0.2f, kHeader - 0.05f}});
  const Ref<Drawing> grid = AddDrawing(page);
  for (int day = 0; day < days; ++day) {
    const Vec2 centre{at.x + (day % 7 - 3) * cell, top - (day / 7) * cell};
    grid->Box({centre - Vec2{cell, cell} * 0.42f, centre + Vec2{cell, cell} * 0.42f},
              day >= 28 ? kit::kAttention : kit::kCalm, {}, 0.05f);
  }
  AddLabel(page, std::to_string(days), {at.x, top - 5 * cell - 0.5f}, {.size = 9});
}

std::function<void(Ref<Node>)> MonthsPicture(std::vector<int> questions) {
  return [questions](Ref<Node> page) {
    const float step = 22.f / std::ssize(questions);
    const float cell = std::min(0.62f, step / 8);
    for (int i = 0; i < std::ssize(questions); ++i) {
      const TimeQuestion question = QuestionAt(questions[i]);
      // February comes twice, for a regular and for a leap year.
      const int month = question.index <= 2 ? question.index : question.index - 1;
      MonthPage(page, {-11 + step * (i + 0.5f), 0.2f}, SceneText(0, kMonthWord) + " " + std::to_string(month),
                question.number, cell);
    }
  };
}

kit::MinigameOptions Options() {
  const std::string art = kArt;
  return {.level = "Lvl_c07",
          .title = "Zirevadi Dade",
          .outcome = story::Paragraph(kOutcome),
          .goal = story::Paragraph(kGoal),
          .howToPlay = {{story::Paragraph(kAimHelp), AimingExample},
                        {story::Paragraph(kPinsHelp), KeysExample},
                        {story::Paragraphs({kTypingHelp, kSubmitHelp}), story::PointsPicture(50, 25)},
                        {story::Paragraph(kCartHelp), CartExample}},
          .theory = {{story::Paragraphs({18, 32, 33}),
                      kit::PictureRow({"stock/stopwatch", "60", "stock/spiral-calendar", "365 / 366"})},
                     {story::Paragraphs({19, 20, 21}), MonthsPicture({1, 2, 3})},
                     {story::Paragraphs({22, 23, 24, 25, 26, 27}), MonthsPicture({4, 5, 6, 7, 8, 9})},
                     {story::Paragraphs({28, 29, 30, 31}), MonthsPicture({10, 11, 12, 13})}},
          .seconds = 360};
}

void Build(Scene& scene) {
  scene.camera()->Add<TextReader>("Zudezodez/PuzzlingPins");
  const auto game = kit::Minigame<PPSettings>(scene, Options());
  Field(scene);
  Keypad(scene, game);
  game->hidestuff = NewObject(scene, "hidestuff");
  game->boardPlace = kBoardPlace;
  game->field = {{kFieldLeft - 1, kSandTop - 1}, {kFieldRight + 1, kStage.max.y + 4}};
  for (int layout = 0; layout < kBoards; ++layout) game->boards.push_back(Board(layout, game, game->keys));
  game->launcher = Catapult(scene, game);
  game->yunna = kit::Yunna(scene, {4.6f, 12.8f, -0.1f}, 2.3f);
  Cart(scene, game);
  QuestionCard(scene, game);
  game->powerUp = PowerUp();

  story::AddPinBoardTutorial(scene, game, kHintArea, kPivot, kFirePlace,
                             {kAimStep, kFireStep, kPinsStep, kTypeStep, kSubmitStep}, kEmptyKeysArea, kHintFontSize);
}

const SceneEntry kScene("Levels/Zudezodez/ZirevadiDade/Stage1", Build);

}  // namespace
}  // namespace vorby::zudezodez::zirevadi_dade

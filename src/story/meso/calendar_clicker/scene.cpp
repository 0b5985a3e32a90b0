#include <memory>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
#include "framework/kit/whole_scenery.h"
#include "story/common/fitted_hint.h"
#include "story/common/help_pages.h"
#include "story/meso/calendar_clicker/calculator.h"
#include "story/meso/calendar_clicker/controller.h"
#include "story/meso/calendar_clicker/questions.h"
#include "story/meso/common/calculator_page.h"
#include "story/meso/common/lock_scene.h"
#include "story/meso/common/typing_calculator.h"
#include "texts/text_reader.h"
#include "topics/common/pictures/groups.h"

namespace vorby::meso::calendar_clicker {
namespace {

/// The row of the level's texts that says what it teaches.
constexpr int kOutcome = 3;

/// The paragraphs of the level's text table.
enum Text {
  kSpinToTop = 17,
  kPressSubmit,
  kMoveTheDials,
  kOutsideWheel = 25,
  kInsideWheel,
  kTapSubmit,
  kTurnAndSubmit
};

constexpr int kLastTable = 12;
constexpr float kWatchedLockScale = 0.7f;

LockStyle CalendarStone() {
  return {.frame = "art/meso/calendar_clicker/calendar",
          .outsideColour = Hex(0x9FE3CC),
          .insideColour = Hex(0xEFE2C2),
          .outsideNumbers = kOutsideNumbers,
          .insideNumbers = kInsideNumbers};
}

void OutpostByDay(Scene& scene) {
  const kit::PlanetColours& colours = kit::kMesoColours;
  kit::Sky(scene, colours);
  kit::KeepSceneryWhole(kit::Clouds(scene, 3));
  // No range behind the cards: its peaks would show in pieces between them and the hint.
  kit::TreeLine(scene, 6, colours.middle);
  // The wall runs on from behind the wheel to the screen's edge; the temple stands low enough to end below the hint.
  kit::StoneWall(scene, {{kFullestScreen.min.x, 2}, {13, 9}}, Hex(0xB9A67C));
  const Ref<Object> props = NewObject(scene, "Props");
  props->SetLayer(Layer::Backdrop);
  kit::Prop(props, "art/scenery/step-temple", {28.4, 2.2}, 3.2f);
  kit::Grass(scene, 2.6f, colours.ground);
  kit::Prop(scene, "art/scenery/fern", {15.2, 0.4}, 2.6f, kit::Motion::Sway);
  kit::Prop(props, "stock/butterfly", {15.9, 3.4}, 1.1f, kit::Motion::Bob);
  kit::KeepSceneryWhole(props);
}

/// A stone bowl of fire on a short pedestal, standing on `foot`.
void Brazier(Scene& scene, Vec2 foot, Colour stone) {
  AddPanel(scene, foot + Vec2{0, 0.6}, {0.7, 1.2}, stone);
  AddPanel(scene, foot + Vec2{0, 1.35}, {1.6, 0.5}, stone.Lighter(0.15f), 0.25f);
  kit::KeepMoving(kit::Glow(scene, foot + Vec2{0, 2.2}, 4, kit::kAttention.WithAlpha(0.45f)), kit::Motion::Twinkle);
  kit::Prop(scene, "stock/fire", foot + Vec2{0, 1.5}, 1.3f, kit::Motion::Sway);
}

/// The shrine on top of the step temple, where the second lock is kept: flagstones and a low wall, with the jungle
/// far below and its other temples rising from the trees, by moonlight.
void SummitByNight(Scene& scene) {
  constexpr Colour kStone = Hex(0x6B7395);
  constexpr float kParapetTop = 3.6f;
  kit::Sky(scene, Hex(0x16245A), Hex(0x2F7F95));
  kit::Stars(scene, 60, kFullestScreen);
  kit::Glow(scene, {1.6, 14.4}, 7, kWhite.WithAlpha(0.3f));
  kit::Moon(scene, {1.6, 14.4}, 2.4f);
  kit::Mountains(scene, 8.4f, Hex(0x2A5A86), {.relief = 3, .shift = 5});
  for (const Vec2 foot : {Vec2{17.6, 4.6}, Vec2{21.8, 4.8}}) {
    kit::Prop(scene, "art/scenery/step-temple", foot, 2.4f)->colour = Hex(0x4E7FA0);
  }
  kit::TreeLine(scene, 5.6f, Hex(0x1F5560), {.shift = 7});
  for (const Vec2 spot : {Vec2{16.2, 7.6}, Vec2{19.5, 9.2}, Vec2{23.4, 7.1}, Vec2{20.8, 6.2}}) {
    kit::Prop(scene, "art/effects/glow", spot, 0.5f, kit::Motion::Twinkle)->colour = Hex(0xD8FF8A);
  }
  kit::StoneWall(scene, {{kFullestScreen.min.x, 0}, {kFullestScreen.max.x, kParapetTop}}, kStone);
  AddPanel(scene, {kStageCentre.x, kParapetTop}, {kFullestScreen.size().x, 0.35}, kStone.Lighter(0.3f));
  for (const float x : {-2.6f, 16.2f, 24.2f, 34.6f}) Brazier(scene, {x, kParapetTop}, kStone.Darker(0.2f));
}

void MultiplyingCalculator(Ref<Node> page) {
  const auto calculator = std::make_shared<Calculator>(true, story::Paragraph(WheelLock::kNotWhole));
  AddCalculator(page, NumberKeys(1, kLastTable, [=](int number) { return calculator->SetCurrentNumber(number); }),
                NumberKeys(
                    1, kLastTable, [=](int factor) { return calculator->MultiplyBy(factor); }, "×"));
}

void DividingCalculator(Ref<Node> page) {
  const auto calculator = std::make_shared<Calculator>(false, story::Paragraph(WheelLock::kNotWhole));
  AddCalculator(page, NumberKeys(0, 9, [=](int digit) { return calculator->SetCurrentNumber(digit); }),
                NumberKeys(
                    1, kLastTable, [=](int divisor) { return calculator->DivideBy(divisor); }, "÷"));
}

/// Either stage, with the story in front of its own help pages.
template <class Controller>
Ref<Controller> NewGame(Scene& scene, int stage, kit::MinigameOptions options) {
  options.title = story::StageTitle("Calendar Clicker", stage);
  options.outcome = story::Paragraph(kOutcome);
  options.howToPlay.insert(options.howToPlay.begin(),
                           {story::Paragraph(WheelLock::kMission),
                            kit::PictureRow({"art/characters/vorby", "art/meso/common/sun-face", "stock/gem-stone"})});
  options.theory = {{CalculatorLessonText(true), MultiplyingCalculator},
                    {CalculatorLessonText(false), DividingCalculator}};
  return kit::Minigame<Controller>(scene, options);
}

void BuildWheelStage(Scene& scene) {
  scene.camera()->Add<TextReader>("Meso/Calendar");
  const auto game = NewGame<W6L1S1Settings>(
      scene, 1,
      {.level = "Lvl_m05",
       .goal = story::Paragraph(kTurnAndSubmit),
       .howToPlay = {{story::Paragraphs({kOutsideWheel, kInsideWheel}), LockExample(CalendarStone(), 6, 4)},
                     {story::Paragraph(kMoveTheDials), LockExample(CalendarStone(), 9, 3)}}});
  game->baseScore = 50;
  game->locksRevealed = true;
  OutpostByDay(scene);
  AddLock(scene, game, CalendarStone(), 19.5f, true);
  AddWheelControls(scene, game, kOutsideWheel);
}

void BuildKeypadStage(Scene& scene) {
  scene.camera()->Add<TextReader>("Meso/Calendar");
  const std::string goal = LockText(LockWord::TypeTheNumber) + " " + story::Paragraph(kPressSubmit);
  const auto game = NewGame<W6L1S2Settings>(
      scene, 2,
      {.level = "Lvl_m05_2",
       .goal = goal,
       .howToPlay = {{goal, story::WorkedFigure(topics::pictures::Array(4, 6), "4 x ? = 24\n? = 6")}}});
  game->baseScore = 30;
  SummitByNight(scene);
  // The wheels only show the calculation, turning to the number typed: smaller than the question's card. Until the
  // child types, a "?" over the pointer says that the outside ring is to be turned to the missing number; every number
  // of the ring keeps its place.
  LockStyle stone = CalendarStone();
  stone.scale = kWatchedLockScale;
  stone.centre = {7.6, 7};
  AddLock(scene, game, stone, 18);
  const Ref<Dial> outside = game->multiplyDial;
  constexpr float kMarkSize = 2;
  const Ref<Panel> mark =
      AddOval(outside, {0, kPointerTop + 0.3f + kMarkSize / 2, 0}, {kMarkSize, kMarkSize}, kit::kAttention);
  mark->SetName("Missing number");
  mark->SetOrder(5);
  AddLabel(mark, "?", {}, {.size = 11})->SetOrder(6);
  game->missingMark = mark;
  for (const Ref<Dial>& dial : {game->insideDial, game->multiplyDial, game->divideDial}) dial->locked = true;

  const Ref<Keypad> keypad = kit::NumberKeypad(scene, {28.2, 5.7}, {.pitch = 2.08f});
  keypad->onKey = [game](const std::string& digit) { game->InputKey(digit); };
  keypad->onDelete = [game] { game->InputKey("Delete"); };
  keypad->onSubmit = Call(game, &W6L1S2Settings::Submit);
  // The word, as on the first stage's button, in place of the keypad's tick rather than over it.
  keypad->submitKey->SetText(story::Paragraph(WheelLock::kSubmit));
  keypad->submitKey->icon->SetActive(false);
  keypad->submitKey->label->SetLocalPosition({});
  game->controls.push_back(keypad);

  // Between the wheel's rim and the keypad, with words a little smaller so that the box touches neither.
  constexpr Rect kHintArea{{14.2, 6.8}, {24.7, 10.6}};
  constexpr float kHintFont = 6.3f;
  game->tut->AddStage({story::FittedHint(game->tut, kHintArea, LockText(LockWord::TypeTheNumber), kHintFont)});
  game->tut->AddStage({story::FittedHint(game->tut, kHintArea, story::Paragraph(kTapSubmit), kHintFont)});
}

const SceneEntry kWheelStage("Levels/Meso/CalendarClicker/Stage1", BuildWheelStage);
const SceneEntry kKeypadStage("Levels/Meso/CalendarClicker/Stage2", BuildKeypadStage);

}  // namespace
}  // namespace vorby::meso::calendar_clicker

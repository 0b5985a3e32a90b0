#include <memory>

#include "engine/render/camera.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/keypads.h"
#include "framework/kit/minigame.h"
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

/// The paragraphs of the level's text table.
enum Text { kSpinToTop = 17, kPressSubmit, kMoveTheDials, kOutsideWheel = 25, kInsideWheel, kTapSubmit };

constexpr int kLastTable = 12;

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
  kit::Clouds(scene, 3);
  kit::Mountains(scene, 11, colours.far, {.shift = 14});
  kit::TreeLine(scene, 6, colours.middle);
  kit::Prop(scene, "art/scenery/step-temple", {28, 2.2}, 5.4f);
  kit::StoneWall(scene, {{0, 2}, {13, 9}}, Hex(0xB9A67C));
  kit::Grass(scene, 2.6f, colours.ground);
  kit::Prop(scene, "art/scenery/fern", {15.2, 0.4}, 2.6f, kit::Motion::Sway);
  kit::Prop(scene, "stock/butterfly", {17.5, 5}, 1.2f, kit::Motion::Bob);
}

void OutpostByNight(Scene& scene) {
  kit::Sky(scene, Hex(0x16245A), Hex(0x2F7F95));
  kit::Stars(scene);
  kit::Mountains(scene, 11, Hex(0x275C7D), {.shift = 14});
  kit::TreeLine(scene, 6, Hex(0x1F5560));
  kit::StoneWall(scene, {{0, 2}, {13, 9}}, Hex(0x67708F));
  kit::Grass(scene, 2.6f, Hex(0x2F7A5A));
  kit::Glow(scene, {1, 15}, 6, kWhite.WithAlpha(0.3f));
  kit::Moon(scene, {1.6, 14.4}, 2);
}

void MultiplyingCalculator(Ref<Node> page) {
  const auto calculator = std::make_shared<Calculator>(true, story::Paragraph(WheelLock::kNotWhole));
  AddCalculator(page, NumberKeys(1, kLastTable, [=](int number) { return calculator->SetCurrentNumber(number); }),
                NumberKeys(
                    1, kLastTable, [=](int factor) { return calculator->MultiplyBy(factor); }, "x"));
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
       .goal = story::Paragraphs({kSpinToTop, kPressSubmit}),
       .howToPlay = {{story::Paragraphs({kOutsideWheel, kInsideWheel}), LockExample(CalendarStone(), 6, 4)},
                     {story::Paragraph(kMoveTheDials), LockExample(CalendarStone(), 9, 3)}}});
  game->baseScore = 50;
  game->locksRevealed = true;
  OutpostByDay(scene);
  AddLock(scene, game, CalendarStone(), 19.5f);
  AddWheelControls(scene, game, kOutsideWheel);
}

void BuildKeypadStage(Scene& scene) {
  scene.camera()->Add<TextReader>("Meso/Calendar");
  const std::string goal = LockText(LockWord::TypeTheNumber) + "\n" + story::Paragraph(kPressSubmit);
  const auto game = NewGame<W6L1S2Settings>(
      scene, 2,
      {.level = "Lvl_m05_2",
       .goal = goal,
       .howToPlay = {{goal, story::WorkedFigure(topics::pictures::Array(4, 6), "4 x ? = 24\n? = 6")}}});
  game->baseScore = 30;
  OutpostByNight(scene);
  AddLock(scene, game, CalendarStone(), 18);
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

  constexpr Rect kHintArea{{15.9, 6}, {24.7, 10.6}};
  game->tut->AddStage({story::FittedHint(game->tut, kHintArea, LockText(LockWord::TypeTheNumber))});
  game->tut->AddStage({story::FittedHint(game->tut, kHintArea, story::Paragraph(kTapSubmit))});
}

const SceneEntry kWheelStage("Levels/Meso/CalendarClicker/Stage1", BuildWheelStage);
const SceneEntry kKeypadStage("Levels/Meso/CalendarClicker/Stage2", BuildKeypadStage);

}  // namespace
}  // namespace vorby::meso::calendar_clicker

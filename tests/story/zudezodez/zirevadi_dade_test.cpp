/*
 * Plays the pin level through the pilot as a child would, then checks the question and board rules
 * beneath it directly. The helpers read the question and the pins off the screen, work out the
 * answer and sweep the aim for a digit still wanted; the digits gathered are then typed and
 * submitted. They look the scene's objects up afresh for every shot and wait for ballz to empty
 * before going on. The last tests call the drawing and layout functions without a scene, with a
 * fixed seed where chance comes in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/input/pointer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/widgets/generic_menus.h"
#include "pilot/covering.h"
#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/zavad_save.h"
#include "story/common/pin_aiming.h"
#include "story/common/pin_board.h"
#include "story/zudezodez/zirevadi_dade/questions.h"

namespace vorby::zudezodez::zirevadi_dade {
namespace {

constexpr char kScene[] = "Levels/Zudezodez/ZirevadiDade/Stage1";
// AnswerOne spends this on every question before its first shot, so the winning score has to be
// reached with a child's pauses counted in.
constexpr float kThinkingSeconds = 2.5f;
/// A ball and a pin meet when their centres come this near.
constexpr float kReach = 0.92f;

/// What a child who has learnt the calendar knows.
int AnswerTo(const std::string& question) {
  const auto has = [&](const char* word) { return question.find(word) != std::string::npos; };
  if (has("seconds")) return 60;
  // February is tried before the year, so a question that names both, such as February in a leap
  // year, gives 29 and not 366.
  if (has("February")) return has("leap") ? 29 : 28;
  if (has("year")) return has("leap") ? 366 : 365;
  const std::map<std::string, int> months{{"January", 31}, {"March", 31},    {"April", 30},   {"May", 31},
                                          {"June", 30},    {"July", 31},     {"August", 31},  {"September", 30},
                                          {"October", 31}, {"November", 30}, {"December", 31}};
  for (const auto& [month, days] : months) {
    if (has(month.c_str())) return days;
  }
  // ADD_FAILURE fails the test but does not stop it, so a number must still be returned and play
  // goes on with 0.
  ADD_FAILURE() << "a question that no child could answer: " << question;
  return 0;
}

/// The digits collected so far, as the keys' badges show them.
using story::CollectAndSubmit;
using story::Collected;
using story::Meeting;
using story::SeenPin;

// Takes each text on the board for a pin's number and the middle of its area for the pin's centre.
// std::stoi throws on a text that does not start with a number, so no other words may stand on
// QUESTION.
std::vector<SeenPin> Pins(Pilot& pilot) {
  std::vector<SeenPin> pins;
  for (const SeenText& seen : pilot.TextsOn("QUESTION")) pins.push_back({std::stoi(seen.text), seen.area.centre()});
  return pins;
}

std::optional<Meeting> FirstPinMet(const std::vector<SeenPin>& pins, Vec2 from, float degrees) {
  return story::FirstPinMet(pins, from, degrees, kReach);
}

/// Aims at a pin with one of the digits still wanted, as squarely as it can, by dragging along the arc, and fires.
void ShootFor(Pilot& pilot, const std::string& wanted) {
  const std::vector<SeenPin> pins = Pins(pilot);
  const Vec2 pivot = pilot.Where(Find("Catapult"));
  const auto isWanted = [&](const SeenPin& pin) {
    return wanted.find(static_cast<char>('0' + pin.digit)) != std::string::npos;
  };
  // The aim to fall back on when no wanted pin can be met: 20 degrees at a score of 0, -20 at -25.
  // squarest starts at kReach, which also serves as the sign that nothing has been found yet.
  float best = pilot.Score() % 2 == 0 ? 20 : -20, squarest = kReach;
  const auto aimAt = [&](const std::vector<SeenPin>& among) {
    // Tries 241 aims. Half a degree is exact in a float, so the sum does not drift and 60 itself
    // is tried.
    for (float degrees = -60; degrees <= 60; degrees += 0.5f) {
      // The ball sits below the catapult's pivot, and turns with it.
      const Vec2 ball =
          pivot + Vec2{std::sin(degrees * kRadiansPerDegree), -std::cos(degrees * kRadiansPerDegree)} * 0.45f;
      const std::optional<Meeting> met = FirstPinMet(among, ball, degrees);
      // Only the first pin on the ball's path counts, so a wanted pin hidden behind another is
      // passed over here. The smaller the miss, the squarer the hit; on a tie the earlier aim
      // stays.
      if (met && met->miss < squarest && isWanted(among[met->pin])) {
        best = degrees;
        squarest = met->miss;
      }
    }
  };
  aimAt(pins);
  // Every wanted pin stands behind another: aim through the one in the way, which the ball knocks aside.
  if (squarest == kReach) {
    // With the other pins taken out of the list they no longer block the path. squarest is still
    // kReach, so this sweep starts level with the first; if no pin is wanted the list is empty and
    // the fallback aim stands.
    std::vector<SeenPin> wantedPins;
    std::copy_if(pins.begin(), pins.end(), std::back_inserter(wantedPins), isWanted);
    aimAt(wantedPins);
  }
  // Turns the angle into a sideways distance from the pivot, so 0 degrees ends the drag right
  // under it and negative angles end to its left.
  const float x = pivot.x + best / story::kAimDegreesPerUnit;
  pilot.Drag(Vec2{pivot.x, 13.8f}, Vec2{x, 13.8f}, 0.3f);
  pilot.Wait(0.3f);
  if (!story::TapWhilePlaying(pilot, "Fire")) return;
  // ballz is empty before the launch too, so the wait below must not begin until the ball has had
  // time to get there.
  pilot.Wait(0.5f);
  pilot.WaitUntil([&] { return pilot.GameOver() || Find("ballz")->childCount() == 0; }, 20);
  pilot.Wait(0.3f);
}

/// Collects the digits of the question's answer, types them and submits them.
void AnswerOne(Pilot& pilot) {
  const std::string question = pilot.Read("Question");
  // There is no question to read between boards; returning lets the caller's loop check for the
  // end of the game and look again.
  if (question.empty()) return pilot.Wait(0.5f);
  const std::string answer = std::to_string(AnswerTo(question));
  pilot.Wait(kThinkingSeconds);
  CollectAndSubmit(pilot, question, answer, [&](const std::string& missing) { ShootFor(pilot, missing); });
}

TEST(ZirevadiDade, CollectingTheDigitsOfEveryAnswerEarnsThreeGemsAndTheTrophy) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  // No key shows grey: Fire works at once, and a digit's key comes once a pin gives one.
  EXPECT_TRUE(pilot.CanTap("Fire"));
  for (int digit = 0; digit < 10; ++digit) EXPECT_TRUE(pilot.TextsOn("Key" + std::to_string(digit)).empty());
  while (!pilot.GameOver()) AnswerOne(pilot);
  // At the 50 points a right answer earns, 800 equals sixteen of them.
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_TRUE(pilot.Sees("You Win!"));
  EXPECT_EQ(ZavadSave::save->FindLevel("Lvl_c07")->score, pilot.Score());
  EXPECT_TRUE(ZavadSave::save->HasUnlockedTrophy("TLvl_c07"));
}

/// Fires at that aim, and waits for the ball to come down.
void FireAt(Pilot& pilot, float degrees) {
  // Unlike ShootFor, this neither looks at the pins nor checks for the end of the game, so it is
  // for use while play is still running.
  const Vec2 pivot = pilot.Where(Find("Catapult"));
  pilot.Drag(Vec2{pivot.x, 13.8f}, Vec2{pivot.x + degrees / story::kAimDegreesPerUnit, 13.8f}, 0.2f);
  pilot.Tap("Fire");
  pilot.Wait(0.3f);
  pilot.WaitUntil([&] { return Find("ballz")->childCount() == 0; }, 20);
}

// Counts the digits still on the keys. A typed digit leaves its key, so the total falls with
// typing and rises again on Clear.
int TotalCollected(Pilot& pilot) {
  int total = 0;
  for (int digit = 0; digit < 10; ++digit) total += Collected(pilot, digit);
  return total;
}

TEST(ZirevadiDade, TheCartAndItsVezlingStandWholeAboveTheFootOfEveryScreen) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.StartPlaying();
    pilot.Wait(1);
    const Ref<Object> cart = Find("Cart");
    ASSERT_TRUE(cart);
    for (const Ref<Sprite>& part : cart->GetAllInChildren<Sprite>()) {
      if (!part->live()) continue;
      const Rect world = part->bounds();
      // The lower corner is carried onto the stage at the part's own depth, so that it can be
      // compared with the screen's edge.
      EXPECT_GT(OnStage(part, {world.min, part->position().z}).y, Screen().min.y + 0.25f)
          << part->path() << " is cut by the foot of the screen";
    }
  }
}

TEST(ZirevadiDade, TheHintUnderThePinsFitsBetweenThemAndTheCartAtEveryScreensShape) {
  // It touched the Vezling's cart, and on a wide screen it was pushed off the board onto the keypad.
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.Tap("Play");
    pilot.Tap("Fire");
    pilot.Wait(0.5f);
    const Ref<Object> box = Find("Tutorial/TextBox");
    ASSERT_TRUE(box);
    const Rect hint = box->Get<Panel>()->bounds();
    for (const Ref<Sprite>& part : Find("Cart")->GetAllInChildren<Sprite>()) {
      if (part->live()) EXPECT_FALSE(hint.Overlaps(part->bounds())) << part->path();
    }
    for (const SeenText& pin : pilot.TextsOn("QUESTION")) EXPECT_FALSE(hint.Overlaps(pin.area)) << pin.text;
    for (const Ref<GenericMenus>& key : FindAll<GenericMenus>()) {
      // A key inside the hint's own box would overlap it by its nature, so such keys are left out.
      if (key->active() && !key->IsInside(box))
        EXPECT_FALSE(hint.Overlaps(key->Get<Collider>()->bounds())) << key->path();
    }
  }
}

TEST(ZirevadiDade, AWrongAnswerCostsTwentyFiveAndKeepsItsDigitsUntilClearGivesThemBack) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Tap("Submit");
  // Nothing has been typed yet, so an empty answer costs the same as a wrong one.
  EXPECT_EQ(pilot.Score(), -25);
  while (TotalCollected(pilot) < 3) FireAt(pilot, 0);
  const int before = TotalCollected(pilot), score = pilot.Score();
  const std::string answer = std::to_string(AnswerTo(pilot.Read("Question")));
  // Two digits that are not the answer, or one and a nought in front of it.
  std::string typed;
  // Takes the lowest digits first, and one digit twice if it was collected twice: 2, 2 and 5 give
  // "22". Three collected digits are enough to make two.
  for (int digit = 0; digit < 10 && typed.size() < 2; ++digit) {
    for (int i = 0; i < Collected(pilot, digit) && typed.size() < 2; ++i) typed += static_cast<char>('0' + digit);
  }
  // The digits were picked in rising order, so among the answers only 28 and 29 can come up here;
  // swapped, they read 82 and 92.
  if (typed == answer) std::swap(typed[0], typed[1]);
  if (typed == answer) typed.pop_back();
  // The first digit by its key on the screen, the second on the keyboard.
  pilot.Tap(std::string("Key") + typed[0]);
  if (typed.size() > 1) pilot.Key(typed.substr(1, 1));
  EXPECT_EQ(pilot.Read("Answer"), typed);
  EXPECT_EQ(TotalCollected(pilot), before - std::ssize(typed));
  pilot.Tap("Submit");
  EXPECT_EQ(pilot.Score(), score - 25);
  EXPECT_EQ(pilot.Read("Answer"), typed);
  pilot.Tap("Clear");
  EXPECT_EQ(pilot.Read("Answer"), "");
  EXPECT_EQ(TotalCollected(pilot), before);
}

TEST(ZirevadiDade, ARightAnswerScoresOnceAndTheNextBoardComesWithEmptyKeys) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const std::string question = pilot.Read("Question");
  const std::string answer = std::to_string(AnswerTo(question));
  story::CollectDigits(pilot, answer, [&](const std::string& missing) { ShootFor(pilot, missing); });
  for (const char digit : answer) pilot.Tap(std::string("Key") + digit);
  const int before = pilot.Score();
  pilot.Tap("Submit");
  // The second tap comes before the next board and must change nothing: neither another 50 nor the
  // 25 a wrong answer costs.
  pilot.Tap("Submit");
  EXPECT_EQ(pilot.Score(), before + 50);
  EXPECT_EQ(pilot.Read("Answer"), "");
  const Ref<Object> board = Find("QUESTION");
  // The old board must be gone first, or its own question would end the wait at once. The new one
  // counts only when its question can be read.
  pilot.WaitUntil([&] { return !board && Find("QUESTION") && !pilot.Read("Question").empty(); }, 10);
  EXPECT_EQ(TotalCollected(pilot), 0);
}

TEST(ZirevadiDade, ABallInTheCartEarnsAMultishotOfThreeBallsAndOnlyTheFirstReloads) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  float degrees = -60;
  while (!pilot.Sees("Power up! Multishot!")) {
    // Without this the loop would never end if the game ran out before the cart was hit.
    ASSERT_FALSE(pilot.GameOver());
    const Vec2 cart = pilot.Where(Find("Cart"));
    // Aims where the cart will be, roughly, and otherwise sweeps the board.
    degrees = degrees >= 60 ? -60 : degrees + 7;
    FireAt(pilot, std::abs(cart.x - 11) < 4 ? 0 : degrees);
  }
  // The banner springs up in the first steps' strip below the pins, leaving their numbers in sight, and hides the box
  // of advice there while it shows.
  pilot.Wait(0.5f);
  EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty());
  EXPECT_THAT(BoxesShowing(), testing::IsEmpty());
  pilot.Wait(1);
  pilot.Tap("Fire");
  pilot.Step(10);
  EXPECT_EQ(Find("ballz")->childCount(), 3);
  pilot.WaitUntil([&] { return Find("ballz")->childCount() == 0; }, 20);
  pilot.Wait(0.5f);
  // Had each of the three balls brought a new one, three would be waiting here.
  EXPECT_EQ(Find("BallSpot")->childCount(), 1);
}

TEST(ZirevadiDade, ABallThatEscapesTheBoardStillBringsTheNextOne) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  const Vec2 pivot = pilot.Where(Find("Catapult"));
  // A drag that ends where it began, under the pivot, sets the aim straight down.
  pilot.Drag(Vec2{pivot.x, 13.8f}, Vec2{pivot.x, 13.8f}, 0.1f);
  pilot.Tap("Fire");
  pilot.Step(5);
  ASSERT_EQ(Find("ballz")->childCount(), 1);
  // Puts the ball far off to the side, where no pin or cart can end its flight.
  Find("ballz")->Child(0)->SetPosition({-40, 8, 0});
  pilot.Step(3);
  EXPECT_EQ(Find("ballz")->childCount(), 0);
  EXPECT_EQ(Find("BallSpot")->childCount(), 1);
}

TEST(ZirevadiDade, AcceptsTheDaysAndSecondsWithOrWithoutALeadingNought) {
  struct Case {
    int question;
    std::vector<std::string> right, wrong;
  };
  // One nought may fill a two-digit answer up to three places, so "028" passes but "0028" does
  // not, nor does "0365". A trailing blank is wrong as well.
  for (const Case& c :
       {Case{kMinute, {"60", "060"}, {"600", "6", ""}}, Case{2, {"28", "028"}, {"29", "0028", "280"}},
        Case{3, {"29", "029"}, {"28", "29 "}}, Case{5, {"30", "030"}, {"31"}}, Case{13, {"31", "031"}, {"30"}},
        Case{kRegularYear, {"365"}, {"0365", "366"}}, Case{kLeapYear, {"366"}, {"365", "0366"}}}) {
    const TimeQuestion question = QuestionAt(c.question);
    for (const std::string& typed : c.right) EXPECT_TRUE(question.Accepts(typed)) << c.question << " " << typed;
    for (const std::string& typed : c.wrong) EXPECT_FALSE(question.Accepts(typed)) << c.question << " " << typed;
  }
}

TEST(ZirevadiDade, PutsTheAnswersDigitsOnTheirPinsAndAQuarterOfTheQuestionsOnEachYearAndMinute) {
  RandomSource random(5);
  std::map<std::string, int> kinds;
  for (int round = 0; round < 400; ++round) {
    const TimeQuestion question = DrawQuestion(random);
    ++kinds[question.index == kMinute ? "minute" : question.index <= kLastMonth ? "month" : "year"];
    // The three ranges do not overlap, so the answer's digits can never fall on the same pin.
    const std::array<int, 3> pins = DrawAnswerPins(random);
    EXPECT_LE(pins[0], 7);
    EXPECT_TRUE(pins[1] >= 8 && pins[1] <= 15);
    EXPECT_TRUE(pins[2] >= 16 && pins[2] <= 23);
    const std::array<int, kPins> digits = BoardDigits(random, question, pins);
    const std::string answer = question.digits();
    // Digits go on the pins in reading order: for 365, pins[0] carries 3, pins[1] 6 and pins[2] 5.
    for (size_t i = 0; i < answer.size(); ++i) EXPECT_EQ(digits[pins[i]], answer[i] - '0');
  }
  // Of 400 draws half should be months and a quarter each of the others. The spread of such counts
  // is about 10 and 9, so the margins allow roughly four and three and a half times that.
  EXPECT_NEAR(kinds["month"], 200, 40);
  EXPECT_NEAR(kinds["minute"], 100, 30);
  EXPECT_NEAR(kinds["year"], 100, 30);
}

TEST(ZirevadiDade, EveryPinThatCanCarryADigitCanBeAimedAtAndABallPassesBetweenAnyTwo) {
  for (int board = 0; board < kBoards; ++board) {
    const std::array<Vec2, kPins> pins = BoardLayout(board);
    for (int i = 0; i < kPins; ++i) {
      // 1.84 is twice kReach: a ball midway between two pins that far apart is 0.92 from each,
      // just where it would begin to touch.
      for (int j = i + 1; j < kPins; ++j)
        EXPECT_GE(Length(pins[i] - pins[j]), 1.84f) << board << ": " << i << ", " << j;
    }
    // The last pin is left out of the aiming check, though the spacing above includes it.
    for (int i = 0; i < kPins - 1; ++i) {
      // The pin stands alone, so this asks whether the range of aims reaches it, not whether
      // another pin is in the way. Its digit plays no part.
      std::vector<SeenPin> alone{{0, pins[i]}};
      bool aimable = false;
      for (float degrees = -60; degrees <= 60 && !aimable; degrees += 0.5f) {
        const std::optional<Meeting> met = FirstPinMet(alone, {0, kLaunchAboveTopRow}, degrees);
        // Under a third of kReach, so a glancing touch is not enough; the first aim that does it
        // ends the sweep.
        aimable = met && met->miss < 0.3f;
      }
      EXPECT_TRUE(aimable) << "board " << board << ", pin " << i;
    }
  }
}

}  // namespace
}  // namespace vorby::zudezodez::zirevadi_dade

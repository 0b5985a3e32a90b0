// Combination Challenge and Calendar Clicker.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "pilot/look_faults.h"
#include "pilot/pilot.h"
#include "story/meso/calendar_clicker/calculator.h"
#include "story/meso/common/dial.h"
#include "story/meso/common/lock_question.h"
#include "story/meso/common/typing_calculator.h"
#include "story/meso/common/wheel_lock.h"

namespace vorby::meso {
namespace {

constexpr char kCombination[] = "Levels/Meso/CombinationChallenge/Stage1";
constexpr char kCalendar[] = "Levels/Meso/CalendarClicker/Stage1", kKeypad[] = "Levels/Meso/CalendarClicker/Stage2";
constexpr float kThinkingSeconds = 7;

int Shown(Pilot& pilot, const char* box) { return std::stoi(pilot.Read(box)); }

// Drags the number to a point above the lock's centre at about its own distance from it, so the
// pull runs around the ring. Both places are read before the drag, because the label moves with
// the wheel, and the wait lets the wheel settle before anything else is read.
void TurnToTheTop(Pilot& pilot, const SeenText& number) {
  const Vec2 centre = pilot.Where(Find("Lock")), from = pilot.Where(number.label);
  pilot.Drag(from, centre + Vec2{0.1, Distance(from, centre)}, 1);
  pilot.Wait(0.6f);
}

/// Sets the wheels to the first pair that is right, or that is wrong.
void SetWheels(Pilot& pilot, bool right = true) {
  const int target = Shown(pilot, "Target");
  const bool times = pilot.Read("Operation") == "times";
  for (const SeenText& outside : pilot.TextsOn("Outside")) {
    for (const SeenText& inside : pilot.TextsOn("Inside")) {
      const int first = std::stoi(outside.text), second = std::stoi(inside.text);
      // The comparison with right lets one loop serve both uses. For a target of 12 under "times",
      // 3 and 4 are taken when a right pair is wanted, and 3 and 5 when a wrong one is. A division
      // is tested by multiplying back, so a remainder never passes as right.
      if ((times ? first * second == target : first == target * second) != right) continue;
      TurnToTheTop(pilot, outside);
      return TurnToTheTop(pilot, inside);
    }
  }
  throw std::runtime_error("the wheels have no such pair");
}

// With "4 × ? = 24" the answer is 24 / 4 = 6. Where the second number is given, the first is the
// one divided, so 24 ÷ 4 also gives 6.
std::string MissingNumber(Pilot& pilot) {
  const int first = Shown(pilot, "First");
  return std::to_string(pilot.Read("Second") == "?" ? Shown(pilot, "Target") / first : first / Shown(pilot, "Second"));
}

TEST(WheelLock, AWheelLetGoSettlesOnTheNearestSlotAndHalfwayOnTheLower) {
  struct Case {
    size_t count;
    float angle;
    size_t slot;
  };
  // Twelve numbers stand 30 degrees apart, so 45 is halfway between slots 1 and 2 and goes to 1.
  // The ring closes on itself: 350 is nearer to 360 and gives slot 0, while 345 is halfway and
  // gives 11. With ten numbers the spacing is 36 degrees and the halfway point is 54.
  for (const Case& c : {Case{12, 44, 1}, Case{12, 45, 1}, Case{12, 46, 2}, Case{12, 15, 0}, Case{12, 350, 0},
                        Case{12, 345, 11}, Case{10, 54, 1}, Case{10, 54.5f, 2}, Case{8, 0, 0}}) {
    EXPECT_EQ(SlotAt(c.angle, c.count), c.slot) << c.count << " numbers at " << c.angle;
  }
}

TEST(WheelLock, TurningTheWheelsToEachTargetEarnsThreeGems) {
  for (const char* scene : {kCombination, kCalendar}) {
    Pilot pilot(scene);
    pilot.Tap("Play");
    while (!pilot.GameOver()) {
      pilot.Wait(kThinkingSeconds);
      SetWheels(pilot);
      pilot.Key("return");
    }
    EXPECT_GE(pilot.Score(), 800) << scene;
  }
}

/// On a small screen "4" on the inside ring beside "4" on the outside read as 44, and the full inside ring's "12" and
/// "2" pressed against the marker of its top number.
TEST(WheelLock, TheTwoRingsNumbersNeitherRunTogetherNorCrowdTheTopMarker) {
  for (const char* scene : {kCombination, kCalendar, kKeypad}) {
    Pilot pilot(scene, {.width = 1024, .height = 768});
    pilot.Tap("Play");
    pilot.Wait(1);
    const std::vector<SeenText> outside = pilot.TextsOn("Outside"), inside = pilot.TextsOn("Inside");
    // Without this the loops below would pass on an empty ring, having compared nothing.
    ASSERT_FALSE(outside.empty() || inside.empty()) << scene;
    // A lock that is drawn smaller keeps its numbers as far apart for its size.
    const float apart = 2.1f * Find("Lock")->worldScale().x;
    for (const SeenText& in : inside) {
      for (const SeenText& out : outside) {
        EXPECT_NE(in.label->colour, out.label->colour) << scene << ": the rings' numbers look alike";
        EXPECT_GT(Distance(in.area.centre(), out.area.centre()), apart)
            << scene << ": " << in.text << " and " << out.text;
      }
    }
    const Ref<Node> marker = Find("Inside")->Get<Dial>()->marker;
    const Vec2 centre = marker->position().xy();
    const float radius = marker->Get<Panel>()->size.x * marker->worldScale().x / 2;
    for (const SeenText& in : inside) {
      if (in.area.Contains(centre)) continue;  // the number on the marker
      // Clamping the marker's centre to the number's box gives the point of the box nearest to it.
      // The gap is measured from there, so a wide number such as "12" is judged by its edge and
      // not by its middle.
      const Vec2 nearest{std::clamp(centre.x, in.area.min.x, in.area.max.x),
                         std::clamp(centre.y, in.area.min.y, in.area.max.y)};
      EXPECT_GT(Distance(nearest, centre), radius + 0.15f) << scene << ": " << in.text << " against the top marker";
    }
  }
}

// The widest number that the wheels give, in each box of the calculation, keeps clear of the box's edges.
TEST(WheelLock, TheCalculationsBoxesHoldThreeDigitsWithRoomToSpare) {
  for (const char* scene : {kCombination, kCalendar, kKeypad}) {
    Pilot pilot(scene);
    pilot.Tap("Play");
    pilot.Wait(1);
    // The text is written straight into the labels, so the check does not depend on which numbers
    // the game happens to deal.
    for (const char* box : {"First", "Second", "Target"}) Find(box)->Get<Label>()->text = "188";
    EXPECT_THAT(PlayFaultsNow(pilot), testing::IsEmpty()) << scene;
  }
}

TEST(WheelLock, WrongAnswersCostHalfOncePerPauseAndTurnTheWheelsToTheAnswer) {
  for (const char* scene : {kCombination, kCalendar}) {
    Pilot pilot(scene, {.seed = 3});
    pilot.Tap("Play");
    SetWheels(pilot, false);
    pilot.Tap("Submit");
    pilot.Tap("Submit");
    EXPECT_EQ(pilot.Score(), -25) << scene;
    pilot.Wait(3.1f);
    pilot.Tap("Submit");
    EXPECT_EQ(pilot.Score(), -50) << scene;
    pilot.Tap("Submit");
    EXPECT_EQ(pilot.Score(), 0) << scene;
  }
}

TEST(WheelLock, AWheelThatIsSwappedAwayAsItTurnsComesBackAtRest) {
  Pilot pilot(kCalendar);
  pilot.Tap("Play");
  const Ref<Dial> dial = FindFirst<WheelLock>()->multiplyDial;
  dial->SpinToNumber(6);
  // Two steps leave the wheel in mid-turn, so switching the dial off interrupts the spin. It must
  // still come back at the half turn where the 6 belongs, with its marker showing.
  pilot.Step(2);
  dial->SetActive(false);
  dial->SetActive(true);
  pilot.Wait(1);
  EXPECT_NEAR(dial->wheel->localAngle(), 180, 0.1);
  EXPECT_TRUE(dial->marker->active());
}

TEST(CombinationChallenge, EachTargetIsReadOut) {
  Pilot pilot(kCombination);
  pilot.Tap("Play");
  for (int i = 0; i < 4; ++i) {
    // The operation and target are read before the wheels are set, since a right Submit replaces
    // them with the next question.
    const std::string verb = pilot.Read("Operation") == "times" ? "Multiply" : "Divide";
    EXPECT_TRUE(pilot.Heard(verb + " to make " + pilot.Read("Target")));
    SetWheels(pilot);
    pilot.Tap("Submit");
    pilot.Wait(1);
  }
}

TEST(WheelLock, AQuotientMustBeExact) {
  // The pair 30 and 4 gives 7.5, which rounding would turn into the target 8. The pair 24 and 3
  // gives exactly 8.
  const LockQuestion question{.divides = true, .target = 8};
  EXPECT_FALSE(question.SolvedBy(30, 4));
  EXPECT_TRUE(question.SolvedBy(24, 3));
}

TEST(CalendarClicker, TypingEachMissingNumberEarnsThreeGems) {
  Pilot pilot(kKeypad);
  pilot.Tap("Play");
  while (!pilot.GameOver()) {
    pilot.Type(MissingNumber(pilot));
    pilot.Key("return");
    pilot.Wait(kThinkingSeconds);
  }
  EXPECT_GE(pilot.Score(), 800);
}

TEST(CalendarClicker, NothingTypedSurvivesASubmit) {
  Pilot pilot(kKeypad);
  pilot.Tap("Play");
  for (int right = 1; right <= 30; ++right) {
    pilot.Type(MissingNumber(pilot));
    pilot.Tap("Submit");
    // The second tap follows at once with nothing typed and must neither earn nor cost anything.
    // The score therefore grows by exactly 30 for each question, and digits left over from the
    // last answer would show up as a different total.
    pilot.Tap("Submit");
    ASSERT_EQ(pilot.Score(), 30 * right);
  }
}

/// An idle wheel at its first number read as a wrong answer beside the question, and the big wheel's other inside
/// numbers meant nothing: the wheel reads at its top as the question's card does.
TEST(CalendarClicker, TheWheelOfTheMissingNumberMarksNoneUntilOneIsTyped) {
  Pilot pilot(kKeypad);
  pilot.Tap("Play");
  const Ref<Dial> dial = FindFirst<WheelLock>()->multiplyDial;
  const Ref<Node> mark = Find("Missing number");
  int products = 0;
  for (int asked = 0; asked < 8; ++asked) {
    pilot.Wait(1);
    std::vector<std::string> inside;
    for (const SeenText& number : pilot.TextsOn("Inside")) inside.push_back(number.text);
    // A product asks for the second factor; a division gives it, after the number divided.
    const std::string given = pilot.Read(pilot.Read("Second") == "?" ? "First" : "Second");
    // Comparing the whole list checks two things at once: that the given number is shown, and that
    // no other inside number is.
    EXPECT_EQ(inside, std::vector<std::string>{given}) << "only the given number, on the inside";
    if (pilot.Read("Second") == "?") {
      ++products;
      EXPECT_FALSE(dial->marker->active());
      EXPECT_TRUE(mark->active());
      // Every number of the ring keeps its place, and the "?" stands above them all, over the pointer.
      std::vector<std::string> ring;
      // Tracks the highest edge among the ring's numbers and the lower edge of the "?", so that
      // the comparison below holds for the entire ring and not just for the number beneath the
      // mark.
      float ringTop = 0, markBottom = 0;
      for (const SeenText& seen : pilot.TextsOn("Outside")) {
        if (seen.text == "?") {
          markBottom = seen.area.min.y;
        } else {
          ring.push_back(seen.text);
          ringTop = std::max(ringTop, seen.area.max.y);
        }
      }
      EXPECT_EQ(ring.size(), dial->numbers().size());
      EXPECT_GT(markBottom, ringTop);
      pilot.Type(MissingNumber(pilot));
      pilot.Wait(1);
      EXPECT_TRUE(dial->marker->active());
      EXPECT_FALSE(mark->active());
      pilot.Key("backspace");
      pilot.Wait(1);
      EXPECT_FALSE(dial->marker->active()) << "once the typing is deleted";
      EXPECT_TRUE(mark->active());
    } else {
      EXPECT_FALSE(mark->active()) << "a division gives the outside number";
    }
    // Typed again for products, because the backspace above took back what was entered. For
    // divisions this is the first typing.
    pilot.Type(MissingNumber(pilot));
    pilot.Tap("Submit");
    pilot.Wait(kThinkingSeconds);
  }
  // Guards against a run of eight divisions, in which the checks on the "?" would never have been
  // reached.
  EXPECT_GT(products, 0);
}

// The digits 1 and 2 build up 12, which 5 does not divide, so the result reads "NA". A further
// operation leaves that line as it stands, and the next digit starts a new number instead of
// extending the 12.
TEST(CalendarClicker, TheCalculatorShowsOneResultAtATime) {
  calendar_clicker::Calculator calculator(false, "NA");
  calculator.SetCurrentNumber(1);
  calculator.SetCurrentNumber(2);
  EXPECT_EQ(calculator.DivideBy(5), "12 ÷ 5 = NA");
  EXPECT_EQ(calculator.MultiplyBy(2), "12 ÷ 5 = NA");
  EXPECT_EQ(calculator.SetCurrentNumber(3), "3");
}

// Equals straight after Operate takes the second number as 0 and gives "NA" instead of dividing.
// The 144 is kept, so typing 1 and 2 afterwards completes 144 ÷ 12. In the multiplying calculator
// a 3 after a 1 does not make 13 but replaces the 1.
TEST(CombinationChallenge, TheCalculatorTakesNumbersUpToItsLimitsAndSurvivesZero) {
  Calculator2 divide(false, "NA"), multiply(true, "NA");
  for (int digit : {1, 4, 4}) divide.InputNumber(digit);
  divide.Operate();
  EXPECT_EQ(divide.Equals(), "144 ÷ 0 = NA");
  for (int digit : {1, 2}) divide.InputNumber(digit);
  EXPECT_EQ(divide.Equals(), "144 ÷ 12 = 12");
  multiply.InputNumber(1);
  EXPECT_EQ(multiply.InputNumber(3), "3");
}

}  // namespace
}  // namespace vorby::meso

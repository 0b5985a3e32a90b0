/*
 * Tests the angle arithmetic by itself, then plays the stage through a Pilot. The played tests
 * work out the angle from the two drawn lines and choose the button from that, so the picture and
 * the game's own angle are checked against each other. SeenAngle must be read before the tap,
 * since a right answer brings on the next bug.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/shapes.h"
#include "pilot/pilot.h"
#include "story/reravezud/frantic_frog_feeding/angles.h"
#include "story/reravezud/frantic_frog_feeding/controller.h"

namespace vorby::reravezud::frantic_frog_feeding {
namespace {

constexpr char kScene[] = "Levels/Reravezud/FranticFrogFeeding/Stage1";
constexpr float kThinkingSeconds = 1.5f;

/// The angle between the red line and the yellow one as they are drawn, in degrees from 0 to 180.
float SeenAngle() {
  const auto direction = [](std::string_view name) {
    const Ref<Line> line = Find(name)->Get<Line>();
    const Vec3 from = line->ToWorld(line->points.at(0)), to = line->ToWorld(line->points.at(1));
    return Vec2{to.x - from.x, to.y - from.y};
  };
  const Vec2 a = direction("Facing"), b = direction("ToBug");
  // Dividing by both lengths leaves the cosine, so neither line may have zero length. The result
  // has no sign: it does not tell on which side the bug is.
  const float cosine = (a.x * b.x + a.y * b.y) / std::hypot(a.x, a.y) / std::hypot(b.x, b.y);
  // Rounding can push the cosine of parallel lines just past 1, where acos would give NaN.
  return std::acos(std::clamp(cosine, -1.f, 1.f)) / kRadiansPerDegree;
}

Ref<W1L3S1Settings> Game() { return Find("Player")->Get<W1L3S1Settings>(); }

/// Answers the bug on screen and waits for the next one, or for the frog to give up.
void Answer(Pilot& pilot, bool right = true) {
  const float seen = SeenAngle();
  const int bug = Find("Rotator")->Get<W1L3S1RandomSpawn>()->rotate;
  // With right false the comparison flips the choice: at 120 degrees, (120 < 90) == false holds,
  // so the wrong button "Less" is tapped.
  pilot.Tap((seen < 90) == right ? "Less" : "More");
  if (right) {
    // A changed rotate is the sign of a new bug. The end of the game must also stop the wait, as
    // no further bug need come then. After a wrong answer there is no wait, and the caller can go
    // on at once.
    pilot.WaitUntil([&] { return pilot.GameOver() || Find("Rotator")->Get<W1L3S1RandomSpawn>()->rotate != bug; }, 3);
  }
}

TEST(FranticFrogFeeding, AnglesAreMeasuredTheShortWayRoundAndOnlyClearOnesAreAsked) {
  // From 350 to 20 is 30 degrees, not 330, and a facing of 720 counts as 0. A right angle is acute
  // to IsAcute but not askable; 10 and 180 degrees are not askable either.
  const struct {
    float facing, bug, size;
    bool askable, acute;
  } kCases[] = {
      {0, 45, 45, true, true},      {350, 20, 30, true, true},    {0, 270, 90, false, true},
      {90, 200, 110, true, false},  {10, 190, 180, false, false}, {720, 10, 10, false, true},
      {300, 130, 170, true, false}, {0, 250, 110, true, false},   {45, 110, 65, true, true},
  };
  for (const auto& c : kCases) {
    const float angle = AngleToBug(c.facing, c.bug);
    // The sign is dropped here; the two QuickestTurn checks below pin it, positive from 350 to 10
    // and negative the other way.
    EXPECT_NEAR(std::abs(angle), c.size, 1e-3) << c.facing << " to " << c.bug;
    EXPECT_EQ(Askable(angle), c.askable) << c.facing << " to " << c.bug;
    EXPECT_EQ(IsAcute(angle), c.acute) << c.facing << " to " << c.bug;
  }
  EXPECT_NEAR(QuickestTurn(350, 10), 20, 1e-3);
  EXPECT_NEAR(QuickestTurn(10, 350), -20, 1e-3);
}

TEST(FranticFrogFeeding, FeedingVorbyEveryBugEarnsThreeGemsAndTheWordsTurnToAcuteAndObtuse) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  int answered = 0;
  while (!pilot.GameOver()) {
    pilot.Wait(kThinkingSeconds);
    // The game can end during the thinking time, and then there may be no question left to read.
    if (pilot.GameOver()) break;
    // What is drawn is what is asked: never near a right angle, never straight behind.
    const float seen = SeenAngle();
    EXPECT_NEAR(seen, std::abs(Game()->angle), 0.5f);
    // The limits leave half a degree of slack, the same as the comparison with the game's angle.
    EXPECT_TRUE(seen > 19.5f && (seen < 70.5f || seen > 109.5f) && seen < 179.5f) << seen;
    // Looked at once, after forty answers, and not at all if the game ends sooner.
    if (answered == 40) EXPECT_TRUE(pilot.Sees("acute")) << pilot.Score();
    Answer(pilot);
    ++answered;
  }
  EXPECT_GE(pilot.Score(), 800) << answered << " answered";
}

TEST(FranticFrogFeeding, AWrongAnswerCostsAndARightOneDuringTheTurnIsNotCountedAgain) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  Answer(pilot, false);
  EXPECT_EQ(pilot.Score(), -10);
  const float hunger = Game()->Hunger;
  EXPECT_LT(hunger, 91);
  const float seen = SeenAngle();
  // Two right taps in quick succession must add 10 once: -10 + 10 gives 0, while counting both
  // would give 10.
  pilot.Tap(seen < 90 ? "Less" : "More");
  pilot.Tap(seen < 90 ? "Less" : "More");
  pilot.Wait(1);
  EXPECT_EQ(pilot.Score(), 0);
}

TEST(FranticFrogFeeding, AnEmptyHungerMeterEndsTheGame) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  // Nobody answers here, so the meter has to run down by itself.
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 25);
  EXPECT_EQ(Game()->Hunger, 0);
  EXPECT_GT(Game()->timeCount, 200);
}

}  // namespace
}  // namespace vorby::reravezud::frantic_frog_feeding

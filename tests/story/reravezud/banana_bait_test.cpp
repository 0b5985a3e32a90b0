#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/input/pointer.h"
#include "engine/render/shapes.h"
#include "pilot/pilot.h"
#include "pilot/screen_sides.h"
#include "story/reravezud/banana_bait/controller.h"

namespace vorby::reravezud::banana_bait {
namespace {

constexpr char kScene[] = "Levels/Reravezud/BananaBait/Stage1";
constexpr float kThinkingSeconds = 1.5f, kRaySpeed = 24;

/// The angle on the board as it is drawn: the turn from its first arm to its second, anticlockwise.
int SeenDegrees() {
  std::vector<Vec2> arms;
  for (const Ref<Line>& arm : Find("Board/Angle")->GetAllInChildren<Line>()) {
    const Vec3 from = arm->ToWorld(arm->points.at(0)), to = arm->ToWorld(arm->points.at(1));
    arms.push_back({to.x - from.x, to.y - from.y});
  }
  EXPECT_EQ(arms.size(), 2u);
  float degrees = (std::atan2(arms[1].y, arms[1].x) - std::atan2(arms[0].y, arms[0].x)) / kRadiansPerDegree;
  if (degrees <= 0) degrees += 360;
  return static_cast<int>(std::lround(degrees));
}

std::vector<Ref<MonkeyMovement>> Troop() { return Find("Player")->Get<Reravezud_BananaBait>()->theMonkies; }

Ref<MonkeyMovement> Carrying(int degrees) {
  for (const Ref<MonkeyMovement>& monkey : Troop()) {
    if (monkey->textValue->text == std::to_string(degrees) + "°") return monkey;
  }
  return {};
}

float DistanceToLine(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a, ap = point - a;
  const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
  return std::hypot(ap.x - ab.x * t, ap.y - ab.y * t);
}

/// Waits for the monkey to walk in a straight line in plain view with no other in the way, then aims ahead of it and
/// fires.
bool Shoot(Pilot& pilot, const Ref<MonkeyMovement>& target) {
  const Vec2 cannon = Find("Cannon")->position().xy();
  for (int tries = 0; tries < 600 && !pilot.GameOver(); ++tries) {
    const Vec2 before = target->position().xy();
    pilot.Step();
    const Vec2 now = target->position().xy(), velocity = (now - before) * 60;
    const bool steady = std::abs(velocity.y) < 0.01f && std::abs(velocity.x) > 0.5f;
    Vec2 aim = now;
    for (int i = 0; i < 3; ++i) aim = now + velocity * (Length(Vec3(aim - cannon, 0)) / kRaySpeed + 0.12f);
    // Ahead of it on the branch that it walks along, short of where it hops down or across.
    const bool upper = now.y > 11;
    bool clear = upper ? aim.x > 15 && aim.x < 29 : aim.x > 9 && aim.x < 23;
    for (const Ref<MonkeyMovement>& other : Troop()) {
      if (other != target && other->shouldWalk && DistanceToLine(other->position().xy(), cannon, aim) < 1.6f) {
        clear = false;
      }
    }
    if (!steady || !clear) continue;
    pilot.TapAt(aim);
    // The clock can end the game as the child aims.
    if (pilot.GameOver()) return false;
    pilot.Tap("Fire");
    return true;
  }
  return false;
}

TEST(BananaBait, EachAngleIsMarkedOnTheSideOfItsSizeWhichOneMonkeyCarries) {
  for (const AngleQuestion& question : AllAngles()) {
    SCOPED_TRACE(question.degrees);
    const AngleMarks marks = MarksOf(question);
    // The mark runs anticlockwise from the first arm to the second: a reflex angle is marked on its reflex side.
    EXPECT_FLOAT_EQ(marks.secondArm - marks.firstArm, static_cast<float>(question.degrees));
    EXPECT_EQ(marks.square, question.degrees == 90);
    EXPECT_EQ(question.values.size(), 4u);
    EXPECT_EQ(std::count(question.values.begin(), question.values.end(), question.degrees), 1);
  }
}

TEST(BananaBait, TeleportingEveryHeadMonkeyEarnsThreeGems) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  int troops = 0;
  while (!pilot.GameOver()) {
    pilot.Wait(kThinkingSeconds);
    if (pilot.GameOver()) break;
    const int degrees = SeenDegrees();
    const Ref<MonkeyMovement> head = Carrying(degrees);
    ASSERT_TRUE(head) << degrees;
    EXPECT_TRUE(head->leader) << degrees;
    EXPECT_TRUE(head->graphics->active()) << "the head monkey is in sight while the pupil thinks";
    const int score = pilot.Score();
    if (!Shoot(pilot, head)) continue;
    pilot.WaitUntil([&] { return pilot.GameOver() || pilot.Score() != score; }, 2);
    if (pilot.Score() > score) {
      ++troops;
      pilot.WaitUntil([&] { return pilot.GameOver() || Troop()[0]->shouldWalk; }, 3);
    }
  }
  EXPECT_GE(pilot.Score(), 800) << troops << " troops";
}

TEST(BananaBait, AnotherMonkeyGoesAloneAndCostsAndOneThatReachesTheBananasEndsTheGame) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  pilot.Wait(kThinkingSeconds);
  Ref<MonkeyMovement> other;
  for (const Ref<MonkeyMovement>& monkey : Troop()) {
    if (!monkey->leader && !other) other = monkey;
  }
  ASSERT_TRUE(Shoot(pilot, other));
  pilot.Wait(1.5f);
  EXPECT_EQ(pilot.Score(), -20);
  EXPECT_FALSE(other->shouldWalk);
  int walking = 0;
  for (const Ref<MonkeyMovement>& monkey : Troop()) walking += monkey->shouldWalk;
  EXPECT_EQ(walking, 3);
  // Left alone, the troop gets to the bananas.
  pilot.WaitUntil([&] { return pilot.GameOver(); }, 40);
  EXPECT_TRUE(pilot.Sees("Oh no!"));
}

TEST(BananaBait, QuestionsComeRoundAgainWhenTheyRunOut) {
  Pilot pilot(kScene);
  pilot.StartPlaying();
  const auto game = Find("Player")->Get<Reravezud_BananaBait>();
  game->currentAngle = static_cast<int>(game->allAngles.size());
  game->ResetMap();
  EXPECT_EQ(game->currentAngle, 0);
  EXPECT_TRUE(Carrying(SeenDegrees()));
}

TEST(BananaBait, FireKeepsToTheScreensBottomRightCornerOnAWideScreen) {
  ExpectKeptToTheSides(kScene, {{"Fire", 1, 32 - 28.4f}});
}

TEST(BananaBait, TheWaitingMonkeysStayBehindTheTrunkAndOnlyWholeOnesShowOnAnyScreen) {
  // The trunk's left side, which hides the monkeys behind it and lies inside the narrowest screen.
  constexpr float kTrunkLeft = 30.2f;
  for (const auto& [width, height] : {std::pair{1280, 720}, {2520, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Pilot pilot(kScene, {.width = width, .height = height});
    pilot.StartPlaying();
    int seen = 0;
    for (int look = 0; look < 16; ++look) {
      for (const Ref<MonkeyMovement>& monkey : Troop()) {
        if (!monkey->graphics->active()) continue;
        ++seen;
        EXPECT_LE(OnStage(monkey->graphics, {monkey->graphics->bounds().max, 0}).x, kTrunkLeft);
        EXPECT_LE(pilot.Where(monkey->textValue).x + 1.1f, kTrunkLeft) << monkey->textValue->text;
      }
      pilot.Wait(0.5f);
    }
    EXPECT_GE(seen, 16);
  }
}

}  // namespace
}  // namespace vorby::reravezud::banana_bait

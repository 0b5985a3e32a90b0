/*
 * Plays the bat's flight from gate to gate and checks scores, lives, scenery, tutorial stages and
 * question times. Fly keeps the bat up until the first answer button can be pressed or the game
 * ends; FlyAndAnswer then has Decide choose a right or wrong option and taps it. Both can return
 * with the game over, so loops and tests look at GameOver themselves.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"

#include "service/school_pilot.h"
#include "story/phobia/flappy_bat/controller.h"
#include "story/phobia/listener.h"

namespace vorby::phobia::flappy_bat {
namespace {

constexpr char kScene[] = "Levels/Phobia/FlappyBat/Stage1";
constexpr float kGameSeconds = 450;  ///< its clock

/// Keeps to the clear band of the corridor, above the ghosts and clocks and below the spiders, until an answer is
/// wanted: a flap whenever the bat sinks to its foot.
void Fly(Pilot& pilot) {
  constexpr float kFlapBelow = 9.5f;
  while (!pilot.GameOver() && !Find("QButton1")->Get<GenericMenus>()->canPress()) {
    // The height is looked at about ten times a second, and a tap is spent only below 9.5, so the
    // bat is not driven up into the spiders.
    if (Find("Vorby")->position().y < kFlapBelow) pilot.TapAt({12, 8});
    pilot.Wait(0.1f);
  }
}

void FlyAndAnswer(Pilot& pilot, bool right) {
  Fly(pilot);
  const Ref<Option> choice = Decide(pilot, right);
  // The game can end during the flight or while Decide runs, and then there is no answer left to
  // give.
  if (!pilot.GameOver()) pilot.Tap(choice);
}

TEST(PhobiaFlappyBat, AnsweringEveryGateEarnsThreeGems) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  while (!pilot.GameOver()) FlyAndAnswer(pilot, true);
  ExpectThreeGems(pilot, "Lvl_p2");
}

TEST(PhobiaFlappyBat, TheCorridorReachesBothEdgesOfAWidePhoneAllTheWayAlong) {
  constexpr float kRoomWidth = 32;
  Pilot pilot(kScene, {.width = 2520, .height = 1080});
  pilot.Tap("Play");
  for (int look = 0; look < 60; ++look) {
    // The extremes start the wrong way round so that the first room replaces both; with no rooms
    // at all they stay so and the checks below fail. A room's position is its left edge, hence the
    // added width on the right.
    float left = 1e6f, right = -1e6f;
    for (const Ref<Object>& room : Find("Background")->children()) {
      left = std::min(left, room->position().x);
      right = std::max(right, room->position().x + kRoomWidth);
    }
    ASSERT_LE(left, Screen().min.x) << "after " << look * 0.5f << " s";
    ASSERT_GE(right, Screen().max.x) << "after " << look * 0.5f << " s";
    Fly(pilot);
    pilot.Wait(0.5f);
  }
}

TEST(PhobiaFlappyBat, ANewLevelRestoresTheLivesAndThreeWrongAnswersEndTheGame) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  // Two wrong, four right, two wrong: if the lives were not restored on the way, the seventh
  // answer would be the third wrong one and end the game before the check.
  for (const bool right : {false, false, true, true, true, true, false, false}) FlyAndAnswer(pilot, right);
  EXPECT_FALSE(pilot.GameOver());
  FlyAndAnswer(pilot, false);
  EXPECT_TRUE(pilot.GameOver());
  EXPECT_LT(SceneTime(), kGameSeconds) << "it was lost before the clock ran out";
}

// The first moment shows the child what the game asks: the first door's two words, with a hand on them, no up key, and
// nothing to dodge until they are answered.
TEST(PhobiaFlappyBat, PlayBeginsAtTheFirstDoorWithItsWordsAndTheHandOnThemAndTheFlightComesAfter) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(1);
  EXPECT_EQ(Find("Question")->position().x, 22);
  EXPECT_TRUE(Find("QButton1")->Get<GenericMenus>()->canPress());
  EXPECT_EQ(FindAll<GennericTutorial>().front()->currentStage(), 0);
  EXPECT_TRUE(FindAll<Obstacle>().empty()) << "something to dodge while the child reads the words";
  EXPECT_EQ(Find("UpButton")->opacity(), 0) << "the up key shows at a door, where it does nothing";
  pilot.Tap(Decide(pilot, true));
  EXPECT_EQ(FindAll<GennericTutorial>().front()->currentStage(), 1) << "the hand shows the up key for the flight";
  pilot.Wait(3);
  EXPECT_FALSE(FindAll<Obstacle>().empty()) << "the first wave follows the first word";
  EXPECT_EQ(Find("UpButton")->opacity(), 1) << "the up key is back for the flight";
}

TEST(PhobiaFlappyBat, AFingerThatFlapsWhereACardArrivesAnswersNothingBeforeTheWord) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  FlyAndAnswer(pilot, true);
  pilot.Wait(2);
  const Ref<GenericMenus> up = Find("UpButton")->Get<GenericMenus>();
  // Only taps after which the up key cannot be pressed are counted, so those made in flight merely
  // flap and the loop runs on until three have fallen at the gate.
  for (int tapsAtTheGate = 0; tapsAtTheGate < 3; tapsAtTheGate += !up->canPress()) {
    pilot.TapAt({22, 10});
    pilot.Wait(0.2f);
  }
  EXPECT_EQ(Find("Question")->position().x, 22) << "an answer would have sent the gate away";
}

TEST(PhobiaFlappyBat, AChildWhoAnswersEveryGateReachesTheTimedQuestionsWhereOneLeftTooLongIsWrong) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  constexpr int kAnswersToTheTimedLevels = 10 * 4;
  for (int gates = 0; gates < kAnswersToTheTimedLevels; ++gates) {
    FlyAndAnswer(pilot, true);
    ASSERT_FALSE(pilot.GameOver()) << "the clock ran out after " << gates + 1 << " gates";
  }
  EXPECT_EQ(pilot.Read("Level"), "10");
  EXPECT_LT(SceneTime(), kGameSeconds - 30) << "too little of the run is left for the timed questions";
  Fly(pilot);
  pilot.Wait(9);
  // Read 9 s into the unanswered question, so the loss of 25 has to fall within the next 1.5 s; a
  // question that lapsed sooner would already be in this score.
  const int before = pilot.Score();
  pilot.Wait(1.5f);
  EXPECT_EQ(pilot.Score(), before - 25);
  // A level without a time limit gives no value at all, rather than zero seconds.
  EXPECT_EQ(QuestionSeconds(9), std::nullopt);
  EXPECT_EQ(QuestionSeconds(12), 2.5f);
}

}  // namespace
}  // namespace vorby::phobia::flappy_bat

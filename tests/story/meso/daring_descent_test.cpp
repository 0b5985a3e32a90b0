/*
 * Plays a whole descent by tapping, at each question, the first lane whose number is right, or
 * wrong for the opposite test, and judges the final score.
 */
#include <gtest/gtest.h>

#include "story/meso/action_games.h"

namespace vorby::meso::daring_descent {
namespace {

bool Answers(const std::string& question, int number) {
  if (Contains(question, "prime")) {
    int factors = 0;
    for (int factor = 1; factor <= number; ++factor) factors += number % factor == 0;
    // So 1, with a single factor, is not prime.
    return factors == 2;
  }
  // For "5²" ValueOf gives 5, since stoi stops at the sign, and the power makes it 25.
  const int power = Contains(question, "³") ? 3 : Contains(question, "²") ? 2 : 1;
  return number == std::pow(ValueOf(question), power);
}

int ScoreFor(bool answerRight) {
  Pilot pilot("Levels/Meso/DaringDescent/Stage1");
  pilot.Tap("Play");
  for (pilot.Wait(6); !pilot.GameOver(); pilot.Wait(3)) {
    if (!Find("Question")) continue;
    for (const char* lane : {"Left", "Middle", "Right"}) {
      // Lanes that do not suit are passed over; commas go first, or stoi would read "1,000" as 1.
      if (Answers(pilot.Read("Question"), std::stoi(Replace(pilot.Read(lane), ",", ""))) != answerRight) continue;
      pilot.Tap(Find(lane));
      break;
    }
  }
  return pilot.Score();
}

TEST(DaringDescent, TenRightAnswersAndTheTimeLeftEarnThreeGems) { EXPECT_GT(ScoreFor(true), 800); }

TEST(DaringDescent, TenStrikesUseUpTheHealth) {
  // The arrows that hit him on the way can take the place of the tenth.
  const int score = ScoreFor(false);
  EXPECT_TRUE(score == -100 || score == -90) << score;
}

}  // namespace
}  // namespace vorby::meso::daring_descent

#include <gtest/gtest.h>

#include "service/school_pilot.h"
#include "story/phobia/flappy_bat/controller.h"
#include "story/phobia/listener.h"

namespace vorby::phobia::flappy_bat {
namespace {

constexpr char kScene[] = "Levels/Phobia/FlappyBat/Stage1";

/// Keeps to the middle of the corridor, without dodging, and then answers.
void FlyAndAnswer(Pilot& pilot, bool right) {
  while (!pilot.GameOver() && !Find("QButton1")->Get<GenericMenus>()->canPress()) {
    if (Find("Vorby")->position().y < 9) pilot.TapAt({12, 8});
    pilot.Wait(0.3f);
  }
  const Ref<Option> choice = Decide(pilot, right);
  if (!pilot.GameOver()) pilot.Tap(choice);
}

TEST(PhobiaFlappyBat, AnsweringEveryGateEarnsThreeGems) {
  Pilot pilot(kScene, {.pupil = school::kNewPupil.username});
  pilot.Tap("Play");
  while (!pilot.GameOver()) FlyAndAnswer(pilot, true);
  ExpectThreeGems(pilot, "Lvl_p2");
}

TEST(PhobiaFlappyBat, ANewLevelRestoresTheLivesAndThreeWrongAnswersEndTheGame) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  for (const bool right : {false, false, true, true, true, true, false, false}) FlyAndAnswer(pilot, right);
  EXPECT_FALSE(pilot.GameOver());
  FlyAndAnswer(pilot, false);
  EXPECT_TRUE(pilot.GameOver());
  EXPECT_GT(GenericSettings::Current()->timeCount, 0);
}

TEST(PhobiaFlappyBat, QuestionsAreTimedOnlyBeyondTheLastWords) {
  EXPECT_EQ(QuestionSeconds(9), std::nullopt);
  EXPECT_EQ(QuestionSeconds(10), 10.f);
  EXPECT_EQ(QuestionSeconds(12), 2.5f);
}

}  // namespace
}  // namespace vorby::phobia::flappy_bat

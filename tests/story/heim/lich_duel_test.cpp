/*
 * Plays the duel through a Pilot, answering right to the end in one test and losing it in the
 * other, then checks the score, the health bar and the recorded answers. The waits matter as much
 * as the taps, since a question left alone long enough times out.
 */
#include <gtest/gtest.h>

#include "pilot/test_edition.h"
#include "story/common/set_work.h"
#include "story/heim/grammarian.h"
#include "story/heim/lich_duel/controller.h"

namespace vorby::heim::lich_duel {
namespace {

constexpr char kScene[] = "Levels/Heim/LichDuel/Stage1";
constexpr char kTopic[] = "g4-standard";

TEST(LichDuel, RightAnswersEarnThreeGemsOnTheCard) {
  Pilot pilot;
  PlayTopic(pilot, kScene, kTopic);
  for (pilot.Wait(8); !pilot.GameOver(); pilot.Wait(11)) TapAnswer(pilot, true);
  EXPECT_GE(pilot.Score(), 800);
  EXPECT_EQ(StoryScore(kTopic), pilot.Score());
}

TEST(LichDuel, WrongAnswersAndTimeOutsCostHealthUntilTheDuelEnds) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  PlayTopic(pilot, kScene, kTopic, "1");
  pilot.Wait(15);
  TapAnswer(pilot, false);
  EXPECT_FLOAT_EQ(pilot.Filled("Health"), 4 / 5.f);

  pilot.Wait(8);  // the next question had only the five seconds that were left
  EXPECT_FLOAT_EQ(pilot.Filled("Health"), 3 / 5.f);

  // Health stands at 3/5 here, so three more time-outs at a fifth each empty it.
  for (int timeOut = 0; timeOut < 3; ++timeOut) {
    pilot.TapAt(kStageCentre);  // or the game would pause itself
    pilot.Wait(24);
  }
  EXPECT_TRUE(pilot.GameOver());
  EXPECT_EQ(pilot.Score(), -10);
  // The one tap is recorded; the four time-outs are not.
  EXPECT_EQ(edition.answers().questionsAnswered.size(), 1u);
}

}  // namespace
}  // namespace vorby::heim::lich_duel

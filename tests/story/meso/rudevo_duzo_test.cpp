#include <gtest/gtest.h>

#include "pilot/players.h"
#include "story/common/gallery_player.h"
#include "story/common/set_work.h"
#include "story/common/shooting_gallery.h"
#include "story/meso/action_games.h"

namespace vorby::meso::rudevo_duzo {
namespace {

constexpr char kScene[] = "Levels/Meso/RudevoDuzo/Stage1";

void FeedAlpacas(Pilot& pilot) {
  while (!pilot.GameOver()) {
    const int answer = ValueOf(pilot.Read("Question"));
    pilot.Wait(4);
    shooting_gallery::ShootAt(pilot, "Alpaca(Clone)", [&](int number) { return number == answer; });
  }
}

const ScenePlayer kPlayer(kScene, [](Pilot& pilot) {
  pilot.Tap("Play");
  FeedAlpacas(pilot);
});

TEST(RudevoDuzo, FeedingTheRightAlpacasEarnsThreeGems) {
  Pilot pilot(kScene);
  PlayToTheEnd(pilot);
  EXPECT_GE(pilot.Score(), 800);
}

TEST(RudevoDuzo, ATopicCardAsksItsTopicAndKeepsTheScore) {
  Pilot pilot;
  PlayTopic(pilot, kScene, "div7");
  EXPECT_TRUE(Contains(pilot.Read("Question"), "÷ 7"));
  FeedAlpacas(pilot);
  EXPECT_EQ(ZavadSave::save->spellingSaves.back().topic_key, "div7");
  EXPECT_EQ(ZavadSave::save->spellingSaves.back().score, pilot.Score());
}

TEST(RudevoDuzo, RenumberingEndsEvenWhenEveryNumberHasBeenUsedUp) {
  Pilot pilot(kScene);
  for (int i = 0; i < 10; ++i) FindFirst<shooting_gallery::Gallery>()->DealNumbers();
}

}  // namespace
}  // namespace vorby::meso::rudevo_duzo

#include <gtest/gtest.h>

#include "pilot/test_edition.h"
#include "service/zavad_save.h"
#include "story/common/set_work.h"
#include "story/heim/banquet/controller.h"
#include "story/heim/common/literacy_settings.h"
#include "story/heim/common/word_picker.h"
#include "story/heim/speller.h"
#include "topics/words/spelling_words.h"

namespace vorby::heim {
namespace {

constexpr char kScene[] = "Levels/Heim/GodsBanquette/Stage1";
constexpr Vec2 kTable{16, 8};

Vec2 FoodSpelt(Pilot& pilot, bool right) {
  const std::string word = ReadWordCard(pilot).word;
  for (const SeenText& food : pilot.TextsOn("Trays")) {
    if ((food.text == word) == right) return food.area.centre();
  }
  throw std::runtime_error("no such food for " + word);
}

void ServeUntilTheEnd(Pilot& pilot, bool right) {
  while (PlayingWhen(pilot, [&] { return IsAsking(pilot); })) {
    pilot.Wait(6);
    pilot.Drag(FoodSpelt(pilot, right), kTable);
  }
}

std::string HardestTopic() { return words::SpellingSheet().AtLevel(words::kLevels).front().topicKey; }

const ScenePlayer kPlayer(kScene, [](Pilot& pilot) {
  pilot.Tap("Play");
  ServeUntilTheEnd(pilot, true);
});

// The table is where the food goes and the trays fill the floor: the first moment shows the way with the hand alone,
// and no words lie over either.
TEST(Banquet, TheFirstServingIsShownByAHandWithNoWordsOverTheTableOrTheTrays) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  pilot.Wait(1);
  ASSERT_TRUE(Find("Tutorial"));
  EXPECT_TRUE(pilot.TextsOn("Tutorial").empty());
  EXPECT_FALSE(pilot.TextsOn("Trays").empty());
}

TEST(Banquet, TwentyRealFoodsClimbEveryLevelToThreeGems) {
  Pilot pilot(kScene);
  PlayToTheEnd(pilot);
  EXPECT_EQ(pilot.Score(), 1000);
}

TEST(Banquet, TheHardestTopicNeverRunsOutOfWords) {
  Pilot pilot;
  PlayTopic(pilot, kScene, HardestTopic());
  ServeUntilTheEnd(pilot, true);
  EXPECT_EQ(StoryScore(HardestTopic()), 1000);
}

TEST(Banquet, TwentyFakeFoodsEndIt) {
  Pilot pilot(kScene);
  pilot.Tap("Play");
  ServeUntilTheEnd(pilot, false);
  EXPECT_EQ(pilot.Score(), -200);
}

TEST(Banquet, OnlyOneFoodCountsForAWordAndOnlyOnTheTable) {
  Pilot pilot;
  const TestEdition& edition = UseTestEdition();
  PlayTopic(pilot, kScene, HardestTopic(), "1");
  pilot.Wait(1);
  const Vec2 real = FoodSpelt(pilot, true), fake = FoodSpelt(pilot, false);
  pilot.Drag(fake, {3, 3});
  pilot.Wait(1);
  pilot.Drag(real, kTable);
  pilot.Drag(fake, kTable);
  EXPECT_EQ(pilot.Score(), 50);

  ServeUntilTheEnd(pilot, true);  // which hands in the answers
  const std::vector<QuestionAnswered>& answers = edition.answers().questionsAnswered;
  // A word may come again, so it is the count that shows each served food recorded once and a late one not at all.
  EXPECT_EQ(std::ssize(answers), banquet::kFoodsToEnd);
  for (const QuestionAnswered& answer : answers) EXPECT_TRUE(answer.correct) << answer.question;
}

// However few words a level has, a child is never asked the same one twice running while another is there.
TEST(Banquet, NoWordIsAskedTwiceRunning) {
  Pilot pilot;
  for (int level = 0; level <= kTopLevel; ++level) {
    const size_t words = words::SpellingSheet().AtLevel(level + 1).size();
    if (words < 2) continue;
    std::string last;
    for (int draw = 0; draw < 30; ++draw) {
      const std::string word = PickWord(level).word;
      EXPECT_NE(word, last) << "at level " << level + 1;
      last = word;
    }
  }
}

TEST(Banquet, TheGodsLosePatienceAtTheHigherLevels) {
  Pilot pilot;
  PlayTopic(pilot, kScene, HardestTopic());
  pilot.KeyDown("shift");  // keeps the idle pause away
  pilot.Wait(45);
  EXPECT_EQ(pilot.Score(), -25);
}

TEST(Banquet, AHomeworksAnswersReachTheSchool) {
  Pilot pilot({.pupil = "mia"});
  const auto homework = [] {
    for (const auto& one : ZavadSave::save->allHomework) {
      if (one->assessment_type == "feast") return one;
    }
    throw std::runtime_error("the demonstration school sets no feast");
  };
  pilot.Open(kScene, [&] {
    ZavadSave::save->useHWID = std::to_string(homework()->id);
    ZavadSave::save->worksheetTopics = homework()->topics;
  });
  PlayToTheEnd(pilot);
  pilot.Wait(2);
  ZavadSave::save->UpdateHomework();
  pilot.Wait(1);
  EXPECT_EQ(homework()->topics.at(0).best_attempt, 20);
  EXPECT_EQ(StoryScore(homework()->topics.at(0).topic_key), -1);
}

}  // namespace
}  // namespace vorby::heim

#include "story/phobia/common/questions.h"

#include <gmock/gmock.h>

#include "pilot/pilot.h"
#include "topics/words/phonics_words.h"

namespace vorby::phobia {
namespace {

TEST(PhobiaQuestions, TheLevelFollowsTheScore) {
  for (const auto& [score, level] : {std::pair{-150, 0}, {99, 0}, {290, 2}, {300, 3}, {1500, 9}}) {
    EXPECT_EQ(LevelForScore(score), level) << score;
  }
}

TEST(PhobiaQuestions, OnlyTwoLevelsAskPicturesAndOneBeyondTheSheetAsksItsHardestWords) {
  Pilot pilot;
  for (int level = 0; level <= kTopLevel + 1; ++level) {
    for (int draw = 0; draw < 50; ++draw) {
      const Question question = LevelQuestion(level, 3, Random());
      ASSERT_EQ(question.pictures, level == 3 || level == 4);
      ASSERT_NE(question.word, question.wrongWord);
      if (question.pictures) continue;
      ASSERT_THAT(words::PhonicsSheet().AtLevel(std::min(level, kTopLevel) + 1),
                  testing::Contains(testing::Field(&words::PhonicsWord::word, question.word)));
    }
  }
}

}  // namespace
}  // namespace vorby::phobia

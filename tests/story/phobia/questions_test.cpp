/*
 * Checks the questions that the Phobia games ask, first by drawing them for a score level and then
 * by reading the lists made for the level keys. The second way starts from the written question
 * and options alone: it parses the heard word and the keys out of their brackets and works the
 * answer out again from the word sheets or the fractions solver. The parsing therefore depends on
 * the exact bracketed wording of the lists, and the two have to change together.
 */
#include "story/phobia/common/questions.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "story/phobia/mummy_maze/maze.h"
#include "topics/common/player.h"
#include "topics/fractions/solver.h"
#include "topics/words/phonics_words.h"
#include "topics/words/pictures.h"

namespace vorby::phobia {
namespace {

TEST(PhobiaQuestions, TheLevelFollowsTheScore) {
  // A level is a hundred points, rounded down and kept between 0 and 9: 290 gives 2 and 300 gives
  // 3, while -150 gives 0 and 1500 gives 9.
  for (const auto& [score, level] : {std::pair{-150, 0}, {99, 0}, {290, 2}, {300, 3}, {1500, 9}}) {
    EXPECT_EQ(LevelForScore(score), level) << score;
  }
}

TEST(PhobiaQuestions, OnlyTwoLevelsAskPicturesAndOneBeyondTheSheetAsksItsHardestWords) {
  Pilot pilot;
  for (int level = 0; level <= kTopLevel + 1; ++level) {
    for (int draw = 0; draw < 50; ++draw) {
      // With 3 passed as the first picture level, levels 3 and 4 have to show pictures and the
      // others writing.
      const Question question = LevelQuestion(level, 3, Random());
      ASSERT_EQ(question.pictures, level == 3 || level == 4);
      ASSERT_NE(question.word, question.wrongWord);
      if (question.pictures) continue;
      // Levels count from 0 here and from 1 in the sheet, hence the added one. The `min` sends the
      // level beyond the top to the top level's words.
      ASSERT_THAT(words::PhonicsSheet().AtLevel(std::min(level, kTopLevel) + 1),
                  testing::Contains(testing::Field(&words::PhonicsWord::word, question.word)));
    }
  }
}

/// Each listed question of every level worked out again: the option that is the word heard, beside a wrong word that
/// the sheets pair with it; the mummy's keys spell the word; and the rocket's fractions are solved from their text.
TEST(PhobiaQuestions, EveryLevelListsQuestionsWhoseAnswersTheChildCanWorkOut) {
  Pilot pilot;
  const auto paired = [](const std::string& word, const std::string& wrong) {
    for (const words::PhonicsWord& row : words::PhonicsSheet().rows()) {
      if (row.word == word && row.wrongWord == wrong) return true;
    }
    for (const words::PictureWord& picture : words::PictureWords()) {
      if (picture.word == word && picture.wrongTwin == wrong) return true;
    }
    return false;
  };
  for (const std::string key : {"Lvl_p1", "Lvl_p2", "Lvl_p3", "Lvl_p4", "Lvl_p5", "Lvl_p6", "Lvl_p7"}) {
    const QuestionLister::List& list = QuestionLister::For(key);
    ASSERT_TRUE(list) << key;
    const std::vector<ListedQuestion> questions = list(pilot, key, "practice", 40);
    ASSERT_EQ(questions.size(), 40u) << key;
    for (const ListedQuestion& question : questions) {
      SCOPED_TRACE(key + ": " + question.text);
      EXPECT_EQ(question.key, key);
      if (key == "Lvl_p7") {
        ASSERT_EQ(question.options.size(), 4u);
        EXPECT_EQ(std::set(question.options.begin(), question.options.end()).size(), 4u);
        topics::Choice choice;
        for (const std::string& option : question.options) {
          // The listed answer is the one marked right, so solving the text must lead to that same
          // option.
          choice.options.push_back({.text = option, .right = option == question.answer});
        }
        EXPECT_EQ(topics::Disagreement({.text = question.text, .answer = choice}, topics::Mode::Rating,
                                       topics::fractions::Solve),
                  "");
        continue;
      }
      std::smatch heard;
      // Anchored at the end, because the mummy's questions put their keys in front of the heard
      // word.
      ASSERT_TRUE(std::regex_search(question.text, heard, std::regex(R"(\[heard: ([a-z]+)\]$)")));
      const std::string word = heard[1];
      ASSERT_EQ(question.options.size(), 2u);
      const bool pictures = question.options[0].starts_with("[a picture of ");
      const auto written = [&](std::string option) {
        EXPECT_EQ(option.starts_with("[a picture of "), pictures) << "both options are alike";
        // The opening words take 14 characters and the closing bracket one. "[a picture of cat]"
        // has 18, so three are taken from position 14, which gives "cat".
        return pictures ? option.substr(14, option.size() - 15) : option;
      };
      const std::string first = written(question.options[0]), second = written(question.options[1]);
      ASSERT_TRUE(first == word || second == word);
      EXPECT_EQ(question.answer, question.options[first == word ? 0 : 1]);
      EXPECT_TRUE(paired(word, first == word ? second : first));
      if (pictures) EXPECT_TRUE(words::HasPicture(first) && words::HasPicture(second));
      if (key == "Lvl_p4") {
        // The keys spell the word in capitals, and the two after it are letters that the word lacks.
        const std::string keys = Replace(question.text.substr(7, question.text.find(']') - 7), " ", "");
        // For "[keys: C A T X Z]" the cut starts after the 7 characters of "[keys: " and stops at
        // the bracket. Without spaces that is "CATXZ", two letters more than "cat".
        ASSERT_EQ(keys.size(), word.size() + 2);
        EXPECT_EQ(keys.substr(0, word.size()), Upper(word));
        for (const char extra : keys.substr(word.size())) EXPECT_EQ(Upper(word).find(extra), std::string::npos);
      }
    }
  }
}

}  // namespace
}  // namespace vorby::phobia

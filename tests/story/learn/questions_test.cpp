// `pilot questions` for the four learn games: each answer is worked out again from the fact, the word heard or the
// gap, and stands among the options shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "pilot/pilot.h"
#include "topics/common/arithmetic.h"

namespace vorby::learn {
namespace {

constexpr int kListed = 400;

std::vector<ListedQuestion> Listed(const std::string& key, int count = kListed) {
  Pilot pilot;
  const QuestionLister::List& list = QuestionLister::For(key);
  if (!list) return {};
  return list(pilot, key, "practice", count);
}

/// What is heard, from the brackets at the end.
std::string Heard(const std::string& text) {
  const size_t colon = text.rfind(": ");
  return colon == std::string::npos ? "" : text.substr(colon + 2, text.size() - colon - 3);
}

bool Offers(const ListedQuestion& question) {
  return std::find(question.options.begin(), question.options.end(), question.answer) != question.options.end();
}

TEST(LearnQuestions, EveryFactOfEveryTopicIsListedWithTheAnswerThatItsSumGives) {
  for (const std::string key : {"Lvl_learn_addition", "Lvl_learn_multiplication"}) {
    const std::vector<ListedQuestion> questions = Listed(key);
    ASSERT_EQ(std::ssize(questions), kListed) << key;
    std::set<std::string> asked;
    for (const ListedQuestion& question : questions) {
      SCOPED_TRACE(question.text);
      asked.insert(question.text);
      int number = 0;
      const double answer = std::sscanf(question.text.c_str(), "What is double %d?", &number) == 1
                                ? 2.0 * number
                                : topics::SolveEquation(question.text);
      EXPECT_EQ(question.answer, std::to_string(static_cast<int>(std::lround(answer))));
    }
    // Bonds, doubles, adding and taking away from 0 to 10; every half of every times table.
    EXPECT_GT(asked.size(), key == std::string("Lvl_learn_addition") ? 250u : 143u) << key;
  }
}

TEST(LearnQuestions, ASpellingIsPickedFromItsMisspellingsAndFillsTheGapInItsSentence) {
  const std::vector<ListedQuestion> questions = Listed("Lvl_learn_spelling");
  ASSERT_EQ(std::ssize(questions), kListed);
  for (const ListedQuestion& question : questions) {
    SCOPED_TRACE(question.text);
    const std::string word = Heard(question.text);
    EXPECT_EQ(question.answer, word);
    EXPECT_TRUE(Offers(question));
    EXPECT_EQ(std::set<std::string>(question.options.begin(), question.options.end()).size(), 4u);
    EXPECT_NE(question.text.find(std::string(word.size(), '-')), std::string::npos) << "a gap as long as the word";
  }
}

TEST(LearnQuestions, TheSoundPickedFillsTheGapsToSpellTheWordHeard) {
  const std::vector<ListedQuestion> questions = Listed("Lvl_learn_phonics");
  ASSERT_EQ(std::ssize(questions), kListed);
  for (const ListedQuestion& question : questions) {
    SCOPED_TRACE(question.text);
    EXPECT_EQ(question.options.size(), 4u);
    EXPECT_TRUE(Offers(question));
    // The letters of the sound, "a-e" split round others, go into the blanks in turn.
    std::string letters = question.answer, shown = question.text.substr(0, question.text.find(" ["));
    std::erase(letters, '-');
    ASSERT_EQ(std::count(shown.begin(), shown.end(), '_'), std::ssize(letters));
    for (const char letter : letters) shown[shown.find('_')] = letter;
    EXPECT_EQ(shown, Heard(question.text));
    // No decoy is written with the same letters, which would spell it as well.
    for (const std::string& option : question.options) {
      std::string written = option;
      std::erase(written, '-');
      if (option != question.answer) EXPECT_NE(written, letters) << option;
    }
  }
}

}  // namespace
}  // namespace vorby::learn

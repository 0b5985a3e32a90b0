// `pilot questions` for every Heim level: each answer is worked out again from what the child sees and hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "engine/core/strings.h"
#include "story/common/listed_questions.h"
#include "topics/common/arithmetic.h"
#include "topics/words/grammar_questions.h"

namespace vorby::heim {
namespace {

constexpr size_t kListed = 40;

/// The word heard, from the text's brackets.
std::string Heard(const std::string& text) {
  const size_t at = text.rfind(" [heard: ");
  return at == std::string::npos ? "" : text.substr(at + 9, text.size() - at - 10);
}

std::string Sorted(std::string text) {
  std::sort(text.begin(), text.end());
  return text;
}

/// The e is dropped before a vowel or a y, but kept after a soft c or g before a or o, and where it is not silent.
bool DropsItsE(const std::string& base, const std::string& suffix) {
  static const std::set<std::string> kDroppedBeforeAConsonant{"true", "due", "argue", "awe", "nine"};
  if (kDroppedBeforeAConsonant.contains(base)) return true;
  if (!base.ends_with('e') || base.ends_with("ee") || base.ends_with("oe")) return false;
  const char first = suffix.front(), before = base[base.size() - 2];
  if ((before == 'c' || before == 'g') && (first == 'a' || first == 'o')) return false;
  return std::string("aeiouy").find(first) != std::string::npos;
}

/// A consonant and y change the y to an i, unless the suffix starts with an i.
std::string JoinedWithYToI(const std::string& base, const std::string& suffix) {
  const bool change = base.size() > 1 && base.ends_with('y') &&
                      std::string("aeiou").find(base[base.size() - 2]) == std::string::npos && !suffix.starts_with('i');
  return change ? base.substr(0, base.size() - 1) + "i" + suffix : base + suffix;
}

/// The snake's answer: a sum's missing number, a count on, or a number bond's missing part.
double SumAnswer(const std::string& text) {
  std::smatch m;
  if (std::regex_search(text, m, std::regex(R"(number bond: (\d+) and \? make (\d+)\.)"))) {
    return std::stod(m[2]) - std::stod(m[1]);
  }
  if (std::regex_search(text, m, std::regex(R"(Start at ([\d,]+) and count (on|back) ([\d,]+))"))) {
    return topics::Evaluate(m[1].str() + (m[2] == "on" ? " + " : " - ") + m[3].str());
  }
  return topics::SolveEquation(text);
}

/// The grammar sheet's right answers to the question that reads so and has those options.
std::set<std::string> GrammarAnswers(const ListedQuestion& question) {
  for (const words::GrammarQuestion& row : words::GrammarSheet().rows()) {
    if (Replace(row.BothLines(), "\n", " ") != question.text) continue;
    const std::set<std::string> options(row.Options.begin(), row.Options.end());
    if (std::all_of(question.options.begin(), question.options.end(),
                    [&](const std::string& option) { return options.contains(option); })) {
      return {row.CorrectAnswers.begin(), row.CorrectAnswers.end()};
    }
  }
  return {};
}

TEST(HeimQuestions, EveryLevelListsQuestionsWhoseAnswersTheChildCanWorkOut) {
  Pilot pilot;
  const std::vector<story::ListedLevel> levels = story::ListedForEveryLevel(pilot, "Lvl_h_", kListed);
  EXPECT_EQ(levels.size(), 13u);
  for (const auto& [key, questions] : levels) {
    for (const ListedQuestion& question : questions) {
      SCOPED_TRACE(key + ": " + question.text);
      ASSERT_FALSE(question.answer.empty());
      if (key != "Lvl_h_anagram") {
        EXPECT_EQ(std::set(question.options.begin(), question.options.end()).size(), question.options.size())
            << "options differ";
      }
      const std::string heard = Heard(question.text);
      const auto offered = [&](const std::string& option) {
        return std::count(question.options.begin(), question.options.end(), option) == 1;
      };
      if (key == "Lvl_h_frogger" || key == "Lvl_h_mjolnir" || key == "Lvl_h_snake") {
        // The letter after those already spelt, of which the sentence shows a gap each.
        const std::string sentence = question.text.substr(0, question.text.rfind(" ["));
        const int gaps = static_cast<int>(std::count(sentence.begin(), sentence.end(), '_'));
        EXPECT_EQ(question.answer, Substring(heard, CharacterCount(heard) - gaps, 1));
        EXPECT_EQ(question.options.size(), key == "Lvl_h_snake" ? 3u : 4u);
        EXPECT_TRUE(offered(question.answer));
      } else if (key == "Lvl_h_sailing" || key == "Lvl_h_banquet") {
        EXPECT_EQ(question.answer, heard);
        EXPECT_TRUE(offered(heard));
        // Three gates; two foods at the banquet's first three levels, and three from then on.
        EXPECT_EQ(question.options.size(), key == "Lvl_h_banquet" && question.level <= 3 ? 2u : 3u);
      } else if (key == "Lvl_h_anagram") {
        EXPECT_EQ(question.answer, heard);
        EXPECT_EQ(Sorted(Join(question.options, "")), Sorted(heard));
        EXPECT_NE(Join(question.options, ""), heard) << "the shields start jumbled";
      } else if (key == "Lvl_h_wrongword") {
        // The one sign whose letter differs from the word heard.
        std::vector<std::string> wrong;
        const std::vector<std::string> letters = Characters(heard);
        ASSERT_EQ(question.options.size(), letters.size());
        for (size_t place = 0; place < letters.size(); ++place) {
          if (question.options[place] != fmt::format("{} {}", place + 1, letters[place])) {
            wrong.push_back(question.options[place]);
          }
        }
        ASSERT_EQ(wrong.size(), 1u);
        EXPECT_EQ(question.answer, wrong.front());
      } else if (key == "Lvl_h_drop_the_e" || key == "Lvl_h_y_to_i") {
        const std::vector<std::string> parts = Split(question.text, " + ");
        ASSERT_EQ(parts.size(), 2u);
        if (key == "Lvl_h_y_to_i") {
          EXPECT_EQ(question.answer, JoinedWithYToI(parts[0], parts[1]));
        } else {
          EXPECT_EQ(question.answer, DropsItsE(parts[0], parts[1]) ? "Drop" : "Keep");
        }
      } else if (key == "Lvl_h_addsnake") {
        EXPECT_NEAR(std::stod(Replace(question.answer, ",", "")), SumAnswer(question.text), 1e-9);
        EXPECT_TRUE(offered(question.answer));
        EXPECT_EQ(question.options.size(), 3u);
      } else {
        const std::set<std::string> right = GrammarAnswers(question);
        ASSERT_FALSE(right.empty()) << "a question of the grammar sheet";
        size_t rightOffered = 0;
        for (const std::string& option : question.options) rightOffered += right.contains(option);
        EXPECT_GE(rightOffered, 1u);
        for (const std::string& answer : Split(question.answer, " or ")) {
          EXPECT_TRUE(right.contains(answer)) << answer;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vorby::heim

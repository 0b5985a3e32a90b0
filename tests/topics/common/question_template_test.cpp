/*
 * Checks how a row of rule texts becomes a question: the lines that are shown, the answer options,
 * and the faults found in a bad row. In a rule, $ stands for the row's first value and ^ for its
 * second, and the bars part the rule's name from its operands. ParseAnswers is tried on single
 * rules, and Evaluate on whole rows, where repeats and unsuitable draws come into play. Expected
 * values are exact where the draw has just one outcome.
 */
#include "topics/common/question_template.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"

namespace vorby::topics::templates {
namespace {

TEST(QuestionTemplate, RulesGiveTheSameInBothDialects) {
  const struct {
    // RoundUp and RoundDown give the neighbours of the rounded number, not the nearest multiple
    // above or below: 342 rounds to 340, so they give 350 and 330. Char counts places from the
    // right and passes over commas, so place 3 of 4,567 is 5.
    const char *rule, *first, *result;
  } kCases[] = {
      {"Add|1,200|$", "350", "1,550"}, {"Sub|$|5,999", "999", "-5000"}, {"Add|5", "", "5"},
      {"Char|$|1", "1,204", "4"},      {"Char|4,567|3", "", "5"},       {"Round|345|10", "", "350"},
      {"Round|450|10", "", "450"},     {"Round|-345|10", "", "-350"},   {"Round|7|0", "", "0"},
      {"RoundUp|347|10", "", "360"},   {"RoundUp|342|10", "", "350"},   {"RoundDown|342|10", "", "330"},
      {"RoundDown|345|10", "", "340"}, {"RoundDown|450|10", "", "440"}, {"Mult|2|3", "", "Mult|2|3"},
      {"Even", "3", "Even"},
  };
  RandomSource random;
  for (const Dialect dialect : {Dialect::Plain, Dialect::NoRoundTens}) {
    for (const auto& [rule, first, result] : kCases)
      EXPECT_EQ(ParseAnswers(rule, first, random, dialect), result) << rule;
  }
  // Both bounds are 3, so the draw is fixed and 100 scales it to 300. Only NoRoundTens moves that
  // on to 301.
  EXPECT_EQ(ParseAnswers("Rand|3|3|100", "", random, Dialect::Plain), "300");
  EXPECT_EQ(ParseAnswers("Rand|3|3|100", "", random, Dialect::NoRoundTens), "301");
}

TEST(QuestionTemplate, LinesShowBothValuesSequencesAndNumberLines) {
  RandomSource random;
  EXPECT_EQ(ParseQuestionLines("Seque4|$|^", "1,200", "50"), "1,200; 1,250; 1,300; 1,350; ?");
  EXPECT_EQ(Evaluate({"Rand2|3|4|10", "$ and ^", "", {"$"}}, random).line1, "30 and 4");
  const TemplateQuestion pointing = Evaluate({"12", "Which?", "Numberline", {"$"}}, random);
  EXPECT_EQ(pointing.marker, 12);
  EXPECT_EQ(pointing.line2, "");
}

TEST(QuestionTemplate, ARepeatedAnswerIsRedrawnOrDropped) {
  RandomSource random;
  // Each rule can give just one value here, 7 or 1000, however often it is worked out, so four
  // different options prove that repeats were replaced.
  for (const auto& [value, rule] : {std::pair{"777", "Char|$|1"}, std::pair{"1000", "Round|$|10"}}) {
    const auto options = Evaluate({value, "?", "", {rule, rule, rule, rule}}, random).options;
    EXPECT_EQ(std::set(options.begin(), options.end()).size(), 4u) << rule;
  }
  // Add|$|0 gives 5 again and a fixed rule has nothing to redraw, so it is dropped, as is the
  // empty one.
  EXPECT_EQ(Evaluate({"5", "?", "", {"$", "Add|$|0", "6", ""}}, random).options, (std::vector<std::string>{"5", "6"}));
}

TEST(QuestionTemplate, ANumberIsNeverAskedToBeRoundedToAPlaceItSitsOnAlready) {
  RandomSource random;
  // Few numbers in the range are tens, so a single draw would seldom meet one; 200 draws make a
  // slip show.
  for (int draw = 0; draw < 200; ++draw) {
    const TemplateQuestion question =
        Evaluate({"Rand|2320|2340", "Round $ to the nearest 10.", "", {"Round|$|10", "RoundUp|$|10"}}, random);
    EXPECT_NE(question.line1, "Round 2,330 to the nearest 10.");
    EXPECT_NE(question.line1, "Round 2,320 to the nearest 10.");
  }
  // A row that can draw nothing else is still asked.
  EXPECT_EQ(Evaluate({"700", "Round $ to the nearest 100.", "", {"Round|$|100"}}, random).options.at(0), "700");
}

TEST(QuestionTemplate, BadRulesAreReported) {
  RandomSource random;
  // The operand that is no number adds nothing, and the rule still gives a result, with one error
  // logged.
  EXPECT_EQ(ParseAnswers("Add|1|x", "", random), "1");
  EXPECT_EQ(log::TakeErrors().size(), 1u);
  EXPECT_EQ(FaultOf({"Rand|1|9", "?", "", {"$", "Add|$|1"}}), "");
  // ParseAnswers hands Mult|2|3 back unchanged, so FaultOf is what tells an unknown rule from a
  // plain text answer.
  for (const char* rule : {"Add|$|x", "Mult|2|3", ""}) EXPECT_NE(FaultOf({"1", "?", "", {"$", rule}}), "") << rule;
}

}  // namespace
}  // namespace vorby::topics::templates

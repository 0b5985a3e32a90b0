/*
 * Checks the script text made from two sources: a JSON question file and in-memory papers. The
 * helpers build small inputs, and the tests compare the returned name and code of each group with
 * exact strings, so a changed space or quote in the output fails them. Question files yield one
 * group per year, indexed by year number, while papers yield one block per paper in input order.
 * Input that cannot be exported must raise ExportError.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "pilot/question_export.h"

namespace vorby::tools {
namespace {

std::string FileOf(const std::vector<Json>& questions) {
  return Json::Object({{"questions", Json::Array(questions)}}).Text();
}

// Units and the WrongAnswer keys are left out, so a plain row also checks that a missing unit is
// written as an empty string. Tests add those keys with Set.
Json Question(std::string year, std::string id, std::string question, std::string answer = "5") {
  return Json::Object({{"Year", std::move(year)},
                       {"QuestionID", std::move(id)},
                       {"Question", std::move(question)},
                       {"InputType", "NP"},
                       {"CorrectAnswer", std::move(answer)}});
}

TEST(QuestionExport, AQuestionFileGivesSevenYearsOfLinesInFileOrder) {
  // The first character after the A picks the list: A12 goes to Progress1, while 3A2 goes to
  // Progress2.
  Json choice = Question("Year 3", "[R2PY3A12]", "Pick one", "15");
  choice.Set("InputType", "MC").Set("WrongAnswer1", "12").Set("WrongAnswer2", "18");
  Json gap = Question("Year 3", "3A2", "Gap");
  // A wrong answer on this NP row must not reach the output; its answer stays "5", whereas the MC
  // row joins its answers as "15|12|18".
  gap.Set("WrongAnswer2", "9").Set("Units", "cm");
  const std::vector<AutoCreateCode> groups = ExportQuestionFile(FileOf({
      Question("Year 3", "3A2", "What is 2 + 3?"),
      Question("Year 3", "#REF!", "Lost"),
      choice,
      gap,
      Question("Year 7", "7A1", "Too old"),
      Question("year 3", "3A1", "Lower case"),
      Question("Year 03", "3A1", "Padded"),
      Question("Year 5", "#REF!", "Only lost ones"),
  }));
  // Stops the test here on a wrong size, since the lines below index up to groups[6].
  ASSERT_EQ(groups.size(), 7u);
  EXPECT_EQ(groups[3].name, "Year 3");
  EXPECT_EQ(groups[3].code,
            "questionsY3Progress2.push({ \"question\" : \"What is 2 + 3?\", \"answer\" : \"5\", \"type\": \"NP\", "
            "\"units\" : \"\", \"marks\" : 1})\n"
            "questionsY3Progress1.push({ \"question\" : \"Pick one\", \"answer\" : \"15|12|18\", \"type\": \"MC\", "
            "\"units\" : \"\", \"marks\" : 1})\n"
            "questionsY3Progress2.push({ \"question\" : \"Gap\", \"answer\" : \"5\", \"type\": \"NP\", "
            "\"units\" : \"cm\", \"marks\" : 1})\n");
  // Year 5 has only a #REF! row: the row is dropped, yet the group keeps its name, so the script
  // still gets a "// Year 5" heading.
  EXPECT_EQ(groups[5].name, "Year 5");
  EXPECT_EQ(groups[5].code, "");
  for (const int empty : {0, 1, 2, 4, 6}) EXPECT_EQ(groups[empty].name + groups[empty].code, "") << empty;
  EXPECT_EQ(ScriptOf(groups), "// Year 3\n" + groups[3].code + "// Year 5\n");
}

TEST(QuestionExport, TextsAreEscapedSoNoQuestionCanBreakOrChangeTheScript) {
  // The answer holds a quote that would end its string early and let the rest run as script;
  // escaped, it remains plain text.
  Json question = Question("Year 2", "2A1", "Say \"hi\"\nthen \\ go", "a\"});alert(1);//");
  question.Set("Units", "\"m\"");
  const std::string code = ExportQuestionFile(FileOf({question}))[2].code;
  EXPECT_EQ(code,
            "questionsY2Progress1.push({ \"question\" : \"Say \\\"hi\\\"\\nthen \\\\ go\", \"answer\" : "
            "\"a\\\"});alert(1);//\", \"type\": \"NP\", \"units\" : \"\\\"m\\\"\", \"marks\" : 1})\n");
}

TEST(QuestionExport, AFileThatCannotBeExportedStopsWithAMessage) {
  for (const std::string& file :
       {std::string("not json"), FileOf({Question("Year 1", "1A", "Nothing after")}),
        FileOf({Question("Year 1", "R2PY1", "No letter")}), FileOf({Question("Year 1", "1AA2", "Empty piece")})}) {
    EXPECT_THROW(ExportQuestionFile(file), ExportError) << file;
  }
  // A year outside 0 to 6 is never read, so its id cannot stop the export.
  EXPECT_NO_THROW(ExportQuestionFile(FileOf({Question("Year 9", "9", "Never written")})));
}

// Fills the parallel lists so that index j describes one question throughout; zero questions
// leaves them all empty.
ExportPaper Paper(std::string name, int questions = 2) {
  ExportPaper paper{.name = std::move(name)};
  for (int j = 0; j < questions; ++j) {
    paper.questionText.push_back(fmt::format("{} + 1 =", j));
    paper.Answers.push_back(std::to_string(j + 1));
    paper.unit.push_back(j == 0 ? "" : "kg");
    paper.InputType.push_back(j);
    paper.marks.push_back(j + 1);
  }
  return paper;
}

TEST(QuestionExport, PapersAreNamedByPaperOrByYearAndSeason) {
  // Questions without any units give "EMPTY" as name and code, unlike a paper with no questions,
  // which gives empty strings. Both keep their position in the result.
  ExportPaper noUnits = Paper("Year5Test");
  noUnits.unit.clear();
  const std::vector<ExportPaper> papers = {Paper("Year4Test"), Paper("Year9", 0), noUnits};
  const std::vector<AutoCreateCode> blocks = ExportPapers(papers, true);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].name, "Year4Test");
  EXPECT_EQ(blocks[0].code,
            "questionsYear4Test.push({ \"question\" : \"0 + 1 =\", \"answer\" : \"1\", \"type\": 0, \"units\" : \"\", "
            "\"marks\" : 1})\n"
            "questionsYear4Test.push({ \"question\" : \"1 + 1 =\", \"answer\" : \"2\", \"type\": 1, \"units\" : "
            "\"kg\", \"marks\" : 2})\n");
  EXPECT_EQ(blocks[1].name + blocks[1].code, "");
  EXPECT_EQ(blocks[2].name, "EMPTY");
  EXPECT_EQ(blocks[2].code, "EMPTY");

  // With false, the list name comes from the year in the paper's name plus the season, so
  // Year4Test becomes Y4Autumn.
  const std::string byYear = ExportPapers({Paper("Year4Test", 1)}, false, AssessmentSeason::Autumn)[0].code;
  EXPECT_EQ(byYear,
            "questionsY4Autumn.push({ \"question\" : \"0 + 1 =\", \"answer\" : \"1\", \"type\": 0, \"units\" : "
            "\"\", \"marks\" : 1})\n");
}

TEST(QuestionExport, APaperThatCannotBeExportedStopsWithAMessage) {
  // Two questions with one mark leave the lists out of step, which must throw.
  ExportPaper shortMarks = Paper("Year4Test");
  shortMarks.marks.pop_back();
  ExportPaper shortAnswers = Paper("Year4Test");
  shortAnswers.Answers.pop_back();
  EXPECT_THROW(ExportPapers({shortMarks}, true), ExportError);
  EXPECT_THROW(ExportPapers({shortAnswers}, false), ExportError);
  // "Y4" fails only when the year has to be read from the name; used whole as the list name, it is
  // accepted.
  EXPECT_THROW(ExportPapers({Paper("Y4")}, false), ExportError);
  EXPECT_NO_THROW(ExportPapers({Paper("Y4")}, true));
}

}  // namespace
}  // namespace vorby::tools

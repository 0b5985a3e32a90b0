/*
 * Looks a paper up by its id in the exam sheets and builds its questions. A maths id is first
 * sought in MathsPapers, whose row says which of two readers fetches the questions; both pass
 * their rows through AddMathsQuestion, so the same rules hold for either source. A SPaG id needs
 * no such list: its own words and digit choose the sheet and the rows in it. An id that leads
 * nowhere gives a Paper with no questions, which is what the scenes' checks look for.
 */
#include "topics/exams/papers/shelf.h"

#include <map>

#include "topics/exams/common/sheets.h"
#include "topics/exams/papers/pictures.h"

namespace vorby::exams {
namespace {

using Questions = std::vector<PaperQuestion>;

// The keys have no spaces, because AddMathsQuestion strips them from the written word before it
// looks here. Case matters.
const std::map<std::string, InputType> kInputWords = {
    {"NP", InputType::Number},    {"Squared", InputType::Number},   {"MC", InputType::Choice},
    {"NPF", InputType::Fraction}, {"NPFM", InputType::MixedNumber}, {"Remainder", InputType::Remainder},
};

/// A maths question as either kind of file writes it.
struct WrittenQuestion {
  // Both readers fill this struct by position, so a change in the order of its fields must be made
  // in them too.
  std::string text, input, unit;
  /// The right answer, then the wrong ones.
  std::vector<std::string> answers;
  std::string picture;
};

// Blank cells end the list: {"12", "10", "", "14"} becomes {"12", "10"}, and the "14" goes too.
// The list must hold at least one entry, since the search starts at the second; the right answer
// is therefore kept even when blank.
std::vector<std::string> UpToFirstBlank(std::vector<std::string> answers) {
  answers.erase(std::find(answers.begin() + 1, answers.end(), ""), answers.end());
  return answers;
}

void AddMathsQuestion(Questions& questions, const WrittenQuestion& written) {
  const auto input = kInputWords.find(Replace(written.input, " ", ""));
  // The faulty row is logged and left out, and the reader goes on to the next, so one bad word
  // shortens a paper without losing it.
  if (input == kInputWords.end()) return log::Error("\"{}\" has the unknown input \"{}\"", written.text, written.input);
  // Powers are rewritten in the question's words alone, "5^2" to "5²"; the answers stay as
  // written.
  PaperQuestion question{.text = Replace(Replace(written.text, "^2", "²"), "^3", "³"),
                         .input = input->second,
                         .answers = UpToFirstBlank(written.answers),
                         .unit = written.unit,
                         .picture = PaperPicture(written.picture)};
  // A typed answer has no wrong options to show, so the right one stays alone, and without spaces:
  // "1 000" becomes "1000". Choices keep both their spaces and their wrong answers.
  if (question.input != InputType::Choice) question.answers = {Replace(question.answers.front(), " ", "")};
  questions.push_back(std::move(question));
}

// The id is put together from two cells: year "3" and assessment "2" match "3_arithmetic_test_2".
// The column numbers run on from kImage, so kRight is 10 and kWrong3 is 13.
Questions GenerateCSVQuestions(const std::string& assessmentid) {
  enum { kYear, kAssessment, kImage = 5, kQuestion, kLine2, kInput, kUnits, kRight, kWrong1, kWrong2, kWrong3 };
  Questions questions;
  ForEachRow(ExamSheet("Arithmetic"), [&](const SheetRow& row) {
    if (row.Cell(kYear) + "_arithmetic_test_" + row.Cell(kAssessment) != assessmentid) return;
    AddMathsQuestion(questions, {row.Text(kQuestion) + row.Cell(kLine2),
                                 row.Cell(kInput),
                                 row.Cell(kUnits),
                                 {row.Text(kRight), row.Cell(kWrong1), row.Cell(kWrong2), row.Cell(kWrong3)},
                                 row.Cell(kImage)});
  });
  return questions;
}

Questions GenerateQuestionsFromJSON(const std::string& assessmentid) {
  Questions questions;
  for (const Json& row : ListedQuestions(ExamSheet("MathsQuestions"))) {
    const auto field = [&](const char* name) { return row[name].AsString(); };
    // A question belongs when its id contains the paper's id, where the sheet above asks for an
    // exact match.
    if (!Contains(field("QuestionID"), assessmentid)) continue;
    AddMathsQuestion(questions,
                     {field("Question") + field("QuestionLine2"),
                      field("InputType"),
                      field("Units"),
                      {field("CorrectAnswer"), field("WrongAnswer1"), field("WrongAnswer2"), field("WrongAnswer3")},
                      field("ImageName")});
  }
  return questions;
}

/// The columns that every SPaG sheet begins with.
enum SpagColumn { kSpagYear, kSpagTerm, kSpagSubject };

// A sheet and where its questions begin. SpagQuestions counts the other columns from
// questionColumn: with 7 the right answer is in column 10 and the last option in 13, with 4 they
// are in 7 and 10.
struct SpagSheet {
  const char* term;
  const char* name;
  int questionColumn;
};
constexpr SpagSheet kTermSheets[] = {
    {"autumn", "SpagAutumn", 7}, {"spring", "SpagSpring", 4}, {"summer", "SpagSummer", 7}};
// Its term is empty because TypedSpellings names this sheet directly, without a search by term.
constexpr SpagSheet kTypedSheet{"", "SpagBrennick", 7};

// Makes a question of each row that belongs() accepts, with the right answer first. It serves both
// typed and chosen answers; the caller's input type tells them apart.
Questions SpagQuestions(const SpagSheet& sheet, InputType input, const std::function<bool(const SheetRow&)>& belongs) {
  enum { kLine1, kLine2, kAudio, kRight, kLastOption = kRight + 3 };
  Questions questions;
  ForEachRow(ExamSheet(sheet.name), [&](const SheetRow& row) {
    if (!belongs(row)) return;
    const auto cell = [&](int column) { return row.Cell(sheet.questionColumn + column); };
    PaperQuestion question{.text = Replace(cell(kLine1), "$", "_"),
                           .input = input,
                           .answers = {row.Text(sheet.questionColumn + kRight)},
                           .audio = cell(kAudio)};
    if (!cell(kLine2).empty()) question.text += "\n\n" + cell(kLine2);
    // A blank option is skipped and those after it still count, unlike in UpToFirstBlank.
    for (int column = kRight + 1; column <= kLastOption; ++column) {
      if (!cell(column).empty()) question.answers.push_back(cell(column));
    }
    questions.push_back(std::move(question));
  });
  return questions;
}

// For "3_spag_autumn_brennick" the year is parts[0], "3", and the term is parts[2], "autumn"; the
// second part is ignored. An id of fewer than three parts has no term and gives an empty paper.
Paper TypedSpellings(const std::string& id) {
  const std::vector<std::string> parts = Split(id, "_");
  if (parts.size() < 3) return {};
  const auto belongs = [&](const SheetRow& row) {
    return row.Cell(kSpagYear) == parts[0] && EqualIgnoringCase(row.Cell(kSpagTerm), parts[2]);
  };
  return {.questions = SpagQuestions(kTypedSheet, InputType::Word, belongs), .Topic = "spelling"};
}

Paper TermPaper(const std::string& id, const std::string& subject) {
  // The first digit from 1 to 6 anywhere in the id is the year.
  const size_t year = id.find_first_of("123456");
  const auto belongs = [&](const SheetRow& row) {
    return Contains(row.Cell(kSpagYear), id.substr(year, 1)) && Contains(row.Cell(kSpagSubject), subject);
  };
  for (const SpagSheet& sheet : kTermSheets) {
    // This test for a missing year must come before the rows are read: belongs() calls substr at
    // that position, which throws for npos.
    if (year == std::string::npos || !Contains(id, sheet.term)) continue;
    return {.questions = SpagQuestions(sheet, InputType::Choice, belongs), .Topic = Lower(subject)};
  }
  return {};
}

}  // namespace

Paper MathsPaper(const std::string& backendId) {
  enum { kBackendId, kSource, kAssessmentId, kTimer, kTopic };
  Paper paper;
  ForEachRow(ExamSheet("MathsPapers"), [&](const SheetRow& row) {
    // The first row that yields questions wins. A row with the right id but no questions does not
    // stop the search.
    if (row.Cell(kBackendId) != backendId || !paper.questions.empty()) return;
    const auto read = row.Choice(kSource, {"sheet", "list"}) == 0 ? GenerateCSVQuestions : GenerateQuestionsFromJSON;
    paper = {read(row.Text(kAssessmentId)), row.IntOr(kTimer, 0), row.Cell(kTopic)};
  });
  return paper;
}

Paper SpagPaper(const std::string& id) {
  const std::string assessment = Lower(id);
  // Tested before the subjects, so an id with "brennick" goes to the typed spellings even if it
  // names a subject as well. The comparisons rely on the id being in lower case by now.
  if (Contains(assessment, "brennick")) return TypedSpellings(assessment);
  for (const char* subject : {"Spelling", "Grammar"}) {
    if (Contains(assessment, Lower(subject))) return TermPaper(assessment, subject);
  }
  return {};
}

}  // namespace vorby::exams

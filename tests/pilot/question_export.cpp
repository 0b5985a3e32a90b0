/*
 * Builds script text from two kinds of input: the JSON text of a question file, sorted by year,
 * and papers held as parallel lists. Both routes escape text through `Literal` and return groups
 * that `ScriptOf` joins. Input that fails a check throws `ExportError`, so the caller gets no
 * partial result.
 */
#include "pilot/question_export.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace vorby::tools {
namespace {

constexpr int kYears = 7;
// Indexed by the value of `AssessmentSeason`, so the order must match that enum.
constexpr const char* kSeasonNames[] = {"Summer", "Autumn", "Spring"};

/// The text as it stands inside a script's double quotes: quotes, backslashes and line breaks escaped.
std::string Literal(const std::string& text) {
  const std::string quoted = Json(text).Text();
  // The JSON text brings its own outer quotes, which the line templates below already supply.
  return quoted.substr(1, quoted.size() - 2);
}

/// The right answer, then the wrong ones up to the first that is empty, joined by "|".
std::string AnswerText(const RTPQuestion& q) {
  std::string answer = q.CorrectAnswer;
  for (const std::string* wrong : {&q.WrongAnswer1, &q.WrongAnswer2, &q.WrongAnswer3}) {
    // A gap ends the list: 5 with the wrong answers 4, empty and 6 gives "5|4".
    if (wrong->empty()) break;
    answer += "|" + *wrong;
  }
  return answer;
}

/// The character that follows the first "A" of the id.
char ProgressOf(const RTPQuestion& q) {
  const size_t a = q.QuestionID.find('A');
  // The size test comes first because the last one reads the character. "Y3A2" gives '2', while
  // "Y3AA2" is refused.
  if (a == std::string::npos || a + 1 >= q.QuestionID.size() || q.QuestionID[a + 1] == 'A') {
    throw ExportError(
        fmt::format("question \"{}\" ({}) has no progress number after an \"A\" in its id", q.Question, q.QuestionID));
  }
  return q.QuestionID[a + 1];
}

}  // namespace

void RTPQuestion::Fields(JsonFields& f) {
  f("Year", Year);
  f("QuestionID", QuestionID);
  f("Layout", Layout);
  f("ImageName", ImageName);
  f("Question", Question);
  f("QuestionLine2", QuestionLine2);
  f("InputType", InputType);
  f("Units", Units);
  f("CorrectAnswer", CorrectAnswer);
  f("WrongAnswer1", WrongAnswer1);
  f("WrongAnswer2", WrongAnswer2);
  f("WrongAnswer3", WrongAnswer3);
}

std::vector<AutoCreateCode> ExportQuestionFile(const std::string& text) {
  const std::optional<Json> file = Json::Parse(text);
  if (!file || !file->isObject()) throw ExportError("the question file is not a JSON object");
  RTPQuestions questions;
  ReadJson(*file, questions);
  // Every year keeps its place, so index 3 is year 3 even when earlier years have no questions.
  std::vector<AutoCreateCode> groups(kYears);
  for (int k = 0; k < kYears; ++k) {
    const std::string year = fmt::format("Year {}", k);
    for (const RTPQuestion& q : questions.questions) {
      if (q.Year != year) continue;
      groups[k].name = year;
      // The name is already set, so a year with only such rows still gets its heading.
      // `ProgressOf` would throw on this id, which has no "A".
      if (q.QuestionID == "#REF!") continue;
      groups[k].code += fmt::format(
          "questionsY{}Progress{}.push({{ \"question\" : \"{}\", \"answer\" : \"{}\", \"type\": \"{}\", \"units\" : "
          "\"{}\", \"marks\" : 1}})\n",
          k, ProgressOf(q), Literal(q.Question), Literal(AnswerText(q)), Literal(q.InputType), Literal(q.Units));
    }
  }
  return groups;
}

std::vector<AutoCreateCode> ExportPapers(const std::vector<ExportPaper>& papers, bool blockMode,
                                         AssessmentSeason season) {
  std::vector<AutoCreateCode> groups;
  for (size_t i = 0; i < papers.size(); ++i) {
    const ExportPaper& paper = papers[i];
    AutoCreateCode& group = groups.emplace_back();
    const size_t count = paper.questionText.size();
    // The group is already appended, so results keep the papers' order and count; this one stays
    // nameless and `ScriptOf` leaves it out.
    if (count == 0) continue;
    if (paper.unit.empty()) {
      group = {"EMPTY", "EMPTY"};
      continue;
    }
    // Guards the indexing by `j` below. Longer lists pass, and their extra entries are ignored.
    for (const size_t length : {paper.Answers.size(), paper.InputType.size(), paper.unit.size(), paper.marks.size()}) {
      if (length < count) {
        throw ExportError(fmt::format("paper {} lists fewer answers, types, units or marks than its {} questions",
                                      paper.name, count));
      }
    }
    if (!blockMode && paper.name.size() < 5) {
      throw ExportError(fmt::format("paper \"{}\" has no year at its fifth character", paper.name));
    }
    group.name = paper.name;
    // A paper "Year3" in autumn fills questionsY3Autumn, or questionsYear3 in block mode.
    const std::string array =
        blockMode ? "questions" + paper.name
                  : fmt::format("questionsY{}{}", paper.name[4], kSeasonNames[static_cast<int>(season)]);
    for (size_t j = 0; j < count; ++j) {
      log::Debug("{}|{}", i, j);
      log::Debug("{}", paper.questionText[j]);
      group.code += fmt::format(
          "{}.push({{ \"question\" : \"{}\", \"answer\" : \"{}\", \"type\": {}, \"units\" : \"{}\", \"marks\" : "
          "{}}})\n",
          array, Literal(paper.questionText[j]), Literal(paper.Answers[j]), paper.InputType[j], Literal(paper.unit[j]),
          paper.marks[j]);
    }
  }
  return groups;
}

std::string ScriptOf(const std::vector<AutoCreateCode>& groups) {
  std::string script;
  for (const AutoCreateCode& group : groups) {
    if (!group.name.empty()) script += fmt::format("// {}\n{}", group.name, group.code);
  }
  return script;
}

// Built on first use, so a `FixedPapers` at namespace scope can register before main, whatever the
// order of files. Empty until then; a later registration replaces an earlier one.
FixedPapers::Source& FixedPapers::Registered() {
  static Source source;
  return source;
}

}  // namespace vorby::tools

/*
 * Picks one paper's rows out of the grammar sheet by the year, type and paper in its id, and
 * returns them in order of question number. A malformed id and one that no row matches both give
 * an empty list, which callers take to mean that there is no such paper.
 */
#include "topics/exams/grammar/questions.h"

#include "engine/core/numbers.h"
#include "texts/wording.h"
#include "topics/exams/common/sheets.h"
#include "topics/words/word_sheet.h"

namespace vorby::exams {

std::vector<GrammarQuestion> GrammarPaper(const std::string& id) {
  // Unnumbered names count on from the one before, so the options start at column 8 and run to 11,
  // and the answers run from 14 to 17.
  enum { kYear, kType, kPaper, kNumber = 5, kInstruction, kSentence, kOptions, kAnswers = 14 };
  constexpr int kMostOptions = 4;
  const std::vector<std::string> parts = Split(id, "_");
  if (parts.size() < 4 || !ParseInt(parts[1])) return {};

  std::vector<GrammarQuestion> questions;
  ForEachRow(ExamSheet("GrammarPapers"), [&](const SheetRow& row) {
    // The year must be equal, but type and paper need only occur within their cells, so a cell may
    // say more than the id does.
    if (ParseInt(row.Cell(kYear)) != ParseInt(parts[1]) || !Contains(Lower(row.Cell(kType)), Lower(parts[2])) ||
        !Contains(Squashed(row.Cell(kPaper)), Squashed(parts[3]))) {
      return;
    }
    const GrammarQuestion question{row.IntOr(kNumber, 0), Trim(row.Text(kInstruction)), Trim(row.Cell(kSentence)),
                                   words::FilledCells(row.cells(), kOptions, kOptions + kMostOptions - 1),
                                   words::FilledCells(row.cells(), kAnswers, kAnswers + kMostOptions - 1)};
    row.Require(question.Options.size() >= 2, "a question needs two options");
    for (const std::string& answer : question.CorrectAnswers) {
      // Exactly one, because answers are matched to options by text: two equal options would both
      // be marked right.
      row.Require(std::count(question.Options.begin(), question.Options.end(), answer) == 1,
                  "each answer is one of the options");
    }
    questions.push_back(question);
  });
  return InOrder(questions, &GrammarQuestion::Q_no);
}

}  // namespace vorby::exams

/*
 * Selects words from the sheets, by the three parts of a paper's id or by a level of the SATs
 * test.
 */
#include "topics/exams/spelling/questions.h"

#include "texts/wording.h"
#include "topics/exams/common/sheets.h"

namespace vorby::exams {

std::vector<SpellingAssessmentQuestion> SpellingPaper(const std::string& id) {
  enum { kSet = 1, kGroup, kPaper, kNumber, kWord, kSentence, kAudio, kTopicKey };
  std::vector<std::string> parts = Split(Squashed(id), "_");
  // Pads a short id with empty parts, so that parts[1] and parts[2] can be read; an empty part
  // then allows any group or paper.
  parts.resize(3);

  std::vector<SpellingAssessmentQuestion> questions;
  ForEachRow(ExamSheet("SightWords"), [&](const SheetRow& row) {
    const auto allows = [&](int column, const std::string& part) {
      return part.empty() || Squashed(row.Cell(column)) == part;
    };
    if (Squashed(row.Cell(kSet)) != parts[0] || !allows(kGroup, parts[1]) || !allows(kPaper, parts[2])) return;
    questions.push_back({row.IntOr(kNumber, 0), Trim(row.Text(kWord)), Trim(row.Text(kSentence)),
                         Trim(row.Text(kAudio)), Trim(row.Text(kTopicKey))});
  });
  return InOrder(questions, &SpellingAssessmentQuestion::QuestionNo);
}

std::vector<words::SpellingWord> SatsWords(int level) {
  const auto& sheet = words::SpellingSheet();
  // Year 1 and year 2 both come to 1, year 3 to 2 and year 6 to 5. A level below 1 counts as 1.
  const std::vector<words::SpellingWord> found =
      sheet.Where([&](const words::SpellingWord& word) { return std::max(1, word.year - 1) == std::max(1, level); });
  // A level without words falls back on the whole sheet.
  return found.empty() ? sheet.rows() : found;
}

}  // namespace vorby::exams

/*
 * Reads infants' questions from two sources: a fixed set picked out of a sheet by its id, and a
 * plain list in a JSON file. An id is first turned into the wording that the sheet uses, and each
 * row is then compared with that. A malformed id and one without rows both give an empty list.
 * Only the fixed set is sorted by number; the JSON list keeps the file's order.
 */
#include "topics/exams/infants/questions.h"

#include <map>

#include "engine/core/numbers.h"
#include "topics/exams/common/sheets.h"

namespace vorby::exams {
namespace {

// The keys must be in capitals, as the code from an id is put into capitals before the search. The
// names must occur in the sheet's assessment column, numbers in brackets included, or no row is
// found. The last three codes share a name and so pick the same rows.
const std::map<std::string, std::string> kAssessmentNames = {
    {"NB5", "Number Bonds to 5 (12 questions, 20 seconds to answer)"},
    {"NB10", "Number Bonds to 10 (15 questions, 12 seconds to answer)"},
    {"NB20", "Number Bonds to 20 (20 questions, 12 seconds to answer)"},
    {"FA20", "Foundational Assessment"},
    {"FA12", "Foundational Assessment"},
    {"FA", "Foundational Assessment"},
};

struct SetId {
  std::string assessment;
  int year = 0;
  std::string term, halfTerm;
};

// Splits "ks1fixed_nb20_2_autumn_1" into the long name for NB20, year 2, "autumn" and "Half Term
// 1". It gives nothing unless there are exactly five parts, a known code and a year that is a
// number.
std::optional<SetId> ParseAssessmentID(const std::string& id) {
  enum { kPrefix, kCode, kYear, kTerm, kHalf, kParts };
  const std::vector<std::string> parts = Split(id, "_");
  if (parts.size() != kParts || !EqualIgnoringCase(Trim(parts[kPrefix]), "ks1fixed")) return std::nullopt;
  const auto name = kAssessmentNames.find(Upper(Trim(parts[kCode])));
  const std::optional<int> year = ParseInt(parts[kYear]);
  if (name == kAssessmentNames.end() || !year) return std::nullopt;
  return SetId{name->second, *year, Trim(parts[kTerm]), "Half Term " + Trim(parts[kHalf])};
}

}  // namespace

std::vector<CSVQuestion> InfantSet(const std::string& id) {
  enum { kYear, kAssessment, kTerm, kHalfTerm, kNumber = 5, kQuestion = 8, kAnswer = 12, kSeconds = 17 };
  const std::optional<SetId> set = ParseAssessmentID(id);
  if (!set) return {};

  std::vector<CSVQuestion> questions;
  ForEachRow(ExamSheet("KS1Fixed"), [&](const SheetRow& row) {
    // Compares the whole cell, apart from case and outer spaces, so "Half Term 1" does not match
    // "Half Term 10". The assessment's name, in contrast, need only occur within its cell.
    const auto reads = [&](int column, const std::string& text) {
      return EqualIgnoringCase(Trim(row.Cell(column)), text);
    };
    if (ParseInt(row.Cell(kYear)) != set->year || !reads(kTerm, set->term) || !reads(kHalfTerm, set->halfTerm) ||
        !Contains(Lower(row.Cell(kAssessment)), Lower(set->assessment))) {
      return;
    }
    questions.push_back(
        {row.IntOr(kNumber, 0), Trim(row.Text(kQuestion)), Trim(row.Text(kAnswer)), row.Int(kSeconds, 1)});
  });
  return InOrder(questions, &CSVQuestion::Q_no);
}

std::vector<KS1Question> KS1Questions() {
  std::vector<KS1Question> questions;
  // A missing or unreadable file is logged by ListedQuestions and yields no rows, so the result is
  // then empty.
  for (const Json& row : ListedQuestions("Vadoriraru/KS1Questions")) {
    questions.push_back({row["Round"].AsInt(), row["questnumber"].AsInt(), row["Subtopic"].AsString(),
                         row["Question"].AsString(), row["Answer"].AsString()});
  }
  return questions;
}

}  // namespace vorby::exams

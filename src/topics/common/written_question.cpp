/*
 * Turns a row that holds its whole question into one with shuffled options, and checks such a row
 * for missing cells.
 */
#include "topics/common/written_question.h"

namespace vorby::topics {
namespace {

constexpr int kTextColumn = 5, kSecondLineColumn = 6;
constexpr int kAnswerCells = 4;

}  // namespace

Question WrittenQuestion(const Row& row, const WrittenLayout& layout, RandomSource& random) {
  std::vector<std::string> wrong;
  for (int i = 1; i < kAnswerCells; ++i) wrong.push_back(layout.show(row[layout.rightColumn + i]));
  return {.text = row[kTextColumn],
          .secondLine = layout.show(row[kSecondLineColumn]),
          .answer = OneOf(layout.show(row[layout.rightColumn]), wrong, random)};
}

std::string WrittenFault(const Row& row, const WrittenLayout& layout) {
  if (row[kTextColumn].empty()) return "it has no question";
  int answers = 0;
  for (int i = 0; i < kAnswerCells; ++i) {
    if (row[layout.rightColumn + i].empty()) continue;
    // A filled cell must have as many filled ones before it as its index: with "4", "", "6" the
    // third finds one instead of two. A missing right answer before a filled cell is caught
    // likewise.
    if (answers++ < i) return "there is a gap in its answers";
  }
  return answers < layout.leastAnswers ? "it has too few answers" : "";
}

}  // namespace vorby::topics

// The words of mathematics: questions written out in the sheet.
#include "engine/core/strings.h"
#include "topics/common/written_question.h"

namespace vorby::topics::vocabulary {
namespace {

/// Here words are stacked too, so that a sheet can show "numerator/denominator".
std::string AsFraction(const std::string& cell) {
  if (const std::string numbers = StackFractions(cell); numbers != cell) return numbers;
  const std::vector<std::string> parts = Split(cell, "/");
  return parts.size() < 2 ? cell : fmt::format("<frac={}/{}>", parts[0], parts[1]);
}

constexpr WrittenLayout kLayout{.rightColumn = 9, .leastAnswers = 1, .show = AsFraction};

const SubjectEntry kSubject({
    .name = "vocabulary",
    .app = kVocabularyApp,
    .stem = "Vocabulary",
    .catchUp = false,
    .make = [](const Row& row, Asking& asking) { return WrittenQuestion(row, kLayout, asking.random); },
    .fault = [](const Row& row) { return WrittenFault(row, kLayout); },
    .dealing = Dealing::FromBag,
    .secondLineApart = true,
    .howToAnswer = "Read the question, then tap the answer.",
    .props = {.aloft = {"stock/small-airplane", "stock/butterfly", "stock/honeybee"},
              .onTables = {"stock/books", "stock/memo"},
              .aside = {"stock/open-book", "stock/pencil"}},
});

}  // namespace
}  // namespace vorby::topics::vocabulary

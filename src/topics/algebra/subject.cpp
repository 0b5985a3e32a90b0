// Algebra. A row's key chooses the kind of question, and its sixth column words it.
#include "topics/common/subject.h"

#include "topics/algebra/kinds.h"
#include "topics/algebra/worksheet.h"

namespace vorby::topics::algebra {
namespace {

constexpr int kWording = 5;

const SubjectEntry kSubject({
    .name = "algebra",
    .app = kAlgebraApp,
    .stem = "Algebra",
    .make = [](const Row& row, Asking& asking) { return AlgebraQuestion(row.key, row[kWording], asking); },
    .fault = [](const Row& row) { return WordingFault(row.key, row[kWording]); },
    .dealing = Dealing::FromBag,
    .speech = TextType::Algebra,
    .secondLineApart = true,
    .howToAnswer = "Read the question, then tap the right answer.",
    .mascot = AddWorksheet,
    .props = {.aloft = {"stock/helicopter", "stock/butterfly", "stock/dove"},
              .onTables = {"stock/balance-scale", "stock/light-bulb"},
              .aside = {"stock/toolbox", "stock/gear"}},
});

}  // namespace
}  // namespace vorby::topics::algebra

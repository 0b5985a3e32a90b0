// Multiplication and division as a subject of the topic games.
#include "topics/common/pictures/groups.h"
#include "topics/multiplication/extra_questions.h"
#include "topics/multiplication/facts.h"

namespace vorby::topics::multiplication {
namespace {

constexpr int kLastTableWithDots = 5;

// Facts outside the times tables have table 0 and get an empty figure. "7 x 3 =" is drawn as 3
// rows of 7.
Figure Dots(const Fact& fact) {
  return fact.table >= 1 && fact.table <= kLastTableWithDots ? pictures::Array(fact.table, fact.numbers[0]) : Figure{};
}

Choice Options(const Fact& fact, RandomSource& random) {
  std::vector<std::string> wrong;
  for (int miss : Misses(fact, random)) wrong.push_back(std::to_string(miss));
  return OneOf(std::to_string(fact.answer), wrong, random);
}

Question Make(const Row& row, Asking& asking) {
  const Fact fact = DrawFact(row.key, asking);
  Question question{.text = fact.sum, .spoken = fact.Spoken(), .helpPicture = Dots(fact)};
  // A sequence needs two lines, its instruction and then its numbers. Any other sum stays on one
  // line, and has a correction that shows it with its answer.
  if (fact.step > 0) {
    question.text = fact.Instruction();
    question.secondLine = fact.sum;
  } else {
    question.correction = WithAnswer(fact.sum, std::to_string(fact.answer));
  }
  // Practice is typed and offers the dots as a hint; the other modes choose among options, and
  // Rating shows the dots from the start.
  if (asking.mode == Mode::Practice) {
    question.answer = Typed(fact.answer);
    question.hint = Dots(fact);
  } else {
    question.answer = Options(fact, asking.random);
  }
  if (asking.mode == Mode::Rating) question.picture = Dots(fact);
  return question;
}

std::string Fault(const Row& row) {
  // Written-out rows are judged by their cells, so their topic key need not have a rule in
  // facts.cpp.
  if (row.extra) return ExtraFault(*row.extra);
  return IsTopicKey(row.key) ? "" : "its topic key is not known";
}

const SubjectEntry kSubject({
    .name = "multiplication",
    .app = kMultiplicationApp,
    .stem = "Multiplication",
    .extras = true,
    .make = Make,
    .makeExtra = MakeExtra,
    .fault = Fault,
    .howToAnswer = "Type the answer, then tap the green tick.",
    .props = {.aloft = {"stock/parrot", "stock/butterfly"},
              .onTables = {"stock/pineapple", "stock/game-die"},
              .aside = {"stock/basket", "stock/coconut"}},
});

}  // namespace
}  // namespace vorby::topics::multiplication

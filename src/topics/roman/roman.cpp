// Roman numerals: questions written out in the sheet, watched over by a statue of Vorby.
#include "topics/common/written_question.h"
#include "topics/roman/statue.h"

namespace vorby::topics::roman {
namespace {

// Make and the fault check share this, so that a row is checked by the layout it is asked with.
constexpr WrittenLayout kLayout{.rightColumn = 7, .leastAnswers = 3};

Question Make(const Row& row, Asking& asking) {
  Question question = WrittenQuestion(row, kLayout, asking.random);
  // Practice is the one mode in which the question is not read aloud.
  question.readAloud = asking.mode != Mode::Practice;
  return question;
}

// There is no catch-up here. The mascot is drawn by DrawStatue, whose forms run from 0 to 4.
const SubjectEntry kSubject({
    .name = "roman",
    .app = kRomanApp,
    .stem = "Roman",
    .catchUp = false,
    .make = Make,
    .fault = [](const Row& row) { return WrittenFault(row, kLayout); },
    .dealing = Dealing::FromBag,
    .secondLineApart = true,
    .howToAnswer = "Tap right answers to turn Vorby's statue to gold.",
    .mascot = DrawStatue,
    .props = {.aloft = {"stock/eagle", nullptr, "stock/dove"},
              .onTables = {"stock/scroll", "stock/amphora"},
              .aside = {"stock/shield", "stock/crown"}},
});

}  // namespace
}  // namespace vorby::topics::roman

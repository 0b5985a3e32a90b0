#include <gtest/gtest.h>

#include "topics/common/player.h"
#include "topics/common/question_bank.h"

namespace vorby::topics {
namespace {

void ExpectNoNegativeOption(const Question& question) {
  if (RightAnswer(question).starts_with("-")) return;
  for (const Option& option : std::get<Choice>(question.answer).options) {
    for (const double number : NumbersIn(option.text)) EXPECT_GE(number, 0) << RecordedText(question);
  }
}

TEST(WrongOptions, AreNeverNegativeUnlessTheAnswerIs) {
  constexpr int kDraws = 100;
  Pilot pilot;
  for (const char* name : {"addition", "multiplication", "fractions"}) {
    const Subject* subject = FindSubject(name);
    if (!subject) continue;
    for (const Mode mode : {Mode::Rating, Mode::CatchUp}) {
      Asking asking{.mode = mode};
      for (const Row& row : QuestionBank::Of(*subject).rows(mode)) {
        for (int draw = 0; draw < kDraws; ++draw) ExpectNoNegativeOption(Ask(*subject, row, asking));
      }
    }
  }
}

}  // namespace
}  // namespace vorby::topics

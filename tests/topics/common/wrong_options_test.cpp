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

// A look-alike of the answer is added where no wrong option looks like it, and never one that another option already
// is, written another way.
TEST(WrongOptions, ALookAlikeIsNoOtherOptionWrittenAnotherWay) {
  EXPECT_EQ(WithALookAlike("0.2", {"0.10", "0.30", "0.15"}), (std::vector<std::string>{"0.10", "0.30", "0.4"}));
  // Options are made in English's marks, and shown in the pupil's: a number already in a comma's marks is left alone,
  // never read as another ("0,6" as 6).
  EXPECT_EQ(WithALookAlike("0,5", {"0,47", "0,53", "0,6"}), (std::vector<std::string>{"0,47", "0,53", "0,6"}));
}

}  // namespace
}  // namespace vorby::topics

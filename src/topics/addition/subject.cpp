// Addition and subtraction: typed in practice, and chosen among four options in the other games.
#include "topics/common/subject.h"

#include "engine/core/numbers.h"
#include "topics/addition/extras.h"
#include "topics/addition/sums.h"
#include "topics/common/pictures/counters.h"
#include "topics/common/pictures/number_line.h"

namespace vorby::topics::addition {
namespace {

constexpr int kWrongOptions = 3;
constexpr int kNumberLineEnd = 20, kMostSpots = 9;

/// The catch-up assessment writes its numbers in plain digits; practice groups those of five or more digits, as a
/// teacher writes them.
std::string Written(const Sum& sum, int value, Mode mode) {
  if (sum.decimal) return Hundredths(value);
  if (mode == Mode::Rating) return WithCommas(value);
  return mode == Mode::Practice ? GroupedDigits(std::to_string(value)) : std::to_string(value);
}

NumberEntry TypedAnswer(const Sum& sum) {
  if (!sum.decimal) return Typed(sum.ans);
  NumberEntry entry = Typed(fmt::format("{:02}", sum.ans), "0.#");
  if (sum.ans % 10 == 0) entry.accepted.push_back({std::to_string(sum.ans / 10)});
  return entry;
}

Choice FourOptions(const Sum& sum, Asking& asking) {
  std::vector<std::string> wrong;
  for (const int value : WrongValues(sum.ans, sum.decimal, kWrongOptions, asking.random))
    wrong.push_back(Written(sum, value, asking.mode));
  return OneOf(Written(sum, sum.ans, asking.mode), wrong, asking.random);
}

/// For the youngest: the jump from the first number to the answer, and both numbers as dice. The line's ends and
/// middle are numbered, so that it reads as a scale, but not the mark where the jump lands: that is left to count.
Figure CountingAid(const Sum& sum) {
  if (std::max(sum.num1, sum.ans) > kNumberLineEnd) return {};
  pictures::NumberLineParts line{.labels = std::vector<std::string>(kNumberLineEnd + 1)};
  for (const int mark : {0, kNumberLineEnd / 2, kNumberLineEnd}) {
    if (mark != sum.ans) line.labels[mark] = std::to_string(mark);
  }
  line.labels[sum.num1] = std::to_string(sum.num1);
  line.jump = {static_cast<float>(sum.num1), static_cast<float>(sum.ans), ""};
  const bool fitDice = std::min(sum.num1, sum.num2) >= 1 && std::max(sum.num1, sum.num2) <= kMostSpots;
  const Figure dice = SideBySide({pictures::Dice(sum.num1), pictures::Dice(sum.num2)});
  return Stacked({fitDice ? dice : Figure(), pictures::NumberLine(line)}, 0);
}

Question Make(const Row& row, Asking& asking) {
  const Sum sum = MakeSum(row.key, asking);
  Question question{.text = sum.text, .picture = sum.picture, .translated = sum.translated};
  question.correction = WithAnswer(sum.text, Written(sum, sum.ans, asking.mode));
  if (asking.mode == Mode::Practice) {
    question.answer = TypedAnswer(sum);
  } else {
    question.answer = FourOptions(sum, asking);
  }
  if (asking.mode == Mode::Rating && row.level == 1 && !sum.picture) question.picture = CountingAid(sum);
  return question;
}

std::string Fault(const Row& row) {
  if (row.extra) return ExtraFault(*row.extra);
  return IsKey(row.key) ? "" : "there is no topic " + row.key;
}

const SubjectEntry kSubject({
    .name = "addition",
    .app = kAdditionApp,
    .stem = "Addition",
    .extras = true,
    .make = Make,
    .makeExtra = MakeExtra,
    .fault = Fault,
    .suits = [](const Row& row, Mode mode) { return mode != Mode::CatchUp || IsCatchUpKey(row.key); },
    .howToAnswer = "Type the answer, then tap the green tick.",
});

}  // namespace
}  // namespace vorby::topics::addition

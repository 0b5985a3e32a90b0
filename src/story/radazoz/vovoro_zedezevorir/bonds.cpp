/*
 * Builds a number-bond question from the score, then the labels that the birds show for it.
 * SetNumbers fills a BondSum, whose answer and flags steer the wrong labels that WrongBond draws.
 * BondLabels redraws those until they differ, and passes them through WithALookAlike at the end.
 */
#include "story/radazoz/vovoro_zedezevorir/bonds.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "story/radazoz/common/additions_sheet.h"
#include "topics/common/question.h"

namespace vorby::radazoz::vovoro_zedezevorir {
namespace {

constexpr int kCap = 100;
constexpr int kMostDraws = 60;

bool Has(const std::vector<std::string>& labels, const std::string& label) {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

/// A wrong label for the bond: a ten's worth from the answer, or a whole ten above the hundreds.
int WrongBond(const BondSum& question, RandomSource& random) {
  const int answer = question.answer();
  if (question.multipleOfTen) return question.hundred + 10 * random.Between(1, 9);
  // This is the answer plus 5 to 9, less the bond, so it meets the answer only when bond and draw
  // are both 5. An answer of 25 then becomes 15 or 35; one under 11 only goes up, and so stays
  // above zero.
  int value = answer - question.bond + 10 - random.Between(1, 5);
  if (value == answer) value += value < 11 || random.Chance() ? 10 : -10;
  return value;
}

}  // namespace

BondSum SetNumbers(int bond, bool isPositive, int score, int points) {
  BondSum question{.isPositive = isPositive, .bond = bond};
  const int reached = std::max(0, score);
  // With 50 points a right answer, a score of 250 gives 20: bond 3 becomes 23 + 27 = 50, and with
  // the hundreds 223 + 27 = 250.
  const int tens = 10 * (reached / (2 * points));
  const int one = bond, two = 10 - bond;
  int* const total = isPositive ? &question.sum[2] : &question.sum[0];
  int* const first = isPositive ? &question.sum[0] : &question.sum[1];
  int* const second = isPositive ? &question.sum[1] : &question.sum[2];
  *first = tens + one;
  *second = tens + two;
  *total = *first + *second;
  // The totals go 10, 30, 50, 70, 90 and then 110, which gives way to a bond such as 30 + 70 =
  // 100.
  if (*total >= kCap) {
    *total = kCap;
    *first = 10 * one;
    *second = 10 * two;
    question.multipleOfTen = true;
  }
  question.hundred = 100 * (reached / 100);
  // The hundreds go on both sides of the equals sign, in either form, so `sum[1]` stays as it is.
  question.sum[0] += question.hundred;
  question.sum[2] += question.hundred;
  return question;
}

std::vector<std::string> BondLabels(const BondSum& question, int answerAt, RandomSource& random) {
  const std::string answer = WithCommas(question.answer());
  std::vector<std::string> labels;
  for (int i = 0; i < kBirds; ++i) {
    if (i == answerAt) {
      labels.push_back(answer);
      continue;
    }
    std::string label;
    // The answer is compared apart, as it isn't in `labels` until its own place is reached.
    for (int draw = 0; draw < kMostDraws && (label.empty() || label == answer || Has(labels, label)); ++draw) {
      label = WithCommas(WrongBond(question, random));
    }
    // When the rule has no fresh number left, the next ones above the answer serve.
    for (int step = 1; label == answer || Has(labels, label); ++step) label = WithCommas(question.answer() + step);
    labels.push_back(label);
  }
  // One of the birds' wrong numbers looks like the answer at a glance.
  std::vector<std::string> wrong;
  for (int i = 0; i < kBirds; ++i) {
    if (i != answerAt) wrong.push_back(labels[i]);
  }
  wrong = topics::WithALookAlike(answer, std::move(wrong));
  // `w` skips the answer's place, so `wrong` must come back with a label for each other bird.
  for (int i = 0, w = 0; i < kBirds; ++i) {
    if (i != answerAt) labels[i] = wrong[w++];
  }
  return labels;
}

}  // namespace vorby::radazoz::vovoro_zedezevorir

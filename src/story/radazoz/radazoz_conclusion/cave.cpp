/*
 * Draws the numbers of a word problem from its kind's row of ranges, works out the answer and fits
 * both numbers into the wording. It also counts falls and adds up the end bonus; the caller moves
 * Vorby and the score by what these return.
 */
#include "story/radazoz/radazoz_conclusion/cave.h"

#include "engine/core/strings.h"

namespace vorby::radazoz::radazoz_conclusion {
namespace {

constexpr int kFallsBeforeACheckpoint = 3;

struct Kind {
  int xLow, xHigh, yLow, yHigh;
  enum class Op { Add, Subtract, Multiply, Share } op;
};

/// The numbers of each kind. Sharing draws the divisor from YY's range and the quotient from XX's. They start at 2,
/// as the stories' "gems" and "coins" would not fit 1.
constexpr Kind kKinds[kProblemKinds] = {
    {2, 99, 2, 99, Kind::Op::Add},         {2, 99, 2, 99, Kind::Op::Add},      {25, 99, 5, 19, Kind::Op::Subtract},
    {100, 299, 2, 99, Kind::Op::Subtract}, {2, 12, 2, 12, Kind::Op::Multiply}, {2, 12, 2, 12, Kind::Op::Multiply},
    {2, 15, 10, 19, Kind::Op::Share},      {2, 15, 10, 19, Kind::Op::Share},
};

}  // namespace

WordProblem NewQuestion(int kind, const std::vector<std::string>& templates, RandomSource& random) {
  const Kind& k = kKinds[kind];
  WordProblem problem;
  if (k.op == Kind::Op::Share) {
    const int b = random.Between(k.yLow, k.yHigh), c = random.Between(k.xLow, k.xHigh);
    // Built from the divisor and the answer, so it always shares out exactly: 12 and 5 show 60 and
    // 12, answer 5.
    problem.XX = b * c;
    problem.YY = b;
    problem.answer = c;
  } else {
    problem.XX = random.Between(k.xLow, k.xHigh);
    problem.YY = random.Between(k.yLow, k.yHigh);
    problem.answer = k.op == Kind::Op::Add        ? problem.XX + problem.YY
                     : k.op == Kind::Op::Subtract ? problem.XX - problem.YY
                                                  : problem.XX * problem.YY;
  }
  problem.text =
      Replace(Replace(templates.at(kind), "XX", std::to_string(problem.XX)), "YY", std::to_string(problem.YY));
  return problem;
}

int Respawning::Died() {
  if (correctAnswers > 0) ++timesDied;
  if (timesDied < kFallsBeforeACheckpoint) return -1;
  timesDied = 0;
  // With two right answers the third fall gives 1, the second answer's checkpoint.
  return correctAnswers - 1;
}

// Each part drops its own fraction: 10.6 and 20.7 make 30, not 31.
int EndBonus(float secondsLeft, float health) { return static_cast<int>(secondsLeft) + static_cast<int>(health); }

}  // namespace vorby::radazoz::radazoz_conclusion

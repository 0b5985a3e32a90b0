// The rules of the Radazoz Conclusion: its word problems, where Vorby comes back after a fall, and the bonus at the
// end of the cave.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::radazoz::radazoz_conclusion {

inline constexpr int kProblemKinds = 8;

/// A word problem with the two numbers it shows, and its answer.
struct WordProblem {
  std::string text;
  int XX = 0, YY = 0, answer = 0;
};

/// One of the eight kinds, from 0: adding gems or coins, how much older or more, boxes or prices, and trips or days
/// that share a number out exactly. `templates` are the kinds' wordings, with "XX" and "YY" for the numbers.
WordProblem NewQuestion(int kind, const std::vector<std::string>& templates, RandomSource& random);

/// Counts Vorby's falls since his last right answer, and moves the place he comes back to on after three.
class Respawning {
 public:
  /// A right answer: the count starts again.
  void Answered() {
    ++correctAnswers;
    timesDied = 0;
  }
  /// A fall. Returns the checkpoint, from 0, that the place to come back to moves to, or -1 for none: the third fall
  /// since the latest right answer moves it to that answer's checkpoint. Falls before the first answer are not
  /// counted.
  int Died();

  int correctAnswers = 0, timesDied = 0;
};

/// The points at the end of the cave: the whole seconds left and the whole health left.
int EndBonus(float secondsLeft, float health);

}  // namespace vorby::radazoz::radazoz_conclusion

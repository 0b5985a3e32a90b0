// The sum that each of the subject's topic keys asks, and the wrong answers that are offered beside its own wherever
// it is asked with options.
#pragma once

#include "topics/common/subject.h"

namespace vorby::topics::addition {

struct Sum {
  std::string text;
  int ans = 0;
  /// The operands, in the order written.
  int num1 = 0, num2 = 0;
  /// `ans` counts hundredths.
  bool decimal = false;
  Figure picture;
  /// Its words are in the pupil's language, not English.
  bool translated = false;
};

bool IsKey(const std::string& key);
/// False for the keys that the catch-up assessment does not ask.
bool IsCatchUpKey(const std::string& key);
/// The key must be known.
Sum MakeSum(const std::string& key, Asking& asking);

/// A number bond in words, with one reading only: "Complete this number bond: 1 and ? make 11."
std::string BondInWords(int whole, int part);

/// 60 hundredths are "0.6", and 7 are "0.07".
std::string Hundredths(int count);

/// Up to `count` different wrong answers to a sum whose answer is `answer`, counted in hundredths where `decimal`,
/// among which the answer does not stand out: misses from ten below it to nine above, none below nought, one of them
/// looking like it at a glance; a round answer has a ten too many or too few among them, so that it is not the one
/// round number. A decimal's misses have as many places as it has, and count in its last place. The subject and the
/// story games that ask its sums offer these.
std::vector<int> WrongValues(int answer, bool decimal, int count, RandomSource& random);

}  // namespace vorby::topics::addition

// The thirty kinds of question on fractions, decimals and percentages. Every game that asks them draws its numbers
// here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "topics/common/subject.h"

namespace vorby::topics::fractions {

inline constexpr int kKinds = 30;

/// Who is asking. A few kinds are worded or drawn differently for one of these.
enum class Host { Practice, Rating, CatchUp, Story };

struct Problem {
  /// An equation or a sentence, in a sheet's notation: "2|1/2 + 3/4 = 3|?/4".
  std::string text;
  /// Goes under the text when there are options to choose from. A sentence has none.
  std::string instruction;
  /// The number to find; for a decimal, its tenths or hundredths.
  int answer = 0;
  /// What stands round that number, as in a `NumberEntry`: "#/8", "3 #/4", "0.#", "#%".
  std::string form = "#";
  /// What goes in the form's box. It is `answer` unless that has a zero too many or too few.
  std::string digits;
  /// Wrong options are drawn from here, both ends included, but never from below zero.
  int lowestMiss = 0, highestMiss = 0;
  /// Or, where a near miss would leave the answer the one round number, from the slips a child makes.
  std::vector<int> slips;
  /// The digits shown for `answer` are this many times it, and so are those of every wrong option: tenths asked as a
  /// percentage show 50% among 30%, 80% and 10%.
  int scale = 1;
  /// Whether `answer` and every wrong option are hundredths after "0.", each written as short as its value: 30 is
  /// 0.3 and 5 is 0.05, so that no two options write one value differently.
  bool hundredths = false;

  /// Two fractions with one denominator, which a picture can show.
  struct LikeFractions {
    int first = 0, second = 0, denominator = 1;
    char sign = '+';
  };
  std::optional<LikeFractions> like;

  /// Whether the number to find is a numerator or a denominator.
  bool FindsPartOfAFraction() const { return form.find('/') != std::string::npos; }
};

/// A number on an answer button, and how it is written there.
struct NumberOption {
  int value = 0;
  std::string label;
};

/// The kind that a topic key names, from 0.
std::optional<int> KindOfKey(const std::string& key);

Problem DrawProblem(int kind, Host host, Asking& asking);

/// The right option, and then three wrong ones of different values.
std::vector<NumberOption> OptionsFor(const Problem& problem, RandomSource& random);

/// The problem in words that a voice can say.
std::string Spoken(const Problem& problem);

}  // namespace vorby::topics::fractions

// The rules of the multiplication and division topics. Every game that asks them draws its numbers here.
#pragma once

#include <string>
#include <vector>

#include "topics/common/subject.h"

namespace vorby::topics::multiplication {

struct Fact {
  /// "7 x 3 =", or for a counting topic "4, 6, 8, □".
  std::string sum;
  int answer = 0;
  /// The whole numbers of the sum from left to right. A decimal stands as its digits: 0.37 is 37.
  std::vector<int> numbers;
  /// For a times table, its number; else 0.
  int table = 0;
  /// For a counting topic, its step; else 0.
  int step = 0;

  /// The words that go before a sequence; empty for any other sum.
  std::string Instruction() const;
  /// The whole question on one line, with `blank` for the missing number of a sequence.
  std::string Text(const std::string& blank = "?") const;
  /// The question in words that a voice can say.
  std::string Spoken() const;
};

/// "mult1" to "mult12", "div1" to "div12", "count2" to "count10", "mult3nums", "multiple10", "multiple10+1", "dec",
/// "cubes", "squares", "squares2", "multorder", "divorder" and "div".
bool IsTopicKey(const std::string& key);

/// Draws a question of that topic, which must be a known one.
Fact DrawFact(const std::string& key, Asking& asking);

/// Three different wrong answers, from ten below the right one to nine above, and never negative.
std::vector<int> NearMisses(int answer, RandomSource& random);
/// The wrong options of a fact: its near misses, but for a round answer, which would be the one round number among
/// them, the slips a child makes on the way to it, some as round as it: 40 among 400, 50 and 14 for "4 x 10 =".
std::vector<int> Misses(const Fact& fact, RandomSource& random);

}  // namespace vorby::topics::multiplication

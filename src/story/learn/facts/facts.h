// The small families of facts that the addition and the multiplication learn games teach.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::learn {

struct Fact {
  std::string Question;  ///< as the school is told it
  int Answer = 0;
  std::string asked;  ///< as the pupil is shown it
  /// Its line in the family's list, with and without its answer.
  std::string solvedLine, hiddenLine;
};

/// The facts of a topic such as "learnbonds10" or "learnadding7", in their natural order; none for an unknown key.
std::vector<Fact> AdditionFacts(const std::string& key, RandomSource& random);

/// 1 to 6 times the table's number for the half "lower", and otherwise 7 to 12 times it; none for a table below 1.
std::vector<Fact> MultiplicationFacts(int table, const std::string& half);

}  // namespace vorby::learn

// The questions of the number bonds test.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::radazoz::number_bonds {

inline constexpr int kQuestionsPerRound = 10;

struct NumberBondQuestions {
  std::string topicKey;
  std::string Question;
  int Answer = 0;
};

/// Ten different bonds to `whole`, in random order, each with one of its parts missing.
std::vector<NumberBondQuestions> BondsTo(int whole, RandomSource& random);

}  // namespace vorby::radazoz::number_bonds

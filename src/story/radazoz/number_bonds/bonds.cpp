/*
 * Builds one round's questions: a bond for each missing part from 0 to whole - 1, shuffled, then
 * cut to the round's length.
 */
#include "story/radazoz/number_bonds/bonds.h"

#include <fmt/format.h>

namespace vorby::radazoz::number_bonds {

std::vector<NumberBondQuestions> BondsTo(int whole, RandomSource& random) {
  std::vector<NumberBondQuestions> bonds;
  for (int missing = 0; missing < whole; ++missing) {
    const int shown = whole - missing;
    const std::string sum = random.Chance() ? fmt::format("□ + {}", shown) : fmt::format("{} + □", shown);
    bonds.push_back({fmt::format("numberbonds{}only", whole), fmt::format("{} = {}", sum, whole), missing});
  }
  random.Shuffle(bonds);
  // Shuffling first makes this cut a random pick: for 20, ten of the twenty bonds stay. A whole
  // below 10 would be padded with blank questions.
  bonds.resize(kQuestionsPerRound);
  return bonds;
}

}  // namespace vorby::radazoz::number_bonds

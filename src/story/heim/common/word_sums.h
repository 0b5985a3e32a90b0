// The questions of the suffix games: a base word and a suffix, which join with or without a change of spelling.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace vorby::heim {

struct WordSum {
  int level = 0;
  std::string baseWord, suffix;
  std::string wordSum;      ///< as it is shown: "hope + ing"
  bool shouldDrop = false;  ///< the base word loses its last letter
  std::string correctWord, incorrectWord;
  std::string audioRef;  ///< the word that is said
};

std::vector<WordSum> LoadQuestionsFromCSV(std::string_view sheet);

/// Deals the sums of one level in a random order, and all of them before any comes again.
class WordSumDeck {
 public:
  WordSumDeck() = default;
  WordSumDeck(const std::vector<WordSum>& pool, int level);

  bool empty() const { return sums_.empty(); }
  /// The deck must not be empty.
  WordSum PopNextQuestion(RandomSource& random);

 private:
  std::vector<WordSum> sums_, undealt_;
};

}  // namespace vorby::heim

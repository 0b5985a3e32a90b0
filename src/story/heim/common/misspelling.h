// Spellings that the games make up, rather than read from a sheet.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace vorby::heim {

struct Misspelling {
  std::string shown;
  int wrongPlace = 0;  ///< in characters, from 0
};

/// The word with one of its characters replaced by a decoy.
Misspelling WithOneWrongLetter(const std::string& word, RandomSource& random);

}  // namespace vorby::heim

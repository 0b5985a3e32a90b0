// What the tests of Meso's action games share.
#pragma once

#include <numeric>

#include "engine/core/strings.h"
#include "pilot/pilot.h"

namespace vorby::meso {

inline std::vector<int> NumbersIn(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& word : Split(text, " ")) {
    if (!word.empty() && word[0] >= '0' && word[0] <= '9') numbers.push_back(std::stoi(Replace(word, ",", "")));
  }
  return numbers;
}

/// Of a division, or of a product of any length.
inline int ValueOf(const std::string& sum) {
  const std::vector<int> numbers = NumbersIn(sum);
  if (Contains(sum, "÷")) return numbers.at(0) / numbers.at(1);
  return std::accumulate(numbers.begin(), numbers.end(), 1, std::multiplies());
}

}  // namespace vorby::meso

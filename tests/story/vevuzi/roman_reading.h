// How a test reads a Roman numeral, as a child would.
#pragma once

#include <map>
#include <string>

namespace vorby::vevuzi {

/// Each letter's value, taken away when a bigger one follows.
inline int FromRoman(const std::string& numeral) {
  const std::map<char, int> values{{'I', 1}, {'V', 5}, {'X', 10}, {'L', 50}, {'C', 100}, {'D', 500}, {'M', 1000}};
  int total = 0;
  for (size_t i = 0; i < numeral.size(); ++i) {
    const int value = values.at(numeral[i]);
    total += i + 1 < numeral.size() && values.at(numeral[i + 1]) > value ? -value : value;
  }
  return total;
}

}  // namespace vorby::vevuzi

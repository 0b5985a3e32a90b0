/*
 * Builds the numeral greedily: each symbol is added for as long as its value still fits in what is
 * left of the number.
 */
#include "story/vevuzi/common/roman.h"

#include <utility>

namespace vorby::vevuzi {

std::string ToRoman(int number) {
  // Values must fall from first to last: with 5 ahead of 9, the number 9 would come out as VIIII.
  static constexpr std::pair<int, const char*> kSymbols[] = {
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
  };
  std::string numeral;
  for (const auto& [value, letters] : kSymbols) {
    for (; number >= value; number -= value) numeral += letters;
  }
  return numeral;
}

}  // namespace vorby::vevuzi

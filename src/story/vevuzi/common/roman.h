// Roman numerals, as Vevuzi's Roman numeral games write them.
#pragma once

#include <string>

namespace vorby::vevuzi {

/// The numeral of `number`, largest symbols first with the pairs CM, CD, XC, XL, IX and IV: 1990 is MCMXC. Above 3999
/// the Ms go on (4000 is MMMM); below 1 it is empty.
std::string ToRoman(int number);

}  // namespace vorby::vevuzi

// Whether the right option of a question stands out from the wrong ones at a glance, so that a child could pick it
// without working anything out. Any game that offers options can ask it of what it shows.
#pragma once

#include <string>
#include <vector>

namespace vorby {

/// An option as the child reads it.
struct ShownOption {
  std::string text;
  bool right = false;
};

/// What marks the one right option out, when it alone differs from every wrong one in its number of digits, its power
/// of ten, its sign, its roundness (a multiple of 10, of 100), its number of words, or its form (a unit, a % or a
/// decimal point) while the wrong ones all agree in it: "only the right option has a %"; or when two wrong options are
/// one answer written twice ("1 + 5" and "5 + 1"), so that the right one is the odd one out. Empty when nothing does,
/// when the question asks about that very difference ("Which is negative?", "Round 347 to the nearest 10."), or when
/// there are not one right and at least two wrong options to compare.
std::string Giveaway(const std::string& question, const std::vector<ShownOption>& options);

}  // namespace vorby

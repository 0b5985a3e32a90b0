// Finds the numbers, sums and coordinates in a text: what reads from left to right even in a sentence that runs from
// right to left.
#pragma once

#include <vector>

#include "engine/text/markup.h"

namespace vorby::text {

/// For each character, whether it belongs to a number with its sign, currency and unit ("−18°", "£2.50", "6%", "0,7",
/// "7:00"), a range or ratio ("3–5", "2:3"), a sum ("□ + □ = 15", "x − 17 = 17") or a pair in brackets ("(−2, 1)").
/// A run of placeholders or letters with no figure and no sign between them is left out, as is a lone "?".
std::vector<bool> NumberRuns(const std::vector<Character>& characters);

}  // namespace vorby::text

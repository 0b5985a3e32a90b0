// Keeps letters that a game has drawn or shuffled from spelling something rude.
#pragma once

#include <string>

namespace vorby {

/// False when `madeUp` spells something that a child should not be shown. What was already in `word`, from which it was
/// made, is innocent.
bool IsFitToShow(const std::string& madeUp, const std::string& word = "");

}  // namespace vorby

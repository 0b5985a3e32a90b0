// How a test reads the hatcheries' clue, as a child would.
#pragma once

#include <string>
#include <utility>

#include "pilot/pilot.h"

namespace vorby::vevuzi {

/// The multiple that the clue names, as a numeral or in words; 0 while it names none.
inline int MultipleOnTheClue(const Pilot& pilot) {
  const std::string clue = pilot.Read("Clue");
  for (const auto& [word, multiple] :
       {std::pair{"4.", 4}, {"four.", 4}, {"eight.", 8}, {"fifty.", 50}, {"one hundred.", 100}}) {
    if (clue.ends_with(std::string("of ") + word)) return multiple;
  }
  return 0;
}

}  // namespace vorby::vevuzi

// What makes text on the screen hard to read.
#pragma once

#include "pilot/pilot.h"

namespace vorby {

/// A sentence for each visible label that overflows its box, lies partly off the screen, overlaps another or is too
/// small for a child.
std::vector<std::string> LabelFaults(const Pilot& pilot);

}  // namespace vorby

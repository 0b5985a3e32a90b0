// What makes text on the screen hard to read.
#pragma once

#include <map>

#include "pilot/pilot.h"

namespace vorby {

/// Where each visible label's letters lay on the stage at one moment.
using InkPlaces = std::map<const Label*, Rect>;
InkPlaces InkOfTexts(const Pilot& pilot);

/// Whether letters that lie partly off `screen` have come further onto it since they lay at `earlier`: they are on
/// their way in, as an asteroid or a ship that enters from beyond the edge.
bool IsEntering(const Rect& earlier, const Rect& now, const Rect& screen);

/// A sentence for each visible label that overflows its box, lies partly off the screen, overlaps another or is too
/// small for a child. Text that is still entering the screen since `earlier` is not counted as lying off it.
std::vector<std::string> LabelFaults(const Pilot& pilot, const InkPlaces& earlier = {});

}  // namespace vorby

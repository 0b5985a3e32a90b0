// What makes text on the screen hard to read.
#pragma once

#include <map>

#include "pilot/pilot.h"

namespace vorby {

/// Where each visible label's letters lay on the stage at one moment.
using InkPlaces = std::map<const Label*, Rect>;
InkPlaces InkOfTexts(const Pilot& pilot);

/// Whether letters that lie partly off `screen` have come further onto it, or gone further off it, since they lay at
/// `earlier`: they are on their way across the edge, as an asteroid that enters, a boat that sails away or a seed that
/// falls back out of sight, and not cut off where they stand.
bool IsCrossingTheEdge(const Rect& earlier, const Rect& now, const Rect& screen);

/// A sentence for each visible label that overflows its box, lies partly off the screen, overlaps another or is too
/// small for a child. Text that is crossing the edge since `earlier` is not counted as lying off it.
std::vector<std::string> LabelFaults(const Pilot& pilot, const InkPlaces& earlier = {});

}  // namespace vorby

// Pictures of equal groups, for multiplying and dividing.
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

/// Rows of dots, or of a picture such as "stock/red-apple".
Figure Array(int rows, int columns, const std::string& picture = "");
/// Boxes that each hold the same number of a picture.
Figure EqualGroups(const std::string& picture, int groups, int each);
/// A row of numbered squares. A "?" or an empty one is picked out as the number to find.
Figure NumberTrack(const std::vector<std::string>& cells);

}  // namespace vorby::topics::pictures

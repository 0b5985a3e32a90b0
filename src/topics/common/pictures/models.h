// Pictures of a whole and its parts. A "?" is picked out as the number to find.
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

/// The whole in a circle, joined to two or more parts below it.
Figure PartWhole(const std::string& whole, const std::vector<std::string>& parts);

struct Bar {
  std::string label;
  float amount = 1;
};
/// A bar for the whole above bars for the parts, each as long as its amount, but never too short for its label.
Figure BarModel(const std::string& whole, const std::vector<Bar>& parts);

/// A table with a heading over each column, such as "Tens" and "Ones", and a row of cells for each number.
Figure PlaceValueTable(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& rows);

}  // namespace vorby::topics::pictures

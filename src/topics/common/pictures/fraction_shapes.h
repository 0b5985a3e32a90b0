// Pictures of fractions and decimals.
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

/// A shape cut into equal parts, of which the first few are shaded.
Figure FractionBar(int shaded, int parts, Colour fill);
Figure FractionCircle(int shaded, int parts, Colour fill);
/// A bar whose parts are plainly not equal.
Figure UnequalBar(int shaded, int parts, Colour fill);

struct CounterColumn {
  std::string heading;
  int counters = 0;  ///< up to nine
};
/// A place-value chart with plain counters, and a decimal point after its first column.
Figure DecimalChart(const std::vector<CounterColumn>& columns);

}  // namespace vorby::topics::pictures

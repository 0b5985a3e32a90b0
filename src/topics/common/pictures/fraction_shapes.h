// Pictures of fractions.
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

/// A shape cut into equal parts, of which the first few are shaded.
Figure FractionBar(int shaded, int parts, Colour fill);
Figure FractionCircle(int shaded, int parts, Colour fill);
/// A bar whose parts are plainly not equal.
Figure UnequalBar(int shaded, int parts, Colour fill);

}  // namespace vorby::topics::pictures

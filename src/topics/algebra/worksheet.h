// The algebra game's mascot: a worksheet on which a pencil draws a finer design as the run of right answers grows.
#pragma once

#include "engine/scene/node.h"

namespace vorby::topics::algebra {

/// `design` runs from 0 to 4.
void AddWorksheet(Ref<Node> parent, int design);

}  // namespace vorby::topics::algebra

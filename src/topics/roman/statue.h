// The statue of Vorby that grows grander with each right answer in a row.
#pragma once

#include "engine/scene/node.h"

namespace vorby::topics::roman {

/// Stands it on the origin. Form 0 is plain stone, and form 4 is gold with a full laurel wreath.
void DrawStatue(Ref<Node> parent, int form);

}  // namespace vorby::topics::roman

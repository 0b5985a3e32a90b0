// Which calculation Slithery Snake asks next.
#pragma once

#include "engine/core/random.h"
#include "story/meso/common/written_method.h"

namespace vorby::meso::slithery_snake {

/// Table facts at first. From 320 points, every 160 bring in another kind: the expanded, the short and the compact
/// method, and then division.
WrittenCalculation NewQuestion(int score, RandomSource& random);

}  // namespace vorby::meso::slithery_snake

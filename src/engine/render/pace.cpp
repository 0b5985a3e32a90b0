/*
 * Doubles the gap between drawings while they keep finding nothing new, and drops it to nothing at
 * a stir or a change.
 */
#include "engine/render/pace.h"

#include <algorithm>

namespace vorby {

bool DrawingPace::Due(bool stirred, int frames) {
  waited_ += std::max(0, frames - 1);
  if (stirred) {
    unchanged_ = 0;
    wait_ = 0;
  }
  if (stirred || waited_ >= wait_) {
    waited_ = 0;
    return true;
  }
  ++waited_;
  return false;
}

void DrawingPace::Drew(bool changed) {
  if (changed) {
    unchanged_ = 0;
    wait_ = 0;
    return;
  }
  ++unchanged_;
  // The waits run 1, 2, 4, 8, 16, 30.
  if (still()) wait_ = std::min(std::max(1, wait_ * 2), kLongestWait);
}

DrawingPace& WindowPace() {
  static DrawingPace pace;
  return pace;
}

}  // namespace vorby

#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/maths.h"

namespace vorby {

/// Finds room for rectangles in an area of pixels, piling them up from y = 0. None is ever taken out again.
class Skyline {
 public:
  Skyline() = default;
  Skyline(int width, int height);

  /// The corner of the lowest place that is free; nothing when there is none.
  std::optional<Vec2> Reserve(int width, int height);
  /// How much of the area is used or walled in, from 0 to 1.
  float filledShare() const;
  /// Taller, with what is reserved kept where it is.
  void Heighten(int height) { height_ = std::max(height_, height); }

 private:
  int height_ = 0;
  std::vector<int> tops_;  ///< of columns a few pixels wide
};

}  // namespace vorby

// How the snake moves over its field of cells, with no scene.
#pragma once

#include <deque>
#include "story/common/grid_cell.h"

namespace vorby::heim::snake {

using Cell = story::GridCell;

inline constexpr int kColumns = 10, kRows = 6;
inline constexpr int kMostSegments = 9;

class Snake {
 public:
  /// The head, then the segments.
  const std::deque<Cell>& cells() const { return cells_; }
  Cell head() const { return cells_.front(); }
  /// The cell that the tail left last.
  Cell vacated() const { return vacated_; }
  Cell direction() const { return direction_; }
  /// How many segments it has once it has stretched out.
  int bodySize() const { return bodySize_; }

  /// It only turns across its last step, so it cannot reverse into itself.
  void Turn(Cell direction);
  /// False when it leaves the field or meets its own body.
  bool Step();
  void Grow();
  /// Back to the first cell, heading up, with no segments.
  void Restart();

 private:
  static constexpr Cell kStart{0, 1}, kUp{0, 1};

  std::deque<Cell> cells_{kStart};
  Cell vacated_{0, 0};
  Cell direction_ = kUp, lastStep_;
  int bodySize_ = 0;
};

/// Seconds between steps when no topic is set: the snake speeds up as the score grows.
float StepSecondsFor(int score);

}  // namespace vorby::heim::snake

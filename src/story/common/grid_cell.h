#pragma once

namespace vorby::story {

/// A column and a row of a board, from the bottom left; or a step between neighbours.
struct GridCell {
  int x = 0, y = 0;
  bool operator==(const GridCell&) const = default;
  GridCell operator+(GridCell step) const { return {x + step.x, y + step.y}; }
};

}  // namespace vorby::story

/*
 * Draws the exit's question from a score band and answers questions about the grid for Vorby and
 * the dinosaurs. MazeMap parses a template once and does not change afterwards; its other queries
 * build on IsWall, which also closes off everything outside the grid. NextRoamCell keeps no state,
 * so the caller passes in the last direction.
 */
#include "story/vevuzi/voruruzo_dezar/maze.h"

#include <limits>

#include <cmath>
#include <stdexcept>

#include "story/vevuzi/common/roman.h"

namespace vorby::vevuzi::voruruzo_dezar {
namespace {

struct Band {
  int below;  ///< the score that ends the band
  int mostFirst, mostSecond;
};
// In rising order of `below`, because the first match wins: a score of 450 gets 19 and 14. Scores
// from 700 up match none and keep kTop.
constexpr Band kBands[] = {{200, 5, 3}, {400, 11, 9}, {550, 19, 14}, {700, 40, 20}};
constexpr Band kTop{0, 60, 40};

}  // namespace

MazeQuestion GenerateQuestion(int score, RandomSource& random) {
  Band band = kTop;
  for (const Band& b : kBands) {
    if (score < b.below) {
      band = b;
      break;
    }
  }
  MazeQuestion q;
  q.firstNum = random.Between(1, band.mostFirst);
  q.secondNum = random.Between(1, band.mostSecond);
  // Strictly less, as Roman numerals have no zero. When the second number is not smaller, the
  // question becomes a sum whatever the draw.
  const bool subtract = random.Between(0, 1) == 1 && q.secondNum < q.firstNum;
  q.op = subtract ? '-' : '+';
  q.answer = subtract ? q.firstNum - q.secondNum : q.firstNum + q.secondNum;
  q.text = ToRoman(q.firstNum) + (subtract ? " − " : " + ") + ToRoman(q.secondNum);
  q.requiredTiles = ToRoman(q.answer);
  return q;
}

MazeMap::MazeMap(const std::vector<std::string_view>& rows) {
  rows_ = static_cast<int>(rows.size());
  cols_ = rows_ == 0 ? 0 : static_cast<int>(rows.front().size());
  walls_.assign(static_cast<size_t>(cols_ * rows_), false);
  for (int r = 0; r < rows_; ++r) {
    // The text starts at the top and rows count from the bottom, so in a maze of seven rows, row 0
    // is rows[6].
    const std::string_view line = rows[rows_ - 1 - r];
    if (static_cast<int>(line.size()) != cols_) throw std::invalid_argument("a maze's rows must be of one length");
    for (int c = 0; c < cols_; ++c) {
      const Cell cell{c, r};
      switch (line[c]) {
        case '#':
          walls_[r * cols_ + c] = true;
          break;
        // The lettered cells stay floor, since '#' alone sets walls_. A repeated 'S' or 'E'
        // overrides the earlier one, and a missing one leaves (0, 0).
        case 'S':
          start_ = cell;
          break;
        case 'E':
          exit_ = cell;
          break;
        case 'D':
          dinoSpawns_.push_back(cell);
          break;
        case 'T':
          tileSpawns_.push_back(cell);
          break;
        default:
          break;
      }
    }
  }
}

bool MazeMap::IsWall(Cell cell) const {
  // Lets callers test neighbours of edge cells without a bounds check.
  if (cell.col < 0 || cell.row < 0 || cell.col >= cols_ || cell.row >= rows_) return true;
  return walls_[cell.row * cols_ + cell.col];
}

std::vector<Cell> MazeMap::OpenNeighbours(Cell cell) const {
  std::vector<Cell> open;
  for (const Cell step : {Cell{0, 1}, Cell{0, -1}, Cell{1, 0}, Cell{-1, 0}}) {
    const Cell next{cell.col + step.col, cell.row + step.row};
    if (!IsWall(next)) open.push_back(next);
  }
  return open;
}

bool MazeMap::ClearLine(Vec2 from, Vec2 to) const {
  const Vec2 along = to - from;
  // Samples lie at most a quarter of a cell apart: a line of (2, 1) takes 9 steps. The added 1
  // avoids dividing by 0 when both points are equal.
  const int steps = static_cast<int>(std::ceil(std::max(std::abs(along.x), std::abs(along.y)) * 4)) + 1;
  for (int i = 0; i <= steps; ++i) {
    const Vec2 at = from + along * (static_cast<float>(i) / steps);
    // Cell centres lie on whole numbers, so adding a half and flooring gives the cell; a plain
    // cast would turn -0.2 into 0, inside the grid.
    if (IsWall({static_cast<int>(std::floor(at.x + 0.5f)), static_cast<int>(std::floor(at.y + 0.5f))})) return false;
  }
  return true;
}

Cell MazeMap::NearestFloor(Vec2 point) const {
  Cell nearest = start_;
  float best = std::numeric_limits<float>::max();
  for (int row = 0; row < rows_; ++row) {
    for (int col = 0; col < cols_; ++col) {
      const float distance = Length(point - Vec2{static_cast<float>(col), static_cast<float>(row)});
      // On a tie the first cell found stays, the lower row and then the left column. Without any
      // floor the start cell is returned.
      if (IsWall({col, row}) || distance >= best) continue;
      best = distance;
      nearest = {col, row};
    }
  }
  return nearest;
}

std::optional<Cell> NextRoamCell(const MazeMap& maze, Cell node, int direction, RandomSource& random) {
  const std::vector<Cell> open = maze.OpenNeighbours(node);
  if (open.empty()) return std::nullopt;
  const Cell ahead = direction < 0 ? node
                                   : Cell{node.col + (direction == 2) - (direction == 3),
                                          node.row + (direction == 0) - (direction == 1)};
  // `ahead` mirrored through the node: at (3, 2) going right, ahead is (4, 2) and back is (2, 2).
  // Without a direction both equal the node, so every neighbour scores 1.
  const Cell back{2 * node.col - ahead.col, 2 * node.row - ahead.row};
  std::vector<Cell> best;
  int bestScore = 1 << 30;
  for (const Cell cell : open) {
    const int score = cell == ahead ? 0 : cell == back && direction >= 0 ? 2 : 1;
    // A better score empties the list, so `best` ends up holding the equals of the lowest score.
    if (score < bestScore) best.clear(), bestScore = score;
    if (score == bestScore) best.push_back(cell);
  }
  return random.Pick(best);
}

}  // namespace vorby::vevuzi::voruruzo_dezar

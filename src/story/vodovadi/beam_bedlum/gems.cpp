/*
 * Works out what a landed gem does to the grid and which sum comes next, keeping no state but the
 * fixed stage maps. Neighbours and CellCentre must agree on the half-cell shift of odd rows, since
 * one decides which gems join and the other where they stand. Clear uses Flood in two ways: for
 * groups of one value, then for what still hangs from the top row.
 */
#include "story/vodovadi/beam_bedlum/gems.h"

#include <algorithm>
#include <deque>

namespace vorby::vodovadi::beam_bedlum {
namespace {

/// Rows of eight, top row first; rows that are not given are empty.
Grid Map(std::initializer_list<std::array<int, kGridWidth>> rows) {
  Grid grid{};
  int cell = 0;
  for (const auto& row : rows) {
    for (int value : row) grid[cell++] = value;
  }
  return grid;
}

const Grid kMaps[kStages] = {
    Map({{1, 1, 0, 2, 0, 0, 3, 3}, {0, 0, 0, 2, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0}}),
    Map({{1, 0, 1, 3, 3, 2, 0, 2}, {3, 0, 0, 2, 0, 0, 3, 0}}),
    Map({{1, 0, 1, 0, 0, 1, 0, 1},
         {2, 2, 0, 0, 0, 2, 2, 0},
         {0, 3, 1, 0, 0, 1, 3, 0},
         {0, 2, 1, 0, 1, 2, 0, 0},
         {0, 0, 0, 2, 2, 0, 0, 0}}),
    Map({{1, 1, 2, 2, 1, 1, 2, 2}, {3, 3, 0, 3, 3, 0, 3, 3}, {1, 1, 2, 2, 1, 1, 2, 2}, {2, 3, 1, 3, 2, 3, 1, 3}}),
};

/// The cells reached from the starting ones through neighbours that pass the test.
template <class Test>
std::vector<bool> Flood(const std::vector<int>& from, Test joins) {
  std::vector<bool> reached(kCells, false);
  std::deque<int> waiting(from.begin(), from.end());
  // Cells are marked when queued, not when taken out, so one with several reached neighbours is
  // queued only once. The starting cells are not put to the test.
  for (int cell : from) reached[cell] = true;
  while (!waiting.empty()) {
    const int cell = waiting.front();
    waiting.pop_front();
    for (int next : Neighbours(cell)) {
      if (reached[next] || !joins(cell, next)) continue;
      reached[next] = true;
      waiting.push_back(next);
    }
  }
  return reached;
}

}  // namespace

const Grid& StageMap(int stage) { return kMaps[stage]; }

Vec3 CellCentre(int cell, Vec3 first, Vec2 spacing) {
  // Cell 9 is row 1, column 1: from (18.6, 14.7) with spacing 1.5 by 1.3, its centre is (20.85,
  // 13.4).
  const int row = cell / kGridWidth, column = cell % kGridWidth;
  const float shift = row % 2 == 1 ? spacing.x / 2 : 0;
  return {first.x + spacing.x * static_cast<float>(column) + shift, first.y - spacing.y * static_cast<float>(row),
          first.z};
}

std::vector<int> Neighbours(int cell) {
  const bool odd = cell / kGridWidth % 2 == 1;
  const bool leftEdge = cell % kGridWidth == 0, rightEdge = (cell + 1) % kGridWidth == 0;
  // The diagonal neighbours above and below lie to the left in even rows and to the right in odd ones.
  const int diagonal = odd ? 1 : -1;
  // Cell 9, in an odd row, touches 1 and 2 above, 17 and 18 below, and 8 and 10 beside it. Without
  // the edge tests, cell 8 would count 7, at the far end of the row above, as a neighbour.
  const bool diagonalOff = odd ? rightEdge : leftEdge;
  std::vector<int> around;
  if (cell >= kGridWidth) {
    around.push_back(cell - kGridWidth);
    if (!diagonalOff) around.push_back(cell - kGridWidth + diagonal);
  }
  if (cell < kCells - kGridWidth) {
    around.push_back(cell + kGridWidth);
    if (!diagonalOff) around.push_back(cell + kGridWidth + diagonal);
  }
  if (!rightEdge) around.push_back(cell + 1);
  if (!leftEdge) around.push_back(cell - 1);
  return around;
}

Clearing Clear(Grid& grid) {
  Clearing clearing;
  std::vector<bool> seen(kCells, false);
  for (int cell = 0; cell < kCells; ++cell) {
    // Skipping seen cells keeps a group from being found again from each of its gems and scored
    // several times.
    if (grid[cell] == 0 || seen[cell]) continue;
    const std::vector<bool> group = Flood({cell}, [&](int, int next) { return grid[next] == grid[cell]; });
    std::vector<int> members;
    for (int each = 0; each < kCells; ++each) {
      if (group[each]) members.push_back(each), seen[each] = true;
    }
    if (members.size() >= kGroupSize) clearing.grouped.insert(clearing.grouped.end(), members.begin(), members.end());
  }
  // Groups go before the hanging test, as they may be all that holds other gems. With 3s in cells
  // 0 to 2, a 1 in 9 and a 2 in 17, the 3s vanish, then 9 and 17 fall: 3 × 10 + 2 × 5 = 40 points.
  for (int cell : clearing.grouped) grid[cell] = 0;

  std::vector<int> top;
  for (int cell = 0; cell < kGridWidth; ++cell) {
    if (grid[cell] != 0) top.push_back(cell);
  }
  const std::vector<bool> held = Flood(top, [&](int, int next) { return grid[next] != 0; });
  for (int cell = 0; cell < kCells; ++cell) {
    if (grid[cell] != 0 && !held[cell]) clearing.loose.push_back(cell), grid[cell] = 0;
  }
  return clearing;
}

int NearestEmptyCell(const Grid& grid, Vec3 point, Vec3 first, Vec2 spacing) {
  int best = -1;
  float nearest = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    if (grid[cell] != 0) continue;
    const float distance = Distance(point, CellCentre(cell, first, spacing));
    // Of two equally near cells the lower index wins. All centres share one depth, so a point
    // lying in front of the grid still gets the same cell.
    if (best < 0 || distance < nearest) best = cell, nearest = distance;
  }
  return best;
}

Sum NextSum(const Grid& grid, RandomSource& random, std::vector<int>& dealt) {
  std::vector<int> present, waiting;
  for (int value = 1; value <= kValues; ++value) {
    if (std::find(grid.begin(), grid.end(), value) == grid.end()) continue;
    present.push_back(value);
    if (std::find(dealt.begin(), dealt.end(), value) == dealt.end()) waiting.push_back(value);
  }
  // Each value in the grid comes once before any comes again, so that no run of luck holds back the one value that
  // the pupil needs while the bar rises.
  if (waiting.empty()) {
    dealt.clear();
    waiting = present;
  }
  // Nothing is waiting here only when the grid holds no gem, and then there is no list to pick
  // from.
  const int value = waiting.empty() ? 1 : random.Pick(waiting);
  dealt.push_back(value);
  const int denominator = random.Pick(kDenominators);
  // Multiplying by the denominator makes the division exact: value 3 with denominator 4 gives 1/4
  // × 12.
  return {1, denominator, denominator * value};
}

}  // namespace vorby::vodovadi::beam_bedlum

/*
 * Plain arithmetic on the grid: each function works from its arguments, with kMapSize and kSteps
 * as the fixed frame, and none keeps state.
 */
#include "story/reravezud/crate_confusion/warehouse.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "texts/units.h"

namespace vorby::reravezud::crate_confusion {
namespace {

constexpr int kHarderScore = 1000, kMostRobotsScore = 700;

/// To the nearest whole number, halves to the even one.
int Rounded(float value) { return static_cast<int>(std::nearbyint(value)); }
float Lerp(Range range, float t) { return range.low + (range.high - range.low) * t; }

}  // namespace

MapCounts CountsFor(int score, Range crates, Range robots, Range gems) {
  // Both numbers are whole, so the division drops the fraction: 999 gives 0 and 1000 gives 1, with
  // nothing between.
  const float harder = std::clamp(score / kHarderScore, 0, 1);
  const float robotShare = std::clamp(static_cast<float>(score) / kMostRobotsScore, 0.f, 1.f);
  return {Rounded(Lerp(crates, harder)), Rounded(Lerp(robots, robotShare)), Rounded(Lerp(gems, harder))};
}

Cell AddToQueue(Cell queue, Cell step, Cell from) {
  // The bounds are the offsets to the grid's edge cells: from column 5 of 7, x stays within -5 and
  // 1.
  return {std::clamp(queue.x + step.x, -from.x, kMapSize.x - from.x - 1),
          std::clamp(queue.y + step.y, -from.y, kMapSize.y - from.y - 1)};
}

std::string CellText(Cell cell) { return Coordinates(std::to_string(cell.x + 1), std::to_string(cell.y + 1), ", "); }

std::vector<int> OpenSteps(Cell at, const std::vector<Cell>& free, int previous) {
  std::vector<int> open;
  for (int step = 0; step < 4; ++step) {
    const Cell to{at.x + kSteps[step].x, at.y + kSteps[step].y};
    const bool inside = to.x >= 0 && to.x < kMapSize.x && to.y >= 0 && to.y < kMapSize.y;
    if (inside && std::find(free.begin(), free.end(), to) != free.end()) open.push_back(step);
  }
  // Erases the step number given as `previous`, but only while another remains, so a dead end
  // still has its one way out.
  if (open.size() >= 2) std::erase(open, previous);
  return open;
}

}  // namespace vorby::reravezud::crate_confusion

/*
 * Makes the questions and works out where the water goes. CheckSolution searches breadth first
 * from the top left cell, so its steps come out in order of depth, which the controller turns into
 * delays. A fault ends the search at once and leaves the counts and steps unfinished, so callers
 * must look at the fault first.
 */
#include "story/vodovadi/projected_pipes/pipes.h"

#include <algorithm>
#include <deque>

namespace vorby::vodovadi::projected_pipes {
namespace {

/// The answer box at a cell outside the grid, or -1.
int BoxAt(Cell cell) {
  const auto found = std::find(kAnswerCells.begin(), kAnswerCells.end(), cell);
  return found == kAnswerCells.end() ? -1 : static_cast<int>(found - kAnswerCells.begin());
}

}  // namespace

Cell Neighbour(Cell cell, int side) {
  constexpr int kDx[] = {0, 1, 0, -1}, kDy[] = {-1, 0, 1, 0};
  return {cell.x + kDx[side], cell.y + kDy[side]};
}

std::vector<Sum> QuestionPool() {
  std::vector<Sum> pool;
  for (int d = 4; d <= 9; ++d) {
    // Each denominator d gives (d - 1)(d - 2) questions, half of them sums: 6 for quarters and 56
    // for ninths.
    for (int b = 1; b < d; ++b) {
      for (int c = 1; c <= d - 1 - b; ++c) pool.push_back({d, b, c});
      for (int c = -1; c >= -(b - 1); --c) pool.push_back({d, b, c});
    }
  }
  return pool;
}

Question NewQuestion(std::vector<Sum>& pool, RandomSource& random) {
  Question question;
  const int pick = random.Between(0, static_cast<int>(pool.size()) - 1);
  question.sum = pool[pick];
  pool.erase(pool.begin() + pick);
  const int d = question.sum.denominator, r = question.sum.result();
  // Denominators start at 4, so at least three numerators exist and both redraws can end: for a
  // result of 2/4, the wrong ones are 1 and 3.
  int f = random.Between(1, d - 1);
  while (f == r) f = random.Between(1, d - 1);
  int g = random.Between(1, d - 1);
  while (g == r || g == f) g = random.Between(1, d - 1);
  std::array<int, 9> positions{};
  for (int i = 0; i < 9; ++i) positions[i] = i;
  for (int i = 0; i < 9; ++i) std::swap(positions[i], positions[random.Between(i, 8)]);
  for (int i = 0; i < 9; ++i) question.boxes[positions[i]] = i <= 2 ? r : i <= 5 ? f : g;
  return question;
}

std::vector<Cell> BlockerCells(int count, RandomSource& random) {
  std::vector<Cell> cells;
  // Only six cells exist in this range, so a higher count would loop for ever. The left column and
  // the bottom row stay free, and with them the inlet's cell.
  while (std::ssize(cells) < std::min(count, 6)) {
    const Cell cell{random.Between(1, 2), random.Between(0, 2)};
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
  }
  return cells;
}

Flow CheckSolution(const std::map<Cell, Sides>& laid, const Question& question) {
  Flow flow;
  const Cell inlet{0, 0};
  const auto first = laid.find(inlet);
  if (first == laid.end()) {
    flow.fault = Flow::Fault::OpenEnd;
    return flow;
  }
  if (!first->second[kUp]) {
    flow.fault = Flow::Fault::NoInlet;
    return flow;
  }
  std::deque<Flow::Step> queue{{inlet, 0, kUp}};
  std::vector<Cell> seen{inlet};
  while (!queue.empty()) {
    Flow::Step step = queue.front();
    queue.pop_front();
    const Sides& sides = laid.at(step.cell);
    for (int side = kUp; side <= kLeft; ++side) {
      if (!sides[side] || (step.cell == inlet && side == kUp)) continue;
      const Cell next = Neighbour(step.cell, side);
      const auto neighbour = laid.find(next);
      if (neighbour == laid.end() || !neighbour->second[Opposite(side)]) {
        const int box = BoxAt(next);
        if (box < 0) {
          flow.fault = Flow::Fault::OpenEnd;
          return flow;
        }
        // One box is enough for a step, as no grid cell touches two answer cells.
        step.box = box;
        ++(question.right(box) ? flow.right : flow.wrong);
      } else if (std::find(seen.begin(), seen.end(), next) == seen.end()) {
        // Marked when queued, not when visited, so pipes laid in a ring give each cell one step
        // and the search ends.
        seen.push_back(next);
        queue.push_back({next, step.depth + 1, Opposite(side)});
      }
    }
    flow.steps.push_back(step);
  }
  return flow;
}

}  // namespace vorby::vodovadi::projected_pipes

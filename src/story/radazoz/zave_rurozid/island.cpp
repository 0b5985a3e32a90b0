/*
 * Keeps the rules of the buried grid and the lock's arithmetic free of any scene object. Bombs and
 * chest lie in two arrays indexed by y * 6 + x; Bury or With fills them, ClearAround may rearrange
 * them, and the clue methods and Flood only read them.
 */
#include "story/radazoz/zave_rurozid/island.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vorby::radazoz::zave_rurozid {
namespace {

constexpr GridCell kAround[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
// Ground opens through sides only, while clues count diagonals too.
constexpr GridCell kSides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace

int BombsFor(int chestsOpened) { return std::min(kMostBombs, kFirstBombs + chestsOpened / 2); }

Island Island::Bury(int bombs, RandomSource& random) {
  std::vector<int> tiles(kTiles);
  for (int i = 0; i < kTiles; ++i) tiles[i] = i;
  Island island;
  // Each tile drawn leaves the list, so nothing shares a tile; the clamp to 34 leaves two of 36
  // for the chest to choose from.
  for (int placed = 0; placed < std::clamp(bombs, 0, kMostBombs); ++placed) island.mine_[random.Take(tiles)] = true;
  island.chest_[random.Take(tiles)] = true;
  return island;
}

void Island::ClearAround(GridCell dug, RandomSource& random) {
  const auto near = [&](int i) { return std::abs(i % kSide - dug.x) <= 1 && std::abs(i / kSide - dug.y) <= 1; };
  const auto moving = [&](int i, bool wide) { return wide ? near(i) : i == At(dug); };
  // The wide pass empties the whole block around the dig, the narrow one only the dug tile. With
  // 33 things buried and a full block of nine, just 3 tiles elsewhere are clear, so 9 do not fit
  // and the narrow pass moves one.
  for (bool wide : {true, false}) {
    std::vector<int> room;
    int buried = 0;
    for (int i = 0; i < kTiles; ++i) {
      if (moving(i, wide)) {
        buried += (mine_[i] ? 1 : 0) + (chest_[i] ? 1 : 0);
      } else if (!mine_[i] && !chest_[i]) {
        room.push_back(i);
      }
    }
    if (buried > std::ssize(room)) continue;
    for (int i = 0; i < kTiles; ++i) {
      if (!moving(i, wide)) continue;
      // The room holds only clear tiles outside the cleared area, so a moved thing is not met
      // again by this loop.
      if (std::exchange(mine_[i], false)) mine_[random.Take(room)] = true;
      if (std::exchange(chest_[i], false)) chest_[random.Take(room)] = true;
    }
    return;
  }
}

Island Island::With(const std::vector<GridCell>& bombs, GridCell chest) {
  Island island;
  for (GridCell bomb : bombs) island.mine_[At(bomb)] = true;
  island.chest_[At(chest)] = true;
  return island;
}

// The bounds test comes first because an index alone would wrap: x 6, y 2 gives 18, which is the
// tile at x 0, y 3.
bool Island::mineAt(GridCell cell) const { return Inside(cell) && mine_[At(cell)]; }
bool Island::chestAt(GridCell cell) const { return Inside(cell) && chest_[At(cell)]; }

int Island::adjacentMines(GridCell cell) const {
  int count = 0;
  for (GridCell step : kAround) count += (mineAt(cell + step) ? 1 : 0) + (chestAt(cell + step) ? 1 : 0);
  return count;
}

bool Island::bombNearby(GridCell cell) const {
  return std::any_of(std::begin(kAround), std::end(kAround), [&](GridCell step) { return mineAt(cell + step); });
}

bool Island::chestNearby(GridCell cell) const {
  return std::any_of(std::begin(kAround), std::end(kAround), [&](GridCell step) { return chestAt(cell + step); });
}

int Island::bombs() const { return static_cast<int>(std::count(mine_.begin(), mine_.end(), true)); }

std::vector<GridCell> Island::Flood(GridCell from) const {
  std::vector<GridCell> uncovered;
  std::array<bool, kTiles> seen{};
  std::vector<GridCell> open{from};
  seen[At(from)] = true;
  while (!open.empty()) {
    const GridCell cell = open.back();
    open.pop_back();
    uncovered.push_back(cell);
    // A tile with a clue is uncovered but does not spread. Spreading only from tiles with nothing
    // around them means that no bomb or chest is ever reached.
    if (adjacentMines(cell) > 0) continue;
    for (GridCell step : kSides) {
      const GridCell next = cell + step;
      if (!Inside(next) || seen[At(next)]) continue;
      seen[At(next)] = true;
      open.push_back(next);
    }
  }
  return uncovered;
}

LockSum LockQuestion(RandomSource& random) {
  LockSum sum;
  sum.subtract = random.Chance();
  if (!sum.subtract) {
    sum.num1 = random.Between(1000, 4999);
    sum.num2 = random.Between(1000, 4999);
  } else {
    sum.num1 = random.Between(2000, 9998);
    // Leaves a difference of at least 1000. For 2000 the upper bound would be 999, below the lower
    // one, so it is raised to 1000.
    sum.num2 = random.Between(1000, std::max(1000, sum.num1 - 1001));
  }
  return sum;
}

// The cast drops the fraction towards zero: 72.9 gives 172, -30.5 gives 70.
int ChestScore(float bonus) { return std::max(0, kChestPoints + static_cast<int>(bonus)); }

std::array<int, 4> DigitsOf(int number) {
  return {number / 1000 % 10, number / 100 % 10, number / 10 % 10, number % 10};
}

}  // namespace vorby::radazoz::zave_rurozid

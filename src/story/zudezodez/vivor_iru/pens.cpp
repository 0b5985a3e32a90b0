/*
 * Decides the game's rules on plain grids, without touching the scene. Searches along rows and
 * columns steer the lions, while a flood fill finds the region around a lion, which serves both to
 * test that it is alone and to measure its pen. The random helpers draw again until a value fits,
 * so their ranges must leave a fitting one. The villa's functions work on lists of squares instead
 * of a field.
 */
#include "story/zudezodez/vivor_iru/pens.h"

#include <algorithm>

#include "engine/core/log.h"

namespace vorby::zudezodez::vivor_iru {
namespace {

constexpr int kMeatSight = 5, kSpeakerSight = 4;
constexpr Cell kSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

CellType At(const Field& field, Cell cell) { return field[cell.row][cell.col]; }

// Cells off the field count as no wall, so callers may ask about neighbours beyond the edge.
bool IsWall(const Field& field, Cell cell) { return Inside(cell) && At(field, cell) == CellType::Block; }

/// The last find of `kind` in the search order, as the offset of the step that it asks for; `away` reverses it.
std::optional<Cell> Search(const Field& field, Cell lion, CellType kind, int sight, bool away) {
  // Each find overwrites the one before, so the order of the looks sets the priority. With a lion
  // at (3, 3) and meat at (1, 3) and (3, 5), the column gives a step up, then the row replaces it
  // with a step right to (3, 4). Walls do not block the view.
  std::optional<Cell> step;
  const auto look = [&](Cell offset, Cell towards) {
    const Cell seen{lion.row + offset.row, lion.col + offset.col};
    if (Inside(seen) && At(field, seen) == kind) step = away ? Cell{-towards.row, -towards.col} : towards;
  };
  for (int d = 0; d <= sight; ++d) {
    look({d, 0}, {1, 0});
    look({-d, 0}, {-1, 0});
  }
  for (int d = 0; d <= sight; ++d) {
    look({0, d}, {0, 1});
    look({0, -d}, {0, -1});
  }
  if (!step) return std::nullopt;
  Cell to{lion.row + step->row, lion.col + step->col};
  // Only fleeing needs this: a lion at (0, 3) with a speaker at (1, 3) would step to (-1, 3) and
  // is kept at (0, 3), its own cell.
  to.row = std::clamp(to.row, 0, kSide - 1);
  to.col = std::clamp(to.col, 0, kSide - 1);
  return to;
}

}  // namespace

bool Inside(Cell cell) { return cell.row >= 0 && cell.row < kSide && cell.col >= 0 && cell.col < kSide; }

Field EmptyField() {
  Field field;
  for (auto& row : field) row.fill(CellType::Empty);
  return field;
}

WallShape WallShapeAt(const Field& field, Cell cell) {
  const bool below = IsWall(field, {cell.row + 1, cell.col}), above = IsWall(field, {cell.row - 1, cell.col});
  const bool right = IsWall(field, {cell.row, cell.col + 1}), left = IsWall(field, {cell.row, cell.col - 1});
  // Later lines override earlier ones, so corners beat straight walls and a lone wall lies flat.
  // With walls below, left and right, the top right corner wins over the top left one.
  WallShape shape = WallShape::Horizontal;
  if (below || above) shape = WallShape::Vertical;
  if (right || left) shape = WallShape::Horizontal;
  if (below && right) shape = WallShape::TopLeftCorner;
  if (below && left) shape = WallShape::TopRightCorner;
  if (above && left) shape = WallShape::BottomRightCorner;
  if (above && right) shape = WallShape::BottomLeftCorner;
  return shape;
}

// A flood fill with a stack. Starting on a wall or off the field gives an empty region.
std::vector<Cell> Region(const Field& field, Cell from) {
  std::vector<Cell> region;
  if (!Inside(from) || At(field, from) == CellType::Block) return region;
  std::array<std::array<bool, kSide>, kSide> seen{};
  std::vector<Cell> open{from};
  seen[from.row][from.col] = true;
  while (!open.empty()) {
    const Cell cell = open.back();
    open.pop_back();
    region.push_back(cell);
    for (const Cell step : kSteps) {
      const Cell next{cell.row + step.row, cell.col + step.col};
      if (!Inside(next) || seen[next.row][next.col] || At(field, next) == CellType::Block) continue;
      // Marked when pushed rather than when popped, so a cell reached from two sides is not
      // counted twice.
      seen[next.row][next.col] = true;
      open.push_back(next);
    }
  }
  return region;
}

// The lion's own cell is skipped, or no lion would ever count as alone.
bool Alone(const Field& field, Cell lion) {
  const std::vector<Cell> region = Region(field, lion);
  return std::none_of(region.begin(), region.end(),
                      [&](Cell cell) { return cell != lion && At(field, cell) == CellType::Lion; });
}

int LionsInRound(int round) {
  constexpr int kFirst[] = {3, 2, 3};
  // Rounds below 1 are treated as the first, which keeps the index inside the array.
  return round <= 3 ? kFirst[std::max(round, 1) - 1] : 4;
}

// Pairs the shuffled rows with the shuffled columns. As each number occurs once in either list, no
// two cells share a row or column, which also limits the count to 7.
std::vector<Cell> LionCells(int count, RandomSource& random) {
  std::vector<int> rows(kSide), cols(kSide);
  for (int i = 0; i < kSide; ++i) rows[i] = cols[i] = i;
  random.Shuffle(rows);
  random.Shuffle(cols);
  std::vector<Cell> cells;
  for (int i = 0; i < std::min(count, kSide); ++i) cells.push_back({rows[i], cols[i]});
  return cells;
}

std::optional<Cell> StepTowardsMeat(const Field& field, Cell lion) {
  return Search(field, lion, CellType::Meat, kMeatSight, false);
}

std::optional<Cell> StepFromSpeaker(const Field& field, Cell lion) {
  return Search(field, lion, CellType::Speaker, kSpeakerSight, true);
}

// Whole-number division: an area of 7 adds 1 point, one of 12 adds 3.
int PointsForArea(int area, int scoreIncrease) { return scoreIncrease + area / 4; }

int RandomNumberFromArea(int area, RandomSource& random) {
  constexpr int kFurthest = 14;
  while (true) {
    const int d = random.Between(1, kFurthest);
    // For an area of 3, going down works only by 1 or 2; other downward draws are thrown away,
    // while every upward draw fits, so the loop ends.
    const int wrong = random.Chance() ? area - d : area + d;
    if (wrong >= 1) return wrong;
  }
}

// The right area goes in first, so it is there however the wrong ones fall, and the shuffle then
// hides its place.
std::vector<int> BoxAreas(int area, int boxes, RandomSource& random) {
  std::vector<int> areas{area};
  while (std::ssize(areas) < boxes) {
    const int wrong = RandomNumberFromArea(area, random);
    if (std::find(areas.begin(), areas.end(), wrong) == areas.end()) areas.push_back(wrong);
  }
  random.Shuffle(areas);
  return areas;
}

bool InsideVilla(Cell cell) { return cell.row >= 0 && cell.row < kVillaSide && cell.col >= 0 && cell.col < kVillaSide; }

std::vector<Cell> Villa(int minArea, int maxArea, RandomSource& random) {
  constexpr Cell kFirst{3, 3};
  constexpr int kTries = 16;
  while (true) {
    const int area = random.Between(minArea, maxArea - 1);
    std::vector<Cell> villa{kFirst};
    Cell last = kFirst;
    bool hemmedIn = false;
    while (std::ssize(villa) < area && !hemmedIn) {
      // Assumed until a try succeeds. The walk goes on only from its last square, so it can be
      // stuck while earlier squares still have free neighbours, and 16 unlucky tries count as
      // stuck too.
      hemmedIn = true;
      for (int i = 0; i < kTries; ++i) {
        const bool alongColumn = random.Chance();
        const int sign = random.Chance() ? 1 : -1;
        const Cell to = alongColumn ? Cell{last.row + sign, last.col} : Cell{last.row, last.col + sign};
        if (!InsideVilla(to) || std::find(villa.begin(), villa.end(), to) != villa.end()) continue;
        villa.push_back(last = to);
        hemmedIn = false;
        break;
      }
    }
    if (!hemmedIn) return villa;
    log::Debug("I'm out");
  }
}

int PlanArea(const std::vector<Cell>& placed, Cell first) {
  if (std::find(placed.begin(), placed.end(), first) == placed.end()) return 0;
  std::vector<Cell> joined{first};
  // The list is both result and queue: squares added at the end are visited in turn. The index
  // stays valid when push_back moves the storage, where an iterator would not.
  for (size_t i = 0; i < joined.size(); ++i) {
    for (const Cell step : kSteps) {
      const Cell next{joined[i].row + step.row, joined[i].col + step.col};
      if (std::find(placed.begin(), placed.end(), next) != placed.end() &&
          std::find(joined.begin(), joined.end(), next) == joined.end())
        joined.push_back(next);
    }
  }
  return static_cast<int>(joined.size());
}

int AreaToMake(int villaArea, int maxAreaToMake, RandomSource& random) {
  constexpr int kSmallest = 3;
  while (true) {
    const int area = random.Between(kSmallest, maxAreaToMake - 1);
    // The range has to hold a value besides the villa's own area: with a maximum of 4 only 3 can
    // be drawn, and a villa of 3 would never let the loop end.
    if (area != villaArea) return area;
  }
}

int LionsForScore(int score, bool firstTime) {
  constexpr int kUsual = 3;
  if (firstTime || (score > -100 && score < 100)) return kUsual;
  return score / 100 + 2;
}

}  // namespace vorby::zudezodez::vivor_iru

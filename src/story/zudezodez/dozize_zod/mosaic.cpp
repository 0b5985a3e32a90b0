/*
 * Builds the puzzle behind a mosaic and answers questions about it. GenerateMosaic draws tiles
 * until each perimeter is unique within its unit, then CreatePath lays the walk, whose length sets
 * the points for a tap. Both draw from one RandomSource in turn, so adding or reordering a draw
 * changes everything after it.
 */
#include "story/zudezodez/dozize_zod/mosaic.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "texts/units.h"

namespace vorby::zudezodez::dozize_zod {
namespace {

/// The points that a mosaic's path shares out.
constexpr int kMosaicPoints = 316;
constexpr float kPenaltyShare = 1.2f;

}  // namespace

const std::vector<ShapeKind>& ShapeKinds() {
  // Tiles keep their index into this table, and the scene reads sides by position: an isosceles
  // has its base first, a kite its two short sides first.
  static const std::vector<ShapeKind> kKinds{
      {"Square", 0, 4, {}, 9},           {"Triangle", 0, 3, {}, 9},       {"Rectangle", 1, 0, {1, 3, 1, 3}, 6},
      {"Isosceles", 2, 0, {1, 3, 3}, 6}, {"Kite", 2, 0, {1, 1, 4, 4}, 5},
  };
  return kKinds;
}

TileShape RandomTile(const ShapeKind& kind, int kindIndex, RandomSource& random) {
  TileShape tile;
  tile.kind = kindIndex;
  tile.centimetres = random.Real(0, 1) > 0.5f;
  const int length = random.Between(1, kind.maxSideLength);
  if (kind.baseSides.empty()) {
    tile.sides.assign(kind.sideCount, length);
  } else {
    // A rectangle with length 2 gets sides 3, 5, 3, 5 and perimeter 16.
    for (const int base : kind.baseSides) tile.sides.push_back(base + length);
  }
  for (const int side : tile.sides) tile.perimeter += side;
  return tile;
}

int CheckIfTileExists(const std::vector<TileShape>& placed, const TileShape& tile) {
  bool centimetres = false, metres = false;
  for (const TileShape& other : placed) {
    // The kind is ignored: a square of side 3 and a triangle of side 4 both count as 12.
    if (other.perimeter != tile.perimeter) continue;
    (other.centimetres ? centimetres : metres) = true;
  }
  return centimetres && metres ? 3 : metres ? 2 : centimetres ? 1 : 0;
}

int Mosaic::IndexOnPath(Cell cell) const {
  const auto found = std::find(nodes.begin(), nodes.end(), cell);
  return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

Mosaic GenerateMosaic(int difficulty, RandomSource& random) {
  std::vector<int> allowed;
  for (int kind = 0; kind < std::ssize(ShapeKinds()); ++kind) {
    // A difficulty below 0 would leave nothing to pick from.
    if (ShapeKinds()[kind].tileDifficulty <= difficulty) allowed.push_back(kind);
  }
  Mosaic mosaic;
  std::vector<TileShape> placed;
  for (int row = 0; row < kRows; ++row) {
    mosaic.rows.emplace_back();
    for (int col = 0; col < kColumns; ++col) {
      // Redrawing can end because even difficulty 0 offers 16 distinct perimeters in two units, 32
      // places for 16 tiles.
      while (true) {
        const int kind = random.Pick(allowed);
        TileShape tile = RandomTile(ShapeKinds()[kind], kind, random);
        tile.row = row;
        tile.col = col;
        // The tile counts itself: one whose perimeter is new takes the other unit from the one drawn, one that
        // shares it with a tile in the same unit takes the other, and one that would make a third is drawn again.
        placed.push_back(tile);
        const int found = CheckIfTileExists(placed, tile);
        placed.pop_back();
        if (found == 3) continue;
        // A first 12 drawn in centimetres finds 1 and is kept in metres; a later 12 drawn in
        // metres finds 2 and is kept in centimetres.
        tile.centimetres = found == 2;
        placed.push_back(tile);
        mosaic.rows.back().push_back(tile);
        break;
      }
    }
  }
  mosaic.nodes = CreatePath(random);
  // Whole division drops the remainder: 4 nodes give 79 each, 10 give 31.
  mosaic.increase = kMosaicPoints / static_cast<int>(mosaic.nodes.size());
  return mosaic;
}

std::vector<Cell> CreatePath(RandomSource& random) {
  std::vector<Cell> path{{0, random.Between(0, kColumns - 1)}};
  while (path.back().row < kRows - 1) {
    const Cell at = path.back();
    const int step = random.Between(0, 2);
    Cell next = at;
    // The bottom row is left at once, whatever was drawn.
    if (step == 2 || at.row == 0) {
      next.row += 1;
    } else {
      next.col += step == 0 ? 1 : -1;
      if (next.col < 0 || next.col >= kColumns) continue;
    }
    // Only a sideways step can meet the path again; a step up stays possible, so the walk cannot
    // get stuck.
    if (std::find(path.begin(), path.end(), next) != path.end()) continue;
    path.push_back(next);
  }
  return path;
}

int Penalty(int increase) { return RoundHalfEven(static_cast<float>(increase) * kPenaltyShare); }

bool CheckSurrounding(Cell tile, std::optional<Cell> current) {
  if (!current) return false;
  if (tile.row == current->row) return std::abs(tile.col - current->col) == 1;
  return tile.row == current->row + 1 && tile.col == current->col;
}

std::string LengthText(int length, bool centimetres) {
  return Units(std::to_string(length) + (centimetres ? "cm" : "m"));
}

}  // namespace vorby::zudezodez::dozize_zod

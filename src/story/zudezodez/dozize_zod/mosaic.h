// Dozize Zod's mosaics: a grid of four rows of four shapes, each with its sides labelled in centimetres or metres, no
// perimeter standing on two tiles in one unit, and a hidden path of tiles from the bottom row to the top.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vorby::zudezodez::dozize_zod {

inline constexpr int kRows = 4, kColumns = 4;

/// A kind of shape. A regular one has `sideCount` sides of one length; an irregular one has `baseSides`, to each of
/// which the same length is added, so that it keeps its kind: a rectangle stays a rectangle.
struct ShapeKind {
  const char* name;
  int tileDifficulty = 0;
  int sideCount = 0;
  std::vector<int> baseSides;  ///< empty for a regular shape
  int maxSideLength = 1;       ///< the longest side of a regular shape, or the most that is added
};

/// The shapes of the mosaics, from the easiest.
const std::vector<ShapeKind>& ShapeKinds();

/// One tile as drawn: its kind, the length of each side, the unit and the perimeter.
struct TileShape {
  int kind = 0;
  std::vector<int> sides;
  bool centimetres = false;
  int perimeter = 0;
  int row = 0, col = 0;
};

/// Draws a tile's lengths: the unit by a coin toss, then a length from 1 to the kind's most.
TileShape RandomTile(const ShapeKind& kind, int kindIndex, RandomSource& random);

/// How the perimeters of a grid so far stand against a new tile's: 3 in both units, 2 in metres only, 1 in
/// centimetres only, 0 not at all. The new tile counts itself when it is in the grid.
int CheckIfTileExists(const std::vector<TileShape>& placed, const TileShape& tile);

struct Cell {
  int row = 0, col = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct Mosaic {
  std::vector<std::vector<TileShape>> rows;  ///< rows[0] is the bottom row, which Vorby steps onto first
  std::vector<Cell> nodes;                   ///< the path, in walking order
  int increase = 0;                          ///< the points of a right tap: 316 shared out over the path
  const TileShape& at(Cell cell) const { return rows.at(cell.row).at(cell.col); }
  int IndexOnPath(Cell cell) const;
};

/// Fills a grid with shapes of difficulty up to `difficulty`, so that no question fits two tiles, and lays its path.
Mosaic GenerateMosaic(int difficulty, RandomSource& random);
/// Lays a path from a random cell of the bottom row, one step up or sideways at a time, to the first cell it reaches
/// in the top row; it never goes down nor comes back to a cell.
std::vector<Cell> CreatePath(RandomSource& random);

/// What a wrong tap costs: 1.2 times a right one, rounded.
int Penalty(int increase);
/// Whether `tile` is a tile that Vorby may step to from `current`: beside it in its row, or the one above it.
bool CheckSurrounding(Cell tile, std::optional<Cell> current);

/// "12cm".
std::string LengthText(int length, bool centimetres);

}  // namespace vorby::zudezodez::dozize_zod

// The rules of Symbol Swapper: which symbols match, and which calculation comes next.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "story/common/grid_cell.h"
#include "story/meso/common/written_method.h"

namespace vorby::meso::symbol_swapper {

using Cell = story::GridCell;

/// The digit on each tile, by column and then by row from the bottom.
using Digits = std::vector<std::vector<int>>;
/// A bomb's digit. Bombs never match.
inline constexpr int kBomb = 0;

/// For each group of equal symbols that touch, those of its cells that lie in a line of three or more.
std::vector<std::vector<Cell>> FindMatches(const Digits& digits);

/// Two digits times one; above 500 points, three digits as often as two.
WrittenCalculation NewQuestion(int score, RandomSource& random);

}  // namespace vorby::meso::symbol_swapper

/*
 * Draws a number as rods of ten touching cubes, then, after an empty column, the ones as separate
 * cubes, five to a column.
 */
#include "topics/number_sense/blocks.h"

#include "topics/common/pictures/ink.h"

namespace vorby::topics::number_sense {

using namespace pictures;

Figure Blocks(int tens, int ones) {
  constexpr int kRodLength = 10, kCubesInColumn = 5;
  constexpr float kCube = 0.66f, kPitch = 1.1f;
  // The middle term is the empty column and the last rounds up, so 3 tens and 7 ones take 3 + 1 +
  // 2 = 6 columns.
  const int columns = tens + (ones > 0 ? 1 : 0) + (ones + kCubesInColumn - 1) / kCubesInColumn;
  const Vec2 size{kPitch * columns, kCube * kRodLength};
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    const auto cube = [&](int column, float height, Colour fill) {
      const Vec2 centre = Vec2{kPitch * (column + 0.5f), height + kCube / 2} - size / 2;
      drawing->Box(Rect::Around(centre, {kCube, kCube}), fill, kThinLine);
    };
    for (int i = 0; i < tens * kRodLength; ++i) cube(i / kRodLength, kCube * (i % kRodLength), kGreen);
    for (int i = 0; i < ones; ++i) cube(tens + 1 + i / kCubesInColumn, kPitch * (i % kCubesInColumn), kOrange);
  };
  return {fmt::format("base ten {} + {}", tens * kRodLength, ones), size + Vec2{0.2, 0.2}, draw};
}

}  // namespace vorby::topics::number_sense

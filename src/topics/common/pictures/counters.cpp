/*
 * Draws counters, dice spots, shaded squares and trays of pictures. Grids are filled by a running
 * index that `CellCentre` turns into a place, so the index alone decides which cell is red, shaded
 * or crossed out. Box sizes are worked out from the same cell size as the drawing, and the two
 * must change together.
 */
#include "topics/common/pictures/counters.h"

#include "topics/common/pictures/ink.h"

namespace vorby::topics::pictures {
namespace {

constexpr int kPerRow = 5, kPerFrame = 10;
constexpr Vec2 kMargin{0.2, 0.2};

// Both counts run from this frame's first cell on. They may be above ten, and `red` may be below
// zero, since they are only compared with the cell's index.
Figure TenFrame(int red, int counters) {
  constexpr float kCell = 1.4f;
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    for (int i = 0; i < kPerFrame; ++i) {
      const Vec2 centre = CellCentre(i, kPerRow, 2, kCell);
      drawing->Box(Rect::Around(centre, {kCell, kCell}), kBlank, kOutline);
      if (i < counters) drawing->Circle(centre, 0.36f * kCell, i < red ? Hex(0xF0524F) : kUnknown, kThinLine);
    }
  };
  return {"ten frame", Vec2{kPerRow, 2} * kCell + kMargin, draw};
}

}  // namespace

Figure TenFrames(int red, int yellow) {
  std::vector<Figure> frames;
  // The test for zero gives one empty frame when there are no counters. Seven red and six yellow
  // make two frames, given (7, 13) and (-3, 3): seven red and three yellow, then three yellow.
  for (int first = 0; first == 0 || first < red + yellow; first += kPerFrame) {
    frames.push_back(TenFrame(red - first, red + yellow - first));
  }
  Figure figure = SideBySide(frames, 0.5f);
  figure.description = fmt::format("ten frames {} red {} yellow", red, yellow);
  return figure;
}

Figure Dice(int spots) {
  constexpr float kSide = 2.2f;
  /// For each number, the cells of a three-by-three grid that have a spot.
  static constexpr std::string_view kFaces[] = {"",      "4",      "26",      "246",      "0268",
                                                "02468", "023568", "0234568", "01235678", "012345678"};
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    drawing->Box(Rect::Around({}, {kSide, kSide}), kBlank, kOutline, 0.4f);
    // Each digit is a cell's index, read row by row: "246" is top right, middle and bottom left.
    // The clamp keeps the lookup inside the ten entries.
    for (char cell : kFaces[std::clamp(spots, 0, 9)]) drawing->Circle(CellCentre(cell - '0', 3, 3, 0.6f), 0.22f, kInk);
  };
  return {fmt::format("dice {}", spots), Vec2{kSide, kSide} + kMargin, draw};
}

Figure HundredSquare(int shaded) {
  constexpr int kSide = 10;
  constexpr float kCell = 0.68f;
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    for (int i = 0; i < kSide * kSide; ++i) {
      const Rect cell = Rect::Around(CellCentre(i, kSide, kSide, kCell), {kCell, kCell});
      drawing->Box(cell, i < shaded ? Hex(0x2FC486) : kBlank, kThinLine);
    }
    // Drawn last and without a fill, so that the heavy border lies over the thin cell lines and
    // the shading still shows.
    drawing->Box(Rect::Around({}, Vec2{kSide, kSide} * kCell), kClear, kOutline);
  };
  return {fmt::format("hundred square {} shaded", shaded), Vec2{kSide, kSide} * kCell + kMargin, draw};
}

Figure Group(const std::string& picture, int count, int crossedOut) {
  constexpr float kCell = 1.9f;
  // The rows are rounded up, so 7 pictures take 5 columns and 2 rows. A count of 0 still gives a
  // tray of one cell.
  const int columns = std::clamp(count, 1, kPerRow), rows = std::max(1, (count + kPerRow - 1) / kPerRow);
  const Vec2 size = Vec2{columns, rows} * kCell + Vec2{0.6, 0.6};
  const auto draw = [=](Ref<Node> parent) {
    AddPanel(parent, {}, size, kKnown.Lighter(0.3f), 0.6f);
    for (int i = 0; i < count; ++i) AddSprite(parent, picture, CellCentre(i, columns, rows, kCell), 0.88f * kCell);
    const Ref<Drawing> crosses = AddDrawing(parent);
    // Crosses count back from the end: 2 out of 7 fall on cells 5 and 6. This needs `crossedOut`
    // to be no greater than `count`, or the index would start below zero.
    for (int i = count - crossedOut; i < count; ++i) {
      const Vec2 centre = CellCentre(i, columns, rows, kCell);
      for (Vec2 arm : {Vec2{0.7, 0.7}, Vec2{0.7, -0.7}}) crosses->Line(centre - arm, centre + arm, {kInk, 0.16f});
    }
  };
  const std::string crossed = crossedOut > 0 ? fmt::format(" {} crossed out", crossedOut) : "";
  return {fmt::format("{} {}{}", count, picture, crossed), size, draw};
}

Figure Sign(const std::string& sign) {
  return {sign, {1, 1.6}, [=](Ref<Node> parent) { Write(parent, sign, {}, 13); }};
}

}  // namespace vorby::topics::pictures

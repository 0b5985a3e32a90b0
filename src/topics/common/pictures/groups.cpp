/*
 * Draws arrays, boxes of equal groups and number tracks. Arrays and tracks place their cells
 * directly with `CellCentre`; equal groups are put together from copies of one box figure, laid
 * out in one or two rows.
 */
#include "topics/common/pictures/groups.h"

#include "engine/core/strings.h"
#include "topics/common/pictures/ink.h"

namespace vorby::topics::pictures {
namespace {

/// A box with that many of a picture, set as nearly in a square as they go, with a short last row centred.
Figure BoxOf(const std::string& picture, int count) {
  constexpr float kCell = 1.2f;
  // Seven pictures have a root of about 2.6, so they get 3 columns and then 3 rows. `count` must
  // be at least 1, because the columns divide it.
  const int columns = static_cast<int>(std::ceil(std::sqrt(count))), rows = (count + columns - 1) / columns;
  const Vec2 size = Vec2{columns, rows} * kCell + Vec2{0.6, 0.6};
  const auto draw = [=](Ref<Node> parent) {
    AddDrawing(parent)->Box(Rect::Around({}, size - Vec2{0.15, 0.15}), kBlank, kOutline, 0.35f);
    for (int i = 0; i < count; ++i) {
      // Only the last row can have gaps, and half of their width moves it to the middle. Seven in
      // 3 by 3 leaves 2 gaps, so the last picture moves right by one cell.
      const int gapsInRow = i / columns == rows - 1 ? columns * rows - count : 0;
      AddSprite(parent, picture, CellCentre(i, columns, rows, kCell) + Vec2{gapsInRow * kCell / 2, 0}, 0.88f * kCell);
    }
  };
  return {"box", size, draw};
}

}  // namespace

Figure Array(int rows, int columns, const std::string& picture) {
  constexpr float kCell = 1.3f;
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    for (int i = 0; i < rows * columns; ++i) {
      const Vec2 centre = CellCentre(i, columns, rows, kCell);
      if (picture.empty()) {
        // The colour changes with each row, so that the rows can be told apart and counted.
        drawing->Circle(centre, 0.36f * kCell, i / columns % 2 == 0 ? kOrange : kPurple, kThinLine);
      } else {
        AddSprite(parent, picture, centre, 0.86f * kCell);
      }
    }
  };
  return {fmt::format("{} rows of {} {}", rows, columns, picture.empty() ? "dots" : picture),
          Vec2{columns, rows} * kCell, draw};
}

Figure EqualGroups(const std::string& picture, int groups, int each) {
  constexpr int kMostInOneRow = 4;
  constexpr float kGap = 0.5f;
  const Figure box = BoxOf(picture, each);
  // Above four groups the boxes split into two rows, and an odd one goes on top: 5 become 3 above
  // and 2 below. Up to four, the lower list is empty.
  const int below = groups > kMostInOneRow ? groups / 2 : 0;
  Figure figure =
      Stacked({SideBySide(std::vector(groups - below, box), kGap), SideBySide(std::vector(below, box), kGap)}, kGap);
  figure.description = fmt::format("{} boxes of {} {}", groups, each, picture);
  return figure;
}

Figure NumberTrack(const std::vector<std::string>& cells) {
  constexpr float kCell = 3;
  const int count = static_cast<int>(cells.size());
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    for (int i = 0; i < count; ++i) {
      const Vec2 centre = CellCentre(i, count, 1, kCell);
      drawing->Box(Rect::Around(centre, {kCell, kCell}), FillFor(cells[i]), kOutline);
      // The box is 0.3 narrower than the square, so a long number shrinks before it touches the
      // outline.
      Write(parent, cells[i], centre, 12, {kCell - 0.3f, kCell});
    }
  };
  return {"number track " + Join(cells, ", "), {kCell * count + 0.2f, kCell + 0.2f}, draw};
}

}  // namespace vorby::topics::pictures

// The frame's damage: where the window must be drawn anew, in 16-pixel cells that a piece that came, went, moved or
// changed touches, less those that an opaque piece which stayed as it was covers in front of the change. It runs once
// the frame's pieces are matched with the window's last (frame_matching.cpp), and before anything is drawn; the still
// layers use its cells too, to copy in only what their pieces touch.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/batcher.h"
#include "engine/render/compositing.h"

namespace vorby::compositing {
namespace {

/// The damage is gathered in squares of this many pixels.
constexpr float kDamageCell = 16;
/// More parts than this are joined, those that grow least by it first. Each part costs a few draw calls.
constexpr size_t kMostDamagedAreas = 40;
/// Two parts that one would hold with no more than this many pixels to spare are drawn as one.
constexpr float kJoiningSlack = 48 * 48;
/// Around each changed piece, for the softened edges that a piece draws out to the rim of its triangles.
constexpr float kDamageMargin = 2;

/// The pixels that drawing two parts as one would draw twice or for nothing.
float Waste(const Rect& a, const Rect& b) { return AreaOf(Union(a, b)) - AreaOf(a) - AreaOf(b); }

/// Adds an area to the parts to draw, joining it with any that it overlaps or nearly does; past the most that there may
/// be, the two that waste least are joined.
void AddArea(std::vector<Rect>& areas, Rect area) {
  if (Empty(area)) return;
  for (bool joined = true; joined;) {
    joined = false;
    for (auto other = areas.begin(); other != areas.end(); ++other) {
      if (!other->Overlaps(area) && Waste(*other, area) > kJoiningSlack) continue;
      area = Union(area, *other);
      areas.erase(other);
      joined = true;
      break;
    }
  }
  areas.push_back(area);
  while (areas.size() > kMostDamagedAreas) {
    std::pair<size_t, size_t> best{0, 1};
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        if (Waste(areas[i], areas[j]) < Waste(areas[best.first], areas[best.second])) best = {i, j};
      }
    }
    areas[best.first] = Union(areas[best.first], areas[best.second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best.second));
  }
}

/// Whether the change of that number leaves the pixels of a cell as they were, as where something opaque in front hides

}  // namespace

TouchedCells::TouchedCells(const std::vector<Rect>& changed, const Rect& window)
    : window_(window),
      columns_(static_cast<int>(std::ceil(window.max.x / kDamageCell))),
      rows_(static_cast<int>(std::ceil(window.max.y / kDamageCell))) {
  // Each area adds one to the cells that it touches, marked at its corners, whose running sums give how many touch
  // each cell; running sums of whether any does then give the touched cells before each column and row.
  const int stride = columns_ + 1;
  sums_.assign(static_cast<size_t>(stride * (rows_ + 1)), 0);
  const auto cell = [](float pixel, int most) { return std::clamp(static_cast<int>(pixel / kDamageCell), 0, most); };
  const auto at = [&](int column, int row) -> int& { return sums_[static_cast<size_t>(row * stride + column)]; };
  for (const Rect& area : changed) {
    if (Empty(area)) continue;
    const int left = cell(area.min.x, columns_), right = cell(std::ceil(area.max.x + kDamageCell - 1), columns_);
    const int bottom = cell(area.min.y, rows_), top = cell(std::ceil(area.max.y + kDamageCell - 1), rows_);
    if (left >= right || bottom >= top) continue;
    ++at(left, bottom);
    --at(right, bottom);
    --at(left, top);
    ++at(right, top);
  }
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      at(column, row) += (column > 0 ? at(column - 1, row) : 0) + (row > 0 ? at(column, row - 1) : 0) -
                         (column > 0 && row > 0 ? at(column - 1, row - 1) : 0);
    }
  }
  std::vector<int> touched(static_cast<size_t>(stride * (rows_ + 1)), 0);
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const int is = at(column, row) > 0;
      empty_ = empty_ && !is;
      touched[static_cast<size_t>((row + 1) * stride + column + 1)] =
          is + touched[static_cast<size_t>(row * stride + column + 1)] +
          touched[static_cast<size_t>((row + 1) * stride + column)] -
          touched[static_cast<size_t>(row * stride + column)];
    }
  }
  sums_ = std::move(touched);
}

float TouchedCells::Covered(const Rect& area) const {
  const Rect inside = Intersection(area, window_);
  if (Empty(inside) || empty_) return 0;
  // What a cell holds of the area is the product of what its column and its row hold, so the cells fall into three
  // columns (the first, those wholly across and the last) by three rows, each of whose touched cells hold alike.
  struct Band {
    int from, to;
    float pixels;
  };
  const auto bands = [](float from, float to, int most) {
    const int first = std::clamp(static_cast<int>(from / kDamageCell), 0, most - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(to / kDamageCell)) - 1, first, most - 1);
    if (first == last) return std::array<Band, 3>{Band{first, first + 1, to - from}, Band{}, Band{}};
    return std::array<Band, 3>{Band{first, first + 1, (first + 1) * kDamageCell - from},
                               Band{first + 1, last, kDamageCell}, Band{last, last + 1, to - last * kDamageCell}};
  };
  float covered = 0;
  for (const Band& column : bands(inside.min.x, inside.max.x, columns_)) {
    for (const Band& row : bands(inside.min.y, inside.max.y, rows_)) {
      if (column.to <= column.from || row.to <= row.from) continue;
      const int count =
          Sum(column.to, row.to) - Sum(column.from, row.to) - Sum(column.to, row.from) + Sum(column.from, row.from);
      covered += static_cast<float>(count) * column.pixels * row.pixels;
    }
  }
  return covered;
}

std::vector<Rect> CoveringCells(const std::vector<Rect>& changed, const Rect& window, const HiddenCell& hidden) {
  const int columns = static_cast<int>(std::ceil(window.max.x / kDamageCell));
  const int rows = static_cast<int>(std::ceil(window.max.y / kDamageCell));
  std::vector<bool> touched(static_cast<size_t>(columns * rows));
  const auto cell = [](float pixel, int most) { return std::clamp(static_cast<int>(pixel / kDamageCell), 0, most); };
  for (size_t change = 0; change < changed.size(); ++change) {
    const Rect& area = changed[change];
    if (Empty(area)) continue;
    const int left = cell(area.min.x, columns), right = cell(std::ceil(area.max.x + kDamageCell - 1), columns);
    const int bottom = cell(area.min.y, rows), top = cell(std::ceil(area.max.y + kDamageCell - 1), rows);
    for (int row = bottom; row < top; ++row) {
      for (int column = left; column < right; ++column) {
        const size_t at = row * columns + column;
        if (touched[at]) continue;
        const Vec2 corner{column * kDamageCell, row * kDamageCell};
        touched[at] =
            !hidden || !hidden(change, Intersection({corner, corner + Vec2{kDamageCell, kDamageCell}}, window));
      }
    }
  }
  struct Run {
    int from, to, firstRow;
  };
  std::vector<Rect> areas;
  std::vector<Run> open, next;
  const auto close = [&](const Run& run, int row) {
    const Rect cells{{run.from * kDamageCell, run.firstRow * kDamageCell}, {run.to * kDamageCell, row * kDamageCell}};
    AddArea(areas, Intersection(cells, window));
  };
  for (int row = 0; row <= rows; ++row) {
    next.clear();
    for (int column = 0; row < rows && column < columns;) {
      if (!touched[row * columns + column]) {
        ++column;
        continue;
      }
      Run run{column, column, row};
      while (run.to < columns && touched[row * columns + run.to]) ++run.to;
      column = run.to;
      for (const Run& above : open) {
        if (above.from == run.from && above.to == run.to) run.firstRow = above.firstRow;
      }
      next.push_back(run);
    }
    for (const Run& above : open) {
      const bool carried = std::any_of(next.begin(), next.end(),
                                       [&](const Run& run) { return run.from == above.from && run.to == above.to; });
      if (!carried) close(above, row);
    }
    open.swap(next);
  }
  return areas;
}

}  // namespace vorby::compositing

namespace vorby {
using namespace compositing;

Rect Batcher::PixelsOf(const Piece& piece, const std::vector<GpuVertex>& vertices) const {
  Rect area{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
            {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  // Triangles that leave every pixel as it was show nowhere: all their colours wholly clear, and the border or
  // outline of a box or a glyph as well. A picture's own colour is multiplied by the clear one.
  bool invisible = true;
  // Nothing shows outside its clip, as a list's items beyond the edges of the list do not.
  Rect clip = area;
  for (uint32_t i = piece.firstVertex; i < piece.firstVertex + piece.vertexCount; ++i) {
    const GpuVertex& vertex = vertices[i];
    clip = {Lower(clip.min, vertex.clip.min), Higher(clip.max, vertex.clip.max)};
    const bool bordered =
        vertex.paint == static_cast<float>(Paint::Box) || vertex.paint == static_cast<float>(Paint::Glyph);
    invisible = invisible && vertex.colour == PackedColour{} && !(bordered && vertex.second != PackedColour{});
    const Vec3 position = vertex.position;
    // Behind the eye, or nearly: where it shows is not worth working out.
    if (!(position.z > 1e-4f)) return {{-1e9f, -1e9f}, {1e9f, 1e9f}};
    const Vec2 pixel{position.x / position.z, position.y / position.z};
    area = {Lower(area.min, pixel), Higher(area.max, pixel)};
  }
  if (piece.vertexCount == 0 || invisible) return {};
  area = {area.min - Vec2{kDamageMargin, kDamageMargin}, area.max + Vec2{kDamageMargin, kDamageMargin}};
  return Intersection(Intersection(Outwards(area), Outwards(clip)), piece.needs.scissor);
}

std::vector<Rect> Batcher::Damage(int width, int height, const std::vector<bool>& unmatched) const {
  const Rect window{{}, {static_cast<float>(width), static_cast<float>(height)}};
  // Pieces that stay as they were and hide what lies behind them, in this frame's order and in the last one's: a
  // change behind one of them, and before it in its frame, leaves the window as it was there.
  struct Occluder {
    size_t index;
    Rect core;
  };
  const auto occluders = [&](const std::vector<Piece>& pieces, const std::vector<GpuVertex>& vertices,
                             const std::vector<uint32_t>& indices, const auto& stays) {
    std::vector<Occluder> found;
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Piece& piece = pieces[i];
      if (!stays(i)) continue;
      const Rect core = Intersection(piece.core, window);
      if (core.size().x >= kDamageCell && core.size().y >= kDamageCell) found.push_back({i, core});
    }
    return found;
  };
  std::vector<bool> movedAway(window_.pieces.size());
  for (const Piece& piece : pieces_) {
    if (piece.movedFrom != kNone) movedAway[piece.movedFrom] = true;
  }
  // One whose colours changed is new, though it has settled.
  const auto changedNow = [&](const Piece& piece) {
    return piece.since == frame_ || piece.tintedAt == frame_ || piece.movedFrom != kNone;
  };
  const std::vector<Occluder> now =
      occluders(pieces_, vertices_, indices_, [&](size_t i) { return !changedNow(pieces_[i]); });
  const std::vector<Occluder> then = occluders(window_.pieces, window_.vertices, window_.indices,
                                               [&](size_t i) { return !unmatched[i] && !movedAway[i]; });

  // Each change, and the piece that made it in its own frame.
  std::vector<Rect> changed;
  std::vector<std::pair<const std::vector<Occluder>*, size_t>> made;
  for (size_t i = 0; i < pieces_.size(); ++i) {
    if (!changedNow(pieces_[i])) continue;
    changed.push_back(Intersection(pixels_[i], window));
    made.emplace_back(&now, i);
  }
  for (size_t i = 0; i < unmatched.size(); ++i) {
    if (!unmatched[i] && !movedAway[i]) continue;
    changed.push_back(Intersection(PixelsOf(window_.pieces[i], window_.vertices), window));
    made.emplace_back(&then, i);
  }
  return CoveringCells(changed, window, [&](size_t change, const Rect& cell) {
    const std::vector<Occluder>& over = *made[change].first;
    const size_t maker = made[change].second;
    return std::any_of(over.begin(), over.end(), [&](const Occluder& occluder) {
      return occluder.index > maker && occluder.core.min.x <= cell.min.x && occluder.core.min.y <= cell.min.y &&
             cell.max.x <= occluder.core.max.x && cell.max.y <= occluder.core.max.y;
    });
  });
}

}  // namespace vorby

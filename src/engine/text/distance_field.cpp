#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace vorby::text {
namespace {

/// The outline is traced on a bitmap this many times finer. It is odd, so that pixel centres coincide.
constexpr int kFineness = 3;
constexpr int kFullCover = 255;
constexpr float kHalfCover = kFullCover / 2.f;

int CoverAt(const Raster& fine, int x, int y) {
  return x < 0 || y < 0 || x >= fine.width || y >= fine.height ? 0 : fine.pixels[y * fine.width + x];
}

/// The points where the outline passes between two neighbouring pixel centres.
std::vector<Vec2> TraceOutline(const Raster& fine) {
  std::vector<Vec2> points;
  const auto cross = [&points](Vec2 from, Vec2 step, int here, int there) {
    if ((here > kHalfCover) != (there > kHalfCover))
      points.push_back(from + step * ((kHalfCover - here) / (there - here)));
  };
  for (int y = -1; y < fine.height; ++y) {
    for (int x = -1; x < fine.width; ++x) {
      const int here = CoverAt(fine, x, y);
      cross({x, y}, {1, 0}, here, CoverAt(fine, x + 1, y));
      cross({x, y}, {0, 1}, here, CoverAt(fine, x, y + 1));
    }
  }
  return points;
}

/// An unfilled bitmap that holds the fine one with a margin.
Raster FrameAround(const Raster& fine, int margin) {
  const auto down = [](float finePixels) { return static_cast<int>(std::floor(finePixels / kFineness)); };
  const auto up = [](float finePixels) { return static_cast<int>(std::ceil(finePixels / kFineness)); };
  Raster frame{.left = down(fine.left) - margin, .top = up(fine.top) + margin};
  frame.width = up(fine.left + fine.width) + margin - frame.left;
  frame.height = frame.top - (down(fine.top - fine.height) - margin);
  return frame;
}

/// Lowers the squared distances of the pixels within `spread` of a point of the outline.
void Approach(std::vector<float>& squares, const Raster& field, Vec2 point, int spread) {
  const int column = static_cast<int>(point.x), row = static_cast<int>(point.y);
  const int firstX = std::max(column - spread + 1, 0), endX = std::min(column + spread + 1, field.width);
  const int firstY = std::max(row - spread + 1, 0), endY = std::min(row + spread + 1, field.height);
  for (int y = firstY; y < endY; ++y) {
    float* line = squares.data() + y * field.width;
    const float rise = y - point.y;
    for (int x = firstX; x < endX; ++x) {
      const float run = x - point.x;
      const float square = run * run + rise * rise;
      line[x] = square < line[x] ? square : line[x];
    }
  }
}

/// In pixels, positive inside. On the outline itself the cover is a better measure than the nearest traced point.
float SignedDistance(int cover, float square) {
  if (cover == 0) return -std::sqrt(square);
  if (cover == kFullCover) return std::sqrt(square);
  return (cover - kHalfCover) / kFullCover / kFineness;
}

}  // namespace

Raster DistanceField(Face face, uint32_t index, int pixelsPerEm, int spread) {
  const Raster fine = Rasterise(face, index, pixelsPerEm * kFineness);
  if (fine.pixels.empty()) return {};
  Raster field = FrameAround(fine, spread);

  // The fine pixel that lies under the centre of the field's first.
  const int originX = field.left * kFineness - fine.left + kFineness / 2;
  const int originY = fine.top - field.top * kFineness + kFineness / 2;

  std::vector<float> squares(field.width * field.height, spread * spread);
  for (const Vec2 point : TraceOutline(fine)) {
    Approach(squares, field, (point - Vec2(originX, originY)) / kFineness, spread);
  }

  field.pixels.reserve(squares.size());
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      const int cover = CoverAt(fine, originX + x * kFineness, originY + y * kFineness);
      const float distance = SignedDistance(cover, squares[y * field.width + x]);
      field.pixels.push_back(static_cast<uint8_t>(kHalfCover * (1 + distance / spread) + 0.5f));
    }
  }
  return field;
}

}  // namespace vorby::text

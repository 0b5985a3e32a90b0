#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace vorby::text {
namespace {

/// The outline is traced on a bitmap this many times finer. It is odd, so that pixel centres coincide.
constexpr int kFineness = 3;
constexpr int kFullCover = 255;
constexpr float kHalfCover = kFullCover / 2.f;

int CoverAt(const Raster& fine, int x, int y) {
  return x < 0 || y < 0 || x >= fine.width || y >= fine.height ? 0 : fine.pixels[y * fine.width + x];
}

/// The points where the outline passes between two neighbouring pixel centres, the bitmap's surroundings counting
/// as uncovered.
std::vector<Vec2> TraceOutline(const Raster& fine) {
  // A border of uncovered pixels spares the loops from testing for the bitmap's edges, and a few more at the end
  // let them look at eight pixels at once, to pass quickly over those where the outline is not.
  const int width = fine.width + 2, height = fine.height + 2;
  std::vector<uint8_t> covers(width * height + 16, 0), insides(covers.size(), 0);
  for (int y = 0; y < fine.height; ++y) {
    std::copy_n(fine.pixels.data() + y * fine.width, fine.width, covers.data() + (y + 1) * width + 1);
  }
  for (size_t i = 0; i < covers.size(); ++i) insides[i] = covers[i] > kHalfCover;
  const auto eight = [](const uint8_t* at) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
  };

  std::vector<Vec2> points;
  const auto cross = [&points](Vec2 from, Vec2 step, int here, int there) {
    points.push_back(from + step * ((kHalfCover - here) / (there - here)));
  };
  for (int y = 0; y < height; ++y) {
    const int line = y * width, next = y + 1 < height ? line + width : line;
    for (int x = 0; x < width; ++x) {
      if (x + 8 < width) {
        const uint64_t here = eight(&insides[line + x]);
        if (((here ^ eight(&insides[line + x + 1])) | (here ^ eight(&insides[next + x]))) == 0) {
          x += 7;
          continue;
        }
      }
      const bool inside = insides[line + x];
      if (x + 1 < width && inside != insides[line + x + 1]) {
        cross({x - 1, y - 1}, {1, 0}, covers[line + x], covers[line + x + 1]);
      }
      if (inside != insides[next + x]) cross({x - 1, y - 1}, {0, 1}, covers[line + x], covers[next + x]);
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

/// Finds each pixel's nearest point of the outline: the pixels around each point start from it, and two sweeps
/// over the field, one forwards and one backwards, hand each pixel its neighbours' nearest point where that lies
/// nearer. The time goes with the field's pixels, not with the outline's points times the spread's square.
class NearestPoints {
 public:
  /// A border of pixels spares the sweeps from testing for the field's edges. Until a pixel learns of a point, it
  /// holds one so far away that any other is nearer.
  NearestPoints(const Raster& field, int spread)
      : width_(field.width),
        height_(field.height),
        stride_(width_ + 2),
        farthest_(spread * spread),
        nearest_(stride_ * (height_ + 2), {{kFar, kFar}, kFar * kFar}) {}

  void Seed(Vec2 point) {
    const int column = static_cast<int>(std::floor(point.x)), row = static_cast<int>(std::floor(point.y));
    for (int y = std::max(row - 1, 0); y <= std::min(row + 2, height_ - 1); ++y) {
      for (int x = std::max(column - 1, 0); x <= std::min(column + 2, width_ - 1); ++x) {
        Offer(nearest_[IndexOf(x, y)], Vec2(x, y), point);
      }
    }
  }

  void Sweep() {
    const int up = -stride_, down = stride_;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) TakeFrom(x, y, {up - 1, up, up + 1, -1});
      for (int x = width_ - 1; x >= 0; --x) TakeFrom(x, y, {1});
    }
    for (int y = height_ - 1; y >= 0; --y) {
      for (int x = width_ - 1; x >= 0; --x) TakeFrom(x, y, {down + 1, down, down - 1, 1});
      for (int x = 0; x < width_; ++x) TakeFrom(x, y, {-1});
    }
  }

  /// No farther than the spread.
  float SquareAt(int x, int y) const { return std::min(nearest_[IndexOf(x, y)].square, farthest_); }

 private:
  /// Far enough that its square is still a number.
  static constexpr float kFar = 1e6f;

  struct Nearest {
    Vec2 point;
    float square;
  };

  int IndexOf(int x, int y) const { return (y + 1) * stride_ + x + 1; }

  static void Offer(Nearest& nearest, Vec2 centre, Vec2 point) {
    const float run = centre.x - point.x, rise = centre.y - point.y;
    const float square = run * run + rise * rise;
    if (square < nearest.square) nearest = {point, square};
  }

  /// `steps` are offsets in the array to the neighbours to learn from.
  void TakeFrom(int x, int y, std::initializer_list<int> steps) {
    Nearest& here = nearest_[IndexOf(x, y)];
    for (const int step : steps) Offer(here, Vec2(x, y), (&here)[step].point);
  }

  int width_, height_, stride_;
  float farthest_;
  std::vector<Nearest> nearest_;
};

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

  NearestPoints nearest(field, spread);
  for (const Vec2 point : TraceOutline(fine)) nearest.Seed((point - Vec2(originX, originY)) / kFineness);
  nearest.Sweep();

  field.pixels.reserve(field.width * field.height);
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      const int cover = CoverAt(fine, originX + x * kFineness, originY + y * kFineness);
      const float distance = SignedDistance(cover, nearest.SquareAt(x, y));
      field.pixels.push_back(static_cast<uint8_t>(kHalfCover * (1 + distance / spread) + 0.5f));
    }
  }
  return field;
}

}  // namespace vorby::text

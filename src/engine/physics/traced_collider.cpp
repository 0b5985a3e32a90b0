#include "engine/physics/traced_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/geometry.h"

namespace vorby {
namespace {

/// The pixels of one part, by index, in a mask as large as the image.
struct Part {
  std::vector<uint8_t> inside;
  int width = 0, height = 0;
  int first = -1;  ///< its first pixel in reading order

  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && inside[y * width + x]; }
};

/// The largest 4-connected part of the opaque pixels.
Part LargestPart(const Image& image, float leastAlpha) {
  const int width = image.width, height = image.height, count = width * height;
  const auto least = static_cast<int>(std::ceil(std::clamp(leastAlpha, 0.f, 1.f) * 255));
  std::vector<int> label(count, 0);
  for (int i = 0; i < count; ++i) label[i] = image.pixels[4 * i + 3] >= std::max(least, 1) ? -1 : 0;

  int bestLabel = 0, bestSize = 0, bestFirst = -1, next = 0;
  std::vector<int> waiting;
  for (int start = 0; start < count; ++start) {
    if (label[start] != -1) continue;
    label[start] = ++next;
    waiting.assign(1, start);
    int size = 0;
    while (!waiting.empty()) {
      const int i = waiting.back();
      waiting.pop_back();
      ++size;
      const int x = i % width, y = i / width;
      const auto visit = [&](bool within, int j) {
        if (within && label[j] == -1) {
          label[j] = next;
          waiting.push_back(j);
        }
      };
      visit(x > 0, i - 1);
      visit(x + 1 < width, i + 1);
      visit(y > 0, i - width);
      visit(y + 1 < height, i + width);
    }
    if (size > bestSize) bestLabel = next, bestSize = size, bestFirst = start;
  }

  Part part{.inside = std::vector<uint8_t>(count), .width = width, .height = height, .first = bestFirst};
  for (int i = 0; i < count; ++i) part.inside[i] = label[i] == bestLabel && bestLabel != 0;
  return part;
}

/// Walks the cracks between the part's pixels and the others, keeping the part on the right (rows run downwards), and
/// returns the pixel corners, counted from the top left, at which the walk turns.
std::vector<Vec2> CornersAround(const Part& part) {
  // For each heading (right, down, left, up): the step, and the pixels ahead of a corner to the right and the left.
  constexpr int kStep[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  constexpr int kAheadRight[4][2] = {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}};
  constexpr int kAheadLeft[4][2] = {{0, -1}, {0, 0}, {-1, 0}, {-1, -1}};
  const int startX = part.first % part.width, startY = part.first / part.width;
  int x = startX, y = startY, heading = 0;
  std::vector<Vec2> corners{{x, y}};
  while (true) {
    x += kStep[heading][0], y += kStep[heading][1];
    // The first pixel in reading order has nothing of the part above it or to its left, so the walk passes its top
    // left corner only once, at the end.
    if (x == startX && y == startY) break;
    int turned = heading;
    if (!part.At(x + kAheadRight[heading][0], y + kAheadRight[heading][1])) {
      turned = (heading + 1) % 4;
    } else if (part.At(x + kAheadLeft[heading][0], y + kAheadLeft[heading][1])) {
      turned = (heading + 3) % 4;
    }
    if (turned != heading) corners.push_back({x, y});
    heading = turned;
  }
  return corners;
}

float DistanceToLine(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float length = Length(along);
  if (length == 0) return Distance(point, from);
  return std::abs(along.x * (point.y - from.y) - along.y * (point.x - from.x)) / length;
}

/// Keeps the corners from `first` to `last` that stray further than `tolerance` from the lines between those kept.
void KeepCorners(const std::vector<Vec2>& ring, size_t first, size_t last, float tolerance, std::vector<Vec2>& kept) {
  const size_t count = ring.size();
  float furthest = 0;
  size_t at = first;
  for (size_t i = (first + 1) % count; i != last; i = (i + 1) % count) {
    const float distance = DistanceToLine(ring[i], ring[first], ring[last % count]);
    if (distance > furthest) furthest = distance, at = i;
  }
  if (furthest <= tolerance) return kept.push_back(ring[first]);
  KeepCorners(ring, first, at, tolerance, kept);
  KeepCorners(ring, at, last, tolerance, kept);
}

std::vector<Vec2> Simplified(const std::vector<Vec2>& ring, float tolerance) {
  size_t far = 0;
  for (size_t i = 1; i < ring.size(); ++i) {
    if (Distance(ring[i], ring[0]) > Distance(ring[far], ring[0])) far = i;
  }
  std::vector<Vec2> kept;
  KeepCorners(ring, 0, far, tolerance, kept);
  KeepCorners(ring, far, 0, tolerance, kept);
  return kept.size() >= 3 ? kept : ring;
}

}  // namespace

std::vector<Vec2> OpaqueOutline(const Image& image, float leastAlpha, float tolerance) {
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() < 4u * image.width * image.height) return {};
  const Part part = LargestPart(image, leastAlpha);
  if (part.first < 0) return {};
  std::vector<Vec2> corners = Simplified(CornersAround(part), tolerance);
  // Turned the right way up, the walk ran clockwise.
  for (Vec2& corner : corners) corner.y = image.height - corner.y;
  std::reverse(corners.begin(), corners.end());
  return corners;
}

void TracedCollider2D::Trace() {
  const Ref<Sprite> shown = sprite ? sprite : Get<Sprite>();
  if (!shown) return;
  const Picture& picture = shown->picture;
  const Rect area = shown->pictureArea();
  if (picture.revision() == traced_ && area == tracedArea_) return;
  traced_ = picture.revision();
  tracedArea_ = area;
  const std::optional<Image> pixels = picture.Pixels();
  points.clear();
  if (!pixels) return;
  const Vec2 scale = Over(area.size(), {pixels->width, pixels->height});
  for (const Vec2 corner : OpaqueOutline(*pixels, leastAlpha, tolerance)) {
    points.push_back(area.min + Vec2{corner.x * scale.x, corner.y * scale.y});
  }
  // A flipped picture turns the outline over, and it must still run anticlockwise.
  if ((scale.x < 0) != (scale.y < 0)) std::reverse(points.begin(), points.end());
}

void TracedCollider2D::OnEnable() {
  Trace();
  PolygonCollider2D::OnEnable();
}

Ref<TracedCollider2D> AddTracedCollider2D(Ref<Sprite> sprite) {
  const auto collider = sprite->object()->Add<TracedCollider2D>();
  collider->sprite = sprite;
  collider->Trace();
  return collider;
}

}  // namespace vorby

#include "topics/common/pictures/coordinates.h"

#include <algorithm>

#include "topics/common/pictures/ink.h"

namespace vorby::topics::pictures {
namespace {

constexpr float kSide = 8.4f, kNumberSize = 6.2f;
constexpr int kNumberedSteps = 10;
constexpr Stroke kGridLine{Hex(0xB9C6E4), 0.05f};
constexpr Colour kMarker = Hex(0xE5484D);

/// The numbers that both axes run through.
struct Reach {
  int low, high;

  bool Holds(const std::vector<Vec2>& points) const {
    return std::all_of(points.begin(), points.end(), [&](Vec2 p) {
      return Rect{{low, low}, {high, high}}.Contains(p);
    });
  }
  Vec2 Place(Vec2 point) const { return (point - Vec2{low + high, low + high} / 2) * kSide / (high - low); }
};

void DrawAxes(Ref<Node> parent, Ref<Drawing> drawing, Reach reach) {
  constexpr float kArrow = 0.65f, kNumberGap = 0.37f, kGapBesideAxis = 0.18f;
  const Vec2 xEnd = reach.Place({reach.high, 0}) + Vec2{kArrow, 0},
             yEnd = reach.Place({0, reach.high}) + Vec2{0, kArrow};
  drawing->Arrow(reach.Place({reach.low, 0}), xEnd, {kInk, 0.08f});
  drawing->Arrow(reach.Place({0, reach.low}), yEnd, {kInk, 0.08f});
  Write(parent, "x", xEnd + Vec2{0.35, 0}, kNumberSize);
  Write(parent, "y", yEnd + Vec2{0.45, -0.1}, kNumberSize);
  const int step = (reach.high - reach.low) / kNumberedSteps;
  // Along axes that cross in the middle every other mark has its number: their minuses would run the numbers of
  // every mark together, and at the crossing the two -1s into each other.
  const bool crossing = reach.low < 0;
  for (int n = reach.low; n <= reach.high; n += step) {
    if (crossing && (n == 0 || (n / step) % 2 != 0)) continue;
    // A negative number's digits stand under its mark and its minus hangs to the left, as a teacher writes them, so
    // that -1 keeps clear of the y axis.
    const Ref<Label> along = Write(parent, std::to_string(n), reach.Place({n, 0}) - Vec2{0, kNumberGap}, kNumberSize);
    if (n < 0) {
      const float whole = along->localBounds().size().x;
      along->text = std::to_string(-n);
      const float digits = along->localBounds().size().x;
      along->text = std::to_string(n);
      along->SetLocalPosition(along->localPosition() - Vec3{(whole - digits) / 2, 0});
    }
    if (n == 0) continue;
    const Ref<Label> height = Write(parent, std::to_string(n), {}, kNumberSize);
    height->SetLocalPosition(reach.Place({0, n}) - Vec2{kGapBesideAxis + height->localBounds().size().x / 2, 0});
  }
}

}  // namespace

Figure CoordinateGrid(const CoordinateGridParts& parts) {
  Reach reach = parts.fourQuadrants ? Reach{-5, 5} : Reach{0, 10};
  if (!reach.Holds(parts.points)) reach = {2 * reach.low, 2 * reach.high};
  if (!reach.Holds(parts.points)) throw std::invalid_argument("a point lies off the grid");
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    drawing->Box(Rect::Around({}, {kSide, kSide}), kBlank);
    for (int n = reach.low; n <= reach.high; ++n) {
      drawing->Line(reach.Place({n, reach.low}), reach.Place({n, reach.high}), kGridLine);
      drawing->Line(reach.Place({reach.low, n}), reach.Place({reach.high, n}), kGridLine);
    }
    std::vector<Vec2> shape;
    for (const Vec2 corner : parts.shape) shape.push_back(reach.Place(corner));
    if (!shape.empty()) drawing->Polygon(shape, kUnknown.WithAlpha(0.5f), kThinLine);
    if (parts.mirror) drawing->Line(reach.Place({0, reach.low}), reach.Place({0, reach.high}), {kBlue, 0.28f});
    DrawAxes(parent, drawing, reach);
    for (const Vec2 point : parts.points) {
      const Ref<Drawing> cross = AddDrawing(NewObject(parent, "Point", reach.Place(point)));
      for (const Vec2 arm : {Vec2{0.22, 0.22}, Vec2{0.22, -0.22}}) cross->Line(-arm, arm, {kMarker, 0.15f});
    }
  };
  std::string description = "coordinate grid";
  for (const Vec2 point : parts.points) description += fmt::format(" ({}, {})", point.x, point.y);
  return {description, {kSide + 2.2f, kSide + 1.6f}, draw};
}

}  // namespace vorby::topics::pictures

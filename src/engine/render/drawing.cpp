/*
 * Keeps a list of shapes and replays it on a canvas. The drawing methods come down to four forms,
 * which pass through `Add`: it widens the bounds and stores the shape as shared and constant.
 * `Draw` replays them in the order of adding, so later shapes lie on top, and tints them on the
 * way. Boxes and ovals reach the canvas whole, other fills as triangles, and a dashed line is
 * first cut into plain strokes.
 */
#include "engine/render/canvas.h"
#include "engine/render/geometry.h"
#include "engine/render/shapes.h"

namespace vorby {
namespace {

constexpr float kArrowHeadLength = 4;  // in widths of the line
constexpr float kArrowHeadHalfWidth = 2;
constexpr float kMostDashes = 2000;

bool Shows(const Stroke& stroke) { return stroke.width > 0 && stroke.colour.a > 0; }

/// The dashes of a line, fitted so that an open one starts and ends with a dash.
std::vector<std::vector<Vec2>> Dashes(std::vector<Vec2> points, bool closed, const Stroke& stroke) {
  if (closed) points.push_back(points.front());
  std::vector<float> reached{0};
  for (size_t i = 1; i < points.size(); ++i) reached.push_back(reached.back() + Distance(points[i - 1], points[i]));
  // Gaps are as long as dashes, so n dashes take 2n lengths round a closed line but 2n - 1 along
  // an open one. An open line of 100 with dashes of 10 gives (10 + 1) / 2 = 5.5, rounded to 6,
  // each 100 / 11 long, about 9.1.
  const float count = std::clamp(std::round((reached.back() / stroke.dash + !closed) / 2), 1.f, kMostDashes);
  const float length = reached.back() / (2 * count - !closed);
  // Taken off both ends of a dash to leave room for round line ends. Stopping at half the length
  // keeps `from` from passing `to`.
  const float roundEnd = std::min(stroke.width, length) / 2;

  std::vector<std::vector<Vec2>> dashes(static_cast<size_t>(count));
  // Shared by the dashes and only moved forward, as the distances asked for never shrink.
  // `pointAt` needs it to be the end of the stretch that holds the distance.
  size_t next = 1;
  const auto pointAt = [&](float distance) {
    return Lerp(points[next - 1], points[next], InverseLerp(reached[next - 1], reached[next], distance));
  };
  float start = 0;
  for (std::vector<Vec2>& dash : dashes) {
    const float from = start + roundEnd, to = start + length - roundEnd;
    while (next + 1 < points.size() && reached[next] < from) ++next;
    dash.push_back(pointAt(from));
    while (next + 1 < points.size() && reached[next] < to) dash.push_back(points[next++]);
    dash.push_back(pointAt(to));
    start += 2 * length;
  }
  return dashes;
}

void DrawStroke(Canvas& canvas, const std::vector<Vec2>& points, bool closed, const Stroke& stroke) {
  // A single point is drawn plain, as `Dashes` needs a stretch to measure.
  if (stroke.dash > 0 && points.size() > 1) {
    for (const auto& dash : Dashes(points, closed, stroke))
      DrawStroke(canvas, dash, false, {stroke.colour, stroke.width});
    return;
  }
  std::vector<PathPoint> path;
  path.reserve(points.size());
  for (const Vec2 point : points) path.push_back({point, stroke.width, stroke.colour});
  canvas.DrawPath(path, closed);
}

std::vector<Vec2> OutlineOf(const RoundBox& box) {
  if (box.oval) return ArcPoints(box.area.centre(), box.area.size() / 2, 0, 360);
  const float radius = std::min({box.radius, box.area.size().x / 2, box.area.size().y / 2});
  std::vector<Vec2> points;
  // The arcs join up only while `CornersOf` starts at the bottom left and goes round the way
  // angles grow.
  float angle = 180;
  for (const Vec2 centre : CornersOf(Grown(box.area, {-radius, -radius}))) {
    for (const Vec2 point : ArcPoints(centre, {radius, radius}, angle, angle + 90)) points.push_back(point);
    angle += 90;
  }
  return points;
}

/// A whole outline is the box's own border, half of which lies outside it.
void DrawOutlinedBox(Canvas& canvas, RoundBox box, Colour fill, const Stroke& outline) {
  box.top = box.bottom = fill;
  const bool bordered = Shows(outline) && outline.dash <= 0;
  if (bordered) {
    // A box 10 wide with an outline of 2 becomes 12 wide. The radius grows too, so that the middle
    // of the border keeps the one asked for.
    const float half = outline.width / 2;
    box.area = Grown(box.area, {half, half});
    box.radius += half;
    box.borderWidth = outline.width;
    box.borderColour = outline.colour;
  }
  canvas.DrawBox(box);
  if (Shows(outline) && !bordered) DrawStroke(canvas, OutlineOf(box), true, outline);
}

}  // namespace

struct Drawing::Shape {
  enum class Form { Open, Closed, Box, Oval };

  Form form = Form::Open;
  std::vector<Vec2> points;  ///< of a box or an oval, the bottom left and the top right
  Colour fill = kClear;
  Stroke stroke;
  float radius = 0;
  /// Found when it is first drawn.
  mutable std::vector<int> triangles;

  void Draw(Canvas& canvas, Colour tint) const {
    const Stroke tinted{stroke.colour * tint, stroke.width, stroke.dash};
    if (form == Form::Box || form == Form::Oval) {
      const RoundBox box{.area = {points[0], points[1]}, .radius = radius, .oval = form == Form::Oval};
      DrawOutlinedBox(canvas, box, fill * tint, tinted);
      return;
    }
    if (fill.a > 0) Fill(canvas, fill * tint);
    if (Shows(tinted)) DrawStroke(canvas, points, form == Form::Closed, tinted);
  }

  void Fill(Canvas& canvas, Colour colour) const {
    // These are indices into `points`, which must therefore stay as they are; the colour may
    // differ at each drawing.
    if (triangles.empty()) triangles = Triangulate(points);
    std::vector<Vertex> outline;
    outline.reserve(points.size());
    for (const Vec2 point : points) outline.push_back({point, colour});
    canvas.DrawPolygon(outline, triangles);
  }
};

void Drawing::Add(Shape shape) {
  if (shape.points.empty()) return;
  Extent extent;
  // With no shapes yet the bounds are left out, or they would draw the origin in.
  if (!shapes_.empty()) {
    extent.Add(bounds_.min);
    extent.Add(bounds_.max);
  }
  for (const Vec2 point : shape.points) extent.Add(point, shape.stroke.width / 2);
  bounds_ = extent.rect();
  shapes_.push_back(std::make_shared<const Shape>(std::move(shape)));
}

void Drawing::Clear() {
  shapes_.clear();
  bounds_ = {};
}

void Drawing::Line(Vec2 from, Vec2 to, Stroke stroke) { Polyline({from, to}, stroke); }

void Drawing::Polyline(const std::vector<Vec2>& points, Stroke stroke) { Add({.points = points, .stroke = stroke}); }

void Drawing::Arrow(Vec2 from, Vec2 to, Stroke stroke) {
  // One line width long, or a quarter of the arrow if that is less. With width 2 over a distance
  // of 20 the head is 8 long; over a distance of 4 it is 4 long and the shaft shrinks to nothing.
  const Vec2 along = Normalised(to - from) * std::min(stroke.width, Distance(from, to) / kArrowHeadLength);
  const Vec2 neck = to - along * kArrowHeadLength, side = LeftOf(along) * kArrowHeadHalfWidth;
  Line(from, neck, stroke);
  Polygon({to, neck + side, neck - side}, stroke.colour);
}

void Drawing::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, Stroke stroke) {
  Polyline(ArcPoints(centre, {radius, radius}, fromDegrees, toDegrees), stroke);
}

void Drawing::Polygon(const std::vector<Vec2>& corners, Colour fill, Stroke outline) {
  Add({Shape::Form::Closed, corners, fill, outline});
}

void Drawing::Box(Rect area, Colour fill, Stroke outline, float radius) {
  // The corners may come in any order: (5, 5) to (1, 1) is stored as (1, 1) to (5, 5).
  const Rect upright = Rect::Around(area.centre(), Absolute(area.size()));
  Add({Shape::Form::Box, {upright.min, upright.max}, fill, outline, radius});
}

void Drawing::Circle(Vec2 centre, float radius, Colour fill, Stroke outline) {
  Ellipse(centre, {radius, radius}, fill, outline);
}

void Drawing::Ellipse(Vec2 centre, Vec2 radii, Colour fill, Stroke outline) {
  Add({Shape::Form::Oval, {centre - Absolute(radii), centre + Absolute(radii)}, fill, outline});
}

void Drawing::Sector(Vec2 centre, float radius, float fromDegrees, float toDegrees, Colour fill, Stroke outline) {
  // With the centre as a corner, a full turn would show a line from the rim to the middle.
  if (std::abs(toDegrees - fromDegrees) >= 360) {
    Circle(centre, radius, fill, outline);
    return;
  }
  std::vector<Vec2> corners = ArcPoints(centre, {radius, radius}, fromDegrees, toDegrees);
  corners.push_back(centre);
  Polygon(corners, fill, outline);
}

Rect Drawing::localBounds() const { return bounds_; }

void Drawing::Draw(Canvas& canvas) const {
  for (const auto& shape : shapes_) shape->Draw(canvas, colour);
}

Ref<Drawing> AddDrawing(Ref<Node> parent, Vec3 position) {
  return NewObject(parent, "Drawing", position)->Add<Drawing>();
}

}  // namespace vorby

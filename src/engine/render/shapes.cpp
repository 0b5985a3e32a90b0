/*
 * Turns meshes, lines and trails into calls on a `Canvas`. A `Mesh` draws a tinted copy of its
 * vertices, and a `Line` spreads width and colour along its length. A `Trail` renews its points in
 * `LateUpdate`, with `ages_` kept in step with them.
 */
#include "engine/render/shapes.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/render/geometry.h"

namespace vorby {
namespace {

/// A trail takes a new point once its object has moved this many units.
constexpr float kTrailStep = 0.05f;

/// A gradient's value at a share of the way, from keys that each hold one.
template <class Key, class Value>
Value Blend(const std::vector<Key>& keys, float share, Value none, Value Key::*value) {
  if (keys.empty()) return none;
  // Keys must be in rising order of share. As `after` lies strictly beyond `share`, the two keys
  // blended are never at the same place; for keys at 0.2 and 0.6, a share of 0.3 is a quarter of
  // the way.
  const auto after = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.share > share; });
  if (after == keys.begin()) return (*after).*value;
  if (after == keys.end()) return keys.back().*value;
  const Key& before = *(after - 1);
  return Lerp(before.*value, (*after).*value, InverseLerp(before.share, after->share, share));
}

}  // namespace

Rect Mesh::localBounds() const {
  Extent extent;
  for (const Vertex& vertex : vertices) extent.Add(vertex.position.xy());
  return extent.rect();
}

void Mesh::Fill(const std::vector<Vec2>& corners, Colour colour) {
  Extent extent;
  for (const Vec2 corner : corners) extent.Add(corner);
  const Rect bounds = extent.rect();
  const float side = std::max(bounds.size().x, bounds.size().y);
  const Vec2 square = bounds.centre() - Vec2{side, side} / 2;
  vertices.clear();
  for (const Vec2 corner : corners) {
    // The picture is laid over a square, so it is not stretched: corners spanning 4 by 2 from the
    // origin give (0, 0) the place (0, 0.25).
    vertices.push_back({{corner.x, corner.y, 0}, colour, side > 0 ? (corner - square) / side : Vec2{}});
  }
  triangles = Triangulate(corners);
}

void Mesh::Draw(Canvas& canvas) const {
  const int count = static_cast<int>(vertices.size());
  if (std::any_of(triangles.begin(), triangles.end(), [&](int index) { return index < 0 || index >= count; })) {
    throw std::out_of_range("a triangle names a vertex that the mesh lacks");
  }
  // A copy, since tinting the mesh's own vertices would multiply the colour in again at each draw.
  std::vector<Vertex> tinted = vertices;
  for (Vertex& vertex : tinted) vertex.colour = vertex.colour * colour;
  canvas.DrawMesh(tinted, triangles, picture);
}

Rect Line::localBounds() const {
  Extent extent;
  const float widest = std::max(width, endWidth.value_or(0));
  for (const Vec3 point : points) extent.Add((inWorld ? ToLocal(point) : point).xy(), widest / 2);
  return extent.rect();
}

void Line::Draw(Canvas& canvas) const {
  if (points.size() < 2) return;
  float length = 0;
  // The full length is needed before any share: points at 0, 3 and 4 get 0, 0.75 and 1. The
  // closing stretch of a loop is not counted.
  for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);

  std::vector<PathPoint> path;
  float reached = 0;
  for (const Vec3 point : points) {
    if (!path.empty()) reached += Distance(path.back().position, point);
    const float share = InverseLerp(0, length, reached);
    const Colour shown = gradient ? colour * gradient->At(share) : Lerp(colour, EndColour(), share);
    path.push_back({point, Lerp(width, endWidth.value_or(width), share), shown});
  }
  if (inWorld) canvas.UseWorldSpace(0);
  canvas.DrawPath(path, loop);
}

// Colour and alpha have separate keys; without any, they are white and opaque.
Colour Gradient::At(float share) const {
  return Blend(colours, share, kWhite, &ColourKey::colour).WithAlpha(Blend(alphas, share, 1.f, &AlphaKey::alpha));
}

Colour Line::EndColour() const { return endColour.value_or(colour); }

Colour Trail::EndColour() const { return endColour.value_or(colour.WithAlpha(0)); }

void Trail::Clear() {
  points.clear();
  ages_.clear();
}

// The newest point comes first, so that the line's end is the trail's tail.
void Trail::LateUpdate() {
  // Points added at the back from elsewhere start at age 0.
  ages_.resize(points.size());
  for (float& age : ages_) age += DeltaTime();
  while (!ages_.empty() && ages_.back() > seconds) {
    ages_.pop_back();
    points.pop_back();
  }
  // An object at rest adds no points, so its trail shrinks to a single one, which `Line::Draw`
  // skips.
  if (emitting && (points.empty() || Distance(points.front(), position()) >= kTrailStep)) {
    points.insert(points.begin(), position());
    ages_.insert(ages_.begin(), 0);
  }
}

}  // namespace vorby

/*
 * Draws solids as flat facets, shaded corner by corner. The facets of each form are built once, in
 * a unit cube about the origin: a box from its axes, the others by sweeping a profile round the y
 * axis. `Solid::Draw` scales them, skips those that face away, lights the rest from a fixed
 * direction and hands each to the canvas as a fan of triangles.
 */
#include "engine/render/canvas.h"
#include "engine/render/geometry.h"
#include "engine/render/shapes.h"

namespace vorby {
namespace {

constexpr int kSides = 40;
constexpr int kSphereBands = 16;
constexpr Vec3 kTowardsLight{-0.42f, 0.66f, -0.62f};
constexpr float kAmbientLight = 0.72f, kDirectLight = 0.34f;

struct Corner {
  Vec3 position, normal;
};
/// A flat, convex piece of a solid that fills the unit cube; its corners run clockwise when seen from outside.
using Facet = std::vector<Corner>;

std::vector<Facet> BoxFacets() {
  const Vec3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  std::vector<Facet> facets;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      // `across` changes sign with `side`, so that the corners of opposite faces both run the same
      // way round when seen from outside.
      const Vec3 normal = axes[axis] * side, across = axes[(axis + 1) % 3] * side, up = axes[(axis + 2) % 3];
      Facet& facet = facets.emplace_back();
      for (const Vec2 c : CornersOf({{-1, -1}, {1, 1}}))
        facet.push_back({(normal + across * c.x + up * c.y) / 2, normal});
    }
  }
  return facets;
}

/// A corner in the upright plane, turned about the y axis to one of the sides.
Corner Turned(const Corner& corner, int side) {
  const Quat turn = Quat::About({0, 1, 0}, 360.f * side / kSides);
  return {turn * corner.position, turn * corner.normal};
}

/// The surface swept by a profile that runs upwards, closed by a disc wherever it ends off the axis.
std::vector<Facet> Swept(const std::vector<Corner>& profile) {
  std::vector<Facet> facets;
  Facet base, lid;
  for (int side = 0; side < kSides; ++side) {
    for (size_t i = 1; i < profile.size(); ++i) {
      const Corner &low = profile[i - 1], &high = profile[i];
      Facet facet{Turned(low, side), Turned(low, side + 1), Turned(high, side + 1), Turned(high, side)};
      // A point on the axis turns onto itself, so one of its two copies goes and the quad becomes
      // a triangle.
      if (low.position.x == 0) facet.erase(facet.begin());
      if (high.position.x == 0) facet.pop_back();
      facets.push_back(facet);
    }
    // Turned backwards, since the base is seen from below and must still run clockwise.
    base.push_back(Turned({profile.front().position, {0, -1, 0}}, -side));
    lid.push_back(Turned({profile.back().position, {0, 1, 0}}, side));
  }
  if (profile.front().position.x != 0) facets.push_back(base);
  if (profile.back().position.x != 0) facets.push_back(lid);
  return facets;
}

std::vector<Corner> HalfCircle() {
  std::vector<Corner> profile;
  for (int band = 0; band <= kSphereBands; ++band) {
    Vec2 normal = Direction(180.f * band / kSphereBands - 90);
    // Exactly 0 at the poles, because `Swept` compares with 0 and a rounded cosine might miss it.
    if (band % kSphereBands == 0) normal.x = 0;
    profile.push_back({normal / 2, normal});
  }
  return profile;
}

const std::vector<Facet>& FacetsOf(Solid::Form form) {
  // The cone's side rises along (-0.5, 1), and (2, 1) is square to that: -1 + 1 = 0.
  constexpr Vec3 kOutwards{1, 0, 0}, kUpTheCone{2, 1, 0};
  // In the order of `Solid::Form`, whose value is the index.
  static const std::vector<Facet> kFacets[] = {
      BoxFacets(),
      Swept(HalfCircle()),
      Swept({{{0.5, -0.5}, kOutwards}, {{0.5, 0.5}, kOutwards}}),
      Swept({{{0.5, -0.5}, kUpTheCone}, {{0, 0.5}, kUpTheCone}}),
  };
  return kFacets[static_cast<int>(form)];
}

/// The triangles of any convex outline are the first of these.
std::span<const int> Fan(size_t corners) {
  static const std::vector<int> kFan = [] {
    std::vector<int> fan;
    // A disc, with `kSides` corners, needs all 38 triangles; a box's face uses the first two.
    for (int i = 2; i < kSides; ++i) fan.insert(fan.end(), {0, i - 1, i});
    return fan;
  }();
  return {kFan.data(), 3 * (corners - 2)};
}

}  // namespace

Rect Solid::localBounds() const { return Rect::Around({}, size.xy()); }

void Solid::Draw(Canvas& canvas) const {
  const Matrix sized = Matrix::From({}, {}, size), placed = matrix() * sized;
  // Cross products of the axes keep normals square to their faces under uneven scaling, but point
  // them inwards when mirrored, hence the negation below.
  const Matrix forNormals{Cross(placed.y, placed.z), Cross(placed.z, placed.x), Cross(placed.x, placed.y)};
  const bool mirrored = Dot(placed.x, forNormals.x) < 0;
  std::vector<Vertex> outline;
  for (const Facet& facet : FacetsOf(form)) {
    const auto corner = [&](int i) { return sized.Point(facet[i].position); };
    // Mirroring reverses the winding, so the test flips with it. The facets that remain cannot
    // overlap, the solid being convex, so their order is free.
    if (canvas.ShowsFront(corner(0), corner(1), corner(2)) == mirrored) continue;
    outline.clear();
    for (const Corner& c : facet) {
      const Vec3 normal = Normalised(forNormals.Vector(mirrored ? -c.normal : c.normal));
      const float light = kAmbientLight + kDirectLight * Dot(normal, kTowardsLight);
      outline.push_back({sized.Point(c.position), colour.Darker(1 - light)});
    }
    canvas.DrawPolygon(outline, Fan(outline.size()));
  }
}

}  // namespace vorby

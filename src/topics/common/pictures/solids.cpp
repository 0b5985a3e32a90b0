/*
 * Builds figures of solids and of their nets from corner coordinates. A flat-faced solid is a list
 * of vertices and faces wrapped in a painter, which projects it, works out which faces look at the
 * viewer, fills those and lays the edges on top. Round solids skip that path and are drawn from
 * half ellipses at fixed sizes. Nets are laid out flat at a convenient scale, and one shared step
 * fits them into the same box.
 */
#include "topics/common/pictures/solids.h"

#include <map>

#include "engine/core/strings.h"
#include "topics/common/pictures/flat_shapes.h"
#include "topics/common/pictures/ink.h"

namespace vorby::topics::pictures {
namespace {

constexpr Vec2 kSolidBox{kShapeSize, kShapeSize}, kMargin{0.4, 0.4};
constexpr Stroke kHidden{kInk.WithAlpha(0.7f), 0.07f, 0.2f};

/// A convex solid that holds the origin; z points at the viewer.
struct Polyhedron {
  std::vector<Vec3> vertices;
  // Indices into the vertices, in order round the rim, the last joining the first. Either
  // direction will do, as the drawing turns the normals outwards itself.
  std::vector<std::vector<int>> faces;
};

// Each corner adds its front vertex at an even index and its back one right after. With 4 sides
// the last corner has front 6, so next wraps from 8 to 0 and the side face is 6, 7, 1, 0.
Polyhedron Prism(int sides, Vec3 scale) {
  Polyhedron solid{.faces = {{}, {}}};
  for (const Vec2 corner : RegularPolygon(sides)) {
    const int front = static_cast<int>(solid.vertices.size()), next = (front + 2) % (2 * sides);
    for (const float z : {scale.z, -scale.z}) solid.vertices.push_back({corner.x * scale.x, corner.y * scale.y, z});
    solid.faces[0].push_back(front);
    solid.faces[1].push_back(front + 1);
    solid.faces.push_back({front, front + 1, next + 1, next});
  }
  return solid;
}

// The tip has the index `sides`, which the triangles name before it is added after the loop. The
// base lies below zero and the tip above, which keeps the origin inside.
Polyhedron Pyramid(int sides) {
  Polyhedron solid{.faces = {{}}};
  for (const Vec2 corner : RegularPolygon(sides)) {
    const int here = static_cast<int>(solid.vertices.size());
    solid.vertices.push_back({corner.x, -0.4f, corner.y});
    solid.faces[0].push_back(here);
    solid.faces.push_back({here, (here + 1) % sides, sides});
  }
  solid.vertices.push_back({0, 1.05f, 0});
  return solid;
}

/// Turned about the upright, so that no face is seen edge on and every vertex can be counted.
Polyhedron Turned(Polyhedron solid, float degrees) {
  for (Vec3& vertex : solid.vertices) {
    const Vec2 level = Rotated({vertex.x, vertex.z}, degrees);
    vertex = {level.x, vertex.y, level.y};
  }
  return solid;
}

// Swapping y and z sets the prism's length upright, so that its two ends become top and bottom.
Polyhedron StandingPrism(int sides) {
  Polyhedron solid = Prism(sides, {1, 1, 0.85});
  for (Vec3& vertex : solid.vertices) std::swap(vertex.y, vertex.z);
  return solid;
}

// The turn about the upright must come before the tilt: in the other order, upright edges would
// lean sideways in the picture.
Vec3 Viewed(Vec3 point) {
  constexpr float kTurn = 26, kTilt = 18;
  const Vec2 turned = Rotated({point.x, point.z}, kTurn), tilted = Rotated({point.y, turned.y}, kTilt);
  return {turned.x, tilted.x, tilted.y};
}

// The faces need no sorting by depth, because those of a convex solid that look at the viewer do
// not overlap.
void DrawPolyhedron(Ref<Drawing> drawing, const Polyhedron& solid, Colour fill) {
  constexpr Vec3 kLight{-0.45, 0.75, 0.5};
  Corners flat;
  for (const Vec3 vertex : solid.vertices) flat.push_back(Viewed(vertex).xy());
  flat = FittedInto(flat, kSolidBox);
  std::map<std::pair<int, int>, bool> edgeIsSeen;
  for (const std::vector<int>& face : solid.faces) {
    const auto vertex = [&](int i) { return Viewed(solid.vertices[face[i]]); };
    // The cross product may point inwards, depending on the order of the corners. With the origin
    // inside the solid, an outward normal has a positive product with a vertex of its face, so a
    // negative one is flipped.
    Vec3 outwards = Normalised(Cross(vertex(1) - vertex(0), vertex(2) - vertex(0)));
    if (Dot(outwards, vertex(0)) < 0) outwards = -outwards;
    Corners corners;
    for (size_t i = 0; i < face.size(); ++i) {
      corners.push_back(flat[face[i]]);
      // Two faces may walk their shared edge in opposite directions; ordering the indices gives
      // both the same key. An edge is seen as soon as one of its faces is.
      edgeIsSeen[std::minmax(face[i], face[(i + 1) % face.size()])] |= outwards.z > 0;
    }
    if (outwards.z > 0) drawing->Polygon(corners, fill.Lighter(0.6f * Clamp01(Dot(outwards, kLight))));
  }
  // Edges follow the fills, which would otherwise cover the dashed ones behind them.
  for (const auto& [edge, seen] : edgeIsSeen)
    drawing->Line(flat[edge.first], flat[edge.second], seen ? kOutline : kHidden);
}

/// A level circle as it is seen: its near half from left to right when `side` is -1, and its far half when 1.
Corners HalfRim(float radius, float y, int side) {
  constexpr int kSteps = 32;
  constexpr float kFlattening = 0.3f;
  Corners points;
  for (int i = 0; i <= kSteps; ++i) {
    const Vec2 round = Direction(180.f * i / kSteps) * radius;
    points.push_back({-round.x, y + side * kFlattening * round.y});
  }
  return points;
}

/// The near half of a base and the points above it, with the far half dashed.
void DrawRoundBody(Ref<Drawing> drawing, float radius, float y, const Corners& top, Colour fill) {
  // The near rim ends at the right, so `top` has to start on the right and finish on the left, or
  // the outline would cross itself.
  Corners outline = HalfRim(radius, y, -1);
  outline.insert(outline.end(), top.begin(), top.end());
  drawing->Polygon(outline, fill, kOutline);
  drawing->Polyline(HalfRim(radius, y, 1), kHidden);
}

void DrawCylinder(Ref<Drawing> drawing) {
  constexpr float kRadius = 2, kTop = 2.3f;
  DrawRoundBody(drawing, kRadius, -kTop, {{kRadius, kTop}, {-kRadius, kTop}}, kGreen);
  // The factor 0.3 repeats the flattening in HalfRim, so change both together. Drawn last, the
  // ellipse covers the body's straight top edge.
  drawing->Ellipse({0, kTop}, {kRadius, 0.3f * kRadius}, kGreen.Lighter(0.5f), kOutline);
}

void DrawCone(Ref<Drawing> drawing) { DrawRoundBody(drawing, 2.3f, -2.3f, {{0, 3}}, kOrange); }

void DrawSphere(Ref<Drawing> drawing) {
  constexpr float kRadius = 2.8f;
  drawing->Circle({}, kRadius, kRed, kOutline);
  drawing->Ellipse({-1, 1.6}, {0.7, 0.45}, kRed.Lighter(0.6f));
  drawing->Polyline(HalfRim(kRadius, 0, -1), kThinLine);
  drawing->Polyline(HalfRim(kRadius, 0, 1), kHidden);
}

using Painter = std::function<void(Ref<Drawing>)>;

Painter Painting(Polyhedron solid, Colour fill) {
  return [=](Ref<Drawing> drawing) { DrawPolyhedron(drawing, solid, fill); };
}

// The faces are fitted as one list of corners, so that they share a scale and stay joined. The
// drawing cuts that list up again by the number of corners in each face.
Figure Net(const std::string& description, const std::vector<Corners>& faces) {
  Corners all;
  for (const Corners& face : faces) all.insert(all.end(), face.begin(), face.end());
  const auto draw = [=, fitted = FittedInto(all, kSolidBox)](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    auto first = fitted.begin();
    for (const Corners& face : faces) {
      drawing->Polygon({first, first + face.size()}, kKnown, kOutline);
      first += face.size();
    }
  };
  return {description, kSolidBox + kMargin, draw};
}

Corners Oblong(Vec2 low, Vec2 high) { return {low, {high.x, low.y}, high, {low.x, high.y}}; }

}  // namespace

Figure SolidShape(const std::string& name) {
  // The cube's depth must equal the side of its square: with corners 1 from the middle a side is
  // about 1.414, and z runs from -0.707 to 0.707.
  static const std::map<std::string, Painter> kSolids{
      {"Cube", Painting(Prism(4, {1, 1, std::sqrt(0.5f)}), kBlue)},
      {"Cuboid", Painting(Prism(4, {2, 1, 0.8}), kPurple)},
      {"TriangularPrism", Painting(Prism(3, {1, 1, 1.5}), kRed)},
      {"PentagonalPrism", Painting(Turned(StandingPrism(5), -24), kOrange)},
      {"HexagonalPrism", Painting(Turned(StandingPrism(6), -15), kGreen)},
      {"Tetrahedron", Painting(Turned(Pyramid(3), -12), kBlue)},
      {"Pyramid", Painting(Pyramid(4), kUnknown)},
      {"PentagonalPyramid", Painting(Turned(Pyramid(5), -18), kPurple)},
      {"Cylinder", DrawCylinder},
      {"Cone", DrawCone},
      {"Sphere", DrawSphere},
  };
  const auto solid = kSolids.find(name);
  if (solid == kSolids.end()) return {};
  return {name, kSolidBox + kMargin, [paint = solid->second](Ref<Node> parent) { paint(AddDrawing(parent)); }};
}

Figure SquareNet(const std::vector<std::string>& rows) {
  std::vector<Corners> faces;
  for (int y = 0; y < std::ssize(rows); ++y) {
    for (int x = 0; x < std::ssize(rows[y]); ++x) {
      // Rows go down while y goes up: row 0 lies between 0 and 1, row 1 between -1 and 0. Other
      // characters leave a gap.
      if (rows[y][x] == 'x') faces.push_back(Oblong({x, -y}, {x + 1, 1 - y}));
    }
  }
  return Net("net " + Join(rows, " "), faces);
}

Figure PyramidNet(int sides) {
  const Corners base = RegularPolygon(sides);
  std::vector<Corners> faces{base};
  for (int i = 0; i < sides; ++i) {
    const Vec2 from = base[i], to = base[(i + 1) % sides], middle = (from + to) / 2;
    // The triangle is equilateral, its tip about 0.866 of a side beyond the side's middle.
    // Pointing away from the origin is outwards because the base is centred there.
    faces.push_back({from, middle + Normalised(middle) * Distance(from, to) * Direction(60).y, to});
  }
  return Net(fmt::format("net of a pyramid on {} sides", sides), faces);
}

Figure PrismNet(int sides) {
  Corners top = RegularPolygon(sides), bottom;
  // Moving the last corner to the origin rests the edge between the last and first corners on the
  // strip's top line, y = 0. The other end is the mirror image below the strip.
  const Vec2 foot = top.back();
  const float side = Distance(foot, top.front()), length = 1.6f * side;
  for (Vec2& corner : top) {
    corner -= foot;
    bottom.push_back({corner.x, -length - corner.y});
  }
  std::vector<Corners> faces{top, bottom};
  for (int i = 0; i < sides; ++i) faces.push_back(Oblong({(i - 1) * side, -length}, {i * side, 0}));
  return Net(fmt::format("net of a prism on {} sides", sides), faces);
}

}  // namespace vorby::topics::pictures

/*
 * Draws the solids as SVG text, gives their counts of faces, edges and vertices, and deals the
 * solids of a wave into lanes. SolidSvg sends flat-sided solids through PolyhedronSvg, which turns
 * the corners, drops the hidden faces and shades the rest, while the sphere, cone and cylinder are
 * put together from circles, ellipses and arcs. Both ways share the same scale and pitch, so the
 * solids look as if seen from one place. DrawWave stands apart from the drawing and works with
 * target numbers only.
 */
#include "story/reravezud/vuvazoro_razudo/solids.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/maths.h"

namespace vorby::reravezud::vuvazoro_razudo {
namespace {

// Here x runs right, y up and, once a point has been through Viewed, z towards the viewer.
struct V3 {
  float x, y, z;
  V3 operator-(V3 o) const { return {x - o.x, y - o.y, z - o.z}; }
};
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The vector must not have zero length, as the division would then give no usable direction.
V3 Unit(V3 a) {
  const float length = std::sqrt(Dot(a, a));
  return {a.x / length, a.y / length, a.z / length};
}

/// Seen turned 30° about the upright and from 20° above, so that three faces of a cube show.
constexpr float kYaw = 30 * kPi / 180, kPitch = 20 * kPi / 180;
/// Light from the upper left, a little in front.
const V3 kLight = Unit({-0.5f, 0.8f, 0.6f});
constexpr float kInkWidth = 0.035f;

// Turns about the upright first, then tips towards the viewer. Both steps are pure rotations, so
// directions such as normals can go through it as well as points. A cube's top, {0, 1, 0}, becomes
// about {0, 0.94, 0.34}: its positive z means that it shows.
V3 Viewed(V3 p) {
  const float x = p.x * std::cos(kYaw) + p.z * std::sin(kYaw), z = -p.x * std::sin(kYaw) + p.z * std::cos(kYaw);
  return {x, p.y * std::cos(kPitch) - z * std::sin(kPitch), p.y * std::sin(kPitch) + z * std::cos(kPitch)};
}

// A shade up to 1 darkens towards black, and above 1 it moves towards white, so a strong colour
// can still be lit. A channel of 128 gives 64 at 0.5 and 153 at 1.2.
std::string Hex(uint32_t colour, float shade) {
  const auto channel = [&](int shift) {
    const float c = static_cast<float>(colour >> shift & 255) / 255;
    const float shaded = shade <= 1 ? c * shade : c + (1 - c) * (shade - 1);
    return static_cast<int>(std::lround(std::clamp(shaded, 0.f, 1.f) * 255));
  };
  return fmt::format("#{:02x}{:02x}{:02x}", channel(16), channel(8), channel(0));
}

// Each face lists its corners in order round its edge, as numbers into corners. Either direction
// will do, since PolyhedronSvg turns the normals outwards itself.
struct Polyhedron {
  std::vector<V3> corners;
  std::vector<std::vector<int>> faces;
};

// Takes half lengths, so Box(0.5f, 0.5f, 0.5f) is a cube of side 1 about the origin.
Polyhedron Box(float x, float y, float z) {
  return {{{-x, -y, -z}, {x, -y, -z}, {x, y, -z}, {-x, y, -z}, {-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}},
          {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {3, 2, 6, 7}, {0, 3, 7, 4}, {1, 2, 6, 5}}};
}

Polyhedron PolyhedronOf(int solid) {
  switch (solid) {
    case kCube:
      return Box(0.5f, 0.5f, 0.5f);
    case kCuboid:
      return Box(0.72f, 0.38f, 0.42f);
    case kPyramid:
      return {{{-0.55f, -0.45f, -0.55f},
               {0.55f, -0.45f, -0.55f},
               {0.55f, -0.45f, 0.55f},
               {-0.55f, -0.45f, 0.55f},
               {0, 0.6f, 0}},
              {{0, 1, 2, 3}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}};
    default:  // a triangular prism lying along x
      return {{{-0.72f, -0.42f, -0.5f},
               {-0.72f, -0.42f, 0.5f},
               {-0.72f, 0.45f, 0},
               {0.72f, -0.42f, -0.5f},
               {0.72f, -0.42f, 0.5f},
               {0.72f, 0.45f, 0}},
              {{0, 1, 2}, {3, 4, 5}, {0, 1, 4, 3}, {1, 2, 5, 4}, {0, 2, 5, 3}}};
  }
}

/// The faces that look towards the viewer, each shaded by how squarely the light falls on it.
std::string PolyhedronSvg(const Polyhedron& shape, uint32_t colour, float scale, float middle) {
  // The mean of the corners lies inside a convex solid, which makes it the point to tell outwards
  // from inwards by.
  V3 centre{0, 0, 0};
  for (const V3& c : shape.corners) centre = {centre.x + c.x, centre.y + c.y, centre.z + c.z};
  const float n = static_cast<float>(shape.corners.size());
  centre = {centre.x / n, centre.y / n, centre.z / n};
  std::string svg;
  for (const std::vector<int>& face : shape.faces) {
    std::vector<V3> seen;
    V3 faceCentre{0, 0, 0};
    for (const int i : face) {
      seen.push_back(Viewed(shape.corners[i]));
      faceCentre = {faceCentre.x + shape.corners[i].x, faceCentre.y + shape.corners[i].y,
                    faceCentre.z + shape.corners[i].z};
    }
    // Three corners give the plane, so a face must be flat and its first three corners must not
    // lie on one line.
    V3 normal =
        Unit(Cross(shape.corners[face[1]] - shape.corners[face[0]], shape.corners[face[2]] - shape.corners[face[0]]));
    const float count = static_cast<float>(face.size());
    // A normal that points back to the centre is turned round. The box's face {0, 1, 2, 3} at z =
    // -0.5 first gets {0, 0, 1}; the product with its offset is -0.5, so it becomes {0, 0, -1}.
    if (Dot(normal,
            {faceCentre.x / count - centre.x, faceCentre.y / count - centre.y, faceCentre.z / count - centre.z}) < 0) {
      normal = {-normal.x, -normal.y, -normal.z};
    }
    const V3 facing = Unit(Viewed(normal));
    // Faces turned away or seen edge-on are left out. On a convex solid those that remain never
    // overlap, so they need no sorting by depth; a hollow or notched shape would.
    if (facing.z <= 1e-4f) continue;
    std::string points;
    // y is subtracted because SVG counts it downwards.
    for (const V3& p : seen) points += fmt::format("{:.2f},{:.2f} ", middle + p.x * scale, middle - p.y * scale);
    // The light is fixed relative to the viewer, hence the turned normal. Shades run from 0.74 to
    // 1.14: a cube's top gets about 1.08, its left side 0.95 and its front 0.74.
    const float shade = 0.74f + 0.4f * std::max(0.f, Dot(facing, kLight));
    svg += fmt::format(R"(<polygon points="{}" fill="{}"/>)", points, Hex(colour, shade));
  }
  return svg;
}

}  // namespace

// The rows follow the numbers of the solids, which must be 0 to 6, as nothing checks the index.
// Round solids count flat faces only: {2, 0, 0} is a cylinder's two ends.
Properties PropertiesOf(int solid) {
  constexpr Properties kProperties[] = {{1, 0, 1}, {6, 12, 8}, {6, 12, 8}, {2, 0, 0}, {5, 8, 5}, {0, 0, 0}, {5, 9, 6}};
  return kProperties[solid];
}

std::string SolidSvg(int solid, uint32_t colour, int side) {
  // One unit is 0.52 of the side. At 320 pixels that is 166.4, so a cube's corner, 0.87 units from
  // the middle, stays within 144 pixels of it however the cube is turned.
  const float size = static_cast<float>(side), scale = size * 0.52f, middle = size / 2;
  const float ink = kInkWidth * size;
  std::string body;
  if (solid == kCube || solid == kCuboid || solid == kPyramid || solid == kTriangularPrism) {
    body = PolyhedronSvg(PolyhedronOf(solid), colour, scale, middle);
  } else if (solid == kSphere) {
    const float r = 0.62f * scale;
    body = fmt::format(R"(<circle cx="{0:.2f}" cy="{0:.2f}" r="{1:.2f}" fill="{2}"/>)", middle, r, Hex(colour, 0.95f));
    // A band of shade round the lower right, and a gleam at the upper left.
    body += fmt::format(R"(<circle cx="{:.2f}" cy="{:.2f}" r="{:.2f}" fill="{}" stroke="none"/>)", middle - 0.12f * r,
                        middle - 0.12f * r, 0.84f * r, Hex(colour, 1.08f));
    // The group written at the end gives every shape an ink outline, so patches of light must
    // switch it off with stroke="none".
    body += fmt::format(
        R"(<ellipse cx="{:.2f}" cy="{:.2f}" rx="{:.2f}" ry="{:.2f}" fill="#ffffff" opacity="0.55" stroke="none"/>)",
        middle - 0.38f * r, middle - 0.42f * r, 0.2f * r, 0.13f * r);
  } else {
    // A cylinder or a cone standing up: its rims are ellipses as seen from above.
    const bool cone = solid == kCone;
    // A level circle seen from the pitch's angle flattens to an ellipse whose half height is r
    // times its sine; upright lengths shrink by the cosine.
    const float r = (cone ? 0.58f : 0.5f) * scale, rimY = r * std::sin(kPitch);
    const float top = middle - (cone ? 0.62f : 0.55f) * scale * std::cos(kPitch);
    const float bottom = middle + (cone ? 0.48f : 0.55f) * scale * std::cos(kPitch);
    if (cone) {
      // The arc's last flag, 0, takes it from left to right by way of the bottom, which is the
      // near half of the rim.
      const std::string outline =
          fmt::format("M{0:.2f},{1:.2f} L{2:.2f},{3:.2f} A{4:.2f},{5:.2f} 0 0 0 {6:.2f},{3:.2f} Z", middle, top,
                      middle - r, bottom, r, rimY, middle + r);
      body = fmt::format(R"(<path d="{}" fill="{}" stroke="none"/>)", outline, Hex(colour, 0.96f));
      // The lit side, from the apex to the left of the rim.
      body += fmt::format(
          R"(<path d="M{0:.2f},{1:.2f} L{2:.2f},{3:.2f} A{4:.2f},{5:.2f} 0 0 0 {6:.2f},{7:.2f} Z" fill="{8}" stroke="none"/>)",
          middle, top, middle - r, bottom, r, rimY, middle - 0.25f * r, bottom + rimY * 0.97f, Hex(colour, 1.1f));
      // The outline is inked after both fills, since the lit patch would otherwise cover part of
      // its line.
      body += fmt::format(R"(<path d="{}" fill="none"/>)", outline);
    } else {
      const std::string outline =
          fmt::format("M{0:.2f},{1:.2f} L{0:.2f},{2:.2f} A{3:.2f},{4:.2f} 0 0 0 {5:.2f},{2:.2f} L{5:.2f},{1:.2f} Z",
                      middle - r, top, bottom, r, rimY, middle + r);
      body = fmt::format(R"(<path d="{}" fill="{}" stroke="none"/>)", outline, Hex(colour, 0.96f));
      // The patch ends on the rim: at 0.35 of the radius sideways, an ellipse stands at about 0.94
      // of its half height.
      body += fmt::format(
          R"(<path d="M{0:.2f},{1:.2f} L{0:.2f},{2:.2f} A{3:.2f},{4:.2f} 0 0 0 {5:.2f},{6:.2f} L{5:.2f},{7:.2f} Z" fill="{8}" stroke="none"/>)",
          middle - r, top, bottom, r, rimY, middle - 0.35f * r, bottom + rimY * 0.94f, top + rimY * 0.94f,
          Hex(colour, 1.08f));
      body += fmt::format(R"(<path d="{}" fill="none"/>)", outline);
      // The top comes last, to hide the straight upper edges of the outline and the lit patch.
      body += fmt::format(R"(<ellipse cx="{:.2f}" cy="{:.2f}" rx="{:.2f}" ry="{:.2f}" fill="{}"/>)", middle, top, r,
                          rimY, Hex(colour, 1.2f));
    }
  }
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)"
                     R"(<g stroke="#24204a" stroke-width="{1:.2f}" stroke-linejoin="round">{2}</g></svg>)",
                     side, ink, body);
}

// Lanes that get no solid keep the value Wave starts them with.
Wave DrawWave(RandomSource& random, int score) {
  Wave wave;
  wave.target = random.Between(0, kTargets - 1);
  // One entry for each lane still empty, so it must list as many as there are lanes.
  std::vector<int> free{0, 1, 2, 3, 4};
  // Picks a position in the list, not a lane. Once lane 3 is taken the list is {0, 1, 2, 4}, and
  // position 3 then means lane 4.
  const auto place = [&](int target) {
    const int at = random.Range(0, static_cast<int>(free.size()));
    wave.lanes[free[at]] = target;
    free.erase(free.begin() + at);
  };
  place(wave.target);
  // With the target this makes three solids at first, and all five lanes once the score reaches
  // kFullWaveScore.
  const int others = score < kFullWaveScore ? 2 : 4;
  for (int i = 0; i < others; ++i) {
    const int lane = random.Range(0, static_cast<int>(free.size()));
    // The ordered solid stands in one lane only, so that the order names one lane to shoot.
    int target = wave.target;
    while (target == wave.target) target = random.Between(0, kTargets - 1);
    // Only the target is kept from coming twice; two of the others may be alike.
    wave.lanes[free[lane]] = target;
    free.erase(free.begin() + lane);
  }
  return wave;
}

}  // namespace vorby::reravezud::vuvazoro_razudo

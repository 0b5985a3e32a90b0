#include "story/reravezud/funky_fruit_fun/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"

namespace vorby::reravezud::funky_fruit_fun {
namespace {

/// Paragraphs of the text table that name the shapes.
enum ShapeName {
  kEquilateral = 8,
  kIsosceles,
  kScalene,
  kRightAngled,
  kSquare,
  kOblong,
  kRhombus,
  kParallelogram,
  kTrapezium,
  kKite,
  kPentagon,
  kHexagon,
};

constexpr FruitLook kOrange{0xF57C12, 0xFFF1D6, 0xFFA33A, 0xFFF4DC, Inside::Segments};
constexpr FruitLook kLime{0x3E9A2E, 0xF0FAD2, 0x9ED65E, 0xF7FFE4, Inside::Segments};
constexpr FruitLook kLemon{0xFFC21A, 0xFFFBE3, 0xFFE35C, 0xFFFFF4, Inside::Segments};
constexpr FruitLook kMelon{0x2E8B47, 0xDDF5C6, 0xFF5E6C, 0x24204A, Inside::Seeds};
constexpr FruitLook kKiwi{0x8A5A35, 0x6FB83A, 0x9DDB5A, 0x24204A, Inside::Rays};
constexpr FruitLook kDragon{0xF2458F, 0xFF9CC8, 0xFFF7FA, 0x24204A, Inside::Speckles};
constexpr FruitLook kPlum{0x6A3FB0, 0xC99AF0, 0xFFD56B, 0xA8542C, Inside::Stone};
constexpr FruitLook kPeach{0xFF8552, 0xFFB27A, 0xFFD597, 0xA8542C, Inside::Stone};

/// The corners of a regular polygon with one at the top.
std::vector<Vec2> Regular(int sides) {
  std::vector<Vec2> corners;
  for (int i = 0; i < sides; ++i) corners.push_back(DotDirection(i, sides));
  return corners;
}

/// So that the furthest corner is one unit from the middle of the shape's box.
std::vector<Vec2> Fitted(std::vector<Vec2> corners) {
  Vec2 low = corners[0], high = corners[0];
  for (const Vec2 c : corners)
    low = {std::min(low.x, c.x), std::min(low.y, c.y)}, high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  const Vec2 middle = (low + high) / 2;
  float reach = 0;
  for (Vec2& c : corners) reach = std::max(reach, Length(c -= middle));
  for (Vec2& c : corners) c = c / reach;
  return corners;
}

const std::vector<FruitShape>& AllShapes() {
  static const std::vector<FruitShape> shapes = {
      {kEquilateral, Regular(3), 12, kOrange},
      {kIsosceles, Fitted({{0, 1}, {0.55f, -0.9f}, {-0.55f, -0.9f}}), 8, kMelon},
      {kScalene, Fitted({{-0.2f, 0.9f}, {0.95f, -0.7f}, {-0.9f, -0.5f}}), 8, kKiwi},
      {kRightAngled, Fitted({{-0.8f, 0.8f}, {0.8f, -0.8f}, {-0.8f, -0.8f}}), 8, kLemon},
      {kSquare, Fitted({{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}), 8, kLime},
      {kOblong, Fitted({{-1, 0.55f}, {1, 0.55f}, {1, -0.55f}, {-1, -0.55f}}), 8, kMelon},
      {kRhombus, Fitted({{0, 1}, {0.6f, 0}, {0, -1}, {-0.6f, 0}}), 8, kDragon},
      {kParallelogram, Fitted({{-0.6f, 0.55f}, {1, 0.55f}, {0.6f, -0.55f}, {-1, -0.55f}}), 8, kPlum},
      {kTrapezium, Fitted({{-0.5f, 0.6f}, {0.5f, 0.6f}, {1, -0.6f}, {-1, -0.6f}}), 8, kPeach},
      {kKite, Fitted({{0, 1}, {0.6f, 0.35f}, {0, -1}, {-0.6f, 0.35f}}), 8, kKiwi},
      {kPentagon, Regular(5), 10, kLemon},
      {kHexagon, Regular(6), 12, kOrange},
  };
  return shapes;
}

/// Within this, two points are the same.
constexpr float kNear = 1e-3f;

Vec2 Reflected(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 along = (b - a) / Length(b - a);
  const Vec2 offset = point - a;
  const Vec2 onLine = along * (offset.x * along.x + offset.y * along.y);
  return a + onLine * 2.f - offset;
}

std::string Points(const std::vector<Vec2>& corners, float scale, float side) {
  std::string points;
  for (const Vec2 c : corners) points += fmt::format("{:.2f},{:.2f} ", side / 2 + c.x * scale, side / 2 - c.y * scale);
  return points;
}

std::vector<Vec2> Scaled(std::vector<Vec2> corners, float by) {
  for (Vec2& c : corners) c = c * by;
  return corners;
}

/// A picture of the fruit in pixels, with y upwards from the middle, and what is drawn on it so far.
struct Drawing {
  float side;
  std::string svg;
  Vec2 origin;  ///< from the middle of the picture, where the points drawn are measured from

  float X(Vec2 at) const { return side / 2 + origin.x + at.x; }
  float Y(Vec2 at) const { return side / 2 - origin.y - at.y; }
  /// The shape with its corners rounded off by `round`, its outline where the corners would be.
  void Rounded(const std::vector<Vec2>& corners, float round, uint32_t colour) {
    std::vector<Vec2> inset = Inset(corners, round);
    for (Vec2& corner : inset) corner = corner + origin;
    svg += fmt::format(
        R"(<polygon points="{0}" fill="#{1:06x}" stroke="#{1:06x}" stroke-width="{2:.2f}" stroke-linejoin="round"/>)",
        Points(inset, 1, side), colour, 2 * round);
  }
  void Circle(float radius, uint32_t colour) { Dot({}, radius, colour); }
  void Dot(Vec2 at, float radius, uint32_t colour) {
    svg += fmt::format(R"(<circle cx="{:.2f}" cy="{:.2f}" r="{:.2f}" fill="#{:06x}"/>)", X(at), Y(at), radius, colour);
  }
  /// A seed that points away from the middle.
  void Seed(Vec2 at, float length, uint32_t colour) {
    const float degrees = -std::atan2(at.y, at.x) / kPi * 180;
    svg += fmt::format(
        R"svg(<ellipse cx="{0:.2f}" cy="{1:.2f}" rx="{2:.2f}" ry="{3:.2f}" fill="#{4:06x}" transform="rotate({5:.1f} {0:.2f} {1:.2f})"/>)svg",
        X(at), Y(at), length / 2, length / 3.4f, colour, degrees);
  }
  void Stroke(Vec2 from, Vec2 to, float width, uint32_t colour) {
    svg += fmt::format(
        R"(<line x1="{:.2f}" y1="{:.2f}" x2="{:.2f}" y2="{:.2f}" stroke="#{:06x}" stroke-width="{:.2f}" stroke-linecap="round"/>)",
        X(from), Y(from), X(to), Y(to), colour, width);
  }
};

/// Points towards which an inside's pieces lie, each set a few points along the sides.
/// Each set is laid on itself by every symmetry of the shape.
struct Spokes {
  std::vector<Vec2> corners, middles, quarters;
  std::vector<Vec2> nearCorners;  ///< an eighth of the way along each side from each corner
};
Spokes SpokesOf(const std::vector<Vec2>& corners) {
  Spokes spokes{.corners = corners};
  const size_t n = corners.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % n];
    spokes.middles.push_back((a + b) / 2);
    spokes.quarters.push_back(a * 0.75f + b * 0.25f);
    spokes.quarters.push_back(a * 0.25f + b * 0.75f);
    spokes.nearCorners.push_back(a * 0.875f + b * 0.125f);
    spokes.nearCorners.push_back(a * 0.125f + b * 0.875f);
  }
  return spokes;
}

/// Draws the inside about the middle of the flesh's corners, which every symmetry of the shape leaves in its place.
void DrawInside(Drawing& picture, std::vector<Vec2> flesh, const FruitLook& look) {
  const float side = picture.side;
  Vec2 middle;
  for (const Vec2 corner : flesh) middle = middle + corner / static_cast<float>(flesh.size());
  for (Vec2& corner : flesh) corner = corner - middle;
  picture.origin = middle;
  // The stone's room: the distance from the middle to the nearest side.
  float room = side;
  for (size_t i = 0; i < flesh.size(); ++i) {
    const Vec2 a = flesh[i], along = Normalised(flesh[(i + 1) % flesh.size()] - a);
    room = std::min(room, std::abs(a.x * along.y - a.y * along.x));
  }
  const Spokes spokes = SpokesOf(flesh);
  switch (look.inside) {
    case Inside::Segments:
      // Skins along every spoke, so that none of them stands out from the rest as a line to draw.
      for (const auto* set : {&spokes.corners, &spokes.middles, &spokes.quarters}) {
        for (const Vec2 to : *set) picture.Stroke({}, to * 0.97f, 0.012f * side, look.rind);
      }
      picture.Dot({}, 0.035f * side, look.rind);
      for (const Vec2 to : spokes.nearCorners) picture.Seed(to * 0.5f, 0.045f * side, look.pips);
      break;
    case Inside::Seeds:
      for (const Vec2 to : spokes.quarters) picture.Seed(to * 0.6f, 0.06f * side, look.pips);
      for (const Vec2 to : spokes.corners) picture.Seed(to * 0.3f, 0.05f * side, look.pips);
      break;
    case Inside::Rays:
      for (const auto* set : {&spokes.corners, &spokes.middles, &spokes.quarters}) {
        for (const Vec2 to : *set) picture.Stroke(to * 0.16f, to * 0.78f, 0.01f * side, 0xD4F2A8);
      }
      picture.Rounded(Scaled(flesh, 0.2f), 0.02f * side, 0xF4F8DC);
      for (const Vec2 to : spokes.quarters) picture.Seed(to * 0.34f, 0.03f * side, look.pips);
      for (const Vec2 to : spokes.middles) picture.Seed(to * 0.38f, 0.03f * side, look.pips);
      break;
    case Inside::Stone:
      // The flesh nearest the stone takes the colour that it has under the skin.
      picture.Circle(0.72f * room, look.rind);
      picture.Circle(0.5f * room, look.pips);
      break;
    case Inside::Speckles:
      for (const float along : {0.3f, 0.55f, 0.8f}) {
        for (const Vec2 to : spokes.corners) picture.Dot(to * along, 0.012f * side, look.pips);
        for (const Vec2 to : spokes.middles) picture.Dot(to * (along - 0.12f), 0.012f * side, look.pips);
      }
      break;
  }
}

}  // namespace

std::span<const FruitShape> Shapes() { return AllShapes(); }

Vec2 DotDirection(int index, int count) {
  const float radians = kPi / 2 - 2 * kPi * static_cast<float>(index) / static_cast<float>(count);
  return {std::cos(radians), std::sin(radians)};
}

bool IsLineOfSymmetry(const std::vector<Vec2>& corners, Vec2 a, Vec2 b) {
  if (Length(b - a) < kNear) return false;
  return std::all_of(corners.begin(), corners.end(), [&](Vec2 corner) {
    const Vec2 image = Reflected(corner, a, b);
    return std::any_of(corners.begin(), corners.end(), [&](Vec2 other) { return Length(other - image) < kNear; });
  });
}

std::vector<Cut> LinesOfSymmetry(const FruitShape& shape) {
  std::vector<Cut> lines;
  for (int a = 0; a < shape.dots; ++a) {
    for (int b = a + 1; b < shape.dots; ++b) {
      if (IsLineOfSymmetry(shape.corners, DotDirection(a, shape.dots), DotDirection(b, shape.dots))) {
        lines.push_back({a, b});
      }
    }
  }
  return lines;
}

bool Matches(const std::vector<Cut>& lines, Cut cut) {
  return std::find(lines.begin(), lines.end(), cut) != lines.end() ||
         std::find(lines.begin(), lines.end(), cut.Reversed()) != lines.end();
}

int NextShape(RandomSource& random, int count, int current) {
  if (count < 2) return 0;
  int next = random.Range(0, count);
  while (next == current) next = random.Range(0, count);
  return next;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& corners, float depth) {
  const size_t n = corners.size();
  float doubledArea = 0;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % n];
    doubledArea += a.x * b.y - b.x * a.y;
  }
  // Inwards is to the left of each side when the corners go anticlockwise, and to the right when they go clockwise.
  const float inwards = doubledArea > 0 ? 1.f : -1.f;
  std::vector<Vec2> inset;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 before = Normalised(corners[i] - corners[(i + n - 1) % n]);
    const Vec2 after = Normalised(corners[(i + 1) % n] - corners[i]);
    const Vec2 first = Vec2{-before.y, before.x} * inwards, second = Vec2{-after.y, after.x} * inwards;
    inset.push_back(corners[i] + (first + second) * (depth / (1 + first.x * second.x + first.y * second.y)));
  }
  return inset;
}

std::string FruitSvg(const FruitShape& shape, int side) {
  Drawing picture{static_cast<float>(side)};
  picture.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", side);
  const std::vector<Vec2> outline = Scaled(shape.corners, kFruitReach * picture.side);
  const float skin = 0.045f * picture.side, rind = 0.035f * picture.side, round = 0.05f * picture.side;
  picture.Rounded(outline, round, shape.look.skin);
  picture.Rounded(Inset(outline, skin), round * 0.7f, shape.look.rind);
  const std::vector<Vec2> flesh = Inset(outline, skin + rind);
  picture.Rounded(flesh, round * 0.5f, shape.look.flesh);
  DrawInside(picture, flesh, shape.look);
  return picture.svg + "</svg>";
}

int LabelOfDot(int shape, int dot) {
  // Seven steps round sixteen labels reach each of them before any comes again.
  constexpr int kStep = 7, kShift = 3;
  return (kStep * dot + kShift * shape) % kLabels;
}

std::array<int, kLabels> RelationShips(int shape) {
  std::array<int, kLabels> dots;
  dots.fill(kNoDot);
  for (int dot = 0; dot < Shapes()[shape].dots; ++dot) dots[LabelOfDot(shape, dot)] = dot;
  return dots;
}

bool PossibleShapes(int shape, int first, int second) {
  if (first < 0 || second < 0 || first >= kLabels || second >= kLabels) return false;
  const std::array<int, kLabels> dots = RelationShips(shape);
  return dots[first] != kNoDot && dots[second] != kNoDot && dots[first] != dots[second];
}

std::string MarkerSvg(int thing, uint32_t colour, int side) {
  // Each drawn in a square of 100, about its middle.
  std::string shape;
  switch (thing % kThings) {
    case 0: {  // a star
      std::string points;
      for (int i = 0; i < 10; ++i) {
        const Vec2 at = DotDirection(i, 10) * (i % 2 ? 20.f : 47.f);
        points += fmt::format("{:.1f},{:.1f} ", 50 + at.x, 53 - at.y);
      }
      shape = fmt::format(R"(<polygon points="{}"/>)", points);
      break;
    }
    case 1:  // a heart
      shape =
          R"(<path d="M50 90 C22 70 5 52 5 33 C5 18 17 8 30 8 C39 8 46 13 50 21 C54 13 61 8 70 8 C83 8 95 18 95 33 C95 52 78 70 50 90 Z"/>)";
      break;
    case 2:  // a moon
      shape = R"(<path d="M60 6 A44 44 0 1 0 94 68 A36 36 0 1 1 60 6 Z"/>)";
      break;
    case 3: {  // a sun, its rays pointed so that it is never taken for a flower
      shape = R"(<circle cx="50" cy="50" r="24"/>)";
      for (int i = 0; i < 8; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / 8, spread = 0.24f;
        const auto at = [&](float radius, float turn) {
          return fmt::format("{:.1f},{:.1f}", 50 + radius * std::cos(angle + turn),
                             50 - radius * std::sin(angle + turn));
        };
        shape += fmt::format(R"(<polygon points="{} {} {}"/>)", at(29, -spread), at(47, 0), at(29, spread));
      }
      break;
    }
    case 4:  // a leaf on its stalk, with its veins, so that it is never taken for a petal
      shape = fmt::format(
          R"(<path d="M24 76 C20 44 46 16 90 10 C88 54 62 82 24 76 Z"/>)"
          R"(<path d="M26 74 L8 92" fill="none" stroke="#{0:06x}" stroke-width="7" stroke-linecap="round"/>)"
          R"(<g fill="none" stroke="#FFF9EE" stroke-width="4" stroke-linecap="round">)"
          R"(<path d="M28 72 C46 56 64 36 84 16"/><path d="M44 58 L42 40"/><path d="M58 44 L56 28"/>)"
          R"(<path d="M44 58 L62 60"/><path d="M58 44 L74 46"/></g>)",
          colour);
      break;
    case 5:  // a drop
      shape = R"(<path d="M50 4 C50 4 16 46 16 64 A34 34 0 0 0 84 64 C84 46 50 4 50 4 Z"/>)";
      break;
    case 6:  // a cloud
      shape = R"(<circle cx="30" cy="60" r="20"/><circle cx="54" cy="44" r="26"/><circle cx="74" cy="62" r="18"/>)"
              R"(<rect x="30" y="56" width="44" height="24"/>)";
      break;
    default:  // a ring to wear, with its stone on top, so that it is never taken for a circle
      shape = fmt::format(R"(<circle cx="50" cy="62" r="28" fill="none" stroke-width="11" stroke="#{:06x}"/>)"
                          R"(<polygon points="33,27 42,13 58,13 67,27 50,45"/>)"
                          R"(<path d="M36 27 H64" fill="none" stroke="#FFF9EE" stroke-width="3"/>)",
                          colour);
      break;
  }
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 100 100">)"
                     R"(<g fill="#{1:06x}">{2}</g></svg>)",
                     side, colour, shape);
}

Halves CutAlong(const Image& picture, Vec2 from, Vec2 to) {
  Halves halves{.left = picture, .right = picture};
  const Vec2 along = to - from;
  const float length = std::max(Length(along), kNear);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const size_t at = 4 * (static_cast<size_t>(y) * picture.width + x);
      if (picture.pixels[at + 3] == 0 && picture.pixels[at] == 0 && picture.pixels[at + 1] == 0 &&
          picture.pixels[at + 2] == 0) {
        continue;
      }
      // Rows run downwards, so a point to the left of the way, as seen, has a negative cross product.
      const float side = (along.x * (y + 0.5f - from.y) - along.y * (x + 0.5f - from.x)) / length;
      const bool onLine = std::abs(side) < 0.5f;
      halves.onLine += onLine;
      if (side < 0 || onLine) {
        ++halves.leftPixels;
      } else {
        std::fill_n(&halves.left.pixels[at], 4, 0);
      }
      if (side > 0 || onLine) {
        ++halves.rightPixels;
      } else {
        std::fill_n(&halves.right.pixels[at], 4, 0);
      }
    }
  }
  return halves;
}

}  // namespace vorby::reravezud::funky_fruit_fun

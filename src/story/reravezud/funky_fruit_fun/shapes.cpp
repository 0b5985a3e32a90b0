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

constexpr FruitLook kOrange{0xFF8C1A, 0xFFB347, 0xFFF1C9}, kLime{0x5DBB3A, 0xB8E986, 0xF5FFE0};
constexpr FruitLook kMelon{0x3FA65A, 0xFF6B6B, 0x24204A}, kKiwi{0x9C6B3F, 0x8FD14F, 0x24204A};
constexpr FruitLook kDragon{0xFF4F9A, 0xFFF5F8, 0x24204A}, kLemon{0xFFD23F, 0xFFF09A, 0xFFFFFF};
constexpr FruitLook kPlum{0x7B4FC9, 0xD9B8FF, 0xFFF1C9}, kPeach{0xFF9A76, 0xFFD3A8, 0xB5562F};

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

std::string FruitSvg(const FruitShape& shape, int side) {
  const float reach = kFruitReach * side, skin = 0.07f * side;
  const float size = static_cast<float>(side);
  std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", side);
  svg += fmt::format(R"(<polygon points="{}" fill="#{:06x}"/>)", Points(shape.corners, reach, size), shape.look.skin);
  // The flesh is the shape drawn smaller, so that the skin is about as thick all round.
  svg += fmt::format(R"(<polygon points="{}" fill="#{:06x}"/>)", Points(shape.corners, reach - 1.6f * skin, size),
                     shape.look.flesh);
  const float pip = 0.028f * side;
  for (const Vec2 c : shape.corners) {
    const Vec2 at = c * (reach * 0.42f);
    svg += fmt::format(R"(<circle cx="{:.2f}" cy="{:.2f}" r="{:.2f}" fill="#{:06x}"/>)", size / 2 + at.x,
                       size / 2 - at.y, pip, shape.look.pips);
  }
  svg += fmt::format(R"(<circle cx="{0:.2f}" cy="{0:.2f}" r="{1:.2f}" fill="#{2:06x}" opacity="0.6"/>)", size / 2,
                     pip * 1.6f, shape.look.pips);
  return svg + "</svg>";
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
    case 3: {  // a sun
      shape = R"(<circle cx="50" cy="50" r="25"/>)";
      for (int i = 0; i < 8; ++i) {
        const Vec2 at = DotDirection(i, 8) * 40.f;
        shape += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="8"/>)", 50 + at.x, 50 - at.y);
      }
      break;
    }
    case 4:  // a leaf
      shape = R"(<path d="M10 90 C8 44 38 10 92 8 C92 62 58 92 10 90 Z"/>)";
      break;
    case 5:  // a drop
      shape = R"(<path d="M50 4 C50 4 16 46 16 64 A34 34 0 0 0 84 64 C84 46 50 4 50 4 Z"/>)";
      break;
    case 6:  // a cloud
      shape = R"(<circle cx="30" cy="60" r="20"/><circle cx="54" cy="44" r="26"/><circle cx="74" cy="62" r="18"/>)"
              R"(<rect x="30" y="56" width="44" height="24"/>)";
      break;
    default:  // a ring
      shape = R"(<circle cx="50" cy="50" r="34" fill="none" stroke-width="18" stroke="#)" +
              fmt::format("{:06x}", colour) + R"("/>)";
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

// The fruits of Funky Fruit Fun: flat shapes, the dots round them, their lines of symmetry, and cutting a picture of
// one along a line. Plain values and functions, with no scene.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/picture.h"

namespace vorby::reravezud::funky_fruit_fun {

/// What the inside of a cut fruit shows.
enum class Inside {
  Segments,  ///< a citrus: pale skins between its segments, and a few pips
  Seeds,     ///< a melon: dark seeds in a ring
  Rays,      ///< a kiwi: a pale core, pale rays and a ring of tiny seeds
  Stone,     ///< a peach or a plum: a stone in the middle
  Speckles,  ///< a dragon fruit: small seeds all through it
};

/// How a fruit looks cut open: its skin, the rind or pith under the skin, its flesh and its pips, seeds or stone.
struct FruitLook {
  uint32_t skin, rind, flesh, pips;
  Inside inside;
};

struct FruitShape {
  int name;                   ///< the paragraph of the level's text table that names the shape
  std::vector<Vec2> corners;  ///< about the centre, the furthest one unit away
  int dots;                   ///< evenly round it, the first at the top, going clockwise
  FruitLook look;
};

/// The shapes that the fruits can have, at least two.
std::span<const FruitShape> Shapes();

/// Which way from the middle of the fruit dot `index` of `count` lies: (0, 1) for the first, then clockwise.
Vec2 DotDirection(int index, int count);

/// A line between two dots, in the order drawn.
struct Cut {
  int from = 0, to = 0;
  bool operator==(const Cut&) const = default;
  Cut Reversed() const { return {to, from}; }
};

/// Whether reflecting the corners in the line through `a` and `b` lays them on themselves.
bool IsLineOfSymmetry(const std::vector<Vec2>& corners, Vec2 a, Vec2 b);
/// The lines between dots (each with the lower dot first) that are lines of symmetry of the shape.
std::vector<Cut> LinesOfSymmetry(const FruitShape& shape);
bool Matches(const std::vector<Cut>& lines, Cut cut);

/// A shape other than `current` (any when it is below 0).
int NextShape(RandomSource& random, int count, int current);

/// In the stages that name lines, each dot carries a label: a small picture of one of eight things in one of two
/// colours. A label's number is its thing, plus `kThings` for the second colour.
inline constexpr int kThings = 8, kLabels = 2 * kThings;
/// A label that names no thing, and a label that no dot of the fruit carries.
inline constexpr int kNoLabel = -1, kNoDot = -10;

/// The label on dot `dot` of the fruit `Shapes()[shape]`. Neighbouring dots carry different things, both colours are
/// used, and the same dot carries another label on another fruit.
int LabelOfDot(int shape, int dot);
/// For each label, the dot of that fruit that carries it, or `kNoDot`.
std::array<int, kLabels> RelationShips(int shape);
/// Whether two labels name two different dots of the fruit.
bool PossibleShapes(int shape, int first, int second);
/// The picture of a thing in a colour, drawn flat in a square.
std::string MarkerSvg(int thing, uint32_t colour, int side);
/// The two colours, as the labels show them.
inline constexpr uint32_t kLabelColours[] = {0xE5484D, 0x2F6FE0};

/// The fruit drawn cut open in a square picture: rounded skin, rind and flesh, each as thick all round, and an inside
/// that keeps all of the shape's symmetry, so that a line of symmetry of the shape is one of the picture too.
std::string FruitSvg(const FruitShape& shape, int side);

/// The corners of a convex shape moved inwards by `depth`, each side parallel to its own.
std::vector<Vec2> Inset(const std::vector<Vec2>& corners, float depth);
/// Its share of the picture's side from the centre to the furthest corner.
inline constexpr float kFruitReach = 0.48f;

/// The two sides of a picture cut along the line through two points, in pixels from its top left. Pixels on the line
/// stay on both sides; the rest are made clear on the side where they do not belong.
struct Halves {
  Image left, right;  ///< left and right of the way from the first point to the second, as the picture is seen
  int leftPixels = 0, rightPixels = 0;  ///< those that are not clear
  int onLine = 0;                       ///< of those, the ones on both sides

  /// Whether the line runs through what the picture shows, leaving some of it on either side.
  bool crosses() const { return leftPixels > onLine && rightPixels > onLine; }
};
Halves CutAlong(const Image& picture, Vec2 from, Vec2 to);

}  // namespace vorby::reravezud::funky_fruit_fun

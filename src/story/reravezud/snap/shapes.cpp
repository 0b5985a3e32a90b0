/*
 * Works out which statements are true of which shape, and the chances and timing of play. Corners
 * from CardShapes go through Measure, which turns them into ShapeFacts, and Holds then answers
 * each statement from those facts alone. TrueFor joins the steps and keeps the measured facts for
 * later calls. DealInterval, DrawStatement and BluffSnaps stand apart from the geometry and keep
 * no state, so the caller passes in the score or the running counts.
 */
#include "story/reravezud/snap/shapes.h"

#include <algorithm>
#include <cmath>

namespace vorby::reravezud::snap {
namespace {

// kSame limits both differences of length and the sine between two directions, where it comes to
// about 0.06 degrees. kRightTolerance is in degrees.
constexpr float kSame = 1e-3f, kRightTolerance = 0.5f;
/// Paragraphs of the text table that name shapes.
enum ShapeName {
  kEquilateralName = 12,
  kIsoscelesName,
  kScaleneName,
  kRightAngledName,
  kSquareName,
  kOblongName,
  kRhombusName,
  kParallelogramName,
  kTrapeziumName,
  kKiteName,
  kPentagonName,
  kHexagonName,
  kHeptagonName,
  kOctagonName,
};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }

// The corners lie on a circle of radius 0.95 and run anticlockwise, as Measure expects. A turn of
// 90 puts the first corner at the top; the octagon's 22.5 gives it a level top side instead.
std::vector<Vec2> Regular(int sides, float turnDegrees = 90) {
  std::vector<Vec2> corners;
  for (int i = 0; i < sides; ++i) {
    const float a = (turnDegrees + 360.f * static_cast<float>(i) / static_cast<float>(sides)) * kRadiansPerDegree;
    corners.push_back({0.95f * std::cos(a), 0.95f * std::sin(a)});
  }
  return corners;
}

/// Whether reflecting the corners in the line through `centre` along `way` lays them on themselves.
bool MirrorsItself(const std::vector<Vec2>& corners, Vec2 centre, Vec2 way) {
  // The reflection below holds only for a direction of length 1, and `way` must not be zero. Along
  // (1, 0), an offset of (0.7, 0.7) becomes (1.4, 0) - (0.7, 0.7) = (0.7, -0.7).
  const Vec2 unit = way / Length(way);
  for (const Vec2& corner : corners) {
    const Vec2 d = corner - centre;
    const Vec2 image = centre + unit * (2 * Dot(d, unit)) - d;
    const bool found = std::any_of(corners.begin(), corners.end(), [&](Vec2 c) { return Length(c - image) < kSame; });
    if (!found) return false;
  }
  return true;
}

int LinesOfSymmetry(const std::vector<Vec2>& corners) {
  Vec2 centre{};
  for (const Vec2& corner : corners) centre = centre + corner / static_cast<float>(corners.size());
  // Every line of symmetry of a convex polygon runs through its centre and through a corner or the middle of a side.
  std::vector<Vec2> ways;
  const int n = static_cast<int>(corners.size());
  for (int i = 0; i < n; ++i) {
    // A line is met from both of its ends, so a square gives eight candidates for its four lines.
    // The check against `ways` drops the repeats.
    for (const Vec2 through : {corners[i], (corners[i] + corners[(i + 1) % n]) / 2}) {
      const Vec2 way = through - centre;
      // The length is tested first because MirrorsItself divides by it.
      if (Length(way) < kSame || !MirrorsItself(corners, centre, way)) continue;
      // The cross product of two unit vectors is close to zero for opposite directions as well as
      // equal ones, so both ends count as one line.
      const bool counted = std::any_of(
          ways.begin(), ways.end(), [&](Vec2 w) { return std::abs(Cross(w / Length(w), way / Length(way))) < kSame; });
      if (!counted) ways.push_back(way);
    }
  }
  return static_cast<int>(ways.size());
}

}  // namespace

// Neighbouring corners must differ, since side lengths are used as divisors. The arccosine gives
// at most 180 degrees, so an inward corner of 270 would be read as 90; hence the need for a convex
// shape.
ShapeFacts Measure(const std::vector<Vec2>& corners) {
  ShapeFacts facts;
  const int n = facts.sides = static_cast<int>(corners.size());
  std::vector<Vec2> sides;
  for (int i = 0; i < n; ++i) sides.push_back(corners[(i + 1) % n] - corners[i]);
  std::vector<float> angles;
  for (int i = 0; i < n; ++i) {
    // The side arriving at the corner is turned round so that both arrows leave it. Otherwise an
    // equilateral triangle would measure 120 degrees at each corner instead of 60.
    const Vec2 back = sides[(i + n - 1) % n] * -1.f, ahead = sides[i];
    // Rounding can push the quotient just past 1 or -1, where the arccosine is not a number.
    const float degrees =
        std::acos(std::clamp(Dot(back, ahead) / (Length(back) * Length(ahead)), -1.f, 1.f)) / kRadiansPerDegree;
    angles.push_back(degrees);
    // Right angles are tested first, so a corner of 89.7 degrees counts as right and not as acute.
    if (std::abs(degrees - 90) < kRightTolerance) {
      ++facts.rightAngles;
    } else if (degrees < 90) {
      ++facts.acuteAngles;
    } else {
      ++facts.obtuseAngles;
    }
  }
  const auto same = [](float a, float b, float tolerance) { return std::abs(a - b) < tolerance; };
  facts.equalSides =
      std::all_of(sides.begin(), sides.end(), [&](Vec2 s) { return same(Length(s), Length(sides[0]), kSame); });
  // Equal sides are not enough: the rhombus has them, but its angles differ.
  facts.regular = facts.equalSides && std::all_of(angles.begin(), angles.end(),
                                                  [&](float a) { return same(a, angles[0], kRightTolerance); });
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      // Opposite directions count as parallel too. Each pair is visited once, so a square scores 2
      // and a regular hexagon 3.
      if (std::abs(Cross(sides[i], sides[j])) / (Length(sides[i]) * Length(sides[j])) > kSame) continue;
      ++facts.parallelPairs;
      if (same(Length(sides[i]), Length(sides[j]), kSame)) facts.equalParallelPair = true;
    }
  }
  if (n == 4) {
    const auto equal = [&](int a, int b) { return same(Length(sides[a]), Length(sides[b]), kSame); };
    // The equal neighbours may begin at either of the first two sides. The kite card has sides of
    // about 1.34, 0.75, 0.75 and 1.34, so it passes by the second test.
    facts.kite = (equal(0, 1) && equal(2, 3)) || (equal(1, 2) && equal(3, 0));
  }
  facts.linesOfSymmetry = LinesOfSymmetry(corners);
  return facts;
}

bool Holds(int statement, const ShapeFacts& f) {
  const bool four = f.sides == 4;
  switch (statement) {
    case kTriangle:
      return f.sides == 3;
    case kSquare:
      return four && f.equalSides && f.rightAngles == 4;
    case kQuadrilateral:
      return four;
    case kTrapezium:
      return four && f.parallelPairs >= 1;
    case kOblong:
      return four && f.rightAngles == 4;
    case kKite:
      return four && f.kite;
    case kPentagon:
      return f.sides == 5;
    case kHexagon:
      return f.sides == 6;
    case kHeptagon:
      return f.sides == 7;
    case kOctagon:
      return f.sides == 8;
    case kParallelogram:
      return four && f.parallelPairs == 2;
    case kRhombus:
      return four && f.equalSides;
    case kMoreSidesThanAPentagon:
      return f.sides > 5;
    case kMoreThanTwoLines:
      return f.linesOfSymmetry > 2;
    case kMoreThanOneRightAngle:
      return f.rightAngles > 1;
    case kNoRightAngles:
      return f.rightAngles == 0;
    case kAcuteAngles:
      return f.acuteAngles > 0;
    case kMoreThanTwoObtuse:
      return f.obtuseAngles > 2;
    // Not limited to four sides, unlike kParallelogram: a regular hexagon passes with its three
    // pairs.
    case kTwoParallelPairs:
      return f.parallelPairs >= 2;
    case kRegular:
      return f.regular;
    case kIrregular:
      return !f.regular;
    case kFewerSidesThanAHexagon:
      return f.sides < 6;
    case kFewerThanThreeLines:
      return f.linesOfSymmetry < 3;
    case kEqualParallelPair:
      return f.equalParallelPair;
    case kNoObtuse:
      return f.obtuseAngles == 0;
    case kNoAcute:
      return f.acuteAngles == 0;
    case kAcuteAndObtuse:
      return f.acuteAngles > 0 && f.obtuseAngles > 0;
    default:
      return false;
  }
}

// Built on the first call and shared from then on. A shape's place is its identity for TrueFor,
// the cards and the help pages, so a new shape belongs at the end.
const std::vector<CardShape>& CardShapes() {
  static const std::vector<CardShape> kShapes = {
      {kEquilateralName, Regular(3, 90)},
      {kIsoscelesName, {{-0.55f, -0.7f}, {0.55f, -0.7f}, {0, 0.95f}}},
      {kScaleneName, {{-0.95f, -0.35f}, {0.95f, -0.35f}, {-0.35f, 0.4f}}},
      {kRightAngledName, {{-0.6f, -0.75f}, {0.8f, -0.75f}, {-0.6f, 0.75f}}},
      {kSquareName, {{-0.7f, -0.7f}, {0.7f, -0.7f}, {0.7f, 0.7f}, {-0.7f, 0.7f}}},
      {kOblongName, {{-0.95f, -0.5f}, {0.95f, -0.5f}, {0.95f, 0.5f}, {-0.95f, 0.5f}}},
      {kRhombusName, {{0, -0.95f}, {0.6f, 0}, {0, 0.95f}, {-0.6f, 0}}},
      {kParallelogramName, {{-0.95f, -0.5f}, {0.45f, -0.5f}, {0.95f, 0.5f}, {-0.45f, 0.5f}}},
      {kTrapeziumName, {{-0.95f, -0.5f}, {0.95f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}},
      {kTrapeziumName, {{-0.85f, -0.55f}, {0.85f, -0.55f}, {0.1f, 0.55f}, {-0.85f, 0.55f}}},
      {kKiteName, {{0, -0.95f}, {0.6f, 0.25f}, {0, 0.7f}, {-0.6f, 0.25f}}},
      {kPentagonName, Regular(5)},
      {kPentagonName, {{-0.75f, -0.7f}, {0.75f, -0.7f}, {0.75f, 0.2f}, {0, 0.9f}, {-0.75f, 0.2f}}},
      {kHexagonName, Regular(6, 0)},
      {kHexagonName, {{-0.95f, 0}, {-0.5f, -0.6f}, {0.5f, -0.6f}, {0.95f, 0}, {0.5f, 0.6f}, {-0.5f, 0.6f}}},
      {kHeptagonName, Regular(7)},
      {kOctagonName, Regular(8, 22.5f)},
  };
  return kShapes;
}

// For kRhombus this gives 4 and 6, the square and the rhombus. A number that is no statement gives
// an empty list.
std::vector<int> TrueFor(int statement) {
  // The shapes are measured once.
  static const std::vector<ShapeFacts> kFacts = [] {
    std::vector<ShapeFacts> facts;
    for (const CardShape& shape : CardShapes()) facts.push_back(Measure(shape.corners));
    return facts;
  }();
  std::vector<int> shapes;
  for (int i = 0; i < static_cast<int>(kFacts.size()); ++i) {
    if (Holds(statement, kFacts[i])) shapes.push_back(i);
  }
  return shapes;
}

float DealInterval(int normalScore) {
  // The cast comes before the division, as whole numbers would lose the fraction. A score of 400
  // gives c = 0.75 and so 1.75 seconds.
  const float c = std::clamp(static_cast<float>(normalScore) / 1600 + 0.5f, 0.f, 1.f);
  return 4 - 3 * c;
}

int DrawStatement(RandomSource& random, const std::function<bool(int statement)>& isTrue, int stack) {
  const int drawn = random.Range(0, kStatements);
  if (!isTrue || isTrue(drawn)) return drawn;
  // Only a 4 forces a match. With a stack of 0 the draw is from 0 to 4, with 3 it is 3 or 4, and
  // from 4 on nothing else is left. The clamp keeps the lower end from passing the upper.
  if (random.Between(std::clamp(stack, 0, 4), 4) != 4) return drawn;
  // A forced match, from the statements that are true for the shape.
  std::vector<int> trues;
  for (int statement = 0; statement < kStatements; ++statement) {
    if (isTrue(statement)) trues.push_back(statement);
  }
  return trues.empty() ? drawn : random.Pick(trues);
}

bool BluffSnaps(RandomSource& random, int pairsSinceBluff) {
  if (pairsSinceBluff < 1) return false;
  // After one pair the draw is from 1 to 10, after nine it is 9 or 10, and from ten pairs on he
  // snaps without a draw.
  return pairsSinceBluff >= 10 || random.Between(pairsSinceBluff, 10) == 10;
}

}  // namespace vorby::reravezud::snap

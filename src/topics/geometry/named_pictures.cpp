/*
 * Turns a picture's name from a geometry row into a Figure. The first word chooses a maker from a
 * table or, failing that, a flat shape or a solid. The words after it travel with the row's
 * question and answer in a Request, from which the makers read numbers and points. Many makers
 * work out what the name leaves unsaid, such as the missing angle or the point before a
 * translation. Input found here to make no picture throws std::invalid_argument.
 */
#include "topics/geometry/named_pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/core/pattern.h"
#include "engine/core/strings.h"
#include "topics/common/cell_numbers.h"
#include "topics/common/pictures/angles.h"
#include "topics/common/pictures/coordinates.h"
#include "topics/common/pictures/flat_shapes.h"
#include "topics/common/pictures/ink.h"
#include "topics/common/pictures/measured_shapes.h"
#include "topics/common/pictures/solids.h"

namespace vorby::topics::geometry {
namespace {

using namespace pictures;

constexpr int kHalfTurn = 180, kFullTurn = 360;

/// Every pair such as "(3, -10)".
std::vector<Vec2> PointsIn(const std::string& text) {
  static const Pattern kPair(R"(\(\s*(-?\d+)\s*,\s*(-?\d+)\s*\))");
  std::vector<Vec2> points;
  // The typographic minus becomes a hyphen first, as the pattern knows only the hyphen.
  for (const PatternMatch& pair : kPair.FindAll(Replace(text, "−", "-"))) {
    points.push_back({WholeNumber(pair.groups[1]), WholeNumber(pair.groups[2])});
  }
  // Since an empty result throws, callers can take front() without a check.
  if (points.empty()) throw std::invalid_argument("there are no coordinates in " + text);
  return points;
}

/// What a picture is made from: the words after its name, and its row.
struct Request {
  std::vector<std::string> words;
  std::string question, answer;

  // Throws when there are no words, so that Number always has a first element to return.
  std::vector<int> Numbers() const {
    if (words.empty()) throw std::invalid_argument("its picture needs a number");
    std::vector<int> numbers;
    for (const std::string& word : words) numbers.push_back(WholeNumber(word));
    return numbers;
  }
  int Number() const { return Numbers().front(); }
  /// The brackets may be left out.
  Vec2 AnswerPoint() const { return PointsIn("(" + answer + ")").front(); }
  // The unit may be written or left out: "12cm" and "12" both give 12.
  int AnswerLength() const { return WholeNumber(Replace(answer, "cm", "")); }
};

MarkedAngle Known(int degrees) { return {degrees, fmt::format("{}°", degrees)}; }

/// The known angles, and the one that makes up the total.
std::vector<MarkedAngle> MadeUpTo(int total, const std::vector<int>& known) {
  // For a total of 180 with 50 and 60 known, 70 is missing. Known angles of 100 and 80 would leave
  // 0, which is refused.
  const int missing = total - std::accumulate(known.begin(), known.end(), 0);
  if (missing <= 0) throw std::invalid_argument("its angles leave nothing to find");
  std::vector<MarkedAngle> angles;
  for (const int degrees : known) angles.push_back(Known(degrees));
  angles.push_back({missing, "?"});
  return angles;
}

Figure PolygonAngles(const Request& request) {
  const std::vector<int> known = request.Numbers();
  // One angle is unknown, so n known angles mean n + 1 corners and a total of 180 * (n - 1): 180
  // for two known angles, 360 for three.
  return PolygonWithAngles(MadeUpTo(kHalfTurn * (static_cast<int>(known.size()) - 1), known));
}

Figure IsoscelesAngles(const Request& request) {
  // A top angle of 40 leaves 140, so each base angle is 70. Only one of the two is marked "?".
  const int top = request.Number(), base = (kHalfTurn - top) / 2;
  return PolygonWithAngles({{base, "?"}, Known(top), {base, ""}});
}

Figure CrossAngles(const Request& request) {
  const int known = request.Number();
  // The angles go round the point in order, so the third is opposite the first: 40, 140, 40, 140
  // add up to a full turn.
  return AnglesAtPoint({Known(known), {kHalfTurn - known, ""}, {known, "?"}, {kHalfTurn - known, ""}});
}

Figure ShapePattern(const Request& request) {
  std::vector<Figure> figures;
  // Each word is a whole name of its own, so a shape in a pattern cannot take a number after it.
  for (const std::string& name : request.words) figures.push_back(NamedPicture(name));
  figures.push_back({"?", {3, 3}, [](Ref<Node> parent) { Write(parent, "?", {}, 30); }});
  return SideBySide(figures, 0.2f);
}

Figure CircleWith(CirclePart part, const Request& request) {
  return MarkedCircle(part, request.words.empty() ? "" : fmt::format("{} cm", request.Number()));
}

/// A square that has the point as a corner, and reaches from it towards the middle of the grid.
Figure CornerOfSquare(Vec2 point, bool fourQuadrants, bool mirror = false) {
  constexpr float kSide = 2, kLastRoomyCorner = 3;
  // From 5 the side runs back to 3, and from 2 it runs out to 4; likewise -5 goes to -3 and -2 to
  // -4. With whole coordinates the square therefore never crosses an axis.
  const auto towards = [&](float n) {
    return n > kLastRoomyCorner || (n < 0 && n >= -kLastRoomyCorner) ? -kSide : kSide;
  };
  const Vec2 across{towards(point.x), 0}, up{0, towards(point.y)};
  // The corners are listed in order round the square, so that joining each to the next draws its
  // outline.
  return CoordinateGrid({fourQuadrants, {point}, {point, point + across, point + across + up, point + up}, mirror});
}

Figure BeforeReflection(const Request& request) {
  // The answer is the image, so the point to mark is found by reflecting it back: (3, 2) gives
  // (-3, 2).
  const Vec2 image = request.AnswerPoint();
  return CornerOfSquare({-image.x, image.y}, true, true);
}

Figure BeforeTranslation(const Request& request) {
  // The translation is undone: an answer of (5, 1) and "(3, -2)" in the question give a start of
  // (2, 3). The translation must be the first pair in the question.
  const Vec2 end = request.AnswerPoint(), start = end - PointsIn(request.question).front();
  // The end counts as well as the start, so the grid also has room for the answer when only that
  // is negative.
  return CornerOfSquare(start, std::min({start.x, start.y, end.x, end.y}) < 0);
}

Figure PointsOfQuestion(const Request& request) {
  const std::vector<Vec2> points = PointsIn(request.question);
  // One negative coordinate among the points is enough to call for all four quadrants.
  const Vec2 least = BoundsOf(points).min;
  return CoordinateGrid({std::min(least.x, least.y) < 0, points});
}

// The keys must match a name's first word exactly, capitals included. They are tried before flat
// shapes and solids, so an entry here would hide a shape of the same name.
const std::map<std::string, Figure (*)(const Request&)> kPictures{
    {"Pattern", ShapePattern},
    {"Net", [](const Request& r) { return SquareNet(r.words); }},
    {"PyramidNet", [](const Request& r) { return PyramidNet(r.Number()); }},
    {"PrismNet", [](const Request& r) { return PrismNet(r.Number()); }},
    {"Angle",
     [](const Request& r) {
       return AnglesAtPoint({{r.Number(), ""}});
     }},
    {"Lines", [](const Request& r) { return StraightLines(r.Numbers()); }},
    {"Pointer", [](const Request& r) { return Pointer(r.Number()); }},
    {"Radius", [](const Request& r) { return CircleWith(CirclePart::Radius, r); }},
    {"Diameter", [](const Request& r) { return CircleWith(CirclePart::Diameter, r); }},
    {"Circumference", [](const Request&) { return MarkedCircle(CirclePart::Circumference); }},
    {"Triangleangles", PolygonAngles},
    {"Triangleangles2", IsoscelesAngles},
    {"Polygonangles", PolygonAngles},
    {"Lineangles", [](const Request& r) { return AnglesAtPoint(MadeUpTo(kHalfTurn, r.Numbers())); }},
    {"Pointangles", [](const Request& r) { return AnglesAtPoint(MadeUpTo(kFullTurn, r.Numbers())); }},
    {"Crossangles", CrossAngles},
    {"firstquadgrid",
     [](const Request& r) {
       return CoordinateGrid({false, {r.AnswerPoint()}});
     }},
    {"fullquadgrid",
     [](const Request& r) {
       return CoordinateGrid({true, {r.AnswerPoint()}});
     }},
    {"grid2squares", [](const Request& r) { return CornerOfSquare(r.AnswerPoint(), false); }},
    {"grid", PointsOfQuestion},
    {"Gridsquaremirror", BeforeReflection},
    {"Gridsquare", BeforeTranslation},
    {"rectlongside",
     [](const Request& r) { return RectangleWithSides(r.AnswerLength(), r.AnswerLength() / 2, " cm"); }},
    {"rectshortside",
     [](const Request& r) { return RectangleWithSides(2 * r.AnswerLength(), r.AnswerLength(), " cm"); }},
};

}  // namespace

Figure NamedPicture(const std::string& name, const std::string& question, const std::string& answer) {
  if (name.empty()) return {};
  // The empty name has already returned, so there is a first word to take as the kind.
  const std::vector<std::string> words = Split(Replace(name, ".jpg", ""), " ");
  const std::string& kind = words.front();
  const Request request{{words.begin() + 1, words.end()}, question, answer};
  if (const auto picture = kPictures.find(kind); picture != kPictures.end()) return picture->second(request);
  // A number is read only if a word follows the name, since Number throws without one.
  if (!OutlineOf(kind).empty()) return request.words.empty() ? FlatShape(kind) : FlatShape(kind, request.Number());
  if (Figure solid = SolidShape(kind)) return solid;
  throw std::invalid_argument("there is no picture " + kind);
}

}  // namespace vorby::topics::geometry

/*
 * Turns the name of a picture and a reading into a figure. The table kKinds gives each name a
 * drawing function and the largest value it can show, and both PictureOf and PictureFault look
 * names up there, so drawing and checking agree on what exists. A name outside the table is taken
 * as a list of coins and notes. PairOf sets two pictures together and has Lettered mark those that
 * come from the table.
 */
#include "topics/measurement/picture_kinds.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "topics/common/pictures/clocks.h"
#include "topics/common/pictures/ink.h"
#include "topics/common/pictures/instruments.h"
#include "topics/common/pictures/measured_shapes.h"
#include "topics/common/pictures/money.h"
#include "topics/measurement/cells.h"

namespace vorby::topics::measurement {
namespace {

using namespace pictures;

constexpr float kPurseWidth = 22;
// For pictures with no scale of their own to run out of, though PictureFault still refuses a cell
// that can give more than a million.
constexpr double kAnyValue = 1e6;

// A paired picture gets the same width as one alone; only a button is narrower. HeightAt tells all
// three apart.
float WidthAt(Place place) {
  constexpr float kOnButton = 11.2f, kOnCard = 16;
  return place == Place::OnButton ? kOnButton : kOnCard;
}

float HeightAt(Place place) {
  constexpr float kAlone = 9, kPaired = 7.4f, kOnButton = 5.2f;
  return place == Place::Alone ? kAlone : place == Place::Paired ? kPaired : kOnButton;
}

Figure Clock(const Reading& r, Numerals numerals) {
  // Rounds to whole minutes before splitting them, so the minutes can never come out as 60: 2.999
  // hours becomes 180 minutes and shows 3:00. A value of 3 with a second value of 45 makes 225
  // minutes, or 3:45.
  const int minutes = RoundHalfAway(r.value * 60 + r.second);
  return AnalogueClock(minutes / 60, minutes % 60, numerals);
}

/// The ten units of a long tape that hold the reading.
Figure Tape(const Reading& r) {
  // A reading of 37 shows the tape from 30 to 40. A reading of exactly 40 starts the next stretch,
  // from 40 to 50.
  const float from = 10 * std::floor(r.value / 10);
  const Graduation marks{.from = from, .to = from + 10, .unit = r.unit.empty() ? "M" : Trim(r.unit)};
  return Ruler(r.value, marks, Measured::Ribbon, WidthAt(r.place));
}

Figure Length(const Reading& r, Measured what, const char* unit) {
  return Ruler(r.value, {.unit = unit}, what, WidthAt(r.place));
}

Figure Height(const Reading& r, const Figure& thing, const Graduation& marks) {
  return HeightChart(thing, r.value, marks, HeightAt(r.place));
}

Figure Weighed(const Reading& r, const Figure& load) { return DigitalScale(load, FloatText(r.value) + "kg"); }

/// A shape whose row has no second value has equal sides.
double OtherSide(const Reading& r) { return r.second > 0 ? r.second : r.value; }

// The limit is compared only in PictureFault; PictureOf draws whatever value it is given. A new
// kind needs a limit that fits the scale its function draws.
struct Kind {
  std::string_view name;
  double most;  ///< the largest value that it can show
  Figure (*draw)(const Reading&);
};

constexpr Kind kKinds[] = {
    {"Clock", 24, [](const Reading& r) { return Clock(r, Numerals::Arabic); }},
    {"RomClock", 24, [](const Reading& r) { return Clock(r, Numerals::Roman); }},
    {"DigClock", 23, [](const Reading& r) { return DigitalClock(r.value); }},
    {"NewRuler", kAnyValue, Tape},
    {"LineMeasure", 10, [](const Reading& r) { return Length(r, Measured::Line, "cm"); }},
    {"RopeMeasure", 10, [](const Reading& r) { return Length(r, Measured::Rope, "m"); }},
    {"NewScale", 11, [](const Reading& r) { return DialScale(r.value, {.to = 12, .unit = "kg"}); }},
    {"BottleMeasure", 12,
     [](const Reading& r) { return Jug(r.value, {.to = 12, .unit = "litres"}, HeightAt(r.place)); }},
    {"LadderMeasure", 10, [](const Reading& r) { return Height(r, Ladder(), {.unit = "m"}); }},
    {"VorbyHeight", 10, [](const Reading& r) { return Height(r, CastMember("vorby"), {.unit = "cm"}); }},
    {"VezizodavHeight", 10, [](const Reading& r) { return Height(r, CastMember("vezizodav"), {.unit = "m"}); }},
    {"VorbyThisTall", 100,
     [](const Reading& r) { return Height(r, CastMember("vorby"), {.to = 100, .step = 10, .unit = "cm"}); }},
    {"VorbyonScale", kAnyValue, [](const Reading& r) { return Weighed(r, CastMember("vorby")); }},
    {"YunnaonScale", kAnyValue, [](const Reading& r) { return Weighed(r, CastMember("yunna")); }},
    {"VezizodavonScale", kAnyValue, [](const Reading& r) { return Weighed(r, CastMember("vezizodav")); }},
    {"GemonScale", kAnyValue, [](const Reading& r) { return Weighed(r, Gem()); }},
    {"WeightonScale", kAnyValue, [](const Reading& r) { return Weighed(r, Weight()); }},
    {"Rectangle", kAnyValue, [](const Reading& r) { return RectangleWithSides(r.value, OtherSide(r), "cm"); }},
    {"Cuboid", kAnyValue, [](const Reading& r) { return CuboidWithSides(r.value, OtherSide(r), "cm"); }},
};

// Null is no error in itself: the callers then treat the name as money.
const Kind* FindKind(const std::string& name) {
  for (const Kind& kind : kKinds) {
    if (EqualIgnoringCase(kind.name, name)) return &kind;
  }
  return nullptr;
}

Figure Lettered(const char* letter, const std::string& kind, const Reading& reading) {
  const Figure picture = PictureOf(kind, reading);
  // Money goes without a letter.
  if (!FindKind(kind)) return picture;
  // The figure may be drawn after this function has returned, so everything is captured by copy.
  // For the letter that copies only the pointer, so it must be lasting text such as a literal.
  const auto draw = [=](Ref<Node> parent) {
    AddDrawing(parent)->Circle({}, 0.7f, kUnknown, kThinLine);
    Write(parent, letter, {}, 9);
  };
  return SideBySide({{letter, {1.4, 1.4}, draw}, picture}, 0.3f);
}

}  // namespace

Figure PictureOf(const std::string& kind, const Reading& reading) {
  const Kind* found = FindKind(kind);
  // Only the names matter for money; the reading is not used.
  return found ? found->draw(reading) : Purse(Split(kind, "+"), kPurseWidth);
}

Figure PairOf(const std::string& kindA, const Reading& a, const std::string& kindB, const Reading& b) {
  const Figure first = Lettered("A", kindA, a), second = Lettered("B", kindB, b);
  // The first figure alone decides, with its letter counted in the width.
  return first.size.x > kFigureBox.x ? Stacked({first, second}) : SideBySide({first, second}, 1.5f);
}

std::string PictureFault(const std::string& kind, const std::string& cell) {
  const Kind* found = FindKind(kind);
  if (!found) {
    const std::vector<std::string> names = Split(kind, "+");
    // One unknown name among several is enough to fail the whole list. The cell is not looked at,
    // since the coins and notes are drawn from their names alone.
    return std::all_of(names.begin(), names.end(), IsMoney) ? "" : "there is no picture called " + kind;
  }
  const std::optional<Range> range = Range::Parse(cell);
  // Tests the largest number that can be drawn, not the written end. For NewScale, with its limit
  // of 11, "3/12" passes because whole numbers stop at 11, while "3/12.5" is a decimal range that
  // reaches 12.5 and fails. Text that is no range fails too, as does a range that starts below 0.
  if (range && range->low >= 0 && range->most() <= found->most) return "";
  return fmt::format("{} cannot show \"{}\"", kind, cell);
}

}  // namespace vorby::topics::measurement

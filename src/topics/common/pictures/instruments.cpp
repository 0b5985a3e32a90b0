/*
 * Draws measuring instruments with a reading on them, and the things that are measured. A
 * `Graduation` gives a scale's range, step and unit; `MarksOf` turns it into marks placed by their
 * share of the scale, and `ShareOf` puts the reading on the same footing, so pointer, water or
 * ribbon end lines up with the marks. The ruler, dial, jug and height chart all work this way,
 * whereas the digital scale shows a ready text. Loads are figures themselves, and `Stand` sets
 * them on a plate or a floor.
 */
#include "topics/common/pictures/instruments.h"

#include "engine/core/numbers.h"
#include "topics/common/pictures/ink.h"

namespace vorby::topics::pictures {
namespace {

constexpr float kNumberSize = 6;
/// The room that a mark's number takes along a level scale and along an upright one, with a gap round it that keeps
/// the numbers apart.
constexpr float kNumberWidth = 0.95f, kNumberHeight = 0.9f;
constexpr Colour kWood = Hex(0xFFE9A8), kRopeColour = Hex(0xD9A066), kPointerColour = Hex(0xE5484D);
constexpr Stroke kGuide{kPointerColour, 0.07f, 0.16f};

// Rounded and not cut off, since a float quotient can fall just below a whole number and the last
// mark would be lost. The scale must span at least one step, because `MarksOf` divides by the
// result.
int StepsOf(const Graduation& marks) { return RoundHalfAway((marks.to - marks.from) / marks.step); }

// On a scale from 20 to 70, a reading of 40 is 0.4 of the way along.
float ShareOf(float reading, const Graduation& marks) { return InverseLerp(marks.from, marks.to, reading); }

struct Mark {
  float share = 0;     ///< of the way along the scale
  std::string number;  ///< empty when there is no room for it
};

/// `room` is how many numbers fit along the scale.
std::vector<Mark> MarksOf(const Graduation& marks, float room) {
  const int steps = StepsOf(marks);
  // Numbers thin out one stage at a time until they fit. With 30 steps and room for 9, every
  // second mark is still too many, as 30 > 18, but every fifth will do, as 30 < 45. Beyond the
  // last stage it stays at every twentieth.
  int every = 1;
  for (const int sparser : {2, 5, 10, 20}) {
    if (steps > room * every) every = sparser;
  }
  std::vector<Mark> all;
  for (int i = 0; i <= steps; ++i) {
    // Each value is worked out afresh from its index, so that rounding errors do not add up along
    // the scale.
    all.push_back({static_cast<float>(i) / steps, i % every == 0 ? FloatText(marks.from + i * marks.step) : ""});
  }
  return all;
}

std::string Described(const char* instrument, float reading, const Graduation& marks) {
  return fmt::format("{} {} {}", instrument, FloatText(reading), marks.unit);
}

/// Marks that point right from an upright line, with their numbers to its left.
void DrawUprightScale(Ref<Node> parent, const Graduation& marks, Vec2 foot, float length) {
  const Ref<Drawing> lines = AddDrawing(parent);
  for (const Mark& mark : MarksOf(marks, length / kNumberHeight)) {
    const Vec2 place = foot + Vec2{0, length * mark.share};
    lines->Line(place, place + Vec2{mark.number.empty() ? 0.35f : 0.55f, 0}, kThinLine);
    // Aligned to the right at one distance from the line, so that short and long numbers end in
    // the same column.
    if (!mark.number.empty()) Write(parent, mark.number, place - Vec2{0.15, 0}, kNumberSize)->align = Align::Right;
  }
}

// Whatever the kind, the thing runs from the area's left edge to its right edge, which are the
// places to read. The line is only thinner, 0.22 about the middle of the area's height.
void DrawMeasured(Ref<Drawing> thing, Measured what, Rect area) {
  const float y = area.centre().y;
  switch (what) {
    case Measured::Ribbon:
      return thing->Box(area, kRed, kThinLine);
    case Measured::Line:
      return thing->Box({{area.min.x, y - 0.11f}, {area.max.x, y + 0.11f}}, Hex(0x2F7FD1));
    case Measured::Rope:
      constexpr float kTwist = 0.32f;
      thing->Box(area, kRopeColour, kThinLine, 0.15f);
      // A strand is drawn only if its slanted end stays inside the rope, so none sticks out past
      // the reading.
      for (float x = area.min.x + 0.1f; x + kTwist < area.max.x; x += kTwist)
        thing->Line({x, area.min.y}, {x + kTwist, area.max.y}, {kRopeColour.Darker(0.4f), 0.05f});
  }
}

/// A strip whose left end is torn off, as it goes on beyond the picture.
void DrawTorn(Ref<Drawing> drawing, Rect area, Colour fill) {
  constexpr float kTooth = 0.3f;
  const int teeth = RoundHalfAway(area.size().y / kTooth);
  // The corners go up the right side and then zigzag down the left one, each second point set in
  // by 0.15. A strip 0.6 high gets 2 teeth.
  std::vector<Vec2> corners{{area.max.x, area.min.y}, area.max};
  for (int i = 0; i <= 2 * teeth; ++i)
    corners.push_back({area.min.x + i % 2 * kTooth / 2, area.max.y - area.size().y * i / (2 * teeth)});
  drawing->Polygon(corners, fill, kThinLine);
}

/// Draws a figure standing on a point.
void Stand(Ref<Node> parent, const Figure& thing, Vec2 feet, float height) {
  // The holder sits at the middle of the figure, since figures are drawn round their origin. One
  // of size 4 by 4 that is to stand 2 high is scaled by 0.5 and centred 1 above its feet.
  const Ref<Object> holder = NewObject(parent, "Thing", feet + Vec2{0, height / 2});
  holder->SetLocalScale(height / thing.size.y);
  thing.draw(holder);
}

}  // namespace

Figure Ruler(float reading, const Graduation& marks, Measured what, float width) {
  constexpr float kEdge = 0.45f, kFoot = -1.6f;
  // A scale that starts above zero is the far end of a long tape, and has longer numbers.
  const bool farEnd = marks.from > 0;
  // The scale is centred in the width. A ruler 11.1 wide from 0 to 10 has a length of 10 and
  // starts at -5, so a reading of 3 ends at -2.
  const float length = width - (farEnd ? 2 : 1.1f), left = -length / 2, end = left + length * ShareOf(reading, marks);
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> ruler = AddDrawing(parent);
    const Rect body{{-width / 2, kFoot}, {width / 2, kEdge}};
    // An ordinary thing starts at the zero mark. At the far end of a tape its start lies beyond
    // the picture, so it runs from the torn edge, and `what` is not used.
    const Rect thing{{farEnd ? body.min.x : left, kEdge + 0.25f}, {end, kEdge + 0.85f}};
    if (farEnd) {
      DrawTorn(ruler, body, kWood);
      DrawTorn(ruler, thing, kRed);
    } else {
      ruler->Box(body, kWood, kThinLine, 0.15f);
      DrawMeasured(ruler, what, thing);
    }
    for (const Mark& mark : MarksOf(marks, length / kNumberWidth)) {
      const float x = left + length * mark.share;
      ruler->Line({x, kEdge}, {x, kEdge - (mark.number.empty() ? 0.3f : 0.5f)}, kThinLine);
      if (!mark.number.empty()) Write(parent, mark.number, {x, kEdge - 0.9f}, kNumberSize);
    }
    Write(parent, marks.unit, {0, kFoot + 0.45f}, kNumberSize);
    ruler->Line({end, kEdge + 1.1f}, {end, kEdge}, kGuide);
  };
  return {Described("ruler", reading, marks), {width, -2 * kFoot + 0.1f}, draw};
}

Figure DialScale(float reading, const Graduation& marks) {
  constexpr float kRadius = 2.7f;
  constexpr Vec2 kCentre{0, -0.6};
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> body = AddDrawing(parent);
    body->Box(Rect::Around({0, 2.6}, {1, 0.6}), kGrey, kOutline);
    body->Polygon({{-3, 3.6}, {-2.2, 2.85}, {2.2, 2.85}, {3, 3.6}}, kGrey, kOutline);
    body->Box(Rect::Around(kCentre, {6.4, 6}), kGreen, kOutline, 1);
    body->Circle(kCentre, kRadius, kBlank, kOutline);
    for (const Mark& mark : MarksOf(marks, 12)) {
      // A full turn brings the last mark back onto the first, so it is left out and the top shows
      // only the number that the scale starts from. The comparison is exact because the last share
      // is a number divided by itself.
      if (mark.share == 1) continue;
      const Vec2 outwards = Direction(90 - 360 * mark.share);
      body->Line(kCentre + outwards * (kRadius - 0.28f), kCentre + outwards * kRadius, kThinLine);
      if (!mark.number.empty()) Write(parent, mark.number, kCentre + outwards * (kRadius - 0.72f), 6.5f);
    }
    const Vec2 pointing = Direction(90 - 360 * ShareOf(reading, marks));
    // The unit goes into the half that the pointer leaves free: above the centre when it points
    // down, and below it otherwise.
    Write(parent, marks.unit, kCentre + Vec2{0, pointing.y < 0 ? 0.8f : -0.8f}, 6.5f);
    // The pointer is 1.6 long and so stops short of the numbers, whose middles lie 1.98 from the
    // centre.
    body->Arrow(kCentre, kCentre + pointing * (kRadius - 1.1f), {kPointerColour, 0.14f});
    body->Circle(kCentre, 0.2f, kInk);
  };
  return {Described("scales", reading, marks), {6.6, 7.4}, draw};
}

Figure Jug(float reading, const Graduation& marks, float height) {
  const float half = height * 0.27f;
  const auto draw = [=](Ref<Node> parent) {
    // The scale ends 0.75 below the rim, which leaves room for the unit above its top mark.
    const float floor = -height / 2 + 0.3f, rim = height / 2 - 0.1f, length = rim - floor - 0.75f;
    const Ref<Drawing> jug = AddDrawing(parent);
    jug->Arc({half, 0}, height * 0.14f, -90, 90, {kInk, 0.22f});
    const std::vector<Vec2> glass{
        {-half, floor}, {half, floor}, {half, rim}, {-half - 0.5f, rim}, {-half, rim - 0.45f}};
    // The glass is drawn as a fill, then the water, then the outline alone. Drawn in one go, it
    // would either hide the water or have its edge covered by it.
    jug->Polygon(glass, kBlank);
    jug->Box({{-half, floor}, {half, floor + length * ShareOf(reading, marks)}}, kBlue);
    jug->Polygon(glass, kClear, kOutline);
    DrawUprightScale(parent, marks, {-half, floor}, length);
    Write(parent, marks.unit, {0.1, rim - 0.42f}, kNumberSize);
  };
  return {Described("jug", reading, marks), {2 * half + height * 0.3f + 0.6f, height}, draw};
}

Figure HeightChart(const Figure& thing, float reading, const Graduation& marks, float height) {
  constexpr float kNumberColumn = 1.1f, kMarkColumn = 0.6f;
  // The room is sized for the thing at the full length of the scale, so it fits at any reading up
  // to `to`. A narrow thing still gets 2.5.
  const float length = height - 1.2f, room = std::max(length * thing.size.x / thing.size.y, 2.5f);
  const float width = kNumberColumn + kMarkColumn + room;
  // The closure keeps a copy of `thing`, so the figure can be drawn after the argument is gone.
  const auto draw = [=](Ref<Node> parent) {
    const Vec2 foot{kNumberColumn - width / 2, 0.3f - height / 2};
    // `middle` is the centre of the room at the right, past the columns for numbers and marks.
    const float tall = length * ShareOf(reading, marks), middle = (width - room) / 2;
    Stand(parent, thing, {middle, foot.y}, tall);
    const Ref<Drawing> lines = AddDrawing(parent);
    lines->Polyline({foot + Vec2{0, length}, foot, {width / 2, foot.y}}, kOutline);
    DrawUprightScale(parent, marks, foot, length);
    AddDrawing(parent)->Line({foot.x, foot.y + tall}, {width / 2, foot.y + tall}, kGuide);
    Write(parent, marks.unit, foot + Vec2{0, length + 0.6f}, kNumberSize);
    // A reading that falls between marks is written out. On a scale from 0 in tens, 25 leaves 5
    // and gets its text, while 30 leaves 0 and has to be read off.
    if (std::fmod(reading - marks.from, marks.step) != 0)
      Write(parent, FloatText(reading) + marks.unit, {middle, foot.y + tall + 0.5f}, 7);
  };
  return {Described("height", reading, marks), {width, height}, draw};
}

Figure DigitalScale(const Figure& load, const std::string& reading) {
  constexpr float kPlate = -1, kLoadHeight = 3.7f;
  const auto draw = [=](Ref<Node> parent) {
    // The load is always drawn 3.7 high, whatever the reading says.
    Stand(parent, load, {0, kPlate}, kLoadHeight);
    const Ref<Drawing> scales = AddDrawing(parent);
    scales->Box({{-2.1, -2.7}, {2.1, kPlate - 0.25f}}, kBlue, kOutline, 0.3f);
    scales->Box({{-2.4, kPlate - 0.3f}, {2.4, kPlate}}, kGrey, kOutline, 0.12f);
    scales->Box(Rect::Around({0, -2}, {3.4, 1}), kBlank, kThinLine, 0.15f);
    Write(parent, reading, {0, -2}, 8);
  };
  return {"scales " + reading, {5, 5.6}, draw};
}

Figure CastMember(const std::string& name) {
  // The still pictures leave a margin of 4 in 100 above the head and below the feet.
  constexpr float kHeight = 5, kWithMargins = 1.08f;
  // The sprite is asked for at 5.4, so that the character without its margins fills the figure's
  // height of 5. `Stand` relies on this to put the feet on the floor and the head at the reading.
  const auto draw = [=](Ref<Node> parent) { AddSprite(parent, "art/characters/" + name, {}, kHeight * kWithMargins); };
  return {name, {0.9f * kHeight, kHeight}, draw};
}

Figure Gem() {
  // The stock picture has a margin below its point.
  constexpr float kHeight = 4, kWithMargins = 1.14f;
  const auto draw = [](Ref<Node> parent) { AddSprite(parent, "stock/gem-stone", {}, kHeight * kWithMargins); };
  return {"gem", {kHeight, kHeight}, draw};
}

Figure Ladder() {
  constexpr int kRungs = 7;
  constexpr Vec2 kSize{1.6, 5};
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> ladder = AddDrawing(parent);
    // Each rung sits in the middle of one of seven equal bands. The rails come afterwards and
    // cover the ends of the rungs.
    for (int rung = 0; rung < kRungs; ++rung)
      ladder->Box(Rect::Around({0, kSize.y * ((rung + 0.5f) / kRungs - 0.5f)}, {kSize.x - 0.2f, 0.26}), kRopeColour);
    for (const float side : {-1.f, 1.f})
      ladder->Box(Rect::Around({side * (kSize.x / 2 - 0.12f), 0}, {0.24, kSize.y}), kRopeColour.Darker(0.25f));
  };
  return {"ladder", kSize, draw};
}

Figure Weight() {
  const auto draw = [](Ref<Node> parent) {
    const Ref<Drawing> weight = AddDrawing(parent);
    // The ring comes first, so that the body, whose top is at 0.8, covers its lowest part and the
    // ring looks fixed into it.
    weight->Circle({0, 1.2}, 0.65f, kClear, {kInk, 0.3f});
    weight->Polygon({{-1.9, -2}, {1.9, -2}, {1.2, 0.8}, {-1.2, 0.8}}, Hex(0x7A7599), kOutline);
    weight->Line({-1.2, -1.4}, {-0.8, 0.3}, {kGrey, 0.18f});
  };
  return {"weight", {4, 4}, draw};
}

}  // namespace vorby::topics::pictures

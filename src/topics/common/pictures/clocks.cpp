/*
 * Draws analogue and digital clocks as figures. The work is split in two: the description and the
 * box size are settled at once, while the shapes are drawn by a closure that keeps its own copy of
 * the time and runs when it is given a parent node. For the analogue clock, places round the face
 * are shares of a turn clockwise from twelve, so marks, numerals and hands agree.
 */
#include "topics/common/pictures/clocks.h"

#include "topics/common/pictures/ink.h"

namespace vorby::topics::pictures {
namespace {

constexpr int kHours = 12, kMinutes = 60;
constexpr float kRim = 4.4f, kFace = 4.05f, kNumeralRing = 3.1f, kRomanRing = 3;
constexpr int kMinutesPerNumeral = kMinutes / kHours;
/// The minute hand stops short of a numeral that it points at, and otherwise reaches the marks that must be counted.
constexpr float kHourHandLength = 1.6f, kToTheNumerals = 2.4f, kToTheMarks = 3.75f;
constexpr Stroke kHourHand{kInk, 0.3f}, kMinuteHand{Hex(0xE5484D), 0.17f};
constexpr const char* kRomanHours[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

/// The direction that lies this share of a turn clockwise from twelve.
Vec2 Clockwise(float turn) { return Direction(90 - 360 * turn); }

void DrawFace(Ref<Node> parent, Numerals numerals) {
  const Ref<Drawing> face = AddDrawing(parent);
  face->Circle({}, kRim, kBlue, kOutline);
  face->Circle({}, kFace, kBlank, kThinLine);
  for (int minute = 0; minute < kMinutes; ++minute) {
    const bool onHour = minute % kMinutesPerNumeral == 0;
    const Vec2 outwards = Clockwise(static_cast<float>(minute) / kMinutes);
    face->Line(outwards * (kFace - (onHour ? 0.33f : 0.2f)), outwards * kFace, onHour ? kOutline : kThinLine);
  }
  const bool roman = numerals == Numerals::Roman;
  for (int hour = 1; hour <= kHours; ++hour) {
    Write(parent, roman ? kRomanHours[hour - 1] : std::to_string(hour),
          Clockwise(static_cast<float>(hour) / kHours) * (roman ? kRomanRing : kNumeralRing), roman ? 6.5f : 8.5f);
  }
}

void DrawHand(Ref<Node> parent, const char* name, float turn, float length, Stroke stroke) {
  const Ref<Drawing> hand = AddDrawing(parent);
  hand->SetName(name);
  hand->Line({0, -0.3}, {0, length}, stroke);
  hand->Circle({}, 0.24f, stroke.colour);
  hand->SetLocalAngle(-360 * turn);
}

}  // namespace

Figure AnalogueClock(int hour, int minute, Numerals numerals) {
  const auto draw = [=](Ref<Node> parent) {
    const float pastTheHour = static_cast<float>(minute) / kMinutes;
    DrawFace(parent, numerals);
    // The remainder folds the afternoon onto the same face: 15:30 gives (3 + 0.5) / 12 of a turn,
    // which is 105 degrees.
    DrawHand(parent, "HourHand", (hour % kHours + pastTheHour) / kHours, kHourHandLength, kHourHand);
    DrawHand(parent, "MinuteHand", pastTheHour, minute % kMinutesPerNumeral == 0 ? kToTheNumerals : kToTheMarks,
             kMinuteHand);
  };
  return {fmt::format("clock {}:{:02}", hour, minute), Vec2{2, 2} * (kRim + 0.1f), draw};
}

Figure DigitalClock(int hour, int minute) {
  const std::string time = fmt::format("{:02}:{:02}", hour, minute);
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> body = AddDrawing(parent);
    // The feet and the red button come before the purple body, which reaches 1.7 up and down and
    // so hides their inner 0.2.
    for (const float side : {-1.f, 1.f}) body->Box(Rect::Around({side * 2.3f, -1.75}, {1, 0.5}), kInk, {}, 0.2f);
    body->Box(Rect::Around({0, 1.75}, {2.4, 0.5}), kRed, kOutline, 0.2f);
    body->Box(Rect::Around({}, {7, 3.4}), kPurple, kOutline, 0.7f);
    body->Box(Rect::Around({}, {6, 2.4}), kInk, {}, 0.35f);
    Write(parent, time, {}, 19)->colour = kGreen;
  };
  return {"digital clock " + time, {7.2, 4.2}, draw};
}

}  // namespace vorby::topics::pictures

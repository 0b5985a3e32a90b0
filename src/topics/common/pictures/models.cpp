/*
 * Builds three pictures of how numbers split up: joined circles, stacked bars and a table of
 * digits. Each function settles its layout from the texts and amounts it gets, then returns a
 * Figure with a description, a size and a draw function that holds copies of the data. The layouts
 * are centred on the origin, and their sizes include a further 0.2 for the outlines. The bars and
 * the table share one way of drawing a boxed, centred text.
 */
#include "topics/common/pictures/models.h"

#include "engine/core/strings.h"
#include "topics/common/pictures/ink.h"
#include "topics/common/question.h"

namespace vorby::topics::pictures {
namespace {

constexpr float kNumberSize = 12;

// The text gets slightly less than the box as its room, so that it keeps off the outline.
void DrawCell(Ref<Node> parent, Ref<Drawing> drawing, Rect area, const std::string& text, Colour fill, float size) {
  drawing->Box(area, fill, kOutline);
  Write(parent, text, area.centre(), size, area.size() - Vec2{0.3, 0.1});
}

}  // namespace

Figure PartWhole(const std::string& whole, const std::vector<std::string>& parts) {
  constexpr float kRadius = 1.5f, kRise = 1.9f, kSpacingOfTwo = 5.2f, kGap = 0.9f;
  // Long numbers are written smaller, all alike, in circles stretched to hold them.
  constexpr int kLongestAtFullSize = 4;
  constexpr float kSmallSize = 9, kHalfCharacter = 0.24f, kPadding = 0.35f;
  int longest = CharacterCount(PlainText(whole));
  for (const std::string& part : parts) longest = std::max(longest, CharacterCount(PlainText(part)));
  const float size = longest > kLongestAtFullSize ? kSmallSize : kNumberSize;
  // Circles widen from five characters on: 0.24 * 5 + 0.35 = 1.55 is the first width to pass 1.5.
  // All share the width that the longest text needs.
  const Vec2 radii{std::max(kRadius, kHalfCharacter * longest + kPadding), kRadius};
  // Two parts stand further apart than the gap requires, unless wide circles need more. Three
  // parts with plain circles are 2 * 1.5 + 0.9 = 3.9 apart, at -3.9, 0 and 3.9.
  const float spacing = std::max(parts.size() == 2 ? kSpacingOfTwo : 0, 2 * radii.x + kGap);
  const float span = spacing * (parts.size() - 1);
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    const auto circle = [&](Vec2 centre, const std::string& text) {
      drawing->Ellipse(centre, radii, FillFor(text), kOutline);
      // Well inside the ring, which "600" at full size would all but touch.
      Write(parent, text, centre, size, {1.45f * radii.x, 1.3f * radii.y});
    };
    const Vec2 top{0, kRise};
    const auto place = [&](size_t part) { return Vec2{spacing * part - span / 2, -kRise}; };
    // The lines run from centre to centre, so they must be drawn before the circles, whose fill
    // covers their ends.
    for (size_t i = 0; i < parts.size(); ++i) drawing->Line(top, place(i), kOutline);
    circle(top, whole);
    for (size_t i = 0; i < parts.size(); ++i) circle(place(i), parts[i]);
  };
  return {fmt::format("part-whole {} = {}", whole, Join(parts, " + ")),
          {span + 2 * radii.x + 0.2f, 2 * (kRise + kRadius) + 0.2f},
          draw};
}

Figure BarModel(const std::string& whole, const std::vector<Bar>& parts) {
  constexpr float kWidth = 13, kHeight = 2.2f, kShortest = 1.3f;
  float total = 0;
  std::vector<std::string> labels;
  for (const Bar& part : parts) {
    total += part.amount;
    labels.push_back(part.label);
  }
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    DrawCell(parent, drawing, {{-kWidth / 2, 0}, {kWidth / 2, kHeight}}, whole, FillFor(whole), kNumberSize);
    const auto length = [&](const Bar& part) { return std::max(kShortest, kWidth * part.amount / total); };
    float lengths = 0;
    for (const Bar& part : parts) lengths += length(part);
    float left = -kWidth / 2;
    for (size_t i = 0; i < parts.size(); ++i) {
      // Raising short parts to the least length can make the sum exceed the whole, so all are
      // scaled back to fill its width exactly. Amounts of 1 and 19 give 1.3 and 12.35, which
      // shrink to about 1.24 and 11.76. A raised part may thus end a little under 1.3.
      const float right = left + length(parts[i]) * kWidth / lengths;
      const Colour fill = FillFor(parts[i].label, i % 2 == 0 ? kGreen : kPurple);
      DrawCell(parent, drawing, {{left, -kHeight}, {right, 0}}, parts[i].label, fill, kNumberSize);
      left = right;
    }
  };
  return {fmt::format("bar model {} = {}", whole, Join(labels, " + ")), {kWidth + 0.2f, 2 * kHeight + 0.2f}, draw};
}

Figure PlaceValueTable(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& rows) {
  constexpr Vec2 kCell{4.4, 2};
  constexpr float kHeadingHeight = 1.4f, kHeadingSize = 7;
  constexpr float kPointRadius = 0.22f, kPointHeight = 0.6f;
  static constexpr Colour kHeadingFills[] = {kRed, kUnknown, kGreen, kBlue, kPurple, kOrange};
  const Vec2 size{kCell.x * headings.size(), kHeadingHeight + kCell.y * rows.size()};
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    for (size_t column = 0; column < headings.size(); ++column) {
      const float left = kCell.x * column - size.x / 2;
      float top = size.y / 2;
      // Cuts the next cell off the top of what is left of the column, so the heading must be taken
      // before the rows, and the rows in order.
      const auto next = [&](float height) {
        top -= height;
        return Rect{{left, top}, {left + kCell.x, top + height}};
      };
      // Colours count from the right, so the last column is red however many there are, and they
      // repeat after six.
      const Colour fill = kHeadingFills[(headings.size() - 1 - column) % std::size(kHeadingFills)];
      DrawCell(parent, drawing, next(kHeadingHeight), headings[column], fill, kHeadingSize);
      for (const auto& row : rows) {
        // A row with fewer cells than there are headings throws here, when the table is drawn
        // rather than when it is made.
        DrawCell(parent, drawing, next(kCell.y), row.at(column), kBlank, kNumberSize);
        // The decimal point sits on the left edge of the tenths. Columns are drawn from left to
        // right, so it lies on top of both cells it touches.
        if (headings[column] == "Tenths") drawing->Circle({left, top + kPointHeight}, kPointRadius, kInk);
      }
    }
  };
  std::string description = "place value " + Join(headings, " ");
  for (const auto& row : rows) description += ", " + Join(row, " ");
  return {description, size + Vec2{0.2, 0.2}, draw};
}

}  // namespace vorby::topics::pictures

/*
 * Shows a number by its digits, either as counters in a grid of columns or as base ten blocks.
 * Whole numbers are first split into digits with the ones first, so a digit's index is also the
 * index of its place in the tables of names, colours and blocks. Grids and blocks are then built
 * from the highest place down, to read from left to right. Decimal digits arrive already split and
 * in reading order. Numbers or digit lists that do not fit are refused with an exception before
 * anything is drawn.
 */
#include "topics/common/pictures/place_value.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "topics/common/pictures/ink.h"
#include "topics/common/question_template.h"

namespace vorby::topics::pictures {
namespace {

struct Place {
  const char *name, *initials;
  Colour colour;
};
// Indexed by power of ten, so the order matters: entry 2 is the hundreds.
constexpr Place kPlaces[] = {
    {"Ones", "O", kRed},        {"Tens", "T", kUnknown},           {"Hundreds", "H", kGreen},
    {"Thousands", "Th", kBlue}, {"Ten thousands", "TTh", kPurple}, {"Hundred thousands", "HTh", kOrange},
    {"Millions", "M", kGrey}};
constexpr Place kDecimalPlaces[] = {
    kPlaces[0], {"Tenths", "t", kUnknown}, {"Hundredths", "h", kGreen}, {"Thousandths", "th", kBlue}};
constexpr int kBlockPlaces = 4;

/// The ones first.
std::vector<int> DigitsOf(int number, int places) {
  // Reversing before resizing puts the added zeros in the higher places: 304 in four places
  // becomes 4, 0, 3, 0.
  std::vector<int> digits = templates::GetIntArray(number);
  if (number < 0 || std::ssize(digits) > places)
    throw std::invalid_argument(fmt::format("{} does not fit {} places", number, places));
  std::reverse(digits.begin(), digits.end());
  digits.resize(places);
  return digits;
}

constexpr Stroke kGroove{kInk.WithAlpha(0.45f), 0.025f};

/// A face that spans two edges from a corner, grooved into unit squares.
void DrawFace(Ref<Drawing> drawing, Vec2 corner, Vec2 across, Vec2 up, int columns, int rows, Colour fill) {
  drawing->Polygon({corner, corner + across, corner + across + up, corner + up}, fill, kThinLine);
  // Draws only the inner lines, so a count of 1 draws none. The edges may slant, which lets the
  // same code serve the top and side of a cube.
  const auto groove = [&](Vec2 along, Vec2 length, int count) {
    for (int i = 1; i < count; ++i)
      drawing->Line(corner + along * i / count, corner + along * i / count + length, kGroove);
  };
  groove(across, up, columns);
  groove(up, across, rows);
}

struct Block {
  int width, height;  ///< of its face, in unit squares
  /// Columns grow taller than this only when there can be no more of them.
  int perColumn, mostColumns;
  Vec2 face, depth;
};
// Indexed by place. A unit square is 0.3 wide throughout, so ten ones match the height of a ten,
// and only the thousands have depth.
constexpr Block kBlocks[kBlockPlaces] = {
    {1, 1, 5, 2, {0.3, 0.3}, {}},
    {1, 10, 1, 9, {0.3, 3}, {}},
    {10, 10, 2, 3, {3, 3}, {}},
    {10, 10, 2, 3, {3, 3}, {0.7, 0.6}},
};

Figure Blocks(int place, int count) {
  constexpr float kGap = 0.3f;
  // Without blocks there would be no columns, and the rows below are found by dividing by their
  // number.
  if (count == 0) return {};
  const Block block = kBlocks[place];
  const Colour fill = kPlaces[place].colour;
  const Vec2 across{block.face.x, 0}, up{0, block.face.y};
  const Vec2 cell = across + up + block.depth + Vec2{kGap, kGap};
  // Both divisions round up. Seven ones need 2 columns and 4 rows. Seven hundreds would need 4
  // columns at two in each, but are held to 3 and so grow to 3 rows.
  const int columns = std::min(block.mostColumns, (count + block.perColumn - 1) / block.perColumn);
  const int rows = (count + columns - 1) / columns;
  const Vec2 size{cell.x * columns, cell.y * rows};
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    for (int i = 0; i < count; ++i) {
      // Blocks fill each row from the left, starting with the top one, so a row that is not full
      // is at the bottom. Every cell includes a gap above and to the right, and taking one gap off
      // the size centres the blocks themselves.
      const Vec2 corner = Vec2{i % columns * cell.x, (rows - 1 - i / columns) * cell.y} - (size - Vec2{kGap, kGap}) / 2;
      DrawFace(drawing, corner, across, up, block.width, block.height, fill);
      if (block.depth == Vec2()) continue;
      // The top and side are as many squares deep as the block is wide, which makes a cube of ten
      // each way.
      DrawFace(drawing, corner + up, across, block.depth, block.width, block.width, fill.Lighter(0.4f));
      DrawFace(drawing, corner + across, block.depth, up, block.width, block.height, fill.Darker(0.15f));
    }
  };
  return {fmt::format("{} {}", count, Lower(kPlaces[place].name)), size, draw};
}

struct Column {
  Place place;
  int counters;
};

constexpr float kHeadingHeight = 1.4f, kBodyHeight = 4.6f;
/// Columns at least this wide have room for a place's whole name, and three counters in a row.
constexpr float kRoomyWidth = 4.1f;

/// The columns from left to right, each `width` wide.
Figure CounterGrid(std::string description, const std::vector<Column>& columns, float width) {
  const bool roomy = width >= kRoomyWidth;
  // Either layout holds the nine counters a digit can need: 3 by 3 in a roomy column, 2 by 5 in a
  // narrow one.
  const int perRow = roomy ? 3 : 2, rows = roomy ? 3 : 5;
  const float cell = roomy ? 1.1f : 0.87f;
  const Vec2 size{width * columns.size(), kHeadingHeight + kBodyHeight};
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    float x = (width - size.x) / 2;
    for (const Column& column : columns) {
      // The centres are set so that heading and body meet at 1.6 and together reach from 3 down to
      // -3.
      const Vec2 heading{x, kBodyHeight / 2}, body{x, -kHeadingHeight / 2};
      drawing->Box(Rect::Around(heading, {width, kHeadingHeight}), column.place.colour, kOutline);
      drawing->Box(Rect::Around(body, {width, kBodyHeight}), kBlank, kOutline);
      Write(parent, roomy ? column.place.name : column.place.initials, heading, 7);
      for (int i = 0; i < column.counters; ++i)
        drawing->Circle(body + CellCentre(i, perRow, rows, cell), 0.4f * cell, column.place.colour, kThinLine);
      x += width;
    }
  };
  for (const Column& column : columns) description += fmt::format("; {} {}", column.counters, Lower(column.place.name));
  return {description, size + Vec2{0.2, 0.2}, draw};
}

}  // namespace

Figure PlaceValueGrid(int number, int places) {
  constexpr float kNarrowWidth = 2.15f;
  if (places > std::ssize(kPlaces)) throw std::invalid_argument("a grid has at most seven places");
  const std::vector<int> digits = DigitsOf(number, places);
  std::vector<Column> columns;
  for (int place = places - 1; place >= 0; --place) columns.push_back({kPlaces[place], digits[place]});
  // Up to four places get the full names. More get narrow columns with initials, so seven take 7 *
  // 2.15 = 15.05, less than the 16.4 of four roomy ones.
  return CounterGrid("place value grid", columns, places <= kBlockPlaces ? kRoomyWidth : kNarrowWidth);
}

Figure DecimalGrid(const std::vector<int>& digits) {
  constexpr float kWidth = 4.9f, kPointRadius = 0.25f;
  if (digits.size() > std::size(kDecimalPlaces)) throw std::invalid_argument("a decimal grid ends at the thousandths");
  std::vector<Column> columns;
  // The number of columns so far picks the place, so the digits must start with the ones.
  for (const int digit : digits) columns.push_back({kDecimalPlaces[columns.size()], digit});
  const Figure grid = CounterGrid("decimal grid", columns, kWidth);
  // One column in from the left edge, on the border between ones and tenths: for three digits, 4.9
  // - 7.35 = -2.45. It is halfway down the body.
  const Vec2 point{kWidth - kWidth * columns.size() / 2, -kHeadingHeight / 2};
  const auto draw = [=](Ref<Node> parent) {
    // The grid comes first, as its boxes would otherwise cover the point.
    grid.draw(parent);
    AddDrawing(parent)->Circle(point, kPointRadius, kInk);
  };
  return {grid.description, grid.size, draw};
}

Figure BaseTenBlocks(int number) {
  const std::vector<int> digits = DigitsOf(number, kBlockPlaces);
  std::vector<Figure> groups;
  // A zero digit adds an empty figure to the groups. Four places make 9999 the largest number;
  // DigitsOf throws for more.
  for (int place = kBlockPlaces - 1; place >= 0; --place) groups.push_back(Blocks(place, digits[place]));
  Figure figure = SideBySide(groups, 0.6f);
  figure.description = "base ten; " + figure.description;
  return figure;
}

}  // namespace vorby::topics::pictures

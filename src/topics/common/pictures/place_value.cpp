#include "topics/common/pictures/place_value.h"

#include "engine/core/strings.h"
#include "topics/common/pictures/ink.h"

namespace vorby::topics::pictures {
namespace {

struct Place {
  const char *name, *initials;
  Colour colour;
};
constexpr Place kPlaces[] = {
    {"Ones", "O", kRed},        {"Tens", "T", kUnknown},           {"Hundreds", "H", kGreen},
    {"Thousands", "Th", kBlue}, {"Ten thousands", "TTh", kPurple}, {"Hundred thousands", "HTh", kOrange},
    {"Millions", "M", kGrey}};
constexpr int kBlockPlaces = 4;

/// The ones first.
std::vector<int> DigitsOf(int number, int places) {
  std::vector<int> digits;
  int rest = number;
  for (; std::ssize(digits) < places; rest /= 10) digits.push_back(rest % 10);
  if (number < 0 || rest > 0) throw std::invalid_argument(fmt::format("{} does not fit {} places", number, places));
  return digits;
}

constexpr Stroke kGroove{kInk.WithAlpha(0.45f), 0.025f};

/// A face that spans two edges from a corner, grooved into unit squares.
void DrawFace(Ref<Drawing> drawing, Vec2 corner, Vec2 across, Vec2 up, int columns, int rows, Colour fill) {
  drawing->Polygon({corner, corner + across, corner + across + up, corner + up}, fill, kThinLine);
  const auto groove = [&](Vec2 along, Vec2 length, int count) {
    for (int i = 1; i < count; ++i)
      drawing->Line(corner + along * i / count, corner + along * i / count + length, kGroove);
  };
  groove(across, up, columns);
  groove(up, across, rows);
}

/// A block: how many unit squares its face has, how large it is drawn, and how many are stacked before a new column.
struct Block {
  int width, height, perColumn;
  Vec2 face, depth;
};
constexpr Block kBlocks[kBlockPlaces] = {
    {1, 1, 5, {0.3, 0.3}, {}},
    {1, 10, 1, {0.3, 3}, {}},
    {10, 10, 3, {3, 3}, {}},
    {10, 10, 3, {3, 3}, {0.7, 0.6}},
};

Figure Blocks(int place, int count) {
  constexpr float kGap = 0.3f;
  if (count == 0) return {};
  const Block block = kBlocks[place];
  const Colour fill = kPlaces[place].colour;
  const Vec2 across{block.face.x, 0}, up{0, block.face.y};
  const Vec2 cell = across + up + block.depth + Vec2{kGap, kGap};
  const int columns = (count + block.perColumn - 1) / block.perColumn;
  const int rows = (count + columns - 1) / columns;
  const Vec2 size{cell.x * columns, cell.y * rows};
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    for (int i = 0; i < count; ++i) {
      const Vec2 corner = Vec2{i % columns * cell.x, (rows - 1 - i / columns) * cell.y} - (size - Vec2{kGap, kGap}) / 2;
      DrawFace(drawing, corner, across, up, block.width, block.height, fill);
      if (block.depth == Vec2()) continue;
      DrawFace(drawing, corner + up, across, block.depth, block.width, block.width, fill.Lighter(0.4f));
      DrawFace(drawing, corner + across, block.depth, up, block.width, block.height, fill.Darker(0.15f));
    }
  };
  return {fmt::format("{} {}", count, Lower(kPlaces[place].name)), size, draw};
}

}  // namespace

Figure PlaceValueGrid(int number, int places) {
  constexpr float kHeading = 1.4f, kBody = 4.6f;
  if (places > std::ssize(kPlaces)) throw std::invalid_argument("a grid has at most seven places");
  const std::vector<int> digits = DigitsOf(number, places);
  const bool roomy = places <= kBlockPlaces;
  const int perRow = roomy ? 3 : 2, rows = roomy ? 3 : 5;
  const float width = roomy ? 4.1f : 2.15f;
  const Vec2 size{width * places, kHeading + kBody};
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> drawing = AddDrawing(parent);
    for (int place = 0; place < places; ++place) {
      const float x = size.x / 2 - width * (place + 0.5f);
      const Vec2 heading{x, kBody / 2}, body{x, -kHeading / 2};
      drawing->Box(Rect::Around(heading, {width, kHeading}), kPlaces[place].colour, kOutline);
      drawing->Box(Rect::Around(body, {width, kBody}), kBlank, kOutline);
      Write(parent, roomy ? kPlaces[place].name : kPlaces[place].initials, heading, 7);
      const float cell = roomy ? 1.1f : 0.87f;
      for (int i = 0; i < digits[place]; ++i) {
        drawing->Circle(body + CellCentre(i, perRow, rows, cell), 0.4f * cell, kPlaces[place].colour, kThinLine);
      }
    }
  };
  std::string description = "place value grid";
  for (int place = places - 1; place >= 0; --place) {
    description += fmt::format("; {} {}", digits[place], Lower(kPlaces[place].name));
  }
  return {description, size + Vec2{0.2, 0.2}, draw};
}

Figure BaseTenBlocks(int number) {
  const std::vector<int> digits = DigitsOf(number, kBlockPlaces);
  std::vector<Figure> groups;
  for (int place = kBlockPlaces - 1; place >= 0; --place) groups.push_back(Blocks(place, digits[place]));
  Figure figure = SideBySide(groups, 0.6f);
  figure.description = "base ten; " + figure.description;
  return figure;
}

}  // namespace vorby::topics::pictures

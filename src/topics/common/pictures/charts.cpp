/*
 * Turns chart data into Figures, each with a description in words, a size and a function that
 * draws it later from captured copies. Bar charts and line graphs share Axes, which maps
 * categories and values to places on ruled paper. Tally charts, pictograms and lists share
 * NamedRows, which draws the table and calls back to fill each row's second cell. Categories take
 * their colours, and in pie charts their badges, by index, so their order must match that of the
 * values. Sizes are settled before drawing, and positions are measured from the figure's centre.
 */
#include "topics/common/pictures/charts.h"

#include <algorithm>
#include <numeric>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/kit/layout.h"
#include "topics/common/pictures/ink.h"

namespace vorby::topics::pictures {
namespace {

constexpr float kTitleSize = 7, kTextSize = 6.4f;
constexpr float kTitleHeight = 1, kRowHeight = 1.3f, kNameWidth = 4, kIconWidth = 1.1f;
/// Unlike the question above it.
constexpr Colour kTitleColour = Hex(0x5A3FB5);
constexpr Stroke kGridLine{Hex(0xB9B3D6), 0.04f};

// Colours repeat after six categories, so the seventh looks like the first.
Colour ColourOf(size_t category) {
  constexpr Colour kColours[] = {kBlue, kOrange, kGreen, kPurple, kRed, kUnknown};
  return kColours[category % std::size(kColours)];
}

/// A badge in a category's colour, with a shape of its own for those who cannot tell the colours apart.
void DrawBadge(Ref<Drawing> drawing, Vec2 centre, size_t category) {
  constexpr float kBadgeRadius = 0.48f;
  /// A ring of corners, of which every other one may lie nearer the middle.
  struct Shape {
    int corners;
    // `innerRadius` falls back to `radius`, which gives a regular polygon; a smaller value pulls
    // in every other corner, as in a star.
    float firstDegrees, radius, innerRadius = radius;
  };
  // In turn: a near circle, a triangle, a square, a five-pointed star, a four-pointed star and a
  // tall diamond. There are as many shapes as colours, so both lists wrap at the same category.
  constexpr Shape kShapes[] = {{24, 0, 0.2f},          {3, 90, 0.33f},        {4, 45, 0.3f},
                               {10, 90, 0.37f, 0.16f}, {8, 45, 0.38f, 0.11f}, {4, 90, 0.36f, 0.2f}};
  const Shape& shape = kShapes[category % std::size(kShapes)];
  std::vector<Vec2> corners;
  for (int i = 0; i < shape.corners; ++i) {
    const Vec2 outwards = Direction(shape.firstDegrees + 360.f * i / shape.corners);
    corners.push_back(centre + outwards * (i % 2 == 0 ? shape.radius : shape.innerRadius));
  }
  drawing->Circle(centre, kBadgeRadius, ColourOf(category), kThinLine);
  drawing->Polygon(corners, kInk);
}

// No values count as 0, because the end iterator that max_element returns for an empty list must
// not be read.
float Largest(const std::vector<float>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// The pattern is kind|title|category=value, with a further part for each value. Too few categories
// throw here, when the figure is made, rather than when it is drawn.
std::string Described(const char* kind, const ChartData& data) {
  std::string description = fmt::format("{}|{}", kind, data.title);
  for (size_t i = 0; i < data.values.size(); ++i)
    description += fmt::format("|{}={}", data.categories.at(i), FloatText(data.values[i]));
  return description;
}

void WriteTitle(Ref<Node> parent, const std::string& title, Vec2 size) {
  Write(parent, title, {0, (size.y - kTitleHeight) / 2 + 0.1f}, kTitleSize, {size.x, kTitleHeight})->colour =
      kTitleColour;
}

/// A table's title, in a band across its top.
void DrawTitleBand(Ref<Node> parent, Ref<Drawing> table, const std::string& title, Vec2 size) {
  const Rect band = Rect::Around({0, (size.y - kTitleHeight) / 2}, {size.x, kTitleHeight});
  table->Box(band, kTitleColour, kThinLine);
  Write(parent, title, band.centre(), kTextSize, band.size())->colour = kWhite;
}

/// Ruled paper with numbers up its left side and categories along its foot.
struct Axes {
  // Small values still get ten steps, so the paper keeps its look and the bars leave room above.
  static constexpr int kLeastSteps = 10;
  static constexpr float kNumberHeight = 0.6f;

  // The top of the scale is the first whole step at or above the largest value: 23 in steps of 2
  // needs 12 steps and ends at 24, while 7 in steps of 1 gets the least number, 10. The step must
  // be above zero.
  Axes(Rect plot, std::vector<std::string> names, float valueStep, float largest)
      : area(plot),
        categories(std::move(names)),
        step(valueStep),
        steps(std::max(kLeastSteps, static_cast<int>(std::ceil(largest / valueStep)))) {}

  float columnWidth() const { return area.size().x / categories.size(); }
  // The middle of the category's column, hence the half. There must be at least one category, or
  // the column width divides by zero.
  float X(size_t category) const { return area.min.x + columnWidth() * (category + 0.5f); }
  float Y(float value) const { return area.min.y + area.size().y * value / (step * steps); }

  void Draw(Ref<Node> parent) const {
    const Ref<Drawing> paper = AddDrawing(parent);
    paper->Box(area, kBlank);
    // Numbers are thinned out so that each has 0.6 of height: 12 steps on paper 5 high give 1.44,
    // so every second line is numbered, from 0 up. The lines themselves are all drawn.
    const int numberEvery = static_cast<int>(std::ceil(kNumberHeight * steps / area.size().y));
    for (int i = 0; i <= steps; ++i) {
      const float y = Y(i * step);
      paper->Line({area.min.x - 0.15f, y}, {area.max.x, y}, kGridLine);
      if (i % numberEvery == 0)
        Write(parent, FloatText(i * step), {area.min.x - 0.25f, y}, kTextSize)->align = Align::Right;
    }
    // Drawn after the grid, so that the two axes lie over its pale lines.
    paper->Polyline({{area.min.x, area.max.y}, area.min, {area.max.x, area.min.y}}, kOutline);
    for (size_t i = 0; i < categories.size(); ++i)
      Write(parent, categories[i], {X(i), area.min.y - 0.5f}, kTextSize, {columnWidth(), 1});
  }

  Rect area;
  std::vector<std::string> categories;
  float step;
  // Counts the spaces between the lines, so there is one more line than this.
  int steps;
};

/// A titled table of two columns. `fill` draws in the second, which is `width` wide, from its left middle point.
Figure NamedRows(std::string description, const ChartData& data, float width,
                 std::function<void(Ref<Drawing>, Vec2 start, size_t row)> fill) {
  // The icon column exists only if there are pictures, and then each category needs one, or `at`
  // throws while drawing.
  const float iconWidth = data.pictures.empty() ? 0 : kIconWidth;
  const Vec2 size{iconWidth + kNameWidth + width, kTitleHeight + kRowHeight * data.categories.size()};
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> table = AddDrawing(parent);
    DrawTitleBand(parent, table, data.title, size);
    for (size_t row = 0; row < data.categories.size(); ++row) {
      const Vec2 start{size.x / 2 - width, size.y / 2 - kTitleHeight - kRowHeight * (row + 0.5f)};
      const float top = start.y + kRowHeight / 2, foot = top - kRowHeight;
      // One box spans both icon and name, from the table's left edge to the second column.
      table->Box({{-size.x / 2, foot}, {start.x, top}}, kKnown, kThinLine);
      table->Box({{start.x, foot}, {size.x / 2, top}}, kBlank, kThinLine);
      Write(parent, data.categories[row], start - Vec2{kNameWidth / 2, 0}, kTextSize, {kNameWidth, kRowHeight});
      if (iconWidth > 0) AddSprite(parent, data.pictures.at(row), {0.8f - size.x / 2, start.y}, kIconWidth);
      // Called after the row's cells are drawn on the same Drawing, so that what it adds lies on
      // top of them.
      fill(table, start, row);
    }
  };
  return {std::move(description), size, draw};
}

constexpr int kGate = 5;
constexpr float kGateWidth = 1.6f;

void DrawTally(Ref<Drawing> drawing, Vec2 start, float count) {
  constexpr float kSpacing = 0.27f, kHalf = 0.4f;
  constexpr Stroke kMark{kInk, 0.09f};
  // The count is a float, so any part of one draws a whole mark: 2.5 gives three.
  for (int i = 0; i < count; ++i) {
    // The division is between whole numbers and must come before the multiplication, so that five
    // marks share a gate. Mark 6 falls in the second gate, 2.1 from the start, and its own offset
    // of 0.27 puts it at 2.37.
    const Vec2 gate = start + Vec2{0.5f + i / kGate * kGateWidth, 0};
    const float x = i % kGate * kSpacing;
    // The fifth mark of a gate slants across the four uprights before it.
    if (i % kGate == kGate - 1) {
      drawing->Line(gate + Vec2{-0.17, -0.28}, gate + Vec2{x - 0.1f, 0.28}, kMark);
    } else {
      drawing->Line(gate + Vec2{x, -kHalf}, gate + Vec2{x, kHalf}, kMark);
    }
  }
}

constexpr float kSymbolRadius = 0.48f, kSymbolSpacing = 1.2f;

void DrawSymbol(Ref<Drawing> drawing, Vec2 centre, bool half) {
  // From 90 to 270 degrees is the left half, so a half symbol sits where a whole one would begin.
  if (half) return drawing->Sector(centre, kSymbolRadius, 90, 270, kOrange, kThinLine);
  drawing->Circle(centre, kSymbolRadius, kOrange, kThinLine);
}

Figure SymbolKey(float worth, bool half) {
  const auto draw = [=](Ref<Node> parent) {
    DrawSymbol(AddDrawing(parent), {-1, 0}, half);
    // A half symbol ends at its centre, so its text starts further left to keep nearly the same
    // gap: 0.25, against 0.22 beside a whole one.
    Write(parent, "= " + FloatText(worth), {half ? -0.75f : -0.3f, 0}, kTitleSize)->align = Align::Left;
  };
  return {"key", {3.2, 1}, draw};
}

/// The two lines differ in shape as well as in colour.
struct LineLook {
  Stroke stroke;
  // A radius of half the size makes a round point, and a radius of 0 a square one.
  float pointSize, pointRadius;
};
constexpr LineLook kLineLooks[] = {{{Hex(0x2F7FD1), 0.12f}, 0.42f, 0.21f}, {{Hex(0xE5484D), 0.12f, 0.25f}, 0.3f, 0}};

// The name tells the points of the graph from the samples in its key, which are drawn by this same
// function.
void DrawSeries(Ref<Node> parent, const std::vector<Vec2>& points, const LineLook& look, const char* pointName) {
  AddDrawing(parent)->Polyline(points, look.stroke);
  for (const Vec2 point : points)
    AddPanel(parent, point, {look.pointSize, look.pointSize}, look.stroke.colour, look.pointRadius)->SetName(pointName);
}

void DrawLineKey(Ref<Node> parent, const LineGraphParts& parts, float y) {
  for (size_t i = 0; i < parts.lines.size(); ++i) {
    // Samples stand 5 apart from x = -4, so two lines begin at -4 and 1.
    const float x = -4 + 5.f * i;
    DrawSeries(parent, {{x, y}, {x + 1.2f, y}}, kLineLooks[i % std::size(kLineLooks)], "Key");
    Write(parent, parts.lines[i].name, {x + 1.6f, y}, kTextSize)->align = Align::Left;
  }
}

}  // namespace

Figure BarChart(const ChartData& data, float step, Vec2 size) {
  const auto draw = [=](Ref<Node> parent) {
    WriteTitle(parent, data.title, size);
    // Leaves room for the numbers on the left, the names below and the title above.
    const Rect plot{Vec2{1.3, 0.9} - size / 2, size / 2 - Vec2{0, kTitleHeight}};
    const Axes axes(plot, data.categories, step, Largest(data.values));
    axes.Draw(parent);
    for (size_t i = 0; i < data.values.size(); ++i) {
      // The height comes from the axes' own scale, so the bar's top meets the grid line for its
      // value. A panel is placed by its middle, which is why half of the height is added below.
      const Vec2 extent{0.6f * axes.columnWidth(), axes.Y(data.values[i]) - plot.min.y};
      const Ref<Panel> bar = AddPanel(parent, {axes.X(i), plot.min.y + extent.y / 2}, extent, ColourOf(i));
      bar->SetName("Bar");
      bar->borderWidth = kThinLine.width;
      bar->borderColour = kInk;
    }
  };
  return {Described("bar chart", data), size, draw};
}

Figure TallyChart(const ChartData& data) {
  // Room for at least four gates, so charts up to 20 are equally wide, at 6.8. A largest value of
  // 23 needs five gates, and makes the second column 8.4 wide.
  const float gates = std::max(4.f, std::ceil(Largest(data.values) / kGate));
  const auto fill = [=](Ref<Drawing> table, Vec2 start, size_t row) { DrawTally(table, start, data.values[row]); };
  return NamedRows(Described("tally chart", data), data, gates * kGateWidth + 0.4f, fill);
}

Figure ListTable(const std::string& title, const std::vector<std::string>& names, const std::vector<std::string>& cells,
                 const std::vector<std::string>& pictures) {
  constexpr float kWidth = 3.6f;
  std::string description = "table|" + title;
  // `at` checks here that each name has a cell; the drawing function relies on it and reads the
  // cells unchecked.
  for (size_t row = 0; row < names.size(); ++row) description += fmt::format("|{}={}", names[row], cells.at(row));
  const auto fill = [=](Ref<Drawing> table, Vec2 start, size_t row) {
    Write(table, cells[row], start + Vec2{kWidth / 2, 0}, 8, {kWidth, kRowHeight});
  };
  // `values` stays empty, as NamedRows reads only the title, the categories and the pictures.
  return NamedRows(description, {.title = title, .categories = names, .pictures = pictures}, kWidth, fill);
}

Figure Pictogram(const ChartData& data, float each) {
  // Values are counted in half symbols, rounded to the nearest: where each symbol is worth 4, a
  // value of 10 is 5 halves.
  const auto halvesOf = [=](float value) { return RoundHalfAway(2 * value / each); };
  const auto fill = [=](Ref<Drawing> drawing, Vec2 start, size_t row) {
    const int halves = halvesOf(data.values[row]);
    // Steps two halves at a time, and a symbol is cut in half only if a single half is left. With
    // 5 halves, symbols start at 0, 2 and 4, and the last is a half one.
    for (int half = 0; half < halves; half += 2)
      DrawSymbol(drawing, start + Vec2{0.8f + kSymbolSpacing * half / 2, 0}, half + 1 == halves);
  };
  const float symbols = std::max(6.f, std::ceil(Largest(data.values) / each));
  const Figure rows = NamedRows(Described("pictogram", data), data, symbols * kSymbolSpacing + 0.4f, fill);
  const bool hasHalves = std::any_of(data.values.begin(), data.values.end(), [&](float v) { return halvesOf(v) % 2; });
  // The half symbol is explained only if some row ends in one; where a symbol is worth 4, its key
  // says 2.
  const Figure key = SideBySide({SymbolKey(each, false), hasHalves ? SymbolKey(each / 2, true) : Figure{}});
  Figure whole = Stacked({rows, key}, 0.3f);
  // The description comes from the rows alone, so the key does not add to it.
  whole.description = rows.description;
  return whole;
}

// Each value's share of the whole, with thin slices widened so that they can be seen. Shares are
// scaled to total 1 again afterwards, which can bring a widened one slightly under a twentieth: 1
// and 99 become about 0.048 and 0.952. The values must not total zero.
std::vector<float> PieShares(const std::vector<float>& values) {
  constexpr float kThinnestSlice = 1.f / 20;
  const float total = std::accumulate(values.begin(), values.end(), 0.f);
  std::vector<float> shares;
  for (const float value : values) shares.push_back(std::max(value / total, kThinnestSlice));
  const float widened = std::accumulate(shares.begin(), shares.end(), 0.f);
  for (float& share : shares) share /= widened;
  return shares;
}

Figure PieChart(const ChartData& data) {
  constexpr Vec2 kSize{13.5, 9.2}, kCentre{-2.3, -0.5};
  constexpr float kRadius = 3.65f, kKeyX = 2.8f, kThinSlice = 0.1f;
  const std::vector<float> shares = PieShares(data.values);
  const auto draw = [=](Ref<Node> parent) {
    WriteTitle(parent, data.title, kSize);
    // Badges have a drawing of their own, made after the pie, because they sit on the rim and a
    // later slice could cover them.
    const Ref<Drawing> pie = AddDrawing(parent), badges = AddDrawing(parent);
    float start = 90;
    for (size_t i = 0; i < shares.size(); ++i) {
      // Slices start at the top and run clockwise, so the angles fall: a share of 0.25 goes from
      // 90 to 0. The sector therefore takes `end` before `start`.
      const float end = start - 360 * shares[i];
      pie->Sector(kCentre, kRadius, end, start, ColourOf(i), kThinLine);
      const bool thin = shares[i] < kThinSlice;
      const Vec2 toRim = Direction((start + end) / 2) * kRadius;
      // The number is the true value, even where the slice was widened. In a thin slice it is
      // smaller and nearer the rim, where there is more width.
      Write(parent, FloatText(data.values[i]), kCentre + toRim * (thin ? 0.73f : 0.6f), thin ? kTextSize : 8);
      DrawBadge(badges, kCentre + toRim, i);
      const Vec2 key{kKeyX, kCentre.y - kRowHeight * kit::FromMiddle(i, shares.size())};
      DrawBadge(badges, key, i);
      Write(parent, data.categories[i], key + Vec2{0.7, 0}, kTitleSize)->align = Align::Left;
      start = end;
    }
  };
  return {Described("pie chart", data), kSize, draw};
}

Figure LineGraph(const LineGraphParts& parts) {
  constexpr Vec2 kSize = kTallFigureBox;
  float largest = 0;
  std::vector<std::string> descriptions;
  for (const LineGraphParts::Series& line : parts.lines) {
    // The largest value over all the lines, so that they share one scale and can be compared.
    largest = std::max(largest, Largest(line.values));
    // Each line is described as a chart of its own, with its name in the title's place.
    descriptions.push_back(Described("line graph", {line.name, parts.categories, line.values}));
  }
  const auto draw = [=](Ref<Node> parent) {
    WriteTitle(parent, parts.title, kSize);
    const bool keyed = parts.lines.size() > 1;
    // With more than one line, the plot's top comes down to make room for the key.
    const Rect plot{Vec2{2.4, 1.6} - kSize / 2, kSize / 2 - Vec2{0, kTitleHeight + (keyed ? 1.1f : 0.2f)}};
    const Axes axes(plot, parts.categories, parts.step, largest);
    axes.Draw(parent);
    Write(parent, parts.categoryAxis, {plot.centre().x, 0.35f - kSize.y / 2}, kTextSize);
    Write(parent, parts.valueAxis, {0.65f - kSize.x / 2, plot.centre().y}, kTextSize)->SetLocalAngle(90);
    const Ref<Drawing> uprights = AddDrawing(parent);
    // Axes rules only level lines; these uprights stand at the middle of each column, where the
    // points lie.
    for (size_t i = 0; i < parts.categories.size(); ++i)
      uprights->Line({axes.X(i), plot.min.y}, {axes.X(i), plot.max.y}, kGridLine);
    for (size_t i = 0; i < parts.lines.size(); ++i) {
      std::vector<Vec2> points;
      // The number of points so far is the index of the next category, as it is read before the
      // new point goes in.
      for (const float value : parts.lines[i].values) points.push_back({axes.X(points.size()), axes.Y(value)});
      DrawSeries(parent, points, kLineLooks[i % std::size(kLineLooks)], "Point");
    }
    if (keyed) DrawLineKey(parent, parts, plot.max.y + 0.75f);
  };
  return {Join(descriptions, "; "), kSize, draw};
}

// The first row holds the headings, and the first cell of every row its name. The first row also
// sets the table's width, so no other row should be longer. There must be at least one row, and
// none may be empty.
Figure DataTable(const std::string& title, const std::vector<std::vector<std::string>>& rows) {
  const Vec2 cell{4, rows.size() > 3 ? 1.2f : 1.5f};
  // The column of the rows' names widens for a long name, such as "Blue train", so that it keeps in from its walls as
  // the times beside it do; each word keeps a margin inside its cell.
  constexpr float kPerCharacter = 0.42f, kMargin = 0.5f;
  int longestName = 0;
  for (const std::vector<std::string>& row : rows) longestName = std::max(longestName, CharacterCount(row.at(0)));
  // A name of 10 characters needs 4.2 and two margins, so 5.2; up to 7 characters fit the usual 4.
  const float firstWidth = std::max(cell.x, kPerCharacter * static_cast<float>(longestName) + 2 * kMargin);
  const Vec2 size{firstWidth + cell.x * (rows.at(0).size() - 1), kTitleHeight + cell.y * rows.size()};
  const auto draw = [=](Ref<Node> parent) {
    const Ref<Drawing> grid = AddDrawing(parent);
    DrawTitleBand(parent, grid, title, size);
    for (size_t row = 0; row < rows.size(); ++row) {
      for (size_t column = 0; column < rows[row].size(); ++column) {
        const float width = column == 0 ? firstWidth : cell.x;
        // The first column is a case apart, since its width differs and `column - 1` would wrap
        // round at 0.
        const float left = column == 0 ? 0 : firstWidth + cell.x * (column - 1);
        const Vec2 centre{left + width / 2 - size.x / 2, size.y / 2 - kTitleHeight - cell.y * (row + 0.5f)};
        // The row is tested first, so the corner cell is coloured as a heading.
        grid->Box(Rect::Around(centre, {width, cell.y}), row == 0 ? kPurple : column == 0 ? kKnown : kBlank, kThinLine);
        Write(parent, rows[row][column], centre, kTitleSize, Vec2{width - 2 * kMargin, cell.y});
      }
    }
  };
  std::vector<std::string> descriptions;
  // Headings get no entry of their own; they label the cells of each later row instead, as in
  // table|name|heading=cell.
  for (size_t row = 1; row < rows.size(); ++row) {
    descriptions.push_back("table|" + rows[row].at(0));
    for (size_t column = 1; column < rows[row].size(); ++column)
      descriptions.back() += fmt::format("|{}={}", rows[0].at(column), rows[row][column]);
  }
  return {Join(descriptions, "; "), size, draw};
}

Figure CardRow(const std::vector<std::string>& texts) {
  constexpr Vec2 kCard{3, 3.6};
  std::vector<Figure> cards;
  for (const std::string& text : texts) {
    // Captures a copy of the text, since the loop's reference would not outlast this call.
    const auto draw = [=](Ref<Node> parent) {
      AddDrawing(parent)->Box(Rect::Around({}, kCard), FillFor(text), kOutline, 0.4f);
      Write(parent, text, {}, 14, kCard - Vec2{0.3, 0});
    };
    cards.push_back({text, kCard, draw});
  }
  return SideBySide(cards, 0.6f);
}

}  // namespace vorby::topics::pictures

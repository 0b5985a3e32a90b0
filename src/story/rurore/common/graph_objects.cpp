/*
 * Draws a chart on a card: a title strip, the ruling, then a row for each count. Places are
 * reckoned from the card's centre through size(), RowY() and ZeroX(), and a row's own origin lies
 * on the zero line, so its cells are measured from x 0. AddChart drives the helpers, and a table
 * gets a number where the other kinds get cells.
 */
#include "story/rurore/common/graph_objects.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "framework/kit/panels.h"
#include "texts/text_reader.h"
#include "topics/common/pictures/ink.h"

namespace vorby::rurore {
namespace {

namespace ink = topics::pictures;

constexpr float kTitleHeight = 1.05f, kFootHeight = 0.8f, kMargin = 0.65f;
// Indexed by category, so a bar graph can have five rows at most.
constexpr Colour kBarColours[] = {ink::kBlue, ink::kUnknown, ink::kOrange, ink::kPurple, ink::kGreen};
constexpr Stroke kGridLine{Hex(0xB9B3D6), 0.04f};

std::string TitleOf(ChartKind kind) {
  // In the order of ChartKind, whose value is the index: a tally reads paragraph 39.
  constexpr int kParagraphs[] = {33, 22, 39, 34};
  return TableText("Rurore/CountingAnimals", 0, kParagraphs[static_cast<int>(kind)]);
}

/// Where the rows' pictures end and the counts begin.
float ZeroX(const ChartLayout& layout) { return kMargin + layout.cell.y - layout.size().x / 2; }

Ref<Node> AddTallyMark(Ref<Node> row, int index, float rowHeight) {
  constexpr int kGate = 5;
  constexpr float kThickness = 0.12f, kSlant = -64;
  const float spacing = 0.24f * rowHeight;
  // The whole-number division comes first and picks the gate, which takes six spacings: its
  // strokes and a gap. In a row 1 high the spacing is 0.24, so index 7 stands in the second gate
  // at 0.24 * (7.5 + 2) = 2.28, and index 4 crosses the middle of the first four strokes at 0.72.
  const float gateX = spacing * (1.5f + index / kGate * (kGate + 1));
  const bool closesGate = index % kGate == kGate - 1;
  const Vec2 place{gateX + spacing * (closesGate ? 1.5f : index % kGate), 0};
  const float length = rowHeight * (closesGate ? 1.15f : 0.68f);
  const Ref<Panel> mark = AddPanel(row, place, {kThickness, length}, kit::kInk, kThickness / 2);
  if (closesGate) mark->SetLocalAngle(kSlant);
  return mark;
}

Ref<Node> AddCell(Ref<Node> row, ChartKind kind, int category, int index, const ChartLayout& layout) {
  const Vec2 centre{layout.cell.x * (index + 0.5f), 0};
  if (kind == ChartKind::Tally) return AddTallyMark(row, index, layout.cell.y);
  if (kind == ChartKind::Pictogram) {
    return AddSprite(row, layout.pictures[category], centre, 0.94f * std::min(layout.cell.x, layout.cell.y));
  }
  // As wide as its cell, so that the blocks join into a bar: with cells 1 wide, index 2 fills 2 to
  // 3 and ends on the scale's line for 3.
  const Ref<Panel> block = AddPanel(row, centre, {layout.cell.x, 0.6f * layout.cell.y}, kBarColours[category]);
  block->borderWidth = kGridLine.width;
  block->borderColour = kit::kInk;
  return block;
}

/// It stands on a tile, so that nobody counts it among a pictogram's pictures.
void AddRowHeading(Ref<Node> row, const char* picture, float rowHeight) {
  const Ref<Panel> tile =
      AddPanel(row, {-0.58f * rowHeight, 0}, Vec2{1, 0.92} * rowHeight, kit::kCalm, 0.2f * rowHeight);
  AddSprite(tile, picture, {}, 0.9f * rowHeight);
}

/// The lines between the rows, and a bar graph's scale.
void Rule(Ref<Node> card, ChartKind kind, const ChartLayout& layout) {
  const int rows = layout.pictures.size();
  const float left = ZeroX(layout), right = left + layout.most * layout.cell.x;
  const float top = layout.RowY(0) + layout.cell.y / 2, foot = top - rows * layout.cell.y;
  const Ref<Drawing> paper = AddDrawing(card);
  if (kind == ChartKind::BarGraph) {
    for (int count = 0; count <= layout.most; ++count) {
      const float x = left + count * layout.cell.x;
      paper->Line({x, foot}, {x, top}, kGridLine);
      ink::Write(card, std::to_string(count), {x, foot - 0.36f}, 5.6f);
    }
    return paper->Polyline({{left, top}, {left, foot}, {right, foot}}, ink::kThinLine);
  }
  for (int row = 0; row <= rows; ++row) {
    const float y = top - row * layout.cell.y;
    paper->Line({left, y}, {right, y}, kGridLine);
  }
  paper->Line({left, top}, {left, foot}, ink::kThinLine);
}

}  // namespace

Vec2 ChartLayout::size() const {
  return {2 * kMargin + cell.y + most * cell.x + endRoom, kTitleHeight + pictures.size() * cell.y + kFootHeight};
}

float ChartLayout::RowY(int row) const { return size().y / 2 - kTitleHeight - (row + 0.5f) * cell.y; }

// The counts and layout.pictures share an index, and Rule draws a row for each picture, so both
// need the same length. A count of 0 leaves a heading without cells; in a pictogram or bar graph,
// one above layout.most runs past the ruling.
Ref<Object> AddChart(Ref<Node> parent, Vec2 centre, const GraphObjects& chart, const ChartLayout& layout) {
  const Vec2 size = layout.size();
  const Ref<Object> card = kit::Card(parent, centre, size, layout.paper)->object();
  card->SetName("Chart");
  ink::Write(card, TitleOf(chart.graph), {0, (size.y - kTitleHeight) / 2}, 6.8f, {size.x - 2 * kMargin, kTitleHeight});
  Rule(card, chart.graph, layout);
  for (int category = 0; category < std::ssize(chart.cValues); ++category) {
    const int count = chart.cValues[category];
    const Ref<Object> row = NewObject(card, "Row", {ZeroX(layout), layout.RowY(category)});
    AddRowHeading(row, layout.pictures[category], layout.cell.y);
    if (chart.graph == ChartKind::Table) {
      const LabelStyle style{.size = 4 + 4 * layout.cell.y, .name = "Count"};
      AddLabel(row, std::to_string(count), {layout.most * layout.cell.x / 2, 0}, style);
      continue;
    }
    for (int index = 0; index < count; ++index) AddCell(row, chart.graph, category, index, layout)->SetName("Cell");
  }
  return card;
}

}  // namespace vorby::rurore

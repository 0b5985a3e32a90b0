#include "story/rurore/unstable_footing/pie_graph.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "story/rurore/unstable_footing/texts.h"
#include "texts/text_reader.h"
#include "topics/common/pictures/ink.h"

namespace vorby::rurore::unstable_footing {
namespace {

namespace ink = topics::pictures;

constexpr Colour kPieColours[kSegments] = {kit::kStop, ink::kBlue, kit::kGo, kit::kAttention};
// Twenty slices: the pie is as large as the space beside its table allows, so that even at the middle of a slice
// a finger's width fits inside its reach.
/// How far out from the centre the help page's pie writes the initial of each run, in radii.
constexpr float kRunInitialReach = 0.66f;
constexpr float kRadius = kPieRadius, kReachPastRim = 0.9f, kSliceDegrees = 360.f / kSlices;
constexpr float kLowestStone = 1.6f, kRisePerSlice = 0.32f;
/// A longer run lifts its stone no further.
constexpr int kHighestRun = 10;

/// The angle of a point that is so many slices clockwise from the top.
float AngleAt(float slices) { return 90 - slices * kSliceDegrees; }

std::string Initial(int colour) { return colour == kNoColour ? "" : SceneText(0, kFirstInitial + colour); }

Vec2 InitialPlace(int slice) { return Direction(AngleAt(slice + 0.5f)) * (0.84f * kRadius); }

void DrawSlice(Ref<Drawing> drawing, int slice, int colour) {
  const Colour fill = colour == kNoColour ? kit::kPaper : kPieColours[colour];
  drawing->Sector({}, kRadius, AngleAt(slice + 1), AngleAt(slice), fill, ink::kThinLine);
}

Ref<PieSelect> AddSlice(Ref<Node> wheel, int index) {
  const auto slice = NewObject(wheel, "Slice")->Add<PieSelect>();
  slice->shape = AddDrawing(slice);
  slice->initial = AddLabel(slice, "", InitialPlace(index), {.size = 6});
  slice->Add<PolygonCollider2D>()->points = {{},
                                             Direction(AngleAt(index + 1)) * (kRadius + kReachPastRim),
                                             Direction(AngleAt(index)) * (kRadius + kReachPastRim)};
  return slice;
}

Ref<Object> AddStone(Ref<Node> graph, int colour) {
  const Ref<Object> stone = NewObject(graph, "Stone", {9.2f + 4.5f * colour, kLowestStone});
  AddSprite(stone, "art/rurore/stack", {0, -2.8}, 5.4f);
  AddPanel(stone, {0, -0.25}, {2.9, 0.5}, kPieColours[colour], 0.25f);
  return stone;
}

/// The row after the last colour's is the total's.
Vec2 PickerPlace(int row) { return {14.1, 14.55f - 1.78f * row}; }

void AddKeyCard(Ref<Node> graph) { kit::Card(graph, {14.1, 11.85}, {4.2, 7.6}); }

void AddPieTable(Ref<Node> graph, const PieTable& table) {
  constexpr Vec2 kToValue{4.1, 0};
  const Ref<Object> card = NewObject(graph, "PieTable");
  kit::Card(card, {16.1, 11.2}, {8.2, 8.9});
  for (int colour = 0; colour < kSegments; ++colour) {
    const Ref<Panel> cell =
        AddPanel(card, PickerPlace(colour) + kToValue, {3.2, 1.5}, kPieColours[colour].Lighter(0.7f), 0.3f);
    AddLabel(cell, std::to_string(table.ValueOf(colour)), {}, {.size = 10});
  }
  const Vec2 total = PickerPlace(kSegments) + Vec2{0, 0.1};
  AddPanel(card, {16.1, total.y + 0.65f}, {7.4, 0.08}, kit::kInk);
  AddLabel(card, SceneText(0, kTotal), total, {.size = 9});
  AddLabel(card, std::to_string(table.total), total + kToValue, {.size = 10});
}

}  // namespace

void PieSelect::OnPointerOver() {
  if (input::PointerHeld() && !std::exchange(isHovered_, true)) onSelect();
}

void PieSelect::Update() {
  if (!input::PointerHeld()) isHovered_ = false;
}

void PieGraph::SetPie(const Slices& pie) {
  pie_ = pie;
  for (int i = 0; i < kSlices; ++i) {
    slices[i]->shape->Clear();
    DrawSlice(slices[i]->shape, i, pie[i]);
    slices[i]->initial->text = Initial(pie[i]);
  }
  for (int colour = 0; colour < kSegments; ++colour) {
    const float height = kLowestStone + kRisePerSlice * std::min(RunLength(pie, colour), kHighestRun);
    stones[colour]->SetLocalPosition({stones[colour]->localPosition().x, height});
  }
}

void PieGraph::PieSlot(int slice) {
  if (!mayPaint()) return;
  Slices painted = pie_;
  painted[slice] = painted[slice] == currentColour_ ? kNoColour : currentColour_;
  SetPie(painted);
  PlayEffect("pop", 0.5f);
}

void PieGraph::ChangeColour(int colour) {
  currentColour_ = colour;
  for (int i = 0; i < kSegments; ++i) pickers[i]->SetToggled(i == colour);
}

void PieGraph::FillPie(const PieTable& table) {
  SetPie(LaidOut(table));
  ChangeColour(kNoColour);
  for (const Ref<Collider>& collider : GetAllInChildren<Collider>()) collider->SetEnabled(false);
}

void DrawPie(Ref<Node> parent, const Slices& pie) {
  const Ref<Drawing> drawing = AddDrawing(parent);
  for (int i = 0; i < kSlices; ++i) DrawSlice(drawing, i, pie[i]);
  // The small pie of a help page names each run of a colour once, in its middle, as a pie chart in a book does: an
  // initial on every slice would crowd, and in Arabic an initial is two letters.
  for (int first = 0; first < kSlices;) {
    int end = first + 1;
    while (end < kSlices && pie[end] == pie[first]) ++end;
    const Vec2 place = Direction(AngleAt((first + end) / 2.f)) * (kRunInitialReach * kRadius);
    const Ref<Label> initial = AddLabel(parent, Initial(pie[first]), place, {.size = 10});
    // Ringed in the colour of its run, so that the lines between its slices do not cross the letters.
    if (pie[first] != kNoColour) initial->outlineColour = kPieColours[pie[first]];
    initial->outlineWidth = 0.3f;
    first = end;
  }
}

Ref<PieGraph> AddPieGraph(Ref<Node> map, const std::optional<PieTable>& table) {
  const auto graph = NewObject(map, "PieGraph")->Add<PieGraph>();
  const Ref<Panel> wheel = AddOval(graph, kPieCentre, Vec2{2, 2} * (kRadius + 0.3f), Hex(0xC9A36B));
  wheel->SetName("Pie");
  for (int i = 0; i < kSlices; ++i) {
    graph->slices.emplace_back(AddSlice(wheel, i))->onSelect = Call(graph, &PieGraph::PieSlot, i);
  }
  table ? AddPieTable(graph, *table) : AddKeyCard(graph);
  for (int colour = 0; colour < kSegments; ++colour) {
    const kit::ButtonStyle style{
        .size = {3.8, 1.55}, .colour = kPieColours[colour], .fontSize = 7.5f, .name = fmt::format("Colour{}", colour)};
    graph->pickers.push_back(kit::Button(graph, PickerPlace(colour), SceneText(0, kFirstColourName + colour), style)
                                 ->OnTap(graph, &PieGraph::ChangeColour, colour));
    graph->stones.push_back(AddStone(graph, colour));
  }
  // A language's longer colour name shrinks all four, so that no key of the column looks less than the others.
  kit::OneWordSize(graph->pickers);
  Slices blank;
  blank.fill(kNoColour);
  graph->SetPie(blank);
  graph->ChangeColour(0);
  return graph;
}

}  // namespace vorby::rurore::unstable_footing

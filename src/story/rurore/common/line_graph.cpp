#include "story/rurore/common/line_graph.h"

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "framework/kit/palette.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/speech_handler.h"
#include "story/rurore/common/graph_objects.h"

namespace vorby::rurore {
namespace {

/// The zero line stands high enough that the pictures below it keep clear of both the points and the board's foot.
constexpr float kZeroY = 2.4f, kUnit = 0.76f;
constexpr float kFirstX = 8.8f, kColumnWidth = 3.7f;
constexpr float kPointSize = 1.15f;
/// Each column's picture on its tile, below the zero line, as large as the room between the point and the foot allows.
constexpr float kPictureY = 1, kPictureSize = 1.15f;
constexpr Vec2 kPictureTile{2.4, 1.3};
/// A tap this near the middle of a point, on its number, is on neither of its arrows.
constexpr float kOnItsNumber = 0.3f;
/// Beyond the number each half leaves a finger's height to tap. The two overlap a little at the middle, so that no
/// seam between them lets a finger on the number take hold of nothing.
constexpr Vec2 kHalfSize{3.4, kOnItsNumber + 1.55f};
constexpr float kOverlap = 0.1f;
/// How far the pointer must be from a point to move it, as a share of a step.
constexpr float kPull = 0.75f;
constexpr int kScaleSemitones[kHighestPlatform] = {0, 2, 4, 5, 7, 9, 11, 12};

float ColumnX(int column) { return kFirstX + column * kColumnWidth; }
float ValueY(float value) { return kZeroY + value * kUnit; }

void DrawAxes(Ref<Node> graph) {
  const float left = ColumnX(0) - 1.7f, right = ColumnX(kIconKinds - 1) + 1.9f;
  const Stroke grid{kWhite.WithAlpha(0.3f), 0.05f};
  const Ref<Drawing> paper = AddDrawing(graph);
  paper->Box({{left - 1.1f, 0.15}, {right + 0.4f, ValueY(kHighestPlatform) + 0.6f}}, kit::kInk.WithAlpha(0.92f), {},
             0.5f);
  for (int value = 0; value <= kHighestPlatform; ++value) {
    paper->Line({left, ValueY(value)}, {right, ValueY(value)}, grid);
    AddLabel(graph, std::to_string(value), {left - 0.5f, ValueY(value)}, {.size = 6, .colour = kWhite});
  }
  for (int column = 0; column < kIconKinds; ++column) {
    paper->Line({ColumnX(column), kZeroY}, {ColumnX(column), ValueY(kHighestPlatform)}, grid);
    paper->Box(Rect::Around({ColumnX(column), kPictureY}, kPictureTile), kit::kPaper, {}, 0.35f);
    AddSprite(graph, kIcons[column], {ColumnX(column), kPictureY}, kPictureSize);
  }
}

/// Each half of a point is a target of its own, as tall as a finger, which hands what it is told to the point.
class PlatformHalf : public Component {
 public:
  Ref<PlatformMove> platform;
  int direction = 1;

  void OnPress() override { platform->OnPress(); }
  void OnDrag() override { platform->OnDrag(); }
  void OnTap() override { platform->TapHalf(direction); }
};

Ref<PlatformMove> AddPlatform(Ref<Node> graph, int column) {
  const auto platform = NewObject(graph, "Platform", {ColumnX(column), kZeroY})->Add<PlatformMove>();
  AddOval(platform, {}, {kPointSize, kPointSize}, kit::kAttention);
  platform->myText = AddLabel(platform, "0", {}, {.size = 8});
  for (const int direction : {1, -1}) {
    const auto half = NewObject(platform, direction > 0 ? "StepUp" : "StepDown", {0, direction * kHalfSize.y / 2})
                          ->Add<PlatformHalf>();
    half->platform = platform;
    half->direction = direction;
    (direction > 0 ? platform->upper : platform->lower) =
        AddBox(half, kHalfSize + Vec2{0, kOverlap}, {0, -direction * kOverlap / 2});
  }
  return platform;
}

}  // namespace

void PlatformMove::SetValue(int value) {
  myVal_ = value;
  myText->text = std::to_string(value);
  SetLocalPosition({localPosition().x, ValueY(value)});
  if (locked_ || !upper || !lower) return;
  // At the top there is nothing to step up to, so the upper half, which would reach up off the graph under what lies
  // above it, gives way to the lower one, which then holds the whole point.
  const bool top = value == kHighestPlatform;
  upper->SetEnabled(!top);
  const float lowest = -kHalfSize.y, highest = top ? kPointSize / 2 : kOverlap;
  lower->size.y = highest - lowest;
  lower->centre.y = (highest + lowest) / 2 + kHalfSize.y / 2;
}

void PlatformMove::Lock() {
  locked_ = true;
  for (const Ref<Collider>& half : GetAllInChildren<Collider>()) half->SetEnabled(false);
}

Vec2 PlatformMove::top() const { return localPosition().xy() + Vec2{0, kPointSize / 2}; }

bool PlatformMove::Step(int value) {
  if (value < 0 || value > kHighestPlatform || (mayMove && !mayMove())) return false;
  SetValue(value);
  steppedInThisTouch_ = true;
  if (value > 0) PlayEffect("beep", 0.5f, 0.6f * std::exp2(kScaleSemitones[value - 1] / 12.f));
  return true;
}

void PlatformMove::OnDrag() {
  const float gap = (PointerAt(this).y - position().y) / kUnit;
  if (std::abs(gap) > kPull) Step(myVal_ + (gap > 0 ? 1 : -1));
}

void PlatformMove::TapHalf(int direction) {
  // A touch that ends on its number, as a drag to where it already is does, leaves it; so does one on the lower half
  // above the middle, which it reaches only at the top.
  const float above = PointerAt(this).y - position().y;
  const bool onThePoint = std::abs(above) <= kOnItsNumber || (direction < 0 && above > 0);
  if (!std::exchange(steppedInThisTouch_, false) && !onThePoint) Step(myVal_ + direction);
}

void LineGraph::ApplyLine(const std::vector<int>& values) {
  for (size_t i = 0; i < platforms.size(); ++i) {
    platforms[i]->SetValue(values[i]);
    platforms[i]->Lock();
  }
}

void LineGraph::LateUpdate() {
  line->points.clear();
  for (const Ref<PlatformMove>& platform : platforms) line->points.push_back(platform->position());
}

Ref<LineGraph> AddLineGraph(Ref<Node> map, const std::function<bool()>& mayMove) {
  const auto graph = NewObject(map, "LineGraph")->Add<LineGraph>();
  DrawAxes(graph);
  graph->line = NewObject(graph, "Line")->Add<Line>();
  graph->line->colour = kit::kAttention;
  for (int column = 0; column < kIconKinds; ++column) {
    graph->platforms.emplace_back(AddPlatform(graph, column))->mayMove = mayMove;
  }
  return graph;
}

void LineExample(Ref<Node> page) {
  constexpr float kExampleScale = 0.7f, kSmallestFont = 5.6f;
  const Ref<Object> map = NewObject(page, "Example", {-11.2, -3.2});
  map->SetLocalScale(kExampleScale);
  AddLineGraph(map, {})->ApplyLine({2, 5, 3, 7, 4});
  for (const Ref<Label>& number : map->GetAllInChildren<Label>()) number->fontSize = kSmallestFont / kExampleScale;
}

Ref<Object> DragGesture(Ref<Node> tutorial) {
  // The hand reaches down onto the point's top from the empty graph above, so that the point's number and the picture
  // below it stay in sight while it shows the drag. It drags the point up three steps, no higher, so that it stays
  // below the chart in the corner above, whose counts along its foot a bar chart writes just over the graph's top.
  constexpr float kOnItsTop = kPointSize / 2 + 0.05f;
  constexpr int kStepsShown = 3;
  const Ref<Object> hand = kit::PointingHand(tutorial, {ColumnX(0), ValueY(0) + kOnItsTop},
                                             Vec2{ColumnX(0), ValueY(kStepsShown) + kOnItsTop});
  hand->SetLocalRotation(Quat::FromEuler({0, 0, 180}));
  hand->SetName("Hand");
  return hand;
}

}  // namespace vorby::rurore

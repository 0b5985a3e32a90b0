// The line graph that Vorby crosses: a point for each of the temple's signs, dragged to a value from 0 to 8.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "engine/text/label.h"

namespace vorby::rurore {

inline constexpr int kHighestPlatform = 8;

/// One point of the graph. While it is held it steps towards the pointer, and sounds a note for each value; a tap just
/// above its number steps it up one, and just below it down one. It shows no arrows: they crowded the points.
class PlatformMove : public Component {
 public:
  Ref<Label> myText;
  /// What a finger holds above and below the middle of its number.
  Ref<BoxCollider> upper, lower;
  /// Asked before each step, which it can refuse.
  std::function<bool()> mayMove;

  int myVal() const { return myVal_; }
  void SetValue(int value);
  /// It cannot be dragged any more.
  void Lock();
  /// Where Vorby's feet go.
  Vec2 top() const;

  /// From either half, which are what a finger touches.
  void OnPress() override { steppedInThisTouch_ = false; }
  void OnDrag() override;
  /// A tap that did not move it steps it towards the half tapped.
  void TapHalf(int direction);

 private:
  bool Step(int value);

  int myVal_ = 0;
  bool steppedInThisTouch_ = false;
  bool locked_ = false;
};

class LineGraph : public Component {
 public:
  std::vector<Ref<PlatformMove>> platforms;
  Ref<Line> line;

  /// Sets the points and locks them.
  void ApplyLine(const std::vector<int>& values);

  void LateUpdate() override;
};

/// It fills the lower half of a map, between the ledges.
Ref<LineGraph> AddLineGraph(Ref<Node> map, const std::function<bool()>& mayMove);
/// A help picture of a finished graph.
void LineExample(Ref<Node> page);
/// A hand that shows how the first point is dragged.
Ref<Object> DragGesture(Ref<Node> tutorial);

}  // namespace vorby::rurore

// The screen's shape. The stage, 32 by 18 units, is always seen whole and centred; a window of another shape shows
// more of the world beside it (wider screens) or above and below it (taller ones). Scenery reaches into that margin,
// and what keeps to the screen's edges follows them with an `EdgeAnchor`.
#pragma once

#include "engine/scene/component.h"

namespace vorby {

/// As much as any landscape screen from 4:3 to 21:9 shows, in stage units, with a little to spare: a backdrop that
/// covers it leaves no edge bare.
inline constexpr Rect kFullestScreen{{-5.5f, -3.5f}, {37.5f, 21.5f}};

/// What a window of that many pixels shows, in stage units.
Rect ShownArea(int width, int height);

/// What the current window shows: the stage itself until the window or the pilot gives its size.
Rect Screen();
void SetScreenSize(int width, int height);
/// How many of the current window's pixels a stage unit takes: 40 at 1280 by 720, and until a size is given.
float PixelsPerStageUnit();

/// The window's edges, in pixels, that a phone's notch, rounded corners or bars may cover.
struct SafeInsets {
  int left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const SafeInsets&) const = default;
};
/// Set by the window as the device reports them; a desktop has none.
void SetSafeInsets(SafeInsets pixels);
/// What the window shows clear of those insets, in stage units: where the HUD and the controls keep to.
Rect SafeScreen();

/// A camera's viewport with those of its sides that lie on the stage's edges moved out to the shown area's, so that a
/// camera filling the stage fills the screen.
Rect ReachingEdges(Rect viewport, Rect shown = Screen());

/// Keeps its object as far from the chosen edges of the safe screen as it was from the stage's: x -1 holds it to the
/// left edge, 1 to the right, y likewise to the bottom and top; 0 leaves that direction alone. It shifts the object by
/// the difference, so tweens and layouts that move it still work. Inside an object that keeps to the same edge it moves
/// no further than that object does.
class EdgeAnchor : public Component {
 public:
  Vec2 edges;

  void Start() override { LateUpdate(); }
  void LateUpdate() override;
  /// How far it has moved its object, in stage units.
  Vec2 applied() const { return applied_; }

 private:
  Vec2 applied_;
};

/// Adds an `EdgeAnchor` to the node and returns the node.
template <class T>
Ref<T> KeepToEdges(Ref<T> node, Vec2 edges) {
  node->template Add<EdgeAnchor>()->edges = edges;
  return node;
}

}  // namespace vorby

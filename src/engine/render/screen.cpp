/*
 * Works out which part of the world a window shows, in stage units, and keeps it with the window's
 * size and insets in one shared `ScreenShape`. `SetScreenSize` and `SetSafeInsets` write it and
 * the other functions read it, so an `EdgeAnchor` picks up a new shape at its next `LateUpdate`.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/render/frame.h"
#include "engine/render/geometry.h"

namespace vorby {
namespace {

struct ScreenShape {
  Rect shown = kStage;
  int width = 0, height = 0;
  SafeInsets insets;
};

}  // namespace

Rect ShownArea(int width, int height) {
  const Rect stage = Letterbox(width, height);
  // Pixels become shares of the letterboxed stage, below 0 or above 1 outside it. At 1280 by 960
  // the stage starts 120 pixels up and is 720 high, so y runs from -120 / 720 * 18 = -3 to 21.
  const auto toStage = [&](Vec2 pixel) { return PointIn(kStage, Over(pixel - stage.min, stage.size())); };
  return {toStage({0, 0}), toStage({width, height})};
}

Rect Screen() { return RunWide<ScreenShape>().shown; }

void SetScreenSize(int width, int height) {
  // An empty size is ignored and the last shape kept, so a stored width of 0 means that none was
  // given yet.
  if (width <= 0 || height <= 0) return;
  ScreenShape& shape = RunWide<ScreenShape>();
  shape.shown = ShownArea(width, height);
  shape.width = width;
  shape.height = height;
}

float PixelsPerStageUnit() {
  constexpr int kUsualWidth = 1280, kUsualHeight = 720;
  const ScreenShape& shape = RunWide<ScreenShape>();
  const bool known = shape.width > 0;
  return Letterbox(known ? shape.width : kUsualWidth, known ? shape.height : kUsualHeight).size().x / kStage.size().x;
}

void SetSafeInsets(SafeInsets pixels) { RunWide<ScreenShape>().insets = pixels; }

Rect SafeScreen() {
  const ScreenShape& shape = RunWide<ScreenShape>();
  if (shape.width == 0 || shape.insets == SafeInsets{}) return shape.shown;
  // Stage units per pixel: 32 units over 1280 pixels make an inset of 80 pixels 2 units.
  const float unit = shape.shown.size().x / static_cast<float>(shape.width);
  const SafeInsets& inset = shape.insets;
  return {shape.shown.min + Vec2{static_cast<float>(inset.left), static_cast<float>(inset.bottom)} * unit,
          shape.shown.max - Vec2{static_cast<float>(inset.right), static_cast<float>(inset.top)} * unit};
}

Rect ReachingEdges(Rect viewport, Rect shown) {
  constexpr float kNear = 1e-3f;
  // The tolerance absorbs rounding, and `min` and `max` see to it that a side only moves outwards.
  if (viewport.min.x <= kStage.min.x + kNear) viewport.min.x = std::min(viewport.min.x, shown.min.x);
  if (viewport.min.y <= kStage.min.y + kNear) viewport.min.y = std::min(viewport.min.y, shown.min.y);
  if (viewport.max.x >= kStage.max.x - kNear) viewport.max.x = std::max(viewport.max.x, shown.max.x);
  if (viewport.max.y >= kStage.max.y - kNear) viewport.max.y = std::max(viewport.max.y, shown.max.y);
  return viewport;
}

void EdgeAnchor::LateUpdate() {
  const Rect screen = SafeScreen();
  const auto beyond = [](float edge, float low, float high) { return edge < 0 ? low : edge > 0 ? high : 0; };
  // The whole shift from the stage's place, not this frame's step: with the screen's right edge at
  // 35, `edges.x` of 1 wants 35 - 32 = 3.
  Vec2 wanted{beyond(edges.x, screen.min.x - kStage.min.x, screen.max.x - kStage.max.x),
              beyond(edges.y, screen.min.y - kStage.min.y, screen.max.y - kStage.max.y)};
  // What an anchor above has moved towards the same edge moves this one too.
  for (Ref<Object> above = parent(); above; above = above->parent()) {
    const Ref<EdgeAnchor> anchor = above->Get<EdgeAnchor>();
    if (!anchor) continue;
    if (anchor->edges.x == edges.x && edges.x != 0) wanted.x -= anchor->applied_.x;
    if (anchor->edges.y == edges.y && edges.y != 0) wanted.y -= anchor->applied_.y;
  }
  if (wanted == applied_) return;
  // Only the change is applied: when the wanted shift falls from 3 to 2, the object moves by -1.
  Move(Vec3(wanted - applied_, 0));
  applied_ = wanted;
}

}  // namespace vorby

// What the parts of the window's compositor share, and nothing that only one of them uses: rectangles in whole pixels,
// the cells in which damage is gathered, and the figures that more than one part decides by. The parts are the
// batching (batcher.cpp), the matching of a frame's pieces with the window's last (frame_matching.cpp), the damage
// (damage.cpp), what pieces cover and hide (occlusion.cpp), the still layers (still_layers.cpp) and the drawing of
// the window itself (window_drawing.cpp); docs/drawing-a-frame.md walks one frame through them.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/batcher.h"
#include "engine/render/geometry.h"

namespace vorby::compositing {

/// Frames for which a piece must not have changed, nor the textures that it shows, to be kept in a still layer: as many
/// as a run that moves as one must have moved alike. A piece whose colours alone changed, as where a light dims the
/// whole scene a step, stays settled, unless they change again within as many frames.
constexpr int64_t kSettlingFrames = 8;

/// Empties a list and hands its storage back. Assigning `{}` would only clear it: that takes the list of no elements,
/// and the list keeps the room that the busiest frame of a scene gave it, through every scene after.
template <class T>
void LetGo(std::vector<T>& list) {
  std::vector<T>().swap(list);
}

inline bool Agree(unsigned texture, unsigned other) { return texture == other || texture == 0 || other == 0; }

/// Whether triangles of the two can be drawn in one call.
inline bool CanShare(const Batcher::Needs& a, const Batcher::Needs& b) {
  return Agree(a.texture, b.texture) && Agree(a.maskTexture, b.maskTexture) && a.scissor == b.scissor &&
         a.shading == b.shading;
}

inline bool Empty(const Rect& area) { return area.max.x <= area.min.x || area.max.y <= area.min.y; }

inline float AreaOf(const Rect& area) { return Empty(area) ? 0 : area.size().x * area.size().y; }

inline Vec2 Lower(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
inline Vec2 Higher(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

inline Rect Union(const Rect& a, const Rect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  return {Lower(a.min, b.min), Higher(a.max, b.max)};
}

/// Whole pixels, inwards: those that lie wholly inside.
inline Rect Inwards(const Rect& area) {
  return {{std::ceil(area.min.x), std::ceil(area.min.y)}, {std::floor(area.max.x), std::floor(area.max.y)}};
}

/// Whole pixels, outwards.
inline Rect Outwards(const Rect& area) {
  return {{std::floor(area.min.x), std::floor(area.min.y)}, {std::ceil(area.max.x), std::ceil(area.max.y)}};
}

/// The pixels that a scissor round an area keeps.
inline Rect Scissored(const Rect& area) {
  const Vec2 corner{std::trunc(area.min.x), std::trunc(area.min.y)};
  return Rect{corner, corner + Vec2{std::trunc(area.size().x), std::trunc(area.size().y)}};
}

/// The parts of `area` that lie outside `other`, as up to four rectangles.
inline void AddOutside(std::vector<Rect>& parts, const Rect& area, const Rect& other) {
  const Rect inside = Intersection(area, other);
  if (Empty(inside)) return parts.push_back(area);
  if (area.min.y < inside.min.y) parts.push_back({area.min, {area.max.x, inside.min.y}});
  if (inside.max.y < area.max.y) parts.push_back({{area.min.x, inside.max.y}, area.max});
  if (area.min.x < inside.min.x) parts.push_back({{area.min.x, inside.min.y}, {inside.min.x, inside.max.y}});
  if (inside.max.x < area.max.x) parts.push_back({{inside.max.x, inside.min.y}, {area.max.x, inside.max.y}});
}

/// The parts of `area` that lie outside all of `others`, not overlapping.
inline std::vector<Rect> Without(const Rect& area, const std::vector<Rect>& others) {
  std::vector<Rect> parts{area}, next;
  for (const Rect& other : others) {
    next.clear();
    for (const Rect& part : parts) AddOutside(next, part, other);
    parts.swap(next);
  }
  return parts;
}

/// Whether the change of that number leaves the pixels of a cell as they were, as where something opaque in front hides
/// it.
using HiddenCell = std::function<bool(size_t change, const Rect& cell)>;

/// The parts of the window that changed areas touch, in the damage's cells of 16 pixels, as few rectangles: each row's
/// runs of touched cells, carried on down while the rows below have the same run. So a tall thing and a wide one that
/// cross do not make the whole of the box round both.
std::vector<Rect> CoveringCells(const std::vector<Rect>& changed, const Rect& window, const HiddenCell& hidden = {});

/// The cells that changed areas touch, as `CoveringCells` finds them, with the sums that tell at once how much of any
/// part of the window lies in them.
class TouchedCells {
 public:
  TouchedCells(const std::vector<Rect>& changed, const Rect& window);
  bool empty() const { return empty_; }
  /// The pixels of an area that lie in touched cells of the window.
  float Covered(const Rect& area) const;

 private:
  /// The touched cells of the columns and rows before these.
  int Sum(int column, int row) const { return sums_[static_cast<size_t>(row * (columns_ + 1) + column)]; }
  Rect window_;
  int columns_, rows_;
  bool empty_ = true;
  std::vector<int> sums_;
};

}  // namespace vorby::compositing

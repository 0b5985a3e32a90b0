// A picture that belongs to a question or to one of its options.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace vorby::topics {

/// A figure no larger than this is shown at full size or more under a question of up to two lines.
inline constexpr Vec2 kFigureBox{15, 7};
/// The same beside a question that is answered with options: for clocks, charts and grids.
inline constexpr Vec2 kTallFigureBox{14, 10};

/// A recipe for a picture. It holds no objects, so the same figure can be drawn again on a feedback page.
struct Figure {
  /// What it shows, in a few words and its numbers: "clock 3:15". Lists and records use it; the child never sees it.
  std::string description;
  /// It draws on paper, centred on its parent's origin and within this many units. The view scales it to its place.
  Vec2 size;
  std::function<void(Ref<Node> parent)> draw;

  explicit operator bool() const { return draw != nullptr; }
};

/// A ready-made picture, such as "stock/ship".
Figure PictureFigure(const std::string& resource, float height = 4);
/// Several figures as one; empty ones are left out.
Figure SideBySide(const std::vector<Figure>& figures, float gap = 1);
Figure Stacked(const std::vector<Figure>& figures, float gap = 0.5f);

/// The scale at which a figure fills a space; a small one is enlarged only a little.
float ScaleToFit(const Figure& figure, Vec2 space);
/// Draws it on a new object named "Figure", fitted into a local area.
Ref<Object> DrawFigure(Ref<Node> parent, const Figure& figure, Rect area);

}  // namespace vorby::topics

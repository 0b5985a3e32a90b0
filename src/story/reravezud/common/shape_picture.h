// A flat shape drawn from its corners, as the planet's maths pictures are: filled in colour with an ink outline whose
// corners can be read back from its line.
#pragma once

#include <vector>

#include "engine/render/shapes.h"
#include "framework/kit/palette.h"

namespace vorby::reravezud {

struct ShapeStyle {
  float size = 1;  ///< the corners are multiplied by it
  Colour fill = Hex(0x4D96FF);
  float outline = 0.08f;
};

/// An object named "Shape" at `at` with the picture.
inline Ref<Object> ShapePicture(Ref<Node> parent, const std::vector<Vec2>& corners, const ShapeStyle& style = {},
                                Vec3 at = {}) {
  std::vector<Vec2> scaled;
  for (const Vec2& corner : corners) scaled.push_back(corner * style.size);
  const Ref<Object> picture = NewObject(parent, "Shape", at);
  picture->Add<Mesh>()->Fill(scaled, style.fill);
  const Ref<Line> outline = NewObject(picture, "Outline")->Add<Line>();
  outline->inWorld = false;
  outline->loop = true;
  outline->width = style.outline;
  outline->colour = kit::kInk;
  for (const Vec2& corner : scaled) outline->points.push_back(Vec3(corner, 0));
  return picture;
}

}  // namespace vorby::reravezud

// Turns lines and outlines, in pixels, into triangles whose edges fade out over one pixel.
#pragma once

#include "engine/render/canvas.h"
#include "engine/render/shapes.h"

namespace vorby {

struct Triangles {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

/// A line with round ends and corners.
Triangles FeatheredPath(std::span<const PathPoint> points, bool closed);

/// Adds a fading rim around a filled outline, which is all of its vertices so far. The rim lies wholly outside, so
/// that neighbouring shapes meet without a seam.
void AddRim(Triangles& shape);

}  // namespace vorby

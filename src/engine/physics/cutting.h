// Cutting a flat picture and its 2D collider along a line into pieces that fly apart and fade.
#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/render/shapes.h"

namespace vorby {

/// The pieces into which a line through `from` and `to` cuts a simple polygon, convex or not, in the order that they
/// lie along its edge. Empty when the line misses it or only grazes it.
std::vector<std::vector<Vec2>> SplitPolygon(const std::vector<Vec2>& polygon, Vec2 from, Vec2 to);

struct CutOptions {
  /// Units a second at which each piece moves away from the line, on top of what the original was doing.
  float apart = 1;
  /// Seconds before the pieces start to fade, and how long they take; a negative delay keeps them.
  float fadeAfter = -1;
  float fadeSeconds = 1;
};

struct CutPiece {
  Ref<Object> object;
  Ref<Mesh> mesh;
  Ref<PolygonCollider2D> collider;
  Ref<Body2D> body;
};

/// Cuts a sprite along the line through the world points `from` and `to`. The shape cut is that of the polygon
/// collider on the sprite's object, or else the picture's rectangle. Each piece is a new object beside the original,
/// with a mesh of the same picture, a polygon collider and a 2D body that goes on with the original's motion; the
/// original object is switched off. When the line misses, nothing changes and nothing is returned.
std::vector<CutPiece> Cut(Ref<Sprite> sprite, Vec2 from, Vec2 to, const CutOptions& options = {});

/// Fades its object out after a delay and then destroys it.
class FadeAway : public Component {
 public:
  float after = 0, seconds = 1;  ///< seconds of game time

  void Update() override;

 private:
  float age_ = 0;
};

}  // namespace vorby

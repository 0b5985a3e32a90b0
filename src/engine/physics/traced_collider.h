// A 2D collider with the shape of what a picture shows, for things whose pictures are made or changed while playing.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace vorby {

/// The edge around the largest part of an image whose pixels are at least `leastAlpha` opaque (0 to 1), in pixels from
/// the image's bottom left, anticlockwise. Parts that touch only at a corner count as two; holes are filled in. Corners
/// are left out where the edge strays no further than `tolerance` pixels from the pixels' own edge. Empty when no pixel
/// is opaque enough.
std::vector<Vec2> OpaqueOutline(const Image& image, float leastAlpha = 0.5f, float tolerance = 1);

/// A polygon collider, concave or not, that follows the opaque pixels of a sprite's picture. It is traced again
/// whenever the sprite shows another picture or its picture is given new pixels, at the physics step or frame after.
class TracedCollider2D : public PolygonCollider2D {
 public:
  /// The sprite whose picture it follows; the one on its own object when this is empty.
  Ref<Sprite> sprite;
  float leastAlpha = 0.5f;
  float tolerance = 1;  ///< in pixels of the picture

  /// Traces the outline now, if the picture has changed since it was last traced.
  void Trace();

  void OnEnable() override;
  void PhysicsStep() override { Trace(); }
  void Update() override { Trace(); }

 private:
  uint64_t traced_ = 0;  ///< the revision of the picture last traced
  Rect tracedArea_;      ///< and where the sprite showed it
};

/// Adds one to the sprite's object, traced at once.
Ref<TracedCollider2D> AddTracedCollider2D(Ref<Sprite> sprite);

}  // namespace vorby

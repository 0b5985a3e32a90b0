// What drifts in the carousel's sky and has no part in the play: a flat ring of debris around the planets, meteors
// that cross the sky and come round again, and now and then a shooting star.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace vorby::legacy {

/// A piece of the ring is larger the nearer it lies to the ring's inner edge: 1.5 there and 0.5 at the outer edge.
float DebrisScale(float radius, float inner, float outer);
/// Where a piece at that radius and angle (degrees) lies on the ring seen from a little above: `tilt` flattens it,
/// and `height` lifts it off the ring's plane.
Vec2 DebrisPlace(float radius, float degrees, float height, float tilt);

/// A point that has left the box comes back in at the opposite edge, at the same height or the same x.
Vec2 WrapAround(Vec2 point, const Rect& box);

/// Scatters its pieces once, as its object's children, on a flat ring round its object.
class DebrisRing : public Component {
 public:
  std::vector<Picture> debris;
  int noDebris = 0;
  Vec2 distance{8, 12};  ///< the inner and outer radius, in units
  float yVariance = 0.3f;
  float tilt = 0.22f;
  float pieceSize = 0.8f;  ///< a piece's height at scale 1, in units

  void Start() override;
};

/// Crosses the sky at its own pace, the faster the smaller, and comes round again at the other side of `box`.
class Meteor : public Component {
 public:
  Rect box;
  float speed = 3;  ///< units a second
  Vec2 heading{1, 0};

  void Start() override;
  void Update() override;
};

/// The ring, a few meteors and the shooting stars, behind what else `parent` holds.
void AddSpaceDecor(Ref<Node> parent, Vec2 centre);

}  // namespace vorby::legacy

// Lays its children out along a ring that hangs below a point, as the marks of a catapult's aiming arc.
#pragma once

#include <cmath>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace vorby::story {

/// Eleven children, from 75 degrees round to -75 in steps of 15, on a ring of `radius` about the point `above` units
/// over its object: an arc open at the top, a little wider than a catapult's 60 degrees of aim either way, so that it
/// stays below the bar the catapult hangs from; its middle child is at the bottom, each child turned along the ring.
class ArcLayout : public Component {
 public:
  float radius = 5.25f;
  float above = 10;

  static constexpr int kMarks = 11;
  static constexpr float kFirstDegrees = 75, kStepDegrees = 15;

  /// The point of a ring about `centre` at that angle, counted from the bottom.
  static Vec3 OnRing(Vec3 centre, float radius, float degrees) {
    const float radians = (degrees + 180) * kRadiansPerDegree;
    return {centre.x + radius * std::sin(radians), centre.y + radius * std::cos(radians), centre.z};
  }

  void Start() override {
    const Vec3 centre{0, above, 0};
    for (int i = 0; i < kMarks && i < childCount(); ++i) {
      const float degrees = kFirstDegrees - kStepDegrees * i;
      const Ref<Object> mark = Child(i);
      const Vec3 at = OnRing(centre, radius, degrees);
      mark->SetLocalPosition({at.x, at.y, mark->localPosition().z});
      mark->SetLocalAngle(-degrees);
    }
  }
};

}  // namespace vorby::story

// Now and then a star shoots across a night sky: scenery, with no part in the play.
#pragma once

#include "engine/core/maths.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace vorby::story {

/// Sends stars across the sky as its object's children, so they take its layer and move with it. At each tick a star
/// sets off with the given chance, from a random place on the edge it flies away from or on the top edge, and is gone
/// when its flight ends. Its chances come from `Decor()`, so they never change a question.
class ShootingStars : public Component {
 public:
  int percent = 3;      ///< the chance at each tick
  float tick = 0.1f;    ///< seconds
  float seconds = 1;    ///< each star's flight
  Vec2 flight{14, -9};  ///< how far, in units, from where it starts
  /// Where stars start: along its left (or, for a flight to the left, right) edge and above its top.
  Rect sky{{0, 0}, {32, 18}};
  /// A picture to fly; without one, a white head with a fading tail is drawn.
  Picture picture;
  float size = 0.8f;  ///< the picture's height, in units
  bool fades = false;

  void Start() override;

 private:
  Routine Spawn();
};

}  // namespace vorby::story

// A robot that wanders over a warehouse grid: it turns smoothly towards a heading drawn at random and rolls forwards,
// choosing headings that keep it inside a box a little within the grid.
#pragma once

#include "engine/scene/component.h"

namespace vorby::reravezud {

/// Headings run from 0 to 400 for a whole turn, clockwise: 0 up, 100 right, 200 down, 300 left. The way that
/// heading points, not yet of length 1.
Vec2 HeadingDirection(float heading);

class VezlingHunter : public Component {
 public:
  float speed = 1;                ///< units a second
  Vec3 startPos{7.875f, 3.625f};  ///< the grid's corner
  Vec3 gap{3.25f, 3.25f};         ///< between its cells
  bool moving = true;
  float turnSpeed = 40;  ///< heading units a second
  float aimAngle = 0;    ///< the heading that it turns towards
  float angle = 0;       ///< its heading now

  /// Draws the next heading to turn towards, from those that lead back into the box.
  void PickNewAngle();
  /// The box within which it keeps: its left, right, bottom and top.
  Rect Box() const;

  void Start() override;
  void Update() override;
};

}  // namespace vorby::reravezud

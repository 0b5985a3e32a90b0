// Where meteors appear, and how they drift.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace vorby::phobia::asteroids {

struct Course {
  Vec2 start;
  float heading = 0;  ///< degrees
};

/// Whether a meteor that keeps to that course stays well clear of the ship.
bool PassesBy(const Course& course, Vec2 ship);

/// Up to four courses, each from a spawn point of its own. None starts near the ship, and they pass it by when they
/// can, so that a pupil who is still thinking is not hit.
std::vector<Course> PlanCourses(int count, Vec2 ship, RandomSource& random);

/// A course from `from` through the middle of `sight`, passing the ship by when it can.
Course BackAcross(Vec2 from, Rect sight, Vec2 ship, RandomSource& random);

/// What drifts well out of sight comes back at the other side.
Vec2 WrappedRoundStage(Vec2 position);

}  // namespace vorby::phobia::asteroids

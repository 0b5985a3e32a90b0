/*
 * Chooses headings that keep meteors off the ship where they can. PassesBy is the shared test:
 * CourseFrom filters its swerves by it, and BackAcross redraws until a course meets it. Both
 * settle for a failing course when none is found.
 */
#include "story/phobia/asteroids/flight.h"
#include "framework/motion/travel.h"

namespace vorby::phobia::asteroids {
namespace {

/// High enough that the largest rock starts wholly above the card along the foot.
constexpr Vec2 kSpawnPoints[] = {{3, 13},  {3, 7.2},  {9.5, 13.4}, {22.5, 13.4},
                                 {29, 13}, {29, 7.2}, {22.5, 7.2}, {9.5, 7.2}};
constexpr float kLeastStartDistance = 6.5f, kLeastPassingDistance = 3.6f;
constexpr int kMostSwerve = 45;
constexpr Rect kDriftArea{{-4, -4}, {36, 22}};

Course CourseFrom(Vec2 start, Vec2 ship, RandomSource& random) {
  std::vector<Course> all, clear;
  for (int swerve = -kMostSwerve; swerve <= kMostSwerve; ++swerve) {
    all.push_back({start, AngleOf(kStageCentre - start) + swerve});
    if (PassesBy(all.back(), ship)) clear.push_back(all.back());
  }
  return random.Pick(clear.empty() ? all : clear);
}

}  // namespace

bool PassesBy(const Course& course, Vec2 ship) {
  // Turns the view so that the course runs along x; y is then the distance to the side. With
  // heading 0, a ship at (10, 4) is passed and one at (10, 3) is not.
  const Vec2 ahead = Rotated(ship - course.start, -course.heading);
  return ahead.x < 0 || std::abs(ahead.y) > kLeastPassingDistance;
}

std::vector<Course> PlanCourses(int count, Vec2 ship, RandomSource& random) {
  std::vector<Vec2> free(std::begin(kSpawnPoints), std::end(kSpawnPoints));
  // The left and right points are at least 13 apart, twice this distance, so the ship can rule out
  // one side only. Four points or more remain, enough for a count of four.
  std::erase_if(free, [&](Vec2 point) { return Distance(point, ship) < kLeastStartDistance; });
  std::vector<Course> courses;
  while (std::ssize(courses) < count) courses.push_back(CourseFrom(random.Take(free), ship, random));
  return courses;
}

Course BackAcross(Vec2 from, Rect sight, Vec2 ship, RandomSource& random) {
  constexpr int kTries = 20;
  const Vec2 middle = sight.centre(), spread = sight.size() / 4;
  Course course{from};
  for (int tries = 0; tries < kTries; ++tries) {
    const Vec2 through{middle.x + random.Real(-spread.x, spread.x), middle.y + random.Real(-spread.y, spread.y)};
    course.heading = AngleOf(through - from);
    if (PassesBy(course, ship)) break;
  }
  return course;
}

Vec2 WrappedRoundStage(Vec2 position) { return WrappedIn(kDriftArea, position); }

}  // namespace vorby::phobia::asteroids

/*
 * Runs a sky that sends out stars at full chance and checks each new one on the frame it appears.
 * A star must start about one unit outside the sky, on the side it flies from or above the top.
 * The test then bounds how many stars are alive, turns the chance to zero and waits for the sky to
 * empty. It does this for a flight to the right and a steeper or flatter one to the left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "pilot/pilot.h"
#include "story/common/shooting_stars.h"

namespace vorby::story {
namespace {

TEST(ShootingStars, SetOffJustOutsideTheSkyOnTheEdgeTheyFlyFromAndAreGoneWhenTheirFlightEnds) {
  Pilot pilot;
  for (const Vec2 flight : {Vec2{14, -9}, Vec2{-40, -8}}) {
    SCOPED_TRACE(flight.x);
    const Ref<Object> sky = NewObject({}, "Sky");
    const Ref<ShootingStars> stars = sky->Add<ShootingStars>();
    stars->percent = 100;
    stars->flight = flight;
    stars->sky = {{0, 8}, {32, 17}};
    // A frame's flight at most from where it set off.
    const float slack = std::hypot(flight.x, flight.y) / stars->seconds / 60 + 0.01f;
    std::vector<Ref<Object>> before;
    int started = 0;
    for (int frame = 0; frame < 240; ++frame) {
      pilot.Step();
      const std::vector<Ref<Object>> now = sky->children();
      for (const Ref<Object>& star : now) {
        // A star is judged only on its first frame, when it is missing from the last frame's
        // children; later it has flown too far from its edge for the check.
        if (std::find(before.begin(), before.end(), star) != before.end()) continue;
        ++started;
        const Vec2 at = star->position().xy();
        // With the sky from 0 to 32, a leftward flight starts at x 33 and a rightward one at -1.
        // Both flights go down, so the top edge, 17 + 1 = 18, serves for either.
        const bool onSide =
            std::abs(at.x - (flight.x < 0 ? 33 : -1)) <= slack && at.y >= 8 - slack && at.y <= 17 + slack;
        const bool onTop = std::abs(at.y - 18) <= slack && at.x >= -slack && at.x <= 32 + slack;
        EXPECT_TRUE(onSide || onTop) << at.x << ", " << at.y;
      }
      before = now;
    }
    EXPECT_GE(started, 30);
    // One a tick, each lasting its flight.
    EXPECT_LE(std::ssize(sky->children()), static_cast<int>(stars->seconds / stars->tick) + 1);
    // No new stars come at zero percent, so one flight's time, and a little over, outlasts the
    // youngest.
    stars->percent = 0;
    pilot.Wait(stars->seconds + 0.1f);
    EXPECT_TRUE(sky->children().empty());
    Destroy(sky, 0);
  }
}

}  // namespace
}  // namespace vorby::story

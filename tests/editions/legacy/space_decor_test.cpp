// The carousel's sky: the debris ring's pieces shrink outwards and lie flatter there, and meteors come round again.
#include <gtest/gtest.h>

#include "editions/legacy/space_decor.h"

namespace vorby::legacy {
namespace {

TEST(SpaceDecor, DebrisIsLargestAtTheRingsInnerEdge) {
  // The scale falls evenly across the ring, from 1.5 at the inner radius 3, through 1 halfway, to
  // 0.5 at the outer radius 5.
  EXPECT_FLOAT_EQ(DebrisScale(3, 3, 5), 1.5f);
  EXPECT_FLOAT_EQ(DebrisScale(4, 3, 5), 1);
  EXPECT_FLOAT_EQ(DebrisScale(5, 3, 5), 0.5f);
  const Vec2 ahead = DebrisPlace(4, 90, 0, 0.25f);
  EXPECT_NEAR(ahead.x, 4, 1e-5);
  EXPECT_NEAR(ahead.y, 0, 1e-5);
  const Vec2 beyond = DebrisPlace(4, 0, 0.5f, 0.25f);
  // 4 × 0.25 + 0.5 = 1.5.
  EXPECT_NEAR(beyond.y, 1.5f, 1e-5) << "a quarter of the radius, and its height";
}

TEST(SpaceDecor, AMeteorLeavingTheBoxComesBackAtTheOppositeEdge) {
  const Rect box{{-4, -13}, {36, 13}};
  struct Case {
    Vec2 at, wrapped;
  };
  // A meteor is put on the opposite edge itself, without carrying over how far it had gone: 37 is
  // one past 36 and comes back at -4, not -3. The other coordinate is kept.
  for (const Case& c : {Case{{37, 5}, {-4, 5}}, Case{{-5, 2}, {36, 2}}, Case{{10, 14}, {10, -13}},
                        Case{{10, -14}, {10, 13}}, Case{{3, 4}, {3, 4}}}) {
    const Vec2 wrapped = WrapAround(c.at, box);
    EXPECT_EQ(wrapped.x, c.wrapped.x) << c.at.x << "," << c.at.y;
    EXPECT_EQ(wrapped.y, c.wrapped.y) << c.at.x << "," << c.at.y;
  }
}

}  // namespace
}  // namespace vorby::legacy

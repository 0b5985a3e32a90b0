/*
 * Checks the pure grid rules without starting a scene: which outlines count as simple, when the
 * view moves on, when a platform is in view or fully placed, and how the keypad builds a
 * coordinate. Most tests feed hand-picked corners or digits to one function and compare the
 * result. CoordinateEntry is the exception with state: what a digit does depends on the digits
 * before it.
 */
#include <gtest/gtest.h>

#include "story/reravezud/diraru_dodo/grid.h"

namespace vorby::reravezud::diraru_dodo {
namespace {

TEST(DiraruDodoGrid, OutlinesAreSimpleCrossedOrStraight) {
  struct Case {
    Corners corners;
    Outline expected;
  };
  // Two corners alone count as Crossed, not Straight. In the third case the sides (0,0)-(2,2) and
  // (2,0)-(0,2) meet at (1,1), although the same four points in another order are Simple.
  const Case cases[] = {
      {{{0, 0}, {2, 0}, {1, 2}}, Outline::Simple},
      {{{0, 0}, {0, 2}, {2, 2}, {2, 0}}, Outline::Simple},
      {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, Outline::Crossed},
      {{{0, 0}, {2, 0}}, Outline::Crossed},
      {{{0, 0}, {0, 1}, {0, 3}}, Outline::Straight},
      {{{0, 0}, {1, 0}, {3, 0}}, Outline::Straight},
      {{{25, 2}, {26, 2}, {26, 1}, {30, 4}}, Outline::Simple},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckIntersections(c.corners), c.expected) << CornerText(c.corners[1]);
}

TEST(DiraruDodoGrid, EveryPrescribedPlatformIsASimpleOutline) {
  // One source serves all 64 rounds, so later rounds see further draws rather than the same shapes
  // again.
  RandomSource random;
  for (int draw = 0; draw < 64; ++draw) {
    for (const Corners& shape : PresetShapes(random)) EXPECT_EQ(CheckIntersections(shape), Outline::Simple);
  }
}

TEST(DiraruDodoGrid, TheViewColumnMovesOnJustBeforeTheEdgeReachesIt) {
  EXPECT_EQ(ViewColumn(16, 2), 0);
  // The results fit (edge - 16) / 2 with an early step: 17.3 is 0.65 of a column and stays at 0,
  // 17.5 is 0.75 and already gives 1.
  EXPECT_EQ(ViewColumn(17.3f, 2), 0);
  EXPECT_EQ(ViewColumn(17.5f, 2), 1);
  EXPECT_EQ(ViewColumn(20, 2), 2);
}

TEST(DiraruDodoGrid, APlatformIsInViewFromTheThirdColumnToTheTenth) {
  const Corners shape{{8, 2}, {11, 2}, {11, 4}, {9, 3}};
  EXPECT_FALSE(PlatformInView(shape, 0).inView);
  EXPECT_TRUE(PlatformInView(shape, 0).right);
  // Seen from column 1 the shape spans 7 to 10 and just fits, yet right is still set. From column
  // 6 it spans 2 to 5, one column too far left.
  const InView edge = PlatformInView(shape, 1);
  EXPECT_TRUE(edge.inView);
  EXPECT_TRUE(edge.right);
  EXPECT_FALSE(PlatformInView(shape, 6).inView);
  EXPECT_TRUE(PlatformInView(shape, 6).left);
  // Taps are in view columns and may come in any order: less 4, the corner (11,4) becomes (7,4),
  // which the second list lacks.
  EXPECT_TRUE(AllPlaced(shape, {{5, 3}, {7, 2}, {4, 2}, {7, 4}}, 4));
  EXPECT_FALSE(AllPlaced(shape, {{5, 3}, {7, 2}, {4, 2}, {7, 3}}, 4));
  EXPECT_EQ(CornerText({-2, 1}), "(-2,1)");
}

TEST(DiraruDodoGrid, ACornerIsBuriedOnlyWithGroundOnBothSidesInBothRows) {
  // The numbers fit ground centres at 2x - 1 and 2x + 1, with x counted from the view column.
  // Corner 3 needs 5 and 7, but row 1 has no 7.
  const std::vector<std::vector<float>> rows{{1, 3, 5, 7}, {1, 3, 5}, {}};
  EXPECT_TRUE(Buried(rows, 1, 0, 0));
  EXPECT_TRUE(Buried(rows, 0, 0, 1));
  EXPECT_FALSE(Buried(rows, 3, 0, 0));
  EXPECT_FALSE(Buried(rows, 1, 1, 0));
  // Row 5 is the last, so there is no row 6 to pair it with and the answer must be false.
  EXPECT_FALSE(Buried({{1, 3}, {1, 3}, {}, {}, {}, {1, 3}}, 1, 5, 0));
}

TEST(DiraruDodoGrid, TheKeypadTakesXUpToThirteenAndYUpToFive) {
  struct Case {
    std::vector<int> digits;
    bool skip;
    std::string display;
    int x, y;
  };
  // A digit that would break a limit is dropped: 7 after 1 would make 17, and 8 is too high for y.
  // A further valid y digit replaces the last, so 9, 1, 4 ends as (9,4).
  const Case cases[] = {
      {{1, 2}, false, "(12,Y)", 12, 0},  {{1}, true, "(1,Y)", 1, 0},        {{1, 7}, false, "(1,Y)", 1, 0},
      {{0, 3}, false, "(0,3)", 0, 3},    {{4, 2, 8}, false, "(4,2)", 4, 2}, {{1, 3, 5}, false, "(13,5)", 13, 5},
      {{9, 1, 4}, false, "(9,4)", 9, 4},
  };
  for (const Case& c : cases) {
    CoordinateEntry entry;
    for (size_t i = 0; i < c.digits.size(); ++i) {
      entry.Digit(c.digits[i]);
      if (i == 0 && c.skip) entry.Skip();
    }
    EXPECT_EQ(entry.display(), c.display);
    EXPECT_EQ(entry.x(), c.x) << c.display;
    EXPECT_EQ(entry.y(), c.y) << c.display;
  }
  // After a 1, x may still grow, but 4 and 5 would make 14 and 15. The 0 completes x as 10, and
  // then y accepts 4 and 5 again.
  CoordinateEntry entry;
  entry.Digit(1);
  EXPECT_TRUE(entry.skipShown());
  EXPECT_TRUE(entry.greyFourAndFive());
  entry.Digit(0);
  EXPECT_FALSE(entry.skipShown());
  EXPECT_FALSE(entry.greyFourAndFive());
  EXPECT_TRUE(entry.greySixToNine());
}

}  // namespace
}  // namespace vorby::reravezud::diraru_dodo

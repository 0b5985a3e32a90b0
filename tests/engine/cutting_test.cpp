/*
 * Checks cutting from the bare geometry up to sprites that fall into moving, fading pieces, and
 * then gradients, trails and particles. The geometry and gradient tests call plain functions. The
 * others share a fixture that owns the runtime, steps it and reads colours back from captured
 * frames, so they test what is drawn as well as the state of the objects.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/cutting.h"
#include "engine/render/frame.h"
#include "engine/render/geometry.h"
#include "engine/render/particles.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"

namespace vorby {
namespace {

constexpr int kPixelsPerUnit = 10;
constexpr Colour kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Adds up the cross products of neighbouring corners, the last wrapping round to the first, which
// gives twice the area. The sign depends on the winding, so it is dropped: the 2 by 2 square sums
// to 8 either way and gives 4.
float AreaOf(const std::vector<Vec2>& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) twice += Turn(polygon[i], polygon[(i + 1) % polygon.size()]);
  return std::abs(twice) / 2;
}

// Colour and alpha differences share one allowance, so a small error in both can fail where either
// alone would pass.
bool Near(Colour a, Colour b) { return Distance({a.r, a.g, a.b}, {b.r, b.g, b.b}) + std::abs(a.a - b.a) < 0.05f; }

TEST(SplitPolygon, KeepsTheWholeAreaInAsManyPiecesAsTheLineMakes) {
  const std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  // A U: two prongs standing on a base, 3 by 3 with a 1 by 2 gap.
  const std::vector<Vec2> cup{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  struct Case {
    const char* what;
    const std::vector<Vec2>& polygon;
    Vec2 from, to;
    size_t pieces;
  };
  // A line that only touches the shape gives no pieces at all, not one whole piece. Through both
  // prongs of the cup, area 7, it leaves two tips of 1 and a base of 5.
  for (const Case& c :
       {Case{"across the middle", square, {-1, 1}, {5, 1}, 2},
        Case{"on a slant, the other way round", square, {3, 3}, {-1, -0.5}, 2},
        Case{"through two corners", square, {0, 0}, {2, 2}, 2}, Case{"past it", square, {-1, 3}, {5, 3}, 0},
        Case{"grazing a corner", square, {-1, 1}, {1, 3}, 0}, Case{"along an edge", square, {0, 0}, {1, 0}, 0},
        Case{"through both prongs", cup, {-1, 2}, {4, 2}, 3}, Case{"down one prong", cup, {0.5, 4}, {0.5, -1}, 2},
        Case{"a line of no length", square, {1, 1}, {1, 1}, 0}}) {
    SCOPED_TRACE(c.what);
    const auto pieces = SplitPolygon(c.polygon, c.from, c.to);
    ASSERT_EQ(pieces.size(), c.pieces);
    float area = 0;
    for (const auto& piece : pieces) {
      area += AreaOf(piece);
      // Every piece lies on one side of the line.
      float least = 0, most = 0;
      for (const Vec2 point : piece) {
        // The sign tells the side and a point on the line gives about 0. Both bounds start at 0,
        // so a piece fails only if it reaches past the line on both sides. The value grows with
        // the length of the line, so the tolerance isn't a plain distance.
        const float side = Turn(c.to - c.from, point - c.from);
        least = std::min(least, side), most = std::max(most, side);
      }
      EXPECT_TRUE(least > -1e-4f || most < 1e-4f);
    }
    if (c.pieces > 0) EXPECT_NEAR(area, AreaOf(c.polygon), 1e-4f);
  }
}

class Cutting : public testing::Test {
 protected:
  Cutting() { runtime_.Step(); }
  // Runs after each test body while the runtime still exists, so an error logged along the way
  // fails a test whose own checks passed.
  ~Cutting() override { EXPECT_TRUE(log::TakeErrors().empty()); }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) runtime_.Step();
  }
  Colour At(float x, float y) {
    // The frame shows 32 by 18 units and its rows count from the top, so y is flipped: (15, 10) is
    // column 150, row 179 - 100 = 79. Points must lie inside those units. Each call draws a new
    // frame.
    const Image shot = CaptureFrame(32 * kPixelsPerUnit, 18 * kPixelsPerUnit);
    return shot.At(static_cast<int>(x * kPixelsPerUnit), shot.height - 1 - static_cast<int>(y * kPixelsPerUnit));
  }

  Runtime runtime_;
};

/// Red, with its top left quarter green, 4 units square at (16, 9), falling slowly.
Ref<Sprite> Flag(bool withOutline) {
  const Ref<Sprite> flag =
      AddSprite({},
                Picture::FromSvg("<svg viewBox='0 0 10 10'><rect width='10' height='10' fill='#f00'/>"
                                 "<rect width='5' height='5' fill='#00FF00'/></svg>"),
                {16, 9}, 4);
  if (withOutline) AddBox2D(flag, {4, 4});
  // Without gravity, movement comes only from the cut itself or from velocities a test sets.
  flag->Add<Body2D>()->gravityScale = 0;
  return flag;
}

TEST_F(Cutting, ASpriteFallsApartIntoPiecesThatKeepItsPictureAndFade) {
  for (const bool withOutline : {true, false}) {
    SCOPED_TRACE(withOutline ? "by its collider" : "by its picture");
    const Ref<Sprite> flag = Flag(withOutline);
    const auto pieces = Cut(flag, {16, 0}, {16, 18}, {.apart = 2, .fadeAfter = 0.5f, .fadeSeconds = 0.5f});
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FALSE(flag->active());
    // The left piece still shows the green quarter at its top and red below it.
    EXPECT_TRUE(Near(At(15, 10), kGreen));
    EXPECT_TRUE(Near(At(15, 8), kRed));
    EXPECT_TRUE(Near(At(17, 10), kRed));
    for (const CutPiece& piece : pieces) {
      EXPECT_TRUE(piece.collider && piece.body && piece.mesh);
      // The cut at x = 16 halves the 4 by 4 flag into two pieces of 2 by 4.
      EXPECT_NEAR(AreaOf(piece.collider->points), 8, 1e-3f);
    }
    Steps(15);
    // Sorted by position, as the order of the returned pieces isn't relied on.
    const float left = std::min(pieces[0].object->position().x, pieces[1].object->position().x);
    const float right = std::max(pieces[0].object->position().x, pieces[1].object->position().x);
    EXPECT_LT(left, 15 - 0.3f);
    EXPECT_GT(right, 17 + 0.3f);
    Steps(60);
    EXPECT_FALSE(pieces[0].object);
    EXPECT_FALSE(pieces[1].object);
    // Cut only switches the flag off, so it is removed here before the next round adds another.
    Destroy(flag->object());
  }
}

TEST_F(Cutting, ALineThatMissesChangesNothing) {
  const Ref<Sprite> flag = Flag(true);
  EXPECT_TRUE(Cut(flag, {0, 15}, {32, 15}).empty());
  EXPECT_TRUE(flag->active());
  EXPECT_EQ(flag->object()->parent(), Ref<Object>{});
}

TEST_F(Cutting, PiecesGoOnWithTheSpinAndSpeedOfTheWhole) {
  const Ref<Sprite> flag = Flag(true);
  flag->Get<Body2D>()->velocity = {3, 0};
  flag->Get<Body2D>()->angularVelocity = {0, 0, 90};
  Steps(1);
  // No push apart, so any difference in speed comes from the spin. At 90 degrees a second, a
  // centre 1 unit from the middle gains about 1.57: near 1.4 for the upper half and 4.6 for the
  // lower.
  const auto pieces = Cut(flag, {0, 9}, {32, 9}, {.apart = 0});
  ASSERT_EQ(pieces.size(), 2u);
  for (const CutPiece& piece : pieces) {
    EXPECT_NEAR(piece.body->angularVelocity.z, 90, 1);
    // Turning anticlockwise, the upper half moves left of the whole and the lower half right of it.
    const bool upper = piece.object->position().y > flag->position().y;
    EXPECT_EQ(piece.body->velocity.x < 3, upper);
  }
}

TEST(Gradient, BlendsBetweenItsKeysAndHoldsBeyondThem) {
  const Gradient gradient{.colours = {{0.25f, kRed}, {0.75f, kBlue}}, .alphas = {{0, 1}, {1, 0}}};
  struct Case {
    float share;
    Colour wanted;
  };
  // Colour and alpha keys are read separately: at 0.25 the colour is still pure red while alpha
  // has already dropped to 0.75.
  for (const Case& c :
       {Case{0, kRed}, {0.25f, kRed.WithAlpha(0.75f)}, {0.5f, Colour{0.5f, 0, 0.5f, 0.5f}}, {1, kBlue.WithAlpha(0)}}) {
    EXPECT_TRUE(Near(gradient.At(c.share), c.wanted)) << c.share;
  }
  EXPECT_TRUE(Near(Gradient{}.At(0.3f), kWhite));
}

TEST_F(Cutting, ATrailIsColouredAlongItsLengthByItsGradient) {
  const Ref<Trail> trail = NewObject({}, "Trail", {4, 9})->Add<Trail>();
  trail->width = 1;
  trail->seconds = 10;
  trail->gradient = Gradient{.colours = {{0, kGreen}, {1, kBlue}}};
  // Lays 24 units of trail in 25 frames, far too few for its tail to expire. The points checked
  // lie half a unit from the ends, about 0.02 along the gradient, which is within what Near
  // allows.
  for (int step = 0; step <= 24; ++step) {
    trail->SetPosition({4 + step, 9});
    Steps(1);
  }
  // The newest point is the head of the trail.
  EXPECT_TRUE(Near(At(27.5f, 9), kGreen));
  EXPECT_TRUE(Near(At(4.5f, 9), kBlue));
}

TEST_F(Cutting, ParticlesAppearWithinTheirRadiusAndStopWhenTold) {
  const Ref<Particles> sparks = NewObject({}, "Sparks", {16, 9})->Add<Particles>();
  sparks->radius = 2;
  // Dots that stay where they appear keep the bounds a measure of the radius alone.
  sparks->speed = {0, 0};
  sparks->lifetime = {0.5f, 0.5f};
  sparks->perSecond = 600;
  Steps(6);
  EXPECT_GT(sparks->count(), 40);
  // A dot is 0.3 across, so its edge can lie 0.15 past the radius.
  const Rect spread = sparks->bounds();
  EXPECT_TRUE(spread.min.x >= 13.8f && spread.min.y >= 6.8f && spread.max.x <= 18.2f && spread.max.y <= 11.2f);
  EXPECT_GT(spread.size().x, 3);

  sparks->Stop();
  // Stop() ends the supply but lets living dots run out their half second, which 40 frames
  // outlast. Stop(true), further down, removes them at once.
  const int alive = sparks->count();
  Steps(1);
  EXPECT_GT(sparks->count(), 0);
  EXPECT_LE(sparks->count(), alive);
  Steps(40);
  EXPECT_EQ(sparks->count(), 0);
  sparks->emitting = true;
  Steps(6);
  sparks->Stop(true);
  EXPECT_EQ(sparks->count(), 0);
}

}  // namespace
}  // namespace vorby

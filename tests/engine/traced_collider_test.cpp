/*
 * Checks tracing the opaque pixels of an image into a polygon, reading and writing a picture's
 * pixels, and a collider that keeps such a polygon in step with a sprite. Small drawings made of
 * text rows become images, and the outlines traced from them are judged by corner count, signed
 * area and a few exact points. The last test goes through physics as well, dropping a ball on the
 * traced shape before and after its pixels change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/traced_collider.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

/// An image drawn with '#' for opaque pixels, top row first.
Image Drawn(const std::vector<std::string>& rows, int scale = 1) {
  // The first row sets the width, so there must be at least one row and none shorter than the
  // first. Each character becomes a square of scale by scale pixels: at scale 8, "#..#" is 32
  // pixels wide and x = 9 reads character 1.
  const int width = static_cast<int>(rows[0].size()) * scale, height = static_cast<int>(rows.size()) * scale;
  Image image = Image::Filled(width, height, kClear);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (rows[y / scale][x / scale] == '#') image.Set(x, y, Hex(0xFF8800));
    }
  }
  return image;
}

/// Positive when the points run anticlockwise.
float SignedArea(const std::vector<Vec2>& points) {
  float doubled = 0;
  // The shoelace sum; the remainder joins the last point back to the first, and an empty list
  // gives 0.
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    doubled += a.x * b.y - b.x * a.y;
  }
  return doubled / 2;
}
float AreaOf(const std::vector<Vec2>& points) { return std::abs(SignedArea(points)); }

TEST(OpaqueOutline, FollowsTheLargestPartAnticlockwiseAndFillsHoles) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
    size_t corners;
    float area;
  } kCases[] = {
      {"a block", {"....", ".##.", ".##.", "...."}, 4, 4},
      {"an L, which is concave", {"#..", "#..", "###"}, 6, 5},
      {"a ring, whose hole is filled", {"###", "#.#", "###"}, 4, 9},
      {"the larger of two parts", {"#...", "..##", "..##"}, 4, 4},
      {"two parts that touch at a corner", {"##..", "##..", "..#."}, 4, 4},
      {"nothing", {"...", "..."}, 0, 0},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.what);
    const std::vector<Vec2> outline = OpaqueOutline(Drawn(test.rows), 0.5f, 0);
    EXPECT_EQ(outline.size(), test.corners);
    EXPECT_FLOAT_EQ(AreaOf(outline), test.area);
    // The case with nothing opaque has area 0, which would fail a strict comparison.
    if (!outline.empty()) EXPECT_GT(SignedArea(outline), 0);
  }
  // The L stands on the image's foot, which is y = 0.
  const std::vector<Vec2> ell = OpaqueOutline(Drawn({"#..", "#..", "###"}), 0.5f, 0);
  EXPECT_THAT(ell, testing::Contains(Vec2{3, 0}));
  EXPECT_THAT(ell, testing::Contains(Vec2{1, 1}));
}

TEST(OpaqueOutline, AStaircaseBecomesAFewStraightEdgesAndFaintPixelsDoNotCount) {
  std::vector<std::string> rows;
  for (int y = 0; y < 40; ++y) rows.push_back(std::string(y + 1, '#') + std::string(39 - y, '.'));
  // Steps of 4 pixels put the inner corners about 2.8 pixels from the line through the outer ones,
  // just under the 3 passed here.
  const std::vector<Vec2> triangle = OpaqueOutline(Drawn(rows, 4), 0.5f, 3);
  EXPECT_LE(triangle.size(), 6u);
  EXPECT_NEAR(AreaOf(triangle), 160 * 160 / 2, 160 * 3);

  Image faint = Drawn({"##", "##"});
  // An alpha of 0.2 falls below the first threshold, leaving an L of six corners, but above the
  // second, leaving the whole square.
  faint.Set(0, 0, Hex(0xFF8800, 0.2f));
  EXPECT_EQ(OpaqueOutline(faint, 0.5f, 0).size(), 6u);
  EXPECT_EQ(OpaqueOutline(faint, 0.1f, 0).size(), 4u);
}

TEST(Pixels, CanBeReadFromAnyPictureAndWrittenIntoOneMadeFromPixels) {
  // The error provoked on purpose below must be counted, not end the test.
  Pilot pilot(PilotOptions{.stopOnError = false});
  const Picture svg = Picture::FromSvg(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="5"><rect x="5" width="5" height="5" fill="#f00"/></svg>)");
  const std::optional<Image> drawn = svg.Pixels(40);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->width, 40);
  EXPECT_EQ(drawn->height, 20);
  EXPECT_EQ(drawn->At(5, 10).a, 0);
  EXPECT_EQ(drawn->At(35, 10), Hex(0xFF0000));
  EXPECT_EQ(svg.Pixels()->width, 10);

  Picture made = Picture::FromImage(*drawn);
  // The copy is taken before the write, to show that both handles see the new pixels.
  const Picture shown = made;
  const uint64_t before = made.revision();
  made.SetPixels(Drawn({"#"}));
  EXPECT_NE(shown.revision(), before);
  EXPECT_EQ(shown.Pixels()->width, 1);
  EXPECT_EQ(shown.aspect(), 1);

  Picture(svg).SetPixels(Drawn({"#"}));
  pilot.CheckForErrors();
  EXPECT_EQ(pilot.errors().size(), 1u);
  EXPECT_EQ(svg.Pixels(40)->width, 40);
  EXPECT_FALSE(Picture().Pixels());
}

TEST(TracedCollider2D, TakesTheSpritesShapeAndFollowsItsNewPixels) {
  Pilot pilot;
  // A cup: a box with a notch in its top, 4 units wide and 3 high, standing on the origin.
  const auto sprite = AddSprite({}, Picture::FromImage(Drawn({"#..#", "#..#", "####"}, 8)), {}, 3);
  sprite->pivot = {0.5, 0};
  const auto collider = AddTracedCollider2D(sprite);
  // The 32 by 24 pixel image is 3 units high, so 8 pixels make a unit and the notch is 2 by 2.
  EXPECT_FLOAT_EQ(AreaOf(collider->points), 4 * 3 - 2 * 2);

  const auto ball = NewObject({}, "Ball", {0, 6});
  AddCircle2D(ball, 0.4f);
  ball->Add<Body2D>();
  pilot.Step(120);
  // The notch's floor is at 1, plus the ball's radius of 0.4.
  EXPECT_NEAR(ball->position().y, 1.4f, 0.05f);
  EXPECT_NEAR(Raycast2D({0, 6}, {0, -1})->point.y, ball->position().y + 0.4f, 1e-4f);

  // Filling the notch lifts the floor, once the collider has seen the change.
  sprite->picture.SetPixels(Drawn({"####", "####", "####"}, 8));
  // At rest in the notch, the ball would now be inside the filled box.
  ball->SetPosition({0, 6});
  pilot.Step(120);
  EXPECT_FLOAT_EQ(AreaOf(collider->points), 12);
  EXPECT_NEAR(ball->position().y, 3.4f, 0.05f);

  // It follows the sprite, not its first picture, and a copy follows the copy's sprite.
  sprite->picture = Picture::FromImage(Drawn({"##", "##"}, 8));
  const auto copy = Instantiate(sprite->object());
  pilot.Step(1);
  // Two equal rows and columns at height 3 make a 3 by 3 square.
  EXPECT_FLOAT_EQ(AreaOf(collider->points), 9);
  EXPECT_EQ(copy->Get<TracedCollider2D>()->sprite, copy->Get<Sprite>());
}

}  // namespace
}  // namespace vorby

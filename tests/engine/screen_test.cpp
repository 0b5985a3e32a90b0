/*
 * Checks how much of the world a window shows, what is drawn and can be touched there, and where
 * anchored objects go. The stage is 32 by 18 units, and a window of another shape shows more
 * beside or above and below it. SetScreenSize and SetSafeInsets change the shared screen, and a
 * step of the runtime then moves the anchored objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/runtime.h"

namespace vorby {
namespace {

constexpr Colour kRed{1, 0, 0};

class Screens : public testing::Test {
 protected:
  // One step runs first, so tests start from a running frame loop.
  Screens() { runtime_.Step(); }
  // The body runs before runtime_ is destroyed, so it catches errors logged by the test, not those
  // of the shutdown.
  ~Screens() override { EXPECT_THAT(log::TakeErrors(), testing::IsEmpty()); }

  Runtime runtime_;
};

bool IsRed(Colour colour) { return colour.r > 0.97f && colour.g < 0.03f && colour.b < 0.03f; }

TEST_F(Screens, EveryLandscapeShapeShowsTheWholeStageAndMoreBesideOrAboveIt) {
  struct Case {
    int width, height;
    Rect shown;
  };
  // A wide window keeps the height of 18: 2400 by 1080 gives 18 * 2400 / 1080 = 40 units, 4 more
  // on each side. A narrow one keeps the width of 32: 960 by 720 gives 32 * 720 / 960 = 24, so 3
  // more above and below.
  const Case kCases[] = {{1280, 720, kStage},
                         {2400, 1080, {{-4, 0}, {36, 18}}},
                         {2520, 1080, {{-5, 0}, {37, 18}}},
                         {960, 720, {{0, -3}, {32, 21}}},
                         {1280, 800, {{0, -1}, {32, 19}}}};
  for (const Case& shape : kCases) {
    const Rect shown = ShownArea(shape.width, shape.height);
    const std::string name = fmt::format("{}x{}", shape.width, shape.height);
    EXPECT_NEAR(shown.min.x, shape.shown.min.x, 0.02f) << name;
    EXPECT_NEAR(shown.max.x, shape.shown.max.x, 0.02f) << name;
    EXPECT_NEAR(shown.min.y, shape.shown.min.y, 0.02f) << name;
    EXPECT_NEAR(shown.max.y, shape.shown.max.y, 0.02f) << name;
    EXPECT_TRUE(kFullestScreen.Contains(shown.min) && kFullestScreen.Contains(shown.max)) << name;
  }
  EXPECT_EQ(Screen(), kStage) << "until a window gives its size";
}

TEST_F(Screens, TheWorldBeyondTheStageIsDrawnOutToTheWindowsEdges) {
  AddPanel({}, kStageCentre, kFullestScreen.size(), kRed);
  // Small pictures of the 2400 by 1080 and 960 by 720 shapes, one with room at the sides and one
  // above and below.
  for (const auto& [width, height] : {std::pair(480, 216), std::pair(240, 180)}) {
    const Image image = CaptureFrame(width, height);
    for (const auto& [x, y] : {std::pair(0, 0), std::pair(width - 1, height - 1), std::pair(0, height / 2)}) {
      EXPECT_TRUE(IsRed(image.At(x, y))) << width << "x" << height << " at " << x << ", " << y;
    }
  }
  // A camera that shows only part of the stage stays inside it.
  MainCamera()->viewport = {{8, 0}, {24, 18}};
  // At 12 pixels a unit, pixel 10 lies about 3 units left of the stage, outside the viewport, so
  // the panel must not show there.
  EXPECT_FALSE(IsRed(CaptureFrame(480, 216).At(10, 100)));
}

TEST_F(Screens, AFingerReachesWhatLiesBesideTheStageButNotBeyondTheScreen) {
  const Ref<Object> side = NewObject({}, "Side", {-3, 9});
  AddBox(side, {2, 2});
  const Ref<Object> far = NewObject({}, "Far", {-7, 9});
  AddBox(far, {2, 2});
  runtime_.Step();
  EXPECT_FALSE(Pick({-3, 9})) << "the stage alone is seen";
  // The view now starts at -4: the box about -3 comes within reach, while the one about -7, from
  // -8 to -6, stays outside.
  SetScreenSize(2400, 1080);
  EXPECT_EQ(Pick({-3, 9})->object(), side);
  EXPECT_FALSE(Pick({-7, 9}));
}

TEST_F(Screens, AnAnchoredObjectKeepsToItsEdgesWhateverElseMovesIt) {
  const Ref<Object> pause = KeepToEdges(NewObject({}, "Pause", {30.6, 16.75}), {1, 1});
  const Ref<Object> clock = KeepToEdges(NewObject({}, "Clock", {16, 16.75}), {0, 1});
  runtime_.Step();
  EXPECT_EQ(pause->position(), Vec3(30.6, 16.75));
  SetScreenSize(2400, 1080);
  runtime_.Step();
  // The right edge moved out by 4, so 30.6 becomes 34.6. The clock follows just the top edge and
  // keeps its 16.
  EXPECT_NEAR(pause->position().x, 34.6f, 1e-4f);
  EXPECT_NEAR(clock->position().x, 16, 1e-4f);
  pause->Move({-1, 0});
  SetScreenSize(960, 720);
  runtime_.Step();
  // The move of -1 is kept and the old shift of 4 is taken back: 30.6 - 1 = 29.6. The top edge
  // adds 3 to 16.75.
  EXPECT_NEAR(pause->position().x, 29.6f, 1e-4f);
  EXPECT_NEAR(pause->position().y, 19.75f, 1e-4f);
  EXPECT_NEAR(clock->position().y, 19.75f, 1e-4f);
}

TEST_F(Screens, AnObjectThatKeepsToAnEdgeInsideOneThatDoesMovesWithItAndNoFurther) {
  const Ref<Object> bar = KeepToEdges(NewObject({}, "Bar"), {0, 1});
  const Ref<Object> lives = KeepToEdges(NewObject(bar, "Lives", {11, 16.75}), {0, 1});
  const Ref<Object> score = KeepToEdges(NewObject(bar, "Score", {4, 16.75}), {-1, 0});
  SetScreenSize(960, 720);
  runtime_.Step();
  runtime_.Step();
  // The bar has already risen by 3, so the child must add nothing: 19.75, not 22.75. The second
  // step shows that the shift does not build up.
  EXPECT_NEAR(lives->position().y, 19.75f, 1e-4f);
  SetScreenSize(2520, 1080);
  runtime_.Step();
  runtime_.Step();
  EXPECT_NEAR(lives->position().y, 16.75f, 1e-4f);
  // The score follows the left edge by itself, 4 - 5 = -1, since its bar moves just up and down.
  EXPECT_NEAR(score->position().x, -1, 1e-4f);
  EXPECT_NEAR(score->position().y, 16.75f, 1e-4f);
}

TEST_F(Screens, WhatKeepsToAnEdgeStaysClearOfAPhonesNotch) {
  const Ref<Object> pause = KeepToEdges(NewObject({}, "Pause", {30.6, 16.75}), {1, 1});
  const Ref<Object> score = KeepToEdges(NewObject({}, "Score", {4, 16.75}), {-1, 1});
  SetScreenSize(2400, 1080);
  SetSafeInsets({.left = 120, .top = 30});
  runtime_.Step();
  // 60 pixels make a unit at that size.
  EXPECT_NEAR(score->position().x, 2, 1e-3f) << "moved out by the 4 units beside the stage, and back 2 for the notch";
  // The top inset of 30 pixels is half a unit, taken from 16.75.
  EXPECT_NEAR(score->position().y, 16.25f, 1e-3f);
  EXPECT_NEAR(pause->position().x, 34.6f, 1e-3f) << "the other side has no notch";
  EXPECT_NEAR(SafeScreen().min.x, -2, 1e-3f);
  SetSafeInsets({});
  runtime_.Step();
  EXPECT_NEAR(score->position().x, 0, 1e-3f);
  EXPECT_EQ(SafeScreen(), Screen());
}

}  // namespace
}  // namespace vorby

/*
 * Draws small scenes into images and checks single pixels, together with counts of draw calls,
 * vertices, SVGs rasterised and bytes held for pictures. Most tests use the fixture: they add
 * objects, call Shoot and read the result with At in stage units. Tests of what is kept between
 * scenes destroy their objects first, then run the SceneChange hooks by hand and draw again,
 * because what is kept is settled by those steps in that order. The last tests need no drawing:
 * they check jobs shared among threads and the cutting of outlines into triangles.
 */
#include <atomic>
#include <ctime>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/data_files.h"
#include "engine/platform/resources.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/geometry.h"
#include "engine/render/particles.h"
#include "engine/render/picture_source.h"
#include "engine/render/shapes.h"
#include "engine/render/workers.h"
#include "engine/runtime.h"
#include "engine/scene/hooks.h"
#include "engine/text/label.h"

namespace vorby {
namespace {

// The stage of 32 x 18 units becomes an image of 320 x 180.
constexpr int kPixelsPerUnit = 10;
constexpr Colour kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MATCHER_P(Is, wanted, "") {
  *result_listener << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b, arg.a);
  // The distance in colour and the difference in alpha share one allowance of 0.03. A single
  // channel may thus be 7 steps of 255 off (0.027) but not 8 (0.031).
  return Distance({arg.r, arg.g, arg.b}, {wanted.r, wanted.g, wanted.b}) + std::abs(arg.a - wanted.a) < 0.03f;
}

Picture Svg(const std::string& body) { return Picture::FromSvg("<svg viewBox='0 0 10 10'>" + body + "</svg>"); }
Picture Disc() { return Svg("<circle cx='5' cy='5' r='5' fill='#fff'/>"); }
/// Red, with its top left quarter green.
Picture Flag() { return Svg("<rect width='10' height='10' fill='#f00'/><rect width='5' height='5' fill='#00FF00'/>"); }

class Render : public testing::Test {
 protected:
  Render() { runtime_.Step(); }
  // Any error left in the log fails the test, so one that expects errors has to take them out
  // itself.
  ~Render() override { EXPECT_THAT(log::TakeErrors(), testing::IsEmpty()); }

  void Shoot() { shot_ = CaptureFrame(32 * kPixelsPerUnit, 18 * kPixelsPerUnit, &stats_); }
  // Stage units count from the bottom left, image rows from the top. At(2, 9) reads column 20 and
  // row 180 - 1 - 90 = 89.
  Colour At(float x, float y) const {
    return shot_.At(static_cast<int>(x * kPixelsPerUnit), shot_.height - 1 - static_cast<int>(y * kPixelsPerUnit));
  }

  Runtime runtime_;
  Image shot_;
  FrameStats stats_;
};

TEST_F(Render, OrdersByLayerThenOrderThenDepthThenTree) {
  // Two panels in the same place, the green one added first. Unless changeFirst lifts it, the red
  // one added later covers it.
  const auto pair = [](float x, const std::function<void(Ref<Panel>)>& changeFirst) {
    changeFirst(AddPanel({}, {x, 9}, {2, 2}, kGreen));
    AddPanel({}, {x, 9}, {2, 2}, kRed);
  };
  pair(2, [](auto) {});
  // From here on each change sets the next weaker rule against the one tested: order 1 wins
  // although the panel is 5 deeper, and the front layer wins although its order is -9.
  pair(6, [](auto panel) { panel->Move({0, 0, -1}); });
  pair(10, [](auto panel) { panel->Move({0, 0, 5}), panel->SetOrder(1); });
  pair(14, [](auto panel) { panel->SetOrder(-9), panel->SetLayer(Layer::Front); });
  Shoot();
  EXPECT_THAT(At(2, 9), Is(kRed));
  for (const float x : {6, 10, 14}) EXPECT_THAT(At(x, 9), Is(kGreen)) << x;
}

TEST_F(Render, SpritesShowTheirEffects) {
  const auto flag = [](float x) { return AddSprite({}, Flag(), {x, 9}, 2); };
  flag(2);
  flag(5)->flipX = true;
  // The two swaps are made at once and not one after the other: green becomes red and stays red,
  // although red becomes blue.
  flag(8)->picture = Flag().Recoloured({{0x00FF00, 0xFF0000}, {0xFF0000, 0x0000FF}});
  flag(11)->SetGrey(true);
  flag(14)->flash = kBlue;
  // The clip is in the sprite's own units around its centre, so it keeps the right half.
  flag(17)->SetClip(Rect{{0, -1}, {1, 1}});
  AddPanel({}, {20, 9}, {2, 2}, kBlue);
  flag(20)->additive = true;
  flag(23)->SetOpacity(0.5f);
  flag(26)->negative = 1;
  const Ref<Sprite> turned = flag(29);
  // The negative comes before the flash. Green turned three quarters to its negative is 0.75,
  // 0.25, 0.75; half way to blue from there is 0.375, 0.125, 0.875. The other order would give
  // 0.75, 0.5, 0.5.
  turned->negative = 0.75f;
  turned->flash = kBlue.WithAlpha(0.5f);
  Shoot();
  const struct {
    float x;
    Colour topLeft, topRight;
  } kCases[] = {{2, kGreen, kRed},          {5, kRed, kGreen},
                {8, kRed, kBlue},           {11, {0.59, 0.59, 0.59}, {0.3, 0.3, 0.3}},
                {14, kBlue, kBlue},         {17, kBlack, kRed},
                {20, {0, 1, 1}, {1, 0, 1}}, {23, {0, 0.5, 0}, {0.5, 0, 0}},
                {26, {1, 0, 1}, {0, 1, 1}}, {29, {0.375, 0.125, 0.875}, {0.125, 0.375, 0.875}}};
  for (const auto& sprite : kCases) {
    // Half a unit from the centre is the middle of a quarter of these pictures, well away from the
    // edges.
    EXPECT_THAT(At(sprite.x - 0.5f, 9.5), Is(sprite.topLeft)) << sprite.x;
    EXPECT_THAT(At(sprite.x + 0.5f, 9.5), Is(sprite.topRight)) << sprite.x;
  }
  // No effect may break the batch, not even adding light or the plain panel in between.
  EXPECT_EQ(stats_.drawCalls, 1);
}

TEST_F(Render, AFlashedPictureOnItsOwnIsDrawnAsAmongOthers) {
  // Alone, and large, it has a plainer program than the one that draws all of the pictures above together.
  const struct {
    Colour flash;
    float negative;
    Colour topLeft, topRight;
  } kCases[] = {{kBlue.WithAlpha(0.5f), 0, {0, 0.5, 0.5}, {0.5, 0, 0.5}},
                {kBlue.WithAlpha(0.5f), 0.75f, {0.375, 0.125, 0.875}, {0.125, 0.375, 0.875}}};
  for (const auto& flashed : kCases) {
    const Ref<Sprite> sprite = AddSprite({}, Flag(), kStageCentre, 16);
    sprite->flash = flashed.flash;
    sprite->negative = flashed.negative;
    Shoot();
    // The picture spans 8 to 24 across and 1 to 17 up, so these two points are the middles of its
    // upper quarters.
    EXPECT_THAT(At(12, 13), Is(flashed.topLeft)) << flashed.negative;
    EXPECT_THAT(At(20, 13), Is(flashed.topRight)) << flashed.negative;
    Destroy(sprite, 0);
  }
}

TEST_F(Render, AScrolledPictureComesBackAtTheOtherSide) {
  const struct {
    // Scroll is measured in whole pictures and full turns drop out, so -1.5 and 2.5 both leave a
    // half and look like 0.5, 0.5. With 0.9 across, the middle of the green quarter moves by a
    // tenth and stays green.
    Vec2 scroll;
    Colour topLeft, bottomRight;
  } kCases[] = {{{0.9f, 0}, kGreen, kRed}, {{0.5f, 0.5f}, kRed, kGreen}, {{-1.5f, 2.5f}, kRed, kGreen}};
  for (const auto& scrolled : kCases) {
    const Ref<Sprite> sprite = AddSprite({}, Flag(), kStageCentre, 4);
    sprite->scroll = scrolled.scroll;
    Shoot();
    EXPECT_THAT(At(15, 10), Is(scrolled.topLeft)) << scrolled.scroll.x;
    EXPECT_THAT(At(17, 8), Is(scrolled.bottomRight)) << scrolled.scroll.x;
    EXPECT_EQ(stats_.drawCalls, 1);
    Destroy(sprite, 0);
  }
}

TEST_F(Render, AMaskShowsItsInsideOrItsOutside) {
  Ref<Sprite> mask = AddSprite({}, Disc(), {16, 9}, 6);
  // A disabled sprite is not drawn itself but still serves as a mask.
  mask->SetEnabled(false);
  AddPanel({}, {16, 9}, {12, 12}, kGreen)->mask = mask;
  Ref<Panel> around = AddPanel({}, {16, 9}, {8, 8}, kRed);
  around->mask = mask;
  around->outsideMask = true;
  Shoot();
  // The disc has radius 3 around 16, 9. The first point is 1.4 from the centre, inside it. The
  // second is 3.8 away, outside the disc but within the red panel. The third is 5 away: beyond the
  // red panel, and on the green one where the mask hides it.
  EXPECT_THAT(At(17, 10), Is(kGreen));
  EXPECT_THAT(At(18.7, 11.7), Is(kRed));
  EXPECT_THAT(At(21, 9), Is(kBlack));
}

TEST_F(Render, EdgesAreSmoothWithoutDarkFringes) {
  const std::function<Ref<Node>()> kWhiteShapes[] = {
      [] { return AddSprite({}, Disc(), kStageCentre, 9); },
      [] { return AddSprite({}, Picture::FromImage(Image::Filled(90, 90, kWhite)), kStageCentre, 9); },
      [] {
        return AddPanel({}, kStageCentre, {9, 9}, kWhite);
      },
      [] {
        Ref<Drawing> drawing = AddDrawing({}, kStageCentre);
        drawing->Polygon({{-4, -4}, {4, -4}, {4, 4}, {0, 2}, {-4, 4}}, kWhite);
        return drawing;
      }};
  for (const auto& make : kWhiteShapes) {
    Ref<Node> shape = make();
    // Turned, so that the edges cut across pixels instead of running along them.
    shape->SetAngle(20);
    const Image image = MainCamera()->Capture(320, 180);
    int soft = 0, dark = 0;
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
      const int alpha = image.pixels[i + 3];
      // A soft pixel is partly covered. It must keep the full white of its shape and differ in
      // alpha alone; a colour already mixed with the empty surroundings would count as dark.
      soft += alpha > 25 && alpha < 230;
      dark += alpha > 25 && image.pixels[i] < 245;
    }
    // The outline is about 360 pixels long for the square and 283 for the disc, so one soft pixel
    // or so for each pixel of edge fits the range. Hard edges would give far fewer, a blur more.
    EXPECT_THAT(soft, testing::AllOf(testing::Gt(150), testing::Lt(500))) << shape->name();
    EXPECT_EQ(dark, 0) << shape->name();
    EXPECT_EQ(image.At(0, 0).a, 0);
    DestroyNow(shape);
  }
}

TEST_F(Render, TilesMeetWithoutASeamAndLinesDoNotDarkenAtCorners) {
  for (int i = 0; i < 4; ++i) {
    // At 20.3 pixels a tile the borders fall inside pixels, where two half covered edges would let
    // the black behind show through.
    AddSprite({}, Flag(), {2 + i * 2.03, 15}, 2.03);
    AddPanel({}, {2 + i * 2.03, 12}, {2.03, 2}, kRed);
  }
  // Where the two legs meet at the corner, half red laid down twice would come to 0.75 instead of
  // 0.5.
  AddDrawing({})->Polyline({{2, 2}, {8, 2}, {8, 8}}, {kRed.WithAlpha(0.5), 2});
  Shoot();
  for (float x = 1.55f; x < 8.5f; x += 0.1f) {
    EXPECT_THAT(At(x, 14.5), Is(kRed)) << x;
    EXPECT_THAT(At(x, 12), Is(kRed)) << x;
    EXPECT_THAT(At(x, 2.45), Is(Colour{0.5, 0, 0})) << x;
  }
}

TEST_F(Render, CamerasShowTheirGroupsWhereTheirMathsSays) {
  AddPanel({}, {2, 2}, {2, 2}, kRed)->SetLayer(Layer::Hud);
  // The panel on the Hud layer must stay at 2, 2 although the main camera leaves for x 100.
  MainCamera()->Move({100, 0});
  Ref<Panel> far = AddPanel({}, {1, 1, 4}, {1, 1}, kGreen);
  far->SetGroup(3);
  // Large enough to hide the green panel if the lens drew it, but it is not in group 3.
  AddPanel({}, {0, 0}, {50, 50}, kRed);
  Ref<Camera> lens = NewObject({}, "Lens", {0, 0, -4})->Add<Camera>();
  lens->fieldOfView = 50;
  lens->SetRotation(Quat::FromEuler({5, 10, 0}));
  lens->viewport = {{20, 8}, {30, 16}};
  lens->groups = 1 << 3;
  lens->background = kBlue;
  Shoot();
  const Vec2 seen = lens->WorldToStage(far->position());
  EXPECT_THAT(At(seen.x, seen.y), Is(kGreen));
  // The 4 is the z of the plane that is hit, not a distance from the lens, which stands at z -4.
  EXPECT_LT(Distance(lens->StageToWorld(seen, 4), far->position()), 1e-3);
  // The pixels on either side of the viewport's left edge: column 200 is inside, column 199 is
  // not.
  EXPECT_THAT(At(20.05, 8.05), Is(kBlue));
  EXPECT_THAT(At(19.95, 8.05), Is(kBlack));
  EXPECT_THAT(At(2, 2), Is(kRed));
}

TEST_F(Render, ATargetShowsItsCamerasViewTheRightWayUp) {
  AddSprite({}, Flag(), {100, 0}, 18);
  Ref<Camera> camera = NewObject({}, "Booth", {100, 0})->Add<Camera>();
  camera->target = Picture::RenderTarget(40, 40);
  AddSprite({}, camera->target, kStageCentre, 4);
  Shoot();
  // Both points are in the left half, where the flag is green above red, so a view turned upside
  // down would swap them.
  EXPECT_THAT(At(15, 10), Is(kGreen));
  EXPECT_THAT(At(15, 8), Is(kRed));
}

TEST_F(Render, ACameraReadsItsViewBackExactlyAndKeepsItAsAPng) {
  constexpr Colour kKey = Hex(0xFF00E1);
  AddSprite({}, Flag(), {100, 0}, 4);
  Ref<Camera> camera = NewObject({}, "Booth", {100, 0})->Add<Camera>();
  camera->halfHeight = 4;
  camera->background = kKey;
  // Without a size or a target there is nothing to say how large the image should be, so this form
  // throws.
  EXPECT_THROW(camera->Capture(), std::logic_error);
  camera->target = Picture::RenderTarget(64, 32);
  const Image shot = camera->Capture();
  ASSERT_EQ(std::pair(shot.width, shot.height), std::pair(64, 32));
  EXPECT_EQ(shot.At(1, 1), kKey);
  // 32 pixels for 8 units make 4 a unit. The flag takes columns 24 to 40 and rows 8 to 24, which
  // puts the first point in its green quarter and the second in the red.
  EXPECT_THAT(shot.At(30, 10), Is(kGreen));
  EXPECT_THAT(shot.At(34, 20), Is(kRed));
  ASSERT_TRUE(data_files::Write("shots/booth.png", shot.ToPng()));
  const std::optional<Image> kept = Image::FromPng(data_files::Read("shots/booth.png").value_or(""));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->pixels, shot.pixels);
}

TEST_F(Render, TheStageIsCentredWithTheWorldAroundItAndWhatIsOutOfSightCostsNothing) {
  AddPanel({}, kStageCentre, kStage.size(), kRed);
  AddPanel({}, {16, 19}, {32, 2}, kBlue);
  for (int i = 0; i < 50; ++i) AddSprite({}, Flag(), {40 + i, 9}, 2);
  // 200 rows are 20 more than the stage needs at this width, so 10 are left above and 10 below.
  // The blue panel, outside the stage, fills rows 0 to 9, and below row 189 the world is empty.
  const Image image = CaptureFrame(320, 200, &stats_);
  EXPECT_THAT(image.At(0, 9), Is(kBlue));
  EXPECT_THAT(image.At(0, 10), Is(kRed));
  EXPECT_THAT(image.At(0, 190), Is(kBlack));
  // Four for each of the two panels; the 50 flags from x 40 on add none.
  EXPECT_EQ(stats_.vertices, 8);
}

TEST_F(Render, PicturesStayRightWhileTheAtlasFillsAndIsEmptied) {
  Ref<Sprite> sprite = AddSprite({}, Flag(), kStageCentre, 18);
  AddSprite({}, Flag(), {2, 2}, 2);
  // 50 tints, each a new picture of 180 x 180 pixels. The small flag never changes and must
  // survive whatever is thrown out to make room.
  for (uint32_t blue = 0; blue < 250; blue += 5) {
    sprite->picture = Flag().Recoloured({{0xFF0000, blue}});
    Shoot();
    ASSERT_THAT(At(20, 5), Is(Hex(blue)));
    ASSERT_THAT(At(1.5, 2.5), Is(kGreen));
    ASSERT_EQ(stats_.drawCalls, 1);
  }
}

TEST_F(Render, APictureDrawnOnceAtASizeIsNotDrawnAgainForTheNextScenesButIsWhenItGrows) {
  // A backdrop large enough for a texture of its own, over it pictures that take most of the shared texture, so that
  // it is emptied between scenes.
  constexpr uint32_t kCovers = 14;
  const auto showScene = [&](float backdropHeight) {
    std::vector<Ref<Sprite>> shown{AddSprite({}, Flag(), kStageCentre, backdropHeight)};
    for (uint32_t i = 0; i < kCovers; ++i)
      shown.push_back(AddSprite({}, Flag().Recoloured({{0xFF0000, 0x10 * i}}), kStageCentre, 26));
    Shoot();
    EXPECT_THAT(At(20, 5), Is(Hex(0x10 * (kCovers - 1))));
    // The covers reach from x 3 to 29 and the backdrop from 1 to 31, so at x 2 the backdrop shows
    // alone.
    EXPECT_THAT(At(2, 5), Is(kRed));
    for (const Ref<Sprite>& sprite : shown) DestroyNow(sprite->object());
  };
  showScene(30);
  const uint64_t drawn = SvgsRasterised();
  for (int scene = 0; scene < 3; ++scene) {
    // The objects of the last scene are already destroyed, as showScene does at its end, so the
    // hooks find their pictures out of sight.
    RunHooks(Phase::SceneChange);
    showScene(30);
  }
  EXPECT_EQ(SvgsRasterised(), drawn);
  // Shown larger, it would be blurred were it not drawn again.
  showScene(60);
  // The covers have kept their size; the backdrop alone accounts for the one more.
  EXPECT_EQ(SvgsRasterised(), drawn + 1);
}

TEST_F(Render, APictureSeenAtTwoNearSizesInASceneFirstFrameIsDrawnOnce) {
  RunHooks(Phase::SceneChange);
  const Picture picture = Flag().Recoloured({{0xFF0000, 0x345678}});
  const uint64_t drawn = SvgsRasterised();
  AddSprite({}, picture, {8, 9}, 12);
  AddSprite({}, picture, {24, 9}, 10);
  Shoot();
  // One drawing must serve both sizes, 120 and 100 pixels. The point read below lies on the
  // smaller sprite.
  EXPECT_EQ(SvgsRasterised(), drawn + 1);
  EXPECT_THAT(At(27, 5), Is(Hex(0x345678)));
}

TEST_F(Render, ASceneFirstFrameThatNeedsMoreRoomThanTheSharedTextureHasDrawsEachPictureOnce) {
  // One that the last scene drew stays in the texture for this one.
  RunHooks(Phase::SceneChange);
  const Picture kept = Flag().Recoloured({{0xFF0000, 0x345678}});
  const Ref<Sprite> last = AddSprite({}, kept, {3, 3}, 4);
  Shoot();
  DestroyNow(last->object());
  RunHooks(Phase::SceneChange);
  const uint64_t drawn = SvgsRasterised();
  AddSprite({}, kept, {3, 3}, 4);
  constexpr uint32_t kPictures = 90;  // more than the texture's usual room at this size
  for (uint32_t i = 0; i < kPictures; ++i) {
    AddSprite({}, Flag().Recoloured({{0xFF0000, 0x020304 * (i + 1)}}), kStageCentre, 13);
  }
  // Read before the crowded frame, as the size to compare with.
  const size_t usual = HeldForPictures().shared;
  Shoot();
  EXPECT_GT(HeldForPictures().shared, usual);
  // The kept picture is not among those drawn: it was still in the texture, and growing the
  // texture must not lose it.
  EXPECT_EQ(SvgsRasterised(), drawn + kPictures);
  EXPECT_THAT(At(20, 5), Is(Hex(0x020304 * kPictures)));
  EXPECT_THAT(At(4, 2), Is(Hex(0x345678)));
  EXPECT_THAT(At(2, 4), Is(kGreen));
}

TEST_F(Render, AFrameThatNeedsMoreThanTheAtlasHoldsStillTakesOneDrawCall) {
  constexpr uint32_t kStrips = 60;
  for (uint32_t i = 0; i < kStrips; ++i) {
    const Ref<Sprite> strip = AddSprite({}, Flag().Recoloured({{0xFF0000, 4 * i}}), {i / 2.f - 4, 9}, 18);
    // Each sprite is 18 units wide but shows half a unit. With the centre at i / 2 - 4 and the
    // clip starting at 4, strip i runs from i / 2 to i / 2 + 0.5, so the strips lie side by side.
    strip->SetClip(Rect{{4, -9}, {4.5, 9}});
  }
  Shoot();
  for (uint32_t i = 0; i < kStrips; ++i) EXPECT_THAT(At(i / 2.f + 0.25f, 9), Is(Hex(4 * i))) << i;
  EXPECT_EQ(stats_.drawCalls, 1);
}

TEST_F(Render, PicturesAndTextInTurnTakeNoMoreDrawCallsOnAWidePhoneThanOnALaptop) {
  // Each picture costs more pixels on the phone's larger stage, but no more draw calls.
  for (int i = 0; i < 6; ++i) {
    // Pictures and letters alternate in drawing order. Were they in separate textures and drawn
    // strictly in turn, this would take 12 draw calls.
    AddSprite({}, Flag(), {3.f + 5 * i, 9}, 4);
    AddLabel({}, "A", {3.f + 5 * i, 9}, {.size = 1});
  }
  FrameStats laptop, phone;
  CaptureFrame(1280, 720, &laptop);
  CaptureFrame(2400, 1080, &phone);
  EXPECT_LE(laptop.drawCalls, 2);
  EXPECT_EQ(phone.drawCalls, laptop.drawCalls);
}

TEST_F(Render, APictureKeptLargeJoinsTheSharedTextureWhenSeenSmall) {
  const Picture picture = Flag().Recoloured({{0xFF0000, 0x123456}});
  const Ref<Sprite> large = AddSprite({}, picture, kStageCentre, 30);
  Shoot();
  DestroyNow(large->object());
  RunHooks(Phase::SceneChange);
  // Near enough in size for the large one to serve, but small enough to share.
  AddSprite({}, picture, kStageCentre, 20);
  AddSprite({}, Flag(), {2, 2}, 2);
  Shoot();
  EXPECT_THAT(At(20, 5), Is(Hex(0x123456)));
  EXPECT_THAT(At(1.5, 2.5), Is(kGreen));
  // One call for both sprites shows that they are in the same texture, not one of them in a
  // texture of its own.
  EXPECT_EQ(stats_.drawCalls, 1);
}

TEST_F(Render, WhatIsKeptOfPicturesGoneFromSightIsBoundedInBytesInALargeWindow) {
  constexpr int kWidth = 2400, kHeight = 1080;  // a wide phone
  std::vector<Ref<Sprite>> shown;
  for (uint32_t i = 0; i < 12; ++i) {
    shown.push_back(AddSprite({}, Flag().Recoloured({{0xFF0000, 0x050000 * (i + 1)}}), {2.f + 2 * i, 9}, 10));
  }
  CaptureFrame(kWidth, kHeight);
  // 10 units at 60 pixels are 600 x 600 pixels of 4 bytes, 1.44 MB each and 17.3 MB for the
  // twelve, above the 12 MiB asked for.
  EXPECT_GT(HeldForPictures().own, size_t{12} << 20) << "each large picture has a texture of its own";
  for (const Ref<Sprite>& sprite : shown) DestroyNow(sprite->object());
  RunHooks(Phase::SceneChange);
  // The empty frame after the change is drawn before the bytes are read again.
  CaptureFrame(kWidth, kHeight);
  EXPECT_LE(HeldForPictures().own, size_t{4} << 20);
}

TEST_F(Render, ALargePictureMostlyEmptyKeepsOnlyWhatShowsAndDrawsItWhereItWas) {
  constexpr int kWidth = 2400, kHeight = 1080;  // the stage is 60 pixels a unit, 240 from the left
  const auto at = [](const Image& shot, float x, float y) {
    return shot.At(240 + static_cast<int>(x * 60), kHeight - 1 - static_cast<int>(y * 60));
  };
  // A wide backdrop, empty but for a square in its lower right: from 24 to 28 across and 5 to 9 up, as drawn here.
  const Picture backdrop =
      Picture::FromSvg("<svg viewBox='0 0 40 10'><rect x='30' y='5' width='5' height='5' fill='#00FF00'/></svg>");
  const struct {
    bool asMask;
    Colour inside;
  } kCases[] = {{false, kGreen}, {true, kRed}};
  for (const auto& use : kCases) {
    const Ref<Sprite> sprite = AddSprite({}, backdrop, kStageCentre, 8);
    Ref<Panel> masked;
    if (use.asMask) {
      sprite->SetEnabled(false);
      masked = AddPanel({}, kStageCentre, {32, 8}, kRed);
      masked->mask = sprite;
    }
    const Image shot = CaptureFrame(kWidth, kHeight);
    // The square alone is 240 x 240 pixels, 0.23 MB at 4 bytes each, which leaves room for a
    // margin.
    EXPECT_LT(HeldForPictures().own, size_t{1} << 20) << "the whole picture would take 3.7 MB";
    // Near two opposite corners and in the middle, so that a picture cut down but drawn back
    // shifted or stretched is noticed.
    for (const Vec2 inside : {Vec2{24.2f, 5.2f}, Vec2{26, 7}, Vec2{27.8f, 8.8f}}) {
      EXPECT_THAT(at(shot, inside.x, inside.y), Is(use.inside)) << inside.x << " " << inside.y;
    }
    for (const Vec2 outside : {Vec2{23.8f, 7}, Vec2{28.2f, 7}, Vec2{26, 9.2f}, Vec2{26, 4.8f}, Vec2{4, 10}}) {
      EXPECT_THAT(at(shot, outside.x, outside.y), Is(kBlack)) << outside.x << " " << outside.y;
    }
    if (masked) DestroyNow(masked->object());
    DestroyNow(sprite->object());
    RunHooks(Phase::SceneChange);
  }
}

TEST_F(Render, ASceneThatGrewTheSharedTextureLeavesItAtItsUsualSizeForTheNext) {
  constexpr int kWidth = 2400, kHeight = 1080;  // a wide phone
  const Ref<Sprite> first = AddSprite({}, Flag(), {2, 2}, 2);
  CaptureFrame(kWidth, kHeight);
  const size_t usual = HeldForPictures().shared;
  DestroyNow(first->object());
  std::vector<Ref<Sprite>> many;
  // 120 pictures of 180 x 180 pixels are 15.5 MB, laid out 30 to a row.
  for (uint32_t i = 0; i < 120; ++i) {
    many.push_back(AddSprite({}, Flag().Recoloured({{0xFF0000, 0x010203 * (i + 1)}}), {1.f + i % 30, 2.f + i / 30}, 3));
  }
  CaptureFrame(kWidth, kHeight);
  EXPECT_GT(HeldForPictures().shared, usual);
  for (const Ref<Sprite>& sprite : many) DestroyNow(sprite->object());
  RunHooks(Phase::SceneChange);
  AddSprite({}, Flag(), {2, 2}, 2);
  Shoot();
  // Measured after a frame of the next scene has been drawn, with its own small flag in the
  // texture.
  EXPECT_EQ(HeldForPictures().shared, usual);
  EXPECT_THAT(At(1.5, 2.5), Is(kGreen));
}

TEST_F(Render, ASceneMovingOnToNewPicturesLetsGoOfItsOldOnesBeforeItGrowsTheSharedTexture) {
  // Each frame shows its own pictures, none shown before.
  uint32_t tints = 0;
  const auto showNew = [&](int count) {
    std::vector<Ref<Sprite>> shown;
    for (int i = 0; i < count; ++i) {
      // The counter runs on through all calls, so no tint comes twice and no picture can be reused
      // from an earlier frame.
      shown.push_back(AddSprite({}, Flag().Recoloured({{0xFF0000, 0x010203 * ++tints}}), kStageCentre, 13));
    }
    Shoot();
    for (const Ref<Sprite>& sprite : shown) DestroyNow(sprite->object());
  };
  showNew(1);
  const size_t usual = HeldForPictures().shared;
  // A scene whose last frame needed most of the texture, after letting go of what the one before had left there.
  showNew(25);
  showNew(55);
  ASSERT_EQ(HeldForPictures().shared, usual);
  RunHooks(Phase::SceneChange);
  // The next scene's pictures fit in the texture, though not beside its own earlier ones.
  showNew(35);
  showNew(35);
  EXPECT_EQ(HeldForPictures().shared, usual);
  // 1 + 25 + 55 + 35 + 35 = 151 tints have been used by now, and the last one added lies on top.
  EXPECT_THAT(At(20, 5), Is(Hex(0x010203 * tints)));
}

TEST_F(Render, ALargePictureWantedMidSceneTakesThePlaceOfTheLastScenesBeforeItIsDrawn) {
  constexpr int kWidth = 2400, kHeight = 1080;  // a wide phone, where a large picture is a megabyte or more
  // 14 units are 840 pixels, so this picture takes 2.8 MB and the later one of 600 pixels 1.4 MB.
  // Together they come to 4.26 MB, just over 4 MiB.
  const Ref<Sprite> last = AddSprite({}, Flag(), {16, 9, 0}, 14);
  CaptureFrame(kWidth, kHeight);
  const size_t lastScenes = HeldForPictures().own;
  ASSERT_GT(lastScenes, 0u);
  DestroyNow(last->object());
  RunHooks(Phase::SceneChange);
  CaptureFrame(kWidth, kHeight);  // the first frame, a start page with nothing large
  // Only play shows it, after the first frame. The last scene's picture, idle, would still be kept on its own; kept
  // with this one, it would be more than is kept for later.
  AddSprite({}, Flag().Recoloured({{0xFF0000, 0x0000FF}}), {16, 9, 0}, 10);
  CaptureFrame(kWidth, kHeight);
  // The new picture alone is smaller than the old one, so a total below the earlier one means that
  // the old one is gone.
  EXPECT_LT(HeldForPictures().own, lastScenes);
}

TEST_F(Render, MeshesAndLinesAreDrawnWhereTheirPointsAre) {
  const Ref<Mesh> mesh = NewObject({}, "Mesh", {2, 2})->Add<Mesh>();
  for (const Vec2 corner : CornersOf(kUnitSquare)) mesh->vertices.push_back({corner * 6, kWhite, corner});
  // One triangle of the two that make the square: the half above the diagonal from 2, 2 to 8, 8.
  // The point at 7, 3 lies in the other half and stays black.
  mesh->triangles = {0, 2, 3};
  mesh->picture = Flag();
  for (const bool inWorld : {true, false}) {
    const Ref<Line> line = NewObject({}, "Line", {0, 4})->Add<Line>();
    line->points = {{12, 2}, {20, 2}, {20, 4}};
    // The object stands at 0, 4. Points in the world ignore that, so the red line runs at y 2; the
    // blue line's points are its own and land 4 higher, at y 6 to 8.
    line->inWorld = inWorld;
    line->width = 1;
    line->colour = inWorld ? kRed : kBlue;
  }
  Shoot();
  EXPECT_THAT(At(3, 7), Is(kGreen));
  EXPECT_THAT(At(2.5, 4), Is(kRed));
  EXPECT_THAT(At(7, 3), Is(kBlack));
  EXPECT_THAT(At(16, 2), Is(kRed));
  EXPECT_THAT(At(20, 7), Is(kBlue));
  EXPECT_THAT(At(16, 4), Is(kBlack));
}

TEST_F(Render, AFilledOutlineShowsItsPictureOnlyInsideItself) {
  const std::vector<Vec2> cup{{0, 0}, {12, 0}, {12, 6}, {8, 6}, {8, 2}, {4, 2}, {4, 6}, {0, 6}};
  const Ref<Mesh> mesh = NewObject({}, "Mesh", {4, 2})->Add<Mesh>();
  mesh->picture = Flag();
  mesh->Fill(cup, kWhite);
  // An outline of n corners is cut into n - 2 triangles: 8 corners give 6 triangles and 18
  // indices.
  EXPECT_EQ(mesh->triangles.size(), 3 * (cup.size() - 2));
  Shoot();
  // The picture's square runs from y -3 to 9 around the cup, so its green corner starts at the cup's middle height.
  EXPECT_THAT(At(6, 7), Is(kGreen));
  EXPECT_THAT(At(14, 7), Is(kRed));
  EXPECT_THAT(At(10, 3), Is(kRed));
  // The hollow between the arms, which a simple fan from one corner could cover.
  EXPECT_THAT(At(10, 6), Is(kBlack));

  mesh->picture = {};
  // A second Fill replaces the first shape, so the right arm is gone. This outline runs clockwise,
  // the cup's the other way, and both must fill.
  mesh->Fill({{0, 6}, {4, 6}, {4, 2}, {0, 2}}, kBlue);
  Shoot();
  EXPECT_THAT(At(6, 6), Is(kBlue));
  EXPECT_THAT(At(14, 6), Is(kBlack));
}

TEST_F(Render, OneSidedTextIsHiddenWhenTurnedAwayButNotWhenMirrored) {
  const Ref<Label> label = AddLabel({}, "■", kStageCentre, {.size = 60, .colour = kRed});
  label->oneSided = true;
  for (const float fieldOfView : {0, 20}) {
    MainCamera()->fieldOfView = fieldOfView;
    for (const float turn : {0, 60, 120, 180, 300}) {
      label->SetRotation(Quat::About({0, 1, 0}, turn));
      // The mirroring flips at every step. With five turns in a round, a turn seen mirrored in the
      // first round is seen unmirrored in the second, so both are tried for each. Exactly edge on,
      // at 90 and 270, nothing is tested.
      label->SetLocalScale({-label->localScale().x, 1, 1});
      Shoot();
      EXPECT_THAT(At(16, 9), Is(turn > 90 && turn < 270 ? kBlack : kRed)) << turn;
    }
  }
}

TEST_F(Render, APictureThatNothingHoldsIsLetGoWithItsSceneAndOneStillHeldStaysShared) {
  const auto mount = [](const char* name, const char* fill) {
    resources::Mount(name,
                     fmt::format("<svg viewBox='0 0 10 10'><rect width='10' height='10' fill='{}'/></svg>", fill));
  };
  mount("art/held.svg", "#f00");
  mount("art/dropped.svg", "#f00");
  // This one lives until the end of the test. Of the other, a number alone is kept, so no one
  // holds the picture when the scene changes.
  const Picture held("art/held");
  const uint64_t dropped = Picture("art/dropped").revision();
  // Both change on disk: only what was let go is read again.
  mount("art/held.svg", "#0f0");
  mount("art/dropped.svg", "#0f0");
  RunHooks(Phase::SceneChange);
  EXPECT_EQ(Picture("art/held").revision(), held.revision());
  EXPECT_NE(Picture("art/dropped").revision(), dropped);
}

TEST_F(Render, ABadPictureIsOneErrorAndShowsNothing) {
  const std::string png = Image::Filled(4, 2, kRed).ToPng();
  resources::Mount("art/whole.png", png);
  // Cut short after 40 bytes: it starts as a PNG but cannot be read to its end.
  resources::Mount("art/cut.png", png.substr(0, 40));
  resources::Mount("art/words.svg", "no picture");
  // Found without its ending and in other capitals than it was mounted with.
  EXPECT_EQ(Picture("Art/Whole").aspect(), 2);
  EXPECT_THAT(Image::FromPng(png)->At(3, 1), Is(kRed));
  // With a limit of 3, the picture of 4 x 2 is refused.
  EXPECT_FALSE(Image::FromPng(png, 3));
  for (const char* name : {"art/cut", "art/words", "art/absent", "../art/whole"}) {
    AddSprite({}, name, kStageCentre, 2);
    EXPECT_FALSE(Picture(name));
    Shoot();
    // A bad name is used by a sprite, asked for again and drawn, yet logs one error in all. Taking
    // the errors here also empties the log for the next name and for the fixture's destructor.
    EXPECT_THAT(log::TakeErrors(), testing::ElementsAre(testing::HasSubstr(name)));
  }
}

TEST_F(Render, ParticlesComeWithTimeAndDistanceAndTheirObjectGoesWhenTheyDo) {
  Ref<Particles> sparks = NewObject({}, "Sparks")->Add<Particles>();
  sparks->burst = 5;
  sparks->perSecond = 21;
  sparks->perUnitMoved = 2;
  sparks->destroyWhenDone = true;
  for (int frame = 0; frame < 30; ++frame) {
    runtime_.Step();
    // A jump of 4 units within one frame must leave its particles too.
    if (frame == 10) sparks->Move({4, 0});
  }
  // 5 from the burst, 21 a second for half a second cut from 10.5 to 10, and 2 a unit over 4
  // units.
  EXPECT_EQ(sparks->count(), 5 + 10 + 8);
  sparks->emitting = false;
  for (int frame = 0; frame < 65; ++frame) runtime_.Step();
  // The Ref turns false once its object is destroyed, which waits until the last particle has
  // gone.
  EXPECT_FALSE(sparks);
}

TEST_F(Render, AWindowThatWouldShowTheSameIsNotDrawnAgain) {
  constexpr int kWidth = 320, kHeight = 180;
  const Ref<Sprite> flag = AddSprite({}, Flag(), {8, 9}, 4);
  Shoot();  // makes the drawing context
  EXPECT_TRUE(RenderFrame(kWidth, kHeight).drawn);
  EXPECT_FALSE(RenderFrame(kWidth, kHeight).drawn);
  EXPECT_TRUE(RenderFrame(kWidth + 10, kHeight).drawn) << "another size";
  EXPECT_FALSE(RenderFrame(kWidth + 10, kHeight).drawn);

  flag->Move({0.5f, 0});
  EXPECT_TRUE(RenderFrame(kWidth, kHeight).drawn) << "something moved";
  // The triangles stay where they were, so a comparison of positions alone would miss this.
  flag->colour = kBlue;
  EXPECT_TRUE(RenderFrame(kWidth, kHeight).drawn) << "something changed colour";
  EXPECT_FALSE(RenderFrame(kWidth, kHeight).drawn);
  // The same triangles over a texture that has changed.
  AddLabel({}, "new words", {20, 4}, {.size = 6})->SetActive(true);
  EXPECT_TRUE(RenderFrame(kWidth, kHeight).drawn) << "text was added";
  EXPECT_FALSE(RenderFrame(kWidth, kHeight).drawn);
  // Nothing in the scene differs from the last frame, yet the next one has to be drawn.
  RedrawWindow();
  EXPECT_TRUE(RenderFrame(kWidth, kHeight).drawn) << "the window was uncovered";
}

TEST(RunTogether, RunsEveryJobOnceAndHandsEachOnToTheCallerOnceItIsDone) {
  const std::thread::id caller = std::this_thread::get_id();
  // No job, one, a few, and more than there are likely to be threads.
  for (const int count : {0, 1, 2, 40}) {
    // Written by the worker threads, so the counts are atomic. handedOn needs no such care because
    // it is written on the calling thread alone.
    std::vector<std::atomic<int>> runs(count);
    std::vector<int> handedOn(count);
    std::vector<std::function<void()>> jobs;
    for (int i = 0; i < count; ++i) {
      jobs.push_back([&runs, i] {
        // Uneven sleeps of 0 to 2 ms let jobs finish out of order.
        std::this_thread::sleep_for(std::chrono::milliseconds(i % 3));
        ++runs[i];
      });
    }
    RunTogether(jobs, [&](size_t job) {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      EXPECT_EQ(runs[job], 1) << "handed on before it ran";
      ++handedOn[job];
    });
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(runs[i], 1) << i << " of " << count;
      EXPECT_EQ(handedOn[i], 1) << i << " of " << count;
    }
  }
}

TEST(RunTogether, CountsWhatATabletWithACoreForEachThreadWouldTakeAndNotTheWaitForCores) {
  const auto threadMs = [] {
    timespec time{};
    // Processor time of the calling thread alone: it stands still while the thread sleeps or waits
    // for a core.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  };
  // Jobs that only wait, as threads kept from their cores by other work do, take an idle tablet no time.
  const TimeTogether before = TimeRunningTogether();
  RunTogether(
      std::vector<std::function<void()>>(8, [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }));
  const TimeTogether waited = TimeRunningTogether();
  // By the clock, 8 waits on 4 threads take two rounds or 40 ms; even one wait counted as work
  // would reach the limit.
  EXPECT_LT(waited.idleMachineMs - before.idleMachineMs, 20) << "8 waits of 20 ms on 4 threads at most";
  // Work on the processor takes the longest job at least, and no more than all of it done one after another.
  constexpr double kJobMs = 15;
  RunTogether(std::vector<std::function<void()>>(6, [&] {
    // Spins until this thread itself has used 15 ms, however often it is interrupted, so the work
    // in a job is the same on a busy machine.
    for (const double start = threadMs(); threadMs() - start < kJobMs;) {
    }
  }));
  const double took = TimeRunningTogether().idleMachineMs - waited.idleMachineMs;
  EXPECT_GE(took, kJobMs);
  // Six jobs one after another are 90 ms, with 5 more allowed for overhead.
  EXPECT_LT(took, 6 * kJobMs + 5);
}

TEST(Triangulate, CoversAConcaveOutlineOnceWhicheverWayItRuns) {
  // The outline also has a corner in the middle of a straight side, at 2, 0, and its last corner
  // twice.
  std::vector<Vec2> comb{{0, 0}, {2, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {1, 1}, {1, 3}, {0, 3}, {0, 3}};
  for (int way = 0; way < 2; ++way) {
    const std::vector<int> corners = Triangulate(comb);
    float area = 0;
    for (size_t i = 0; i < corners.size(); i += 3) {
      area += std::abs(Turn(comb[corners[i + 1]] - comb[corners[i]], comb[corners[i + 2]] - comb[corners[i]])) / 2;
    }
    // The whole is 5 x 3 = 15 less the gap of 3 x 2 = 6. Areas are added without sign, so
    // triangles that overlapped or crossed the gap would bring the sum above 9.
    EXPECT_FLOAT_EQ(area, 9);
    std::reverse(comb.begin(), comb.end());
  }
}

}  // namespace
}  // namespace vorby

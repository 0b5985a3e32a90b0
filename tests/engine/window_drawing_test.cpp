// The window is drawn again only where something changed; what it then shows must be what drawing it all would show.
#include <gtest/gtest.h>
#include <malloc.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/gl_window.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/compositing.h"
#include "engine/render/frame.h"
#include "engine/render/geometry.h"
#include "engine/render/pace.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/runtime.h"
#include "engine/scene/hooks.h"
#include "engine/scene/scene.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

/// What a still layer keeps has eight bits a channel, as the window has; copied in, a shade may round the other way
/// from what drawing its pieces over the rest would give, by so little that nobody could see it.
constexpr int kShadesOfRounding = 2;
/// A letter drawn a whole pixel further along samples its glyph at the same places only to within the last bits of
/// the rasteriser's interpolation, which may tip a texel's weight a step where the glyph's edge is steep: where a
/// still layer holding letters was copied in shifted, a few pixels on their edges may differ from drawing them afresh
/// by a few shades. A part that the copy holds wrongly differs in far more.
constexpr int kResampledGlyphEdges = 16;

int DifferentPixels(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height + 1;
  int different = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    for (size_t channel = 0; channel < 4; ++channel) {
      if (std::abs(a.pixels[i + channel] - b.pixels[i + channel]) > kShadesOfRounding) {
        ++different;
        break;
      }
    }
  }
  return different;
}

/// What the window shows drawn whole with each of these savings, and the figures of drawing it.
struct Drawn {
  Image shown;
  FrameStats stats;
};
std::vector<Drawn> DrawnWith(std::initializer_list<DrawingSavings> savings, int width, int height) {
  std::vector<Drawn> drawn;
  for (const DrawingSavings& each : savings) {
    SetDrawingSavings(each);
    RedrawWindow();
    const FrameStats stats = RenderFrame(width, height);
    drawn.push_back({ReadWindow(), stats});
  }
  SetDrawingSavings({});
  return drawn;
}

TEST(WindowDrawing, WhatChangedIsDrawnAndTheWindowShowsWhatDrawingItAllWould) {
  int partlyInAll = 0;
  // Places where much moves and little does, menus, a game in play with its pause page, text that changes, a
  // practice in front of a sea whose waves slide, a cave that scrolls between a top bar and buttons along the foot,
  // and stars that stream out behind a question and its buttons, and a rocket seen through a lens that a camera draws
  // into each frame; long enough for what stays still to be kept as still layers.
  for (const char* scene : {"App/Hub", "App/Menu", "Levels/Meso/GemGenerator/Stage1", "Levels/Heim/DropTheE/Stage1",
                            "Levels/Zudezodez/RockingRocks/Stage1", "Levels/Vadoriraru/Addition/AdditionLevel",
                            "Levels/Vevuzi/Flappy/Stage1", "Levels/Vadoriraru/CatchUpAssessment/CatchUpAssessmentLevel",
                            "App/Intro", "Engine/Sample"}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene);
    constexpr int width = 640, height = 360;
    const int whole = width * height;
    if (pilot.CanTap("Play")) pilot.StartPlaying();
    int partly = 0;
    bool shifted = false;
    for (int frame = 1; frame <= 120; ++frame) {
      pilot.Step();
      if (frame == 30 && pilot.CanTap("Pause")) pilot.Tap("Pause");
      if (frame == 75) pilot.Key("7");
      const FrameStats stats = RenderFrame(width, height);
      partly += stats.drawn && stats.redrawnPixels < whole;
      shifted = shifted || stats.shiftedPixels > 0;
      if (frame % 15 == 0) {
        EXPECT_LE(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), shifted ? kResampledGlyphEdges : 0)
            << frame;
      }
    }
    partlyInAll += partly;
  }
  EXPECT_GT(partlyInAll, 0) << "some frames changed only in part";
}

TEST(WindowDrawing, AWindowStoredTopRowFirstShowsWhatOneStoredTheOtherWayUpShows) {
  // As the software renderer keeps the window's picture: scrolling walls copied in shifted, with what comes into view
  // drawn anew and clipped, still layers copied in and over one another, a list dragged, and a camera's picture.
  // Where an edge of a triangle passes through the middles of a row of pixels, the rule that gives them to one side
  // of it gives them to the other upside down: a few faint pixels along the edges of a picture, a shade or two off.
  constexpr int kTiesTurned = 24;
  GlWindow::EnsureContext();
  if (!BlueFirstOffered()) GTEST_SKIP() << "the device cannot store pictures blue first";
  StoreWindowTopRowFirst(true);
  for (const char* scene : {"Levels/Meso/DadazerEvirez/Stage1", "Levels/Vevuzi/Flappy/Stage1", "App/Hub",
                            "Levels/Heim/ScrollingSpelling/Stage1", "Engine/Sample"}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene);
    constexpr int width = 640, height = 360;
    if (pilot.CanTap("Play")) pilot.StartPlaying();
    int partly = 0;
    for (int frame = 1; frame <= 90; ++frame) {
      // A finger drags down the left half and back, a step each frame.
      if (frame == 30) {
        pilot.Press({8, 12});
      } else if (frame > 30 && frame <= 60) {
        pilot.MoveTo({8, 12 - 0.2f * static_cast<float>(frame <= 45 ? frame - 30 : 60 - frame)});
      } else {
        if (frame == 61) pilot.Release();
        pilot.Step();
      }
      const FrameStats stats = RenderFrame(width, height);
      partly += stats.drawn && stats.redrawnPixels < width * height;
      if (frame % 15 == 0) EXPECT_LE(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), kTiesTurned) << frame;
    }
    EXPECT_GT(partly, 0);
  }
  StoreWindowTopRowFirst(false);
}

TEST(WindowDrawing, LeavingOutWhatOpaquePiecesHideAndThePlainerProgramsChangeNoPixel) {
  // Backdrops of flat ground and opaque pictures under a busy foreground, a scrolling wall of bricks, and menus of
  // labels, cards and buttons.
  for (const char* scene : {"Levels/Vevuzi/DinoDash/Stage1", "Levels/Meso/DadazerEvirez/Stage1",
                            "Levels/Vevuzi/Flappy/Stage2", "Levels/Heim/ScrollingSpelling/Stage1", "App/Hub"}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene);
    constexpr int width = 640, height = 360;
    if (pilot.CanTap("Play")) pilot.StartPlaying();
    int hidden = 0;
    for (int frame = 1; frame <= 40; ++frame) {
      pilot.Step();
      RenderFrame(width, height);
      if (frame % 20 != 0) continue;
      const std::vector<Drawn> drawn = DrawnWith({{},
                                                  {.leaveOutHidden = false},
                                                  {.shapesProgram = false},
                                                  {.flatMiddles = false},
                                                  {.coverageGrid = false},
                                                  {.pictureBands = false}},
                                                 width, height);
      for (const Drawn& each : drawn) hidden += each.stats.hiddenPixels;
      const auto same = [&](size_t without) { return drawn[without].shown.pixels == drawn[0].shown.pixels; };
      EXPECT_TRUE(same(1)) << "hidden pieces left out, frame " << frame;
      EXPECT_TRUE(same(2)) << "shapes drawn by their own program, frame " << frame;
      EXPECT_TRUE(same(3)) << "the middles of boxes drawn flat, frame " << frame;
      EXPECT_TRUE(same(4)) << "what pieces hide together left out, frame " << frame;
      EXPECT_TRUE(same(5)) << "mostly clear pictures drawn in bands, frame " << frame;
    }
    EXPECT_GT(hidden, width * height / 4);
  }
}

TEST(WindowDrawing, APictureHidesWhatLiesBehindItsOpaquePixelsAndNoMore) {
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;
  // A wall that is opaque but for a clear band down its left and a faint one beyond it, over a sky (a faint haze over
  // the background, which is drawn: an opaque one would be the colour that the window is cleared to).
  Image wall = Image::Filled(320, 180, {0.8f, 0.5f, 0.3f});
  for (int y = 0; y < wall.height; ++y) {
    for (int x = 0; x < 40; ++x) wall.Set(x, y, x < 30 ? kClear : Colour{0.8f, 0.5f, 0.3f, 0.5f});
  }
  AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f, 0.9f});
  AddSprite({}, Picture::FromImage(wall), {16, 9, 0}, 18);
  runtime.Step();
  const std::vector<Drawn> drawn = DrawnWith({{}, {.leaveOutHidden = false}}, width, height);
  // The sky behind the opaque part, less a pixel or so at its edge.
  EXPECT_GT(drawn[0].stats.hiddenPixels, 500 * 360);
  EXPECT_EQ(drawn[0].shown.pixels, drawn[1].shown.pixels);
}

TEST(WindowDrawing, BricksThatNoOneRectangleMakesHideTogetherWhatLiesBehindThem) {
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;
  // A sky behind a wall laid in two halves, each in rows of bricks, every other row set half a brick over: the rows of
  // each half join, but no row spans the sky. One brick is missing, and its edges halve blocks.
  AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f, 0.9f});
  for (const float half : {0.f, 16.f}) {
    for (int row = 0; row < 3; ++row) {
      const float shift = row % 2 ? 2 : 0;
      for (float x = half - shift; x < half + 16; x += 4) {
        if (row == 1 && x == 22) continue;
        AddPanel({}, {x + 2, 3 + 6.f * row}, {4, 6}, {0.7f - 0.1f * row, 0.4f, 0.3f});
      }
    }
  }
  runtime.Step();
  const std::vector<Drawn> drawn = DrawnWith({{}, {.coverageGrid = false}}, width, height);
  EXPECT_EQ(drawn[0].shown.pixels, drawn[1].shown.pixels);
  // The whole sky but round the gap, which the bricks' rows alone leave drawn.
  EXPECT_GE(drawn[0].stats.hiddenPixels - drawn[1].stats.hiddenPixels, width * height * 9 / 10);
}

TEST(WindowDrawing, AHillHidesWhatLiesBehindAllItsOpaqueRowsNotOnlyItsLargestRectangle) {
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;
  // A round hill as wide as the window, over a hazy sky and a sun, a little off the pixels' grid.
  AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f, 0.9f});
  AddOval({}, {14, 8}, {6, 6}, {1, 0.8f, 0.2f});
  const Picture hill =
      Picture::FromSvg("<svg viewBox='0 0 200 100'><path d='M0 100 C40 -30 160 -30 200 100 Z' fill='#4a6'/></svg>");
  AddSprite({}, hill, {16.03f, 5.57f}, 24);
  runtime.Step();
  const std::vector<Drawn> drawn = DrawnWith({{}, {.coverageGrid = false}}, width, height);
  EXPECT_EQ(drawn[0].shown.pixels, drawn[1].shown.pixels);
  // Its largest rectangle hides a little of the sun; its rows hide all of it, and the rows of the sky below its top.
  EXPECT_GT(drawn[0].stats.hiddenPixels - drawn[1].stats.hiddenPixels, width * height / 4);
}

TEST(WindowDrawing, AnOvalHidesWhatLiesBehindItsMiddle) {
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;
  // A disc and a tall oval over a sky, each a little off the pixels' grid, with a dot behind its middle and one behind
  // its rim.
  AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f});
  for (const auto& [centre, size] : {std::pair(Vec2{9.03f, 9.02f}, Vec2{8, 8}), {Vec2{23.51f, 8.97f}, Vec2{5, 12}}}) {
    AddOval({}, centre, {0.6f, 0.6f}, kWhite);
    AddOval({}, centre + size * 0.354f, {0.6f, 0.6f}, kBlack);
    AddOval({}, centre, size, {0.9f, 0.5f, 0.2f});
  }
  runtime.Step();
  const std::vector<Drawn> drawn = DrawnWith({{}, {.leaveOutHidden = false}}, width, height);
  EXPECT_EQ(drawn[0].shown.pixels, drawn[1].shown.pixels);
  // The dots behind their middles, of 12 pixels across.
  EXPECT_GT(drawn[0].stats.hiddenPixels, 2 * 12 * 12);
}

TEST(WindowDrawing, ATallThingAndAWideOneThatCrossAreDrawnAgainWithoutTheBoxRoundBoth) {
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;
  AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f});
  const Ref<Panel> tall = AddPanel({}, {4, 9}, {1, 16}, kWhite);
  const Ref<Panel> wide = AddPanel({}, {16, 2}, {30, 1}, kBlack);
  RenderFrame(width, height);
  tall->Move({0.1f, 0, 0});
  wide->Move({0, 0.1f, 0});
  runtime.Step();
  // They take 6,400 and 12,000 pixels, and the box round both nearly all of the window.
  EXPECT_LT(RenderFrame(width, height).redrawnPixels, width * height / 4);
  EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0);
}

TEST(WindowDrawing, APieceThatChangesOrGoesCostsWhatItTouchesAndNotTheStillLayersAgain) {
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;
  // A sky and land behind, a small piece that changes, as a label does, and a panel in front.
  AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f});
  AddPanel({}, {16, 6}, {32, 12}, {0.3f, 0.7f, 0.4f});
  const Ref<Panel> label = AddPanel({}, {16, 9}, {2, 1}, kWhite);
  for (int panel = 0; panel < 2; ++panel) AddPanel({}, {8, 9}, {10, 10}, {0.9f, 0.8f, 0.3f, 0.6f});
  // Something that moves all the while, so that the rest is kept as still layers.
  const Ref<Panel> leaf = AddPanel({}, {28, 15}, {1, 1}, kBlack);
  CaptureFrame(width, height);  // makes the picture that it draws into, which would count as a change later
  for (int frame = 0; frame < 25; ++frame) {
    leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
    runtime.Step();
    RenderFrame(width, height);
  }
  // The label moves, and then goes, so that the pieces that follow it stand one place earlier.
  for (const bool goes : {false, true}) {
    SCOPED_TRACE(goes ? "gone" : "moved");
    if (goes) {
      label->SetActive(false);
    } else {
      label->Move({0.2f, 0, 0});
    }
    int layerPixels = 0;
    for (int frame = 0; frame < 30; ++frame) {
      leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
      runtime.Step();
      const FrameStats stats = RenderFrame(width, height);
      layerPixels += stats.layerPixels;
      // Only where the label was, and the leaf, not the panels in front.
      if (frame == 0) EXPECT_LT(stats.redrawnPixels, 64 * 64 * 2);
      if (frame % 10 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
    }
    // Drawing the layer behind again when it splits and when it joins would take two windows' worth. The label that
    // moved is a hole in it by the time it goes, so that its going leaves the layer's picture as it is.
    if (!goes) EXPECT_GT(layerPixels, 0);
    EXPECT_LT(layerPixels, width * height);
    EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0);
  }
}

TEST(WindowDrawing, AWindowWhosePictureIsKeptIsGivenOnlyWhatChangedAndOneThatIsSwappedAllOfIt) {
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;
  const Rect whole{{}, {width, height}};
  AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f});
  const Ref<Panel> leaf = AddPanel({}, {28, 15}, {1, 1}, kBlack);
  const auto pixels = [] {
    float sum = 0;
    for (const Rect& part : WindowChanges()) sum += part.size().x * part.size().y;
    return sum;
  };
  for (const bool kept : {true, false}) {
    SCOPED_TRACE(kept ? "kept" : "swapped");
    KeepWindowPicture(kept);
    RedrawWindow();
    RenderFrame(width, height);
    EXPECT_EQ(pixels(), width * height);
    for (int frame = 0; frame < 10; ++frame) {
      leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
      runtime.Step();
      const FrameStats stats = RenderFrame(width, height);
      if (!kept) {
        EXPECT_EQ(pixels(), width * height) << frame;
        continue;
      }
      // What was drawn anew, around the leaf, and no more; within the window.
      EXPECT_EQ(pixels(), stats.redrawnPixels) << frame;
      EXPECT_LT(pixels(), 64 * 64) << frame;
      for (const Rect& part : WindowChanges()) EXPECT_TRUE(Intersection(part, whole) == part);
    }
  }
}

TEST(WindowDrawing, APropThatBobsAPixelNowAndThenLeavesTheStillLayersRoundItAsTheyAre) {
  // A still place with a small prop amid it in the drawing order, as a flame on an oven between the kitchen behind and
  // the counter in front, that steps a pixel up or down every twelve frames: the layer that holds the rest keeps it as
  // a hole instead of parting round it at each step and joining again after, which drew most of the window again.
  // With a star before it that twinkles now and then under the house in front, the layer would end at the house at
  // each twinkle: it parts at the prop instead, once, and stays so.
  for (const bool star : {false, true}) {
    SCOPED_TRACE(star ? "a star twinkles under the house" : "the prop alone");
    Runtime runtime;
    runtime.Step();
    constexpr int width = 640, height = 360;
    AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f});
    AddPanel({}, {16, 3}, {32, 6}, {0.3f, 0.7f, 0.4f});
    for (int hill = 0; hill < 4; ++hill) AddPanel({}, {4.f + 8 * hill, 6}, {7, 3}, {0.2f, 0.6f, 0.3f}, 1.5f);
    const Ref<Panel> twinkling = star ? AddPanel({}, {23, 7}, {0.8f, 0.8f}, kWhite, 0.4f) : Ref<Panel>{};
    const Ref<Panel> prop = AddPanel({}, {10, 10}, {1.5f, 1.5f}, {1, 0.6f, 0.2f}, 0.5f);
    AddPanel({}, {22, 9}, {6, 5}, {0.8f, 0.5f, 0.4f}, 0.3f);
    AddPanel({}, {16, 1}, {30, 1.5f}, {0.6f, 0.4f, 0.3f}, 0.4f);
    // Something that moves all the while at the front, so that the window is drawn in every frame.
    const Ref<Panel> leaf = AddPanel({}, {28, 15}, {1, 1}, kBlack);
    CaptureFrame(width, height);
    const float pixel = 32.f / width;
    int layerPixels = 0;
    for (int frame = 1; frame <= 100; ++frame) {
      if (frame % 12 == 0) prop->Move({0, frame % 24 ? pixel : -pixel, 0});
      if (twinkling && frame % 12 == 6) twinkling->size = Vec2{1, 1} * (frame % 24 == 6 ? 0.9f : 0.8f);
      leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
      runtime.Step();
      const FrameStats stats = RenderFrame(width, height);
      // After the first step and the first twinkle, as the scene has settled.
      if (frame > 40) layerPixels += stats.layerPixels;
      if (frame % 6 == 1) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
    }
    // Parting and joining at five steps would draw several windows' worth; the prop's own cells are a sliver of one.
    EXPECT_LT(layerPixels, width * height / 8);
  }
}

TEST(WindowDrawing, WhereACameraDrawsIntoAPictureOnlyThatPictureIsDrawnAgainAndItShowsWhatTheCameraSees) {
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;  // 20 pixels a unit
  // A sky and hills, and in a corner, a window on to a booth far away in which a ball swings to and fro.
  AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f});
  for (int hill = 0; hill < 6; ++hill) AddPanel({}, {3.f + 5 * hill, 4}, {6, 5}, {0.3f, 0.6f + 0.05f * hill, 0.3f});
  const Ref<Panel> ball = AddPanel({}, {100, 0}, {1, 1}, kBlack);
  const Ref<Camera> camera = NewObject({}, "Booth", {100, 0})->Add<Camera>();
  camera->halfHeight = 2;
  camera->background = kWhite;
  camera->target = Picture::RenderTarget(64, 64);
  AddSprite({}, camera->target, {27, 13}, 4);
  CaptureFrame(width, height);  // makes the picture that it draws into
  RenderFrame(width, height);
  for (int frame = 1; frame <= 40; ++frame) {
    ball->Move({frame % 2 ? 0.5f : -0.5f, 0, 0});
    runtime.Step();
    const FrameStats stats = RenderFrame(width, height);
    // The window on to the booth, 80 pixels square, and no more than the cells round it.
    EXPECT_TRUE(stats.drawn) << frame;
    EXPECT_LE(stats.redrawnPixels, 112 * 112) << frame;
    if (frame % 10 == 0 || frame == 1)
      EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
  }
}

TEST(WindowDrawing, APictureWrittenIntoTheSharedTextureLeavesThePicturesBesideItAsTheyWere) {
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;  // 20 pixels a unit
  // A row of pictures over a sky, all kept in the one shared texture, and a leaf that moves all the while.
  AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f});
  for (int tile = 0; tile < 7; ++tile) {
    const Picture picture = Picture::FromImage(Image::Filled(48, 48, Colour::FromHsv(tile / 7.f, 0.6f, 0.8f)));
    AddSprite({}, picture, {2.5f + 4.5f * tile, 9, 0}, 4);
  }
  const Ref<Panel> leaf = AddPanel({}, {28, 15}, {1, 1}, kBlack);
  CaptureFrame(width, height);  // makes the picture that it draws into, which would count as a change later
  const auto play = [&](int frames, const std::function<void(int, const FrameStats&)>& check) {
    for (int frame = 0; frame < frames; ++frame) {
      leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
      runtime.Step();
      check(frame, RenderFrame(width, height));
    }
  };
  play(25, [](int, const FrameStats&) {});
  // A new picture comes in a corner: only it, and the leaf, are drawn anew, and no layer again.
  AddSprite({}, Picture::FromImage(Image::Filled(40, 40, kWhite)), {2, 2, 0}, 2);
  play(10, [&](int frame, const FrameStats& stats) {
    if (frame == 0) EXPECT_LT(stats.redrawnPixels, 64 * 64 * 2);
    EXPECT_EQ(stats.layerPixels, 0) << frame;
    if (frame % 3 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
  });
}

TEST(WindowDrawing, WhatDriftsByLessThanHalfAPixelStaysAsItWasAndTheWindowShowsWhereItIs) {
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;  // 20 pixels a unit
  AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f});
  const Ref<Panel> cloud = AddPanel({}, {10.013f, 12.007f}, {6, 2}, {1, 1, 1, 0.8f});
  RenderFrame(width, height);
  int drawn = 0;
  for (int frame = 0; frame < 20; ++frame) {
    cloud->Move({0.001f, 0, 0});  // a fiftieth of a pixel
    runtime.Step();
    drawn += RenderFrame(width, height).drawn;
  }
  EXPECT_EQ(drawn, 0);
  EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0);
  // Past half a pixel from where it stood, it moves by a whole one.
  cloud->Move({0.02f, 0.03f, 0});
  runtime.Step();
  const FrameStats moved = RenderFrame(width, height);
  EXPECT_TRUE(moved.drawn);
  EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0);
}

TEST(WindowDrawing, ARangeThatScrollsIsCopiedInShiftedAndOnlyWhatComesIntoViewIsDrawnAnew) {
  // Stripes of many colours, wider than the window and under a haze, scroll by a pixel and a third a frame, which
  // rounds to one or two; in front of them a leaf flutters. Long enough for the range to be kept, and then for what
  // comes into view to outgrow what is drawn anew beside its picture, so that the picture is drawn again.
  for (const bool moving : {true, false}) {
    SCOPED_TRACE(moving ? "kept as it moves" : "drawn anew as it moves");
    SetDrawingSavings({.movingLayers = moving});
    Runtime runtime;
    runtime.Step();
    constexpr int width = 640, height = 360;
    AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f});
    std::vector<Ref<Panel>> range;
    for (int stripe = 0; stripe < 14; ++stripe) {
      range.push_back(AddPanel({}, {-6.f + 4 * stripe, 7}, {4, 10}, {0.07f * stripe, 0.9f - 0.05f * stripe, 0.3f}));
    }
    range.push_back(AddPanel({}, {20, 7}, {56, 8}, {1, 1, 1, 0.3f}));
    const Ref<Panel> leaf = AddPanel({}, {28, 15}, {1, 1}, kBlack);
    CaptureFrame(width, height);  // makes the picture that it draws into, which would count as a change later
    int shifted = 0, layerPixels = 0;
    for (int frame = 1; frame <= 100; ++frame) {
      for (const Ref<Panel>& each : range) each->Move({-0.0665f, 0, 0});
      leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
      runtime.Step();
      const FrameStats stats = RenderFrame(width, height);
      shifted += stats.shiftedPixels;
      if (frame > 30) layerPixels += stats.layerPixels;
      if (frame % 10 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
    }
    if (moving) {
      // Over twenty frames' worth of the range's 640 by 200 pixels.
      EXPECT_GT(shifted, 20 * width * 200);
      // The picture is drawn again once in those 70 frames.
      EXPECT_GT(layerPixels, 0);
      EXPECT_LT(layerPixels, 2 * width * height);
    } else {
      EXPECT_EQ(shifted, 0);
    }
  }
  SetDrawingSavings({});
}

TEST(WindowDrawing, AListThatScrollsDrawsNothingAgainBeyondItsEdges) {
  // A column of cards, far taller than the window, seen through a list's small window over a sky: as it scrolls,
  // nothing changes outside the list, so nothing there is drawn again, though the cards reach there.
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;
  AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f});
  const Ref<Object> list = NewObject({}, "List", {16, 9, 0});
  list->SetClip(Rect::Around({}, {8, 6}));
  const Ref<Object> content = NewObject(list, "Content");
  for (int card = 0; card < 12; ++card) {
    AddPanel(content, {0, 15 - 3.f * card, 0}, {6, 2.5f}, {0.9f, 0.2f + 0.05f * card, 0.3f}, 0.4f);
  }
  CaptureFrame(width, height);  // makes the picture that it draws into, which would count as a change later
  for (int frame = 1; frame <= 40; ++frame) {
    content->Move({0, 0.4f, 0});
    runtime.Step();
    const FrameStats stats = RenderFrame(width, height);
    // The list is 160 by 120 pixels; with the cells round it, under 192 by 160. The cards' column is 360 high.
    if (frame > 1) EXPECT_LT(stats.redrawnPixels, 192 * 160) << frame;
    if (frame % 10 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
  }
}

TEST(WindowDrawing, AListThatStopsAndScrollsOnIsShiftedInItsPictureAndOnlyWhatCameIntoViewIsDrawnIntoIt) {
  // Cards scroll through a list's window, stop long enough to be kept in one picture with the bar after them, and
  // scroll back, as a child drags the hub's subjects. On a wide phone, which has room for one picture of the window
  // and not two to take turns with, the list is shifted in its own picture as it scrolls on, and only what came into
  // view is drawn into it, not the whole of the list again; the window shows what drawing it all would, at each size.
  struct Case {
    int width, height;
    float pixelsPerUnit;
  };
  for (const Case& at : {Case{640, 360, 20}, Case{2400, 1080, 60}}) {
    SCOPED_TRACE(at.width);
    Runtime runtime;
    runtime.Step();
    AddPanel({}, {16, 9}, {40, 18}, {0.2f, 0.2f, 0.5f})->bottomColour = Colour{0.3f, 0.2f, 0.6f};
    const Ref<Panel> leaf = AddPanel({}, {2, 2}, {1, 1}, kWhite);
    const Ref<Object> list = NewObject({}, "List", {16, 8, 0});
    list->SetClip(Rect::Around({}, {12, 7}));
    const Ref<Object> content = NewObject(list, "Content");
    for (int row = 0; row < 10; ++row) {
      for (int column = 0; column < 4; ++column) {
        AddPanel(content, {-9 + 6.f * column, 5 - 3.f * row, 0}, {5, 2.5f},
                 {0.9f - 0.05f * row, 0.3f + 0.15f * column, 0.4f}, 0.4f);
      }
    }
    AddPanel({}, {16, 16.5f}, {32, 2}, {0.8f, 0.7f, 0.3f}, 0.5f);
    CaptureFrame(at.width, at.height);  // makes the picture that it draws into, which would count as a change later
    const float listPixels = 24 * 14 * at.pixelsPerUnit * at.pixelsPerUnit;
    float layerPixels = 0;
    for (int frame = 1; frame <= 80; ++frame) {
      if (frame <= 20) content->Move({0, 0.2f, 0});
      if (frame > 40) content->Move({0, -0.2f, 0});
      leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
      runtime.Step();
      const FrameStats stats = RenderFrame(at.width, at.height);
      if (frame > 41) layerPixels += static_cast<float>(stats.layerPixels);
      if (frame > 40 && (frame <= 48 || frame % 4 == 0)) {
        EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(at.width, at.height)), 0) << frame;
      }
    }
    // Scrolled on by 40 frames of 4 or 12 pixels, a band across the list each, about a fifth of it: not the whole
    // list again every few frames, which came to more than all of it.
    EXPECT_LT(layerPixels, 0.5f * listPixels) << layerPixels / listPixels;
  }
}

TEST(WindowDrawing, WhereTheCardsOfAListThatScrollsAreOpaqueTheyAreCopiedInAsTheyAre) {
  // Rounded cards of many colours scroll through a list's window over a backdrop that leaves the window's edges
  // bare: inside their rounded edges they are copied in as they are, and the window shows the same either way, stored
  // either way up (where it is stored top row first, a few pixels on the cards' edges may fall to the other side).
  GlWindow::EnsureContext();
  for (const auto& [solid, topRowFirst] : {std::pair{true, false}, {false, false}, {true, true}}) {
    if (topRowFirst && !BlueFirstOffered()) continue;
    SCOPED_TRACE(std::string(solid ? "copied as they are" : "drawn over the backdrop") +
                 (topRowFirst ? ", top row first" : ""));
    SetDrawingSavings({.solidCopies = solid});
    StoreWindowTopRowFirst(topRowFirst);
    Runtime runtime;
    runtime.Step();
    constexpr int width = 640, height = 360;  // 20 pixels a unit
    AddPanel({}, {16, 9}, {30, 16}, {0.5f, 0.7f, 0.9f});
    const Ref<Object> list = NewObject({}, "List", {16, 9, 0});
    list->SetClip(Rect::Around({}, {8, 6}));
    const Ref<Object> content = NewObject(list, "Content");
    for (int card = 0; card < 12; ++card) {
      AddPanel(content, {0, 15 - 3.f * card, 0}, {6, 2.5f}, {0.9f, 0.2f + 0.05f * card, 0.3f}, 0.4f);
    }
    CaptureFrame(width, height);  // makes the picture that it draws into, which would count as a change later
    int copied = 0;
    for (int frame = 1; frame <= 40; ++frame) {
      content->Move({0, 0.4f, 0});
      runtime.Step();
      copied += RenderFrame(width, height).solidPixels;
      if (frame % 10 == 0) {
        EXPECT_LE(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), topRowFirst ? 24 : 0) << frame;
      }
    }
    // The list's window is 160 by 120 pixels, and the cards' middles fill over a third of it; in most frames that is
    // copied as it is.
    if (solid) {
      EXPECT_GT(copied, 30 * 160 * 120 / 4) << copied / 40;
    } else {
      EXPECT_EQ(copied, 0);
    }
  }
  StoreWindowTopRowFirst(false);
  SetDrawingSavings({});
}

TEST(WindowDrawing, APieceThatShowsNothingInTheWindowDoesNotSplitTheRangeAroundIt) {
  // Rounded stripes, which cost more to draw than to copy, scroll on a wide phone, which keeps one still layer;
  // amid them in the drawing order, a wholly clear piece that changes every frame. The range stays one layer.
  Runtime runtime;
  runtime.Step();
  constexpr int width = 2400, height = 1080;  // 60 pixels a unit, and 40 units across
  AddPanel({}, {16, 9}, {40, 18}, {0.5f, 0.7f, 0.9f});
  std::vector<Ref<Panel>> range;
  Ref<Panel> unseen;
  for (int stripe = 0; stripe < 14; ++stripe) {
    if (stripe == 7) unseen = AddPanel({}, {16, 7, 0}, {4, 4}, {1, 0, 0, 0.001f});
    range.push_back(AddPanel({}, {-8.f + 4 * stripe, 7}, {4, 10}, {0.07f * stripe, 0.9f - 0.05f * stripe, 0.3f}, 0.5f));
  }
  const Ref<Panel> leaf = AddPanel({}, {28, 15}, {1, 1}, kBlack);
  CaptureFrame(width, height);  // makes the picture that it draws into, which would count as a change later
  int shifted = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    for (const Ref<Panel>& each : range) each->Move({-0.02f, 0, 0});
    unseen->size = {4, 4.f + frame % 3};
    leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
    runtime.Step();
    const FrameStats stats = RenderFrame(width, height);
    if (frame > 20) shifted += stats.shiftedPixels;
    if (frame % 20 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
  }
  // The range's 600 rows across the whole window, in each of the last twenty frames; split, one part of it.
  EXPECT_GT(shifted, 20 * width * 590) << shifted / 20;
}

TEST(WindowDrawing, PiecesThatScrollAsOneFromPlacesBetweenPixelsShiftAlikeAndStayOneRange) {
  // Stripes scroll by a pixel and a third a frame on a wide phone, which keeps one still layer; every other one
  // stands nearly half a pixel off the grid that the rest stand on, so rounding each stripe's move alone would
  // shift the two kinds by different whole pixels in some frames and split the range at every stripe.
  Runtime runtime;
  runtime.Step();
  constexpr int width = 2400, height = 1080;  // 60 pixels a unit
  AddPanel({}, {16, 9}, {40, 18}, {0.5f, 0.7f, 0.9f});
  std::vector<Ref<Panel>> range;
  for (int stripe = 0; stripe < 14; ++stripe) {
    const float offGrid = stripe % 2 ? 0.45f / 60 : 0;
    range.push_back(
        AddPanel({}, {-8.f + 4 * stripe + offGrid, 7}, {4, 10}, {0.07f * stripe, 0.9f - 0.05f * stripe, 0.3f}, 0.5f));
  }
  const Ref<Panel> leaf = AddPanel({}, {28, 15}, {1, 1}, kBlack);
  CaptureFrame(width, height);
  int shifted = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    for (const Ref<Panel>& each : range) each->Move({-1.34f / 60, 0, 0});
    leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
    runtime.Step();
    const FrameStats stats = RenderFrame(width, height);
    if (frame > 20) shifted += stats.shiftedPixels;
    if (frame % 10 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
  }
  EXPECT_GT(shifted, 20 * width * 590) << shifted / 20;
}

TEST(WindowDrawing, APieceThatFlickersAmidTheRangeIsDrawnOverItsCopyOrWithTheRangeWhereSomethingLaterLiesOverIt) {
  // The scrolling stripes again, with a flickering lamp on one of them, drawn before the stripes to its right: it
  // overlaps none of them, so it is drawn over the range's copy. A second lamp reaches under the next stripe, which
  // is drawn over it: there the range is drawn anew in the window, lamp and all, instead of ending the range, as a
  // glow under a sconce on a scrolling wall is. The range stays one layer, and the window shows all as drawn whole.
  Runtime runtime;
  runtime.Step();
  constexpr int width = 2400, height = 1080;
  AddPanel({}, {16, 9}, {40, 18}, {0.5f, 0.7f, 0.9f});
  std::vector<Ref<Panel>> range;
  Ref<Panel> lamp, reaching;
  for (int stripe = 0; stripe < 14; ++stripe) {
    range.push_back(AddPanel({}, {-8.f + 4 * stripe, 7}, {4, 10}, {0.07f * stripe, 0.9f - 0.05f * stripe, 0.3f}, 0.5f));
    if (stripe == 3) range.push_back(lamp = AddPanel({}, {4, 9, 0}, {1.5f, 1.5f}, {1, 0.8f, 0.2f}, 0.3f));
    if (stripe == 8) range.push_back(reaching = AddPanel({}, {25.5f, 4, 0}, {2, 1}, {1, 0.8f, 0.2f, 0.6f}, 0.3f));
  }
  const Ref<Panel> leaf = AddPanel({}, {28, 15}, {1, 1}, kBlack);
  CaptureFrame(width, height);
  int shifted = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    for (const Ref<Panel>& each : range) each->Move({-0.02f, 0, 0});
    lamp->colour = {1, 0.6f + 0.1f * static_cast<float>(frame % 3), 0.2f};
    reaching->colour = lamp->colour.WithAlpha(0.6f);
    leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
    runtime.Step();
    const FrameStats stats = RenderFrame(width, height);
    if (frame > 20) shifted += stats.shiftedPixels;
    if (frame % 5 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
  }
  // The range's 600 rows across the whole window; ended at the second lamp, 1,800 columns of them at most.
  EXPECT_GT(shifted, 20 * 590 * 2300) << shifted / 20;
}

TEST(WindowDrawing, TilesAlikeThatScrollOutOfTheirRowAndInAreNotTakenForOneAnotherAndStayOneRange) {
  // Two rows of rounded tiles, all alike, scroll on a wide phone, which keeps one still layer; the window draws
  // them row after row. As tiles leave each row at the window's left and others come in at its right, each tile is
  // still the one that stood a few pixels from where it is, not the next one along nor one of the other row, so the
  // range stays one layer and is copied in shifted in every frame but those in which its picture is drawn again.
  Runtime runtime;
  runtime.Step();
  constexpr int width = 2400, height = 1080;  // 60 pixels a unit, and the window 40 units across from -4
  AddPanel({}, {16, 9}, {40, 18}, {0.5f, 0.7f, 0.9f});
  std::vector<Ref<Panel>> tiles;
  for (const float y : {5.f, 9.f}) {
    for (int column = 0; column < 30; ++column) {
      tiles.push_back(AddPanel({}, {-3.5f + 2 * column, y}, {1.9f, 3.9f}, {0.8f, 0.5f, 0.3f}, 0.3f));
    }
  }
  const Ref<Panel> leaf = AddPanel({}, {28, 15}, {1, 1}, kBlack);
  CaptureFrame(width, height);
  int shiftedFrames = 0;
  for (int frame = 1; frame <= 100; ++frame) {
    for (const Ref<Panel>& each : tiles) each->Move({-0.05f, 0, 0});
    leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
    runtime.Step();
    const FrameStats stats = RenderFrame(width, height);
    // The two rows' 470 rows of pixels across the window.
    if (frame > 20) shiftedFrames += stats.shiftedPixels > 460 * width;
    if (frame % 10 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
  }
  // Two tiles leave each row in those 80 frames, and two come in; the picture is drawn again once or twice.
  EXPECT_GE(shiftedFrames, 77);
}

TEST(WindowDrawing, AWallOfTilesThatSlowsAtOnceIsStillTheSameTilesAndStaysOneRange) {
  // Three rows of tiles, all alike, scroll on a wide phone by six pixels a frame, and then, as a runner steps into
  // tar, by two and a third: in that frame no tile moves on as it moved, yet each is still the one that stood a few
  // pixels from where it is, however far along the rows it lies, and they all round their moves alike. So the wall
  // stays one layer, copied in shifted, and its picture is not drawn again.
  Runtime runtime;
  runtime.Step();
  constexpr int width = 2400, height = 1080;  // 60 pixels a unit
  AddPanel({}, {16, 9}, {40, 18}, {0.5f, 0.7f, 0.9f});
  std::vector<Ref<Panel>> tiles;
  for (const float y : {4.f, 9.f, 14.f}) {
    for (int column = 0; column < 24; ++column) {
      tiles.push_back(AddPanel({}, {-3.5f + 2 * column, y}, {1.9f, 4.9f}, {0.8f, 0.5f, 0.3f}, 0.3f));
    }
  }
  const Ref<Panel> leaf = AddPanel({}, {28, 17}, {1, 1}, kBlack);
  CaptureFrame(width, height);
  int layerPixels = 0, shiftedFrames = 0;
  for (int frame = 1; frame <= 50; ++frame) {
    const float pace = frame <= 24 ? 0.1f : 0.0383f;
    for (const Ref<Panel>& each : tiles) each->Move({-pace, 0, 0});
    leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
    runtime.Step();
    const FrameStats stats = RenderFrame(width, height);
    if (frame > 24) {
      layerPixels += stats.layerPixels;
      shiftedFrames += stats.shiftedPixels > 3 * 290 * width;
    }
    if (frame % 5 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
  }
  EXPECT_EQ(shiftedFrames, 26);
  EXPECT_LT(layerPixels, width * height / 10);
}

TEST(WindowDrawing, AScrollingRangeKeepsItsPictureAsOneOfItsPiecesChangesOnceAndOthersScrollOutOfTheWindow) {
  // The scrolling stripes, with a lamp on one of them that turns another colour once, while the first ones scroll
  // out of the window at its left: their picture is kept, and drawn anew only where the lamp lies, in the window.
  Runtime runtime;
  runtime.Step();
  constexpr int width = 2400, height = 1080;
  AddPanel({}, {16, 9}, {40, 18}, {0.5f, 0.7f, 0.9f});
  std::vector<Ref<Panel>> range;
  for (int stripe = 0; stripe < 14; ++stripe) {
    range.push_back(AddPanel({}, {-4.f + 4 * stripe, 7}, {4, 10}, {0.07f * stripe, 0.9f - 0.05f * stripe, 0.3f}, 0.5f));
    if (stripe == 6) range.push_back(AddPanel({}, {20, 9, 0}, {1.5f, 1.5f}, {1, 0.8f, 0.2f}, 0.3f));
  }
  const Ref<Panel> lamp = range[7];
  const Ref<Panel> leaf = AddPanel({}, {28, 15}, {1, 1}, kBlack);
  CaptureFrame(width, height);
  int layerPixels = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    for (const Ref<Panel>& each : range) each->Move({-0.05f, 0, 0});
    if (frame == 25) lamp->colour = {0.9f, 0.3f, 0.6f};
    leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
    runtime.Step();
    const FrameStats stats = RenderFrame(width, height);
    if (frame > 20) layerPixels += stats.layerPixels;
    if (frame % 10 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
  }
  // Drawing the picture again as the lamp settles, or as a stripe leaves, would take most of a window.
  EXPECT_LT(layerPixels, width * height / 4);
}

TEST(WindowDrawing, AScrollingRangeWhoseColoursAllDimAStepIsDrawnAgainOnceAndStaysOneRange) {
  // The scrolling stripes on a wide phone, as a lantern lights a wall: every 20 frames each stripe darkens a step,
  // and for a while one of them flickers every frame. The range's picture is drawn again at each step, in that
  // frame, and the range is copied in shifted in the frames that follow, not drawn whole until it settles again;
  // the flickering stripe is drawn over its copy. The window shows all as drawn whole, in the frame of each step
  // and the next.
  Runtime runtime;
  runtime.Step();
  constexpr int width = 2400, height = 1080;
  AddPanel({}, {16, 9}, {40, 18}, {0.5f, 0.7f, 0.9f});
  std::vector<Ref<Panel>> range;
  std::vector<Colour> lit;
  for (int stripe = 0; stripe < 14; ++stripe) {
    lit.push_back({0.07f * stripe, 0.9f - 0.05f * stripe, 0.3f});
    range.push_back(AddPanel({}, {-4.f + 4 * stripe, 7}, {4, 10}, lit.back(), 0.5f));
  }
  range.push_back(AddPanel({}, {20, 7}, {56, 8}, {1, 1, 1, 0.3f}));
  const Ref<Panel> leaf = AddPanel({}, {28, 15}, {1, 1}, kBlack);
  CaptureFrame(width, height);
  int steps = 0, shiftedFrames = 0, layerPixels = 0;
  for (int frame = 1; frame <= 120; ++frame) {
    for (const Ref<Panel>& each : range) each->Move({-0.05f, 0, 0});
    const bool step = frame % 20 == 0;
    if (step) {
      ++steps;
      for (size_t stripe = 0; stripe < lit.size(); ++stripe) {
        range[stripe]->colour = Lerp(lit[stripe], kBlack, 0.05f * static_cast<float>(steps)).WithAlpha(1);
      }
    }
    if (frame > 50 && frame < 70) range[6]->colour = {1, 0.5f + 0.02f * static_cast<float>(frame % 7), 0.2f};
    leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
    runtime.Step();
    const FrameStats stats = RenderFrame(width, height);
    if (frame > 20) {
      // The range's 600 rows across the window.
      shiftedFrames += stats.shiftedPixels > 590 * width;
      layerPixels += stats.layerPixels;
    }
    if (step || frame % 20 == 1) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
  }
  // Of the 100 frames, those of the five steps and those in which the picture is drawn again as stripes scroll in,
  // or as the flickering one settles, are not copied shifted; drawing the range whole until it settles would lose
  // eight frames at each step.
  EXPECT_GE(shiftedFrames, 88);
  EXPECT_LT(layerPixels, 9 * width * height);
}

TEST(WindowDrawing, ARangeOverNothingButTheBackgroundIsCopiedInShiftedWithTheBackgroundUnderItsGlass) {
  // The same stripes with nothing under them, under a haze that reaches past them over the bare background: their
  // picture holds the background too, and it is copied in whole pixels, shifted as they scroll. Without the haze
  // they cost no more to draw than to copy by drawing, but copied in whole pixels they are still worth keeping. An
  // opaque sky of one colour over the whole window is no more than the background that the window is cleared to.
  for (const char* under : {"a haze", "nothing", "a sky"}) {
    SCOPED_TRACE(under);
    const bool haze = under == std::string_view("a haze");
    Runtime runtime;
    runtime.Step();
    constexpr int width = 640, height = 360;
    if (under == std::string_view("a sky")) AddPanel({}, {16, 9}, {40, 20}, {0.5f, 0.7f, 0.9f});
    std::vector<Ref<Panel>> range;
    for (int stripe = 0; stripe < 14; ++stripe) {
      range.push_back(AddPanel({}, {-6.f + 4 * stripe, 7}, {4, 10}, {0.07f * stripe, 0.9f - 0.05f * stripe, 0.3f}));
    }
    if (haze) range.push_back(AddPanel({}, {20, 7}, {56, 12}, {1, 1, 1, 0.3f}));
    const Ref<Panel> leaf = AddPanel({}, {28, 15}, {1, 1}, kBlack);
    CaptureFrame(width, height);
    int shifted = 0;
    for (int frame = 1; frame <= 60; ++frame) {
      for (const Ref<Panel>& each : range) each->Move({-0.0665f, 0, 0});
      leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
      runtime.Step();
      shifted += RenderFrame(width, height).shiftedPixels;
      if (frame % 10 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
    }
    EXPECT_GT(shifted, 20 * width * 200);
  }
}

TEST(WindowDrawing, StillLayersKeepNoMoreBytesOnAWidePhoneThanOnALaptop) {
  Runtime runtime;
  runtime.Step();
  // Four runs of still panels, each pair parted from the next by one that moves all the while.
  std::vector<Ref<Panel>> leaves;
  for (int run = 0; run < 4; ++run) {
    for (int panel = 0; panel < 2; ++panel) AddPanel({}, {16, 9}, {32 - 2.f * run, 18}, {0.2f * run, 0.5f, 0.9f, 0.8f});
    leaves.push_back(AddPanel({}, {4 + 6.f * run, 15}, {1, 1}, kBlack));
  }
  const auto keptBytes = [&](int width, int height) {
    for (int frame = 0; frame < 40; ++frame) {
      for (const Ref<Panel>& leaf : leaves) leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
      runtime.Step();
      RenderFrame(width, height);
    }
    EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << width;
    return HeldForPictures().window;
  };
  constexpr size_t kLaptopPicture = size_t{1280} * 720 * 4, kPhonePicture = size_t{2400} * 1080 * 4;
  // What it shows, and a picture for each run.
  EXPECT_EQ(keptBytes(1280, 720), kLaptopPicture + 4 * kLaptopPicture);
  EXPECT_LE(keptBytes(2400, 1080), kPhonePicture + 4 * kLaptopPicture);
}

TEST(WindowDrawing, WhereOnePictureIsKeptItHoldsTheGroundBehindTheScrollingSceneryNotTheSky) {
  // A sky of three hazes over the whole window, dearer in all than the band of ground under the scenery, which is
  // dearer where the scenery scrolls past; a leaf parts them. Stripes of three panels each, with gaps between, scroll
  // over the ground a pixel a frame. A laptop keeps all three runs; a wide phone keeps one, the ground, and copies it
  // in where the stripes step, as whole pixels, instead of drawing its panels again.
  const struct { int width, height; } screens[] = {{1280, 720}, {2400, 1080}};
  for (const auto& [width, height] : screens) {
    SCOPED_TRACE(width);
    Runtime runtime;
    runtime.Step();
    for (int haze = 0; haze < 3; ++haze) AddPanel({}, {16, 9}, {32, 18}, {0.3f, 0.5f, 0.9f - 0.2f * haze, 0.5f});
    const Ref<Panel> leaf = AddPanel({}, {28, 16}, {1, 1}, kBlack);
    for (int layer = 0; layer < 5; ++layer) AddPanel({}, {16, 4.5f}, {32 - layer, 9}, {0.2f * layer, 0.6f, 0.3f});
    std::vector<Ref<Panel>> stripes;
    for (int stripe = 0; stripe < 12; ++stripe) {
      for (const float width : {2.f, 1.6f, 1.2f}) {
        stripes.push_back(
            AddPanel({}, {-4.f + 4 * stripe, 4.5f}, {width, 8}, {0.9f, 0.2f + 0.05f * stripe, width / 3, 0.6f}));
      }
    }
    const float pixel = 32.f / static_cast<float>(width);
    int solid = 0;
    for (int frame = 1; frame <= 60; ++frame) {
      for (const Ref<Panel>& each : stripes) each->Move({-pixel, 0, 0});
      leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
      runtime.Step();
      const FrameStats stats = RenderFrame(width, height);
      if (frame > 30) solid += stats.solidPixels;
      if (frame % 15 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
    }
    // The ground is copied in under the stripes' 32 pixels each a frame, more than a tenth of it every frame.
    EXPECT_GT(solid, 30 * width * height / 20);
  }
  // A game whose scrapyard steps by every other frame behind its monorail shows on both what drawing it all would.
  for (const auto& [width, height] : screens) {
    SCOPED_TRACE(width);
    Pilot pilot("Levels/Vodovadi/MonorailMania/Stage1");
    if (pilot.CanTap("Play")) pilot.StartPlaying();
    bool shifted = false;
    for (int frame = 1; frame <= 90; ++frame) {
      pilot.Step();
      const FrameStats stats = RenderFrame(width, height);
      shifted = shifted || stats.shiftedPixels > 0;
      if (frame % 15 == 0) {
        EXPECT_LE(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), shifted ? kResampledGlyphEdges : 0)
            << frame;
      }
    }
  }
}

TEST(WindowDrawing, TheTouchedCellsTellHowMuchOfAnyAreaLiesInThemAsTheCellsThemselvesDo) {
  // A wide phone's window, whose top row of cells is half a cell high: a star, a prop across its top edge, a band
  // across its right edge, and two that overlap.
  using compositing::TouchedCells;
  const Rect window{{}, {2400, 1080}};
  const std::vector<Rect> changed{{{5, 7}, {15, 17}},
                                  {{300.5f, 1070}, {340, 1090}},
                                  {{2390, 200}, {2500, 260}},
                                  {{1000, 400}, {1200, 500}},
                                  {{1100, 450}, {1300, 620}}};
  EXPECT_TRUE(TouchedCells({}, window).empty());
  const TouchedCells touched(changed, window);
  EXPECT_FALSE(touched.empty());
  const std::vector<Rect> cells = compositing::CoveringCells(changed, window);
  for (const Rect& area : {Rect{{0, 0}, {2400, 1080}}, Rect{{8.5f, 3}, {9.5f, 40}}, Rect{{290, 1000}, {2400, 1080}},
                           Rect{{2395.25f, 100}, {2600, 300}}, Rect{{1050.7f, 420.2f}, {1250.1f, 600.9f}},
                           Rect{{600, 600}, {700, 700}}, Rect{{-50, -50}, {3, 3}}}) {
    float expected = 0;
    for (const Rect& cell : cells) expected += compositing::AreaOf(Intersection(cell, area));
    EXPECT_NEAR(touched.Covered(area), expected, 0.01f * expected + 0.5f) << area.min.x << "," << area.min.y;
  }
}

TEST(WindowDrawing, WhereOnePictureIsKeptAndNothingScrollsItHoldsTheSkyBehindTheTwinklingStarsAndStaysThere) {
  // A menu's sky: a haze, then a night and its glow over the whole window, with eight stars that twinkle in turn, and
  // a sign-in card of four rounded panels, dearer in all than the sky, over which nothing changes. A comet and a
  // satellite bob between them. A wide phone keeps one picture: the sky, copied in as whole pixels where the stars
  // twinkle and the comet bobs, and kept as the stars change, not drawn whole again for the card.
  constexpr int width = 2400, height = 1080;
  {
    Runtime runtime;
    runtime.Step();
    AddPanel({}, {16, 9}, {32, 18}, {0.3f, 0.4f, 0.8f, 0.5f});
    const Ref<Panel> comet = AddPanel({}, {3, 15}, {1, 1}, kWhite);
    AddPanel({}, {16, 9}, {32, 18}, {0.05f, 0.05f, 0.2f});
    AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.3f, 0.9f, 0.3f});
    std::vector<Ref<Panel>> stars;
    for (int star = 0; star < 8; ++star) {
      stars.push_back(AddOval({}, {1.5f + 1.2f * static_cast<float>(star), 2 + 1.7f * static_cast<float>(star % 4)},
                              {0.3f, 0.3f}, kWhite));
    }
    const Ref<Panel> satellite = AddPanel({}, {30, 2}, {1, 1}, kWhite);
    for (int panel = 0; panel < 4; ++panel) {
      AddPanel({}, {19, 9}, {14.f - static_cast<float>(panel), 9.f - static_cast<float>(panel)},
               {1, 0.95f - 0.1f * static_cast<float>(panel), 0.9f}, 1);
    }
    int solid = 0, mostLayerPixels = 0;
    for (int frame = 1; frame <= 90; ++frame) {
      for (const Ref<Panel>& prop : {comet, satellite}) prop->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
      Colour& twinkling = stars[static_cast<size_t>(frame % 8)]->colour;
      twinkling.a = twinkling.a < 1 ? 1 : 0.6f;
      runtime.Step();
      const FrameStats stats = RenderFrame(width, height);
      if (frame > 30) {
        solid += stats.solidPixels;
        mostLayerPixels = std::max(mostLayerPixels, stats.layerPixels);
      }
      if (frame % 15 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
    }
    // The sky is copied in round a star or a prop in each frame; a card kept instead is never copied in.
    EXPECT_GT(solid, 60 * 32 * 32);
    // Only the cells of the stars that changed are drawn into the picture again.
    EXPECT_LT(mostLayerPixels, width * height / 20);
  }
  // The story menu, whose picture holds its sky behind the sign-in card, shows what drawing it all would.
  Pilot pilot("StoryMenu");
  for (int frame = 1; frame <= 90; ++frame) {
    pilot.Step();
    RenderFrame(width, height);
    if (frame % 15 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
  }
}

TEST(WindowDrawing, APictureThatIsMostlyEmptyCostsOnlyWhereItShows) {
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;
  AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f});
  // Ten units square, 200 pixels, with a dot of one unit near its bottom left corner.
  const Picture dot = Picture::FromSvg("<svg viewBox='0 0 100 100'><circle cx='15' cy='85' r='5' fill='#fff'/></svg>");
  const Ref<Sprite> sprite = AddSprite({}, dot, {16, 9}, 10);
  RenderFrame(width, height);
  sprite->Move({0.1f, 0, 0});
  runtime.Step();
  EXPECT_LT(RenderFrame(width, height).redrawnPixels, 64 * 64);
  EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0);
}

TEST(WindowDrawing, APictureThatIsMostlyClearIsDrawnOnlyInTheBandsWhereItShows) {
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;
  AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f});
  // A ridge of two peaks, soft at its edges, and half a pixel or so off the pixels' grid, so that the rows where
  // one band meets the next are rounded.
  const Picture ridge = Picture::FromSvg(
      "<svg viewBox='0 0 200 80'><path d='M0 80 L60 4 L100 50 L150 10 L200 80 Z' fill='#fff' "
      "stroke='#345' stroke-width='3' opacity='0.9'/></svg>");
  AddSprite({}, ridge, {15.37f, 8.71f}, 20);
  runtime.Step();
  const std::vector<Drawn> drawn = DrawnWith({{}, {.pictureBands = false}}, width, height);
  EXPECT_EQ(drawn[0].shown.pixels, drawn[1].shown.pixels);
  // The sky above the slopes, beside the peaks: over a fifth of the picture's 400 by 160 pixels.
  EXPECT_GT(drawn[0].stats.clearPixels, 400 * 160 / 5);
  EXPECT_EQ(drawn[1].stats.clearPixels, 0);
}

TEST(WindowDrawing, AChangeHiddenBehindSomethingOpaqueDrawsNothingButOneBehindGlassOrACornerDoes) {
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;
  AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f});
  const Ref<Panel> star = AddOval({}, {10, 9}, {0.3f, 0.3f}, kWhite);
  // A card with round corners, and a glass pane.
  AddPanel({}, {10, 9}, {8, 5}, {1, 0.97f, 0.93f}, 1);
  AddPanel({}, {24, 9}, {6, 5}, {1, 1, 1, 0.6f});
  RenderFrame(width, height);
  struct Case {
    const char* where;
    Vec2 from, to;
    bool shows;
  };
  for (const Case& move :
       {Case{"behind the card", {9, 9}, {11, 10}, false}, Case{"into a corner", {11, 10}, {13.85f, 11.35f}, true},
        Case{"behind the glass", {23, 9}, {24, 9.5f}, true}}) {
    SCOPED_TRACE(move.where);
    star->SetPosition(move.from);
    runtime.Step();
    RenderFrame(width, height);
    star->SetPosition(move.to);
    runtime.Step();
    EXPECT_EQ(RenderFrame(width, height).drawn, move.shows);
    EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0);
  }
}

TEST(WindowDrawing, AStillWindowIsDrawnLessAndLessOftenButAtOnceWhenTouchedOrChanged) {
  DrawingPace pace;
  // The frames, from the start, in which a window that never changes is drawn.
  std::vector<int> drawnIn;
  const auto leaveAlone = [&](int frames) {
    drawnIn.clear();
    for (int frame = 0; frame < frames; ++frame) {
      if (!pace.Due(false)) continue;
      drawnIn.push_back(frame);
      pace.Drew(false);
    }
  };
  leaveAlone(DrawingPace::kStillFrames + 100);
  EXPECT_TRUE(pace.still());
  // Every frame until it counts as still, then with waits that double up to the longest.
  std::vector<int> expected;
  for (int frame = 0; frame < DrawingPace::kStillFrames; ++frame) expected.push_back(frame);
  for (const int wait : {1, 2, 4, 8, 16, 30, 30}) expected.push_back(expected.back() + wait + 1);
  EXPECT_EQ(drawnIn, expected);

  // A touch draws at once, and so does the frame after a change.
  EXPECT_TRUE(pace.Due(true));
  EXPECT_FALSE(pace.still());
  leaveAlone(DrawingPace::kStillFrames + 100);
  int next = 0;
  while (!pace.Due(false)) ++next;
  pace.Drew(true);
  EXPECT_LE(next, DrawingPace::kLongestWait);
  EXPECT_TRUE(pace.Due(false));
  EXPECT_FALSE(pace.still());
}

TEST(WindowDrawing, AStillWindowWhoseFramesComeSeveralAtATimeIsDrawnAsOftenAsWhenTheyComeOneByOne) {
  // Logic frames between drawings, once still, when the loop plays `batch` frames at each waking.
  const auto gaps = [](int batch) {
    DrawingPace pace;
    std::vector<int> gaps;
    int frame = 0, last = 0;
    while (!pace.still()) {
      pace.Due(false);
      pace.Drew(false);
    }
    while (gaps.size() < 10) {
      frame += batch;
      if (!pace.Due(false, batch)) continue;
      gaps.push_back(frame - last);
      last = frame;
      pace.Drew(false);
    }
    return std::vector(gaps.begin() + 1, gaps.end());
  };
  for (const int batch : {1, 4, 8}) {
    SCOPED_TRACE(batch);
    for (const int gap : gaps(batch)) EXPECT_LE(gap, DrawingPace::kLongestWait + batch);
    // Half a second apart at the longest, however the frames come.
    EXPECT_GE(gaps(batch).back(), DrawingPace::kLongestWait);
  }
  // A touch among a batch draws at once.
  DrawingPace pace;
  while (!pace.still()) {
    pace.Due(false);
    pace.Drew(false);
  }
  pace.Due(false, 4);
  EXPECT_TRUE(pace.Due(true, 4));
}

TEST(WindowDrawing, WallsRisingDownBothSidesOfTheWindowAreKeptAsTheyMove) {
  // Over a graded sky, rounded walls rise a pixel a frame down both edges of the window. Copied in, they cover two
  // narrow columns, far less than drawing them takes, though the box round them is the whole window. A larger window
  // keeps one picture of the window for what stays, which the sky and two large panels take, and the walls, drawn
  // anew across both columns in every frame otherwise, are worth a picture more where it fits in what the pictures
  // may take: beside a full-HD window's one, not beside a wide phone's.
  struct Case {
    int width, height;
    float pixelsPerUnit, left, right, columnPixels;
    bool stillPanels, wallsKept;
  };
  for (const Case& at : {Case{1280, 720, 40, 1, 31, 150, false, true}, Case{1920, 1080, 60, 1, 31, 225, true, true},
                         Case{2400, 1080, 60, -2, 34, 250, true, false}}) {
    SCOPED_TRACE(at.width);
    Runtime runtime;
    runtime.Step();
    AddPanel({}, {16, 9}, {40, 18}, {0.5f, 0.7f, 0.9f})->bottomColour = Colour{0.2f, 0.4f, 0.8f};
    for (const float x : {10.f, 22.f}) {
      if (at.stillPanels) AddPanel({}, {x, 9}, {10, 10}, {0.9f, 0.8f, 0.5f}, 1);
    }
    std::vector<Ref<Panel>> walls;
    for (int row = 0; row < 5; ++row) {
      for (const float x : {at.left, at.right}) {
        walls.push_back(AddPanel({}, {x, -2.f + 5 * row}, {6, 6}, {0.3f, 0.35f, 0.5f}, 1));
      }
    }
    const Ref<Panel> leaf = AddPanel({}, {16, 15}, {1, 1}, kBlack);
    CaptureFrame(at.width, at.height);
    int shifted = 0;
    for (int frame = 1; frame <= 40; ++frame) {
      for (const Ref<Panel>& wall : walls) wall->Move({0, 1 / at.pixelsPerUnit, 0});
      leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
      runtime.Step();
      const FrameStats stats = RenderFrame(at.width, at.height);
      if (frame > 20) shifted += stats.shiftedPixels;
      if (frame % 20 == 0) {
        EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(at.width, at.height)), 0) << frame;
      }
    }
    // Both columns, in each of the last twenty frames.
    if (at.wallsKept) EXPECT_GT(shifted, 20 * 2 * at.columnPixels * at.height) << shifted / 20;
    // Beside the window's own picture, no more than four of a laptop's window and one more.
    const size_t canvas = size_t{4} * at.width * at.height;
    EXPECT_LE(HeldForPictures().window - canvas, size_t{5 * 4} * 1280 * 720);
  }
}

TEST(WindowDrawing, TheNextSceneHoldsNoneOfTheRoomThatTheLastScenesTrianglesTook) {
  // Oval rings, each of many triangles: the busy scene's lists take megabytes, twice over, for the window's last frame
  // is kept to compare the next with. A light scene after it holds none of that room, which a child visiting one busy
  // game would otherwise carry through every scene after it.
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;
  std::vector<Ref<Panel>> rings;
  for (int ring = 0; ring < 120; ++ring) {
    rings.push_back(AddPanel({}, {1 + 0.25f * ring, 9}, {4, 3}, {0.9f, 0.8f, 0.5f}));
    rings.back()->oval = true;
    rings.back()->borderWidth = 0.3f;
  }
  RenderFrame(width, height);
  const FrameStats busy = RenderFrame(width, height);
  ASSERT_GT(busy.vertices, 20000);
  for (const Ref<Panel>& ring : rings) DestroyNow(ring->object());
  const auto heapBytes = [] {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
  };
  const double before = heapBytes();
  if (before == 0) GTEST_SKIP() << "the allocator tells nothing of what it holds, as under the sanitizers";
  ForgetStillLayers();
  RunHooks(Phase::SceneChange);
  AddPanel({}, {16, 9}, {32, 18}, {0.5f, 0.7f, 0.9f});
  for (int frame = 0; frame < 3; ++frame) {
    runtime.Step();
    RenderFrame(width, height);
  }
  EXPECT_LT(heapBytes(), before - 1.5 * busy.vertices * sizeof(GpuVertex));
}

TEST(WindowDrawing, TheNextSceneKeepsNoStillLayerUntilItsOwnPiecesSettleAndShowsNothingOfTheLast) {
  Runtime runtime;
  runtime.Step();
  constexpr int width = 640, height = 360;
  const auto play = [&](Ref<Panel> leaf, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      leaf->Move({0, frame % 2 ? 0.1f : -0.1f, 0});
      runtime.Step();
      RenderFrame(width, height);
    }
  };
  // The last scene: a sky over the top half with a bar along it, which the next scene has too, a hill below over
  // the window's background, and something that moves.
  AddPanel({}, {16, 13.5f}, {32, 9}, {0.5f, 0.7f, 0.9f});
  const Ref<Panel> hill = AddPanel({}, {8, 3}, {12, 5}, {0.3f, 0.7f, 0.4f});
  AddPanel({}, {16, 17}, {32, 2}, {0.2f, 0.2f, 0.3f});
  const Ref<Panel> leaf = AddPanel({}, {28, 9}, {1, 1}, kBlack);
  CaptureFrame(width, height);
  play(leaf, 20);
  const size_t canvas = size_t{width} * height * 4;
  ASSERT_GT(HeldForPictures().window, canvas);
  // Then the next: the same sky and bar, no hill.
  ForgetStillLayers();
  hill->SetActive(false);
  play(leaf, 1);
  EXPECT_EQ(HeldForPictures().window, canvas);
  EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0);
  play(leaf, 20);
  EXPECT_GT(HeldForPictures().window, canvas);
  EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0);
}

}  // namespace
}  // namespace vorby

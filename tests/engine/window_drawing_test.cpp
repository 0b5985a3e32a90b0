// The window is drawn again only where something changed; what it then shows must be what drawing it all would show.
#include <gtest/gtest.h>

#include "engine/render/frame.h"
#include "engine/render/sprite.h"
#include "engine/runtime.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

/// What a still layer keeps has eight bits a channel, as the window has; copied in, a shade may round the other way
/// from what drawing its pieces over the rest would give, by so little that nobody could see it.
constexpr int kShadesOfRounding = 2;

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

TEST(WindowDrawing, WhatChangedIsDrawnAndTheWindowShowsWhatDrawingItAllWould) {
  int partlyInAll = 0;
  // Places where much moves and little does, menus, a game in play with its pause page, text that changes, and a
  // practice in front of a sea whose waves slide; long enough for what stays still to be kept as still layers.
  for (const char* scene : {"App/Hub", "App/Menu", "Levels/Meso/GemGenerator/Stage1", "Levels/Heim/DropTheE/Stage1",
                            "Levels/Zudezodez/RockingRocks/Stage1", "Levels/Vadoriraru/Addition/AdditionLevel"}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene);
    constexpr int width = 640, height = 360;
    const int whole = width * height;
    if (pilot.CanTap("Play")) pilot.StartPlaying();
    int partly = 0;
    for (int frame = 1; frame <= 120; ++frame) {
      pilot.Step();
      if (frame == 30 && pilot.CanTap("Pause")) pilot.Tap("Pause");
      if (frame == 75) pilot.Key("7");
      const FrameStats stats = RenderFrame(width, height);
      partly += stats.drawn && stats.redrawnPixels < whole;
      if (frame % 15 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
    }
    partlyInAll += partly;
  }
  EXPECT_GT(partlyInAll, 0) << "some frames changed only in part";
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

}  // namespace
}  // namespace vorby

// The window is drawn again only where something changed; what it then shows must be what drawing it all would show.
#include <gtest/gtest.h>

#include "engine/render/frame.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

int DifferentPixels(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height + 1;
  int different = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    for (size_t channel = 0; channel < 4; ++channel) {
      if (std::abs(a.pixels[i + channel] - b.pixels[i + channel]) > 1) {
        ++different;
        break;
      }
    }
  }
  return different;
}

TEST(WindowDrawing, WhatChangedIsDrawnAndTheWindowShowsWhatDrawingItAllWould) {
  int partlyInAll = 0;
  // Places where much moves and little does, menus, a game in play with its pause page, and text that changes.
  for (const char* scene : {"App/Hub", "App/Menu", "Levels/Meso/GemGenerator/Stage1", "Levels/Heim/DropTheE/Stage1",
                            "Levels/Zudezodez/RockingRocks/Stage1"}) {
    SCOPED_TRACE(scene);
    Pilot pilot(scene);
    constexpr int width = 640, height = 360;
    const int whole = width * height;
    if (pilot.CanTap("Play")) pilot.StartPlaying();
    int partly = 0;
    for (int frame = 1; frame <= 60; ++frame) {
      pilot.Step();
      if (frame == 30 && pilot.CanTap("Pause")) pilot.Tap("Pause");
      const FrameStats stats = RenderFrame(width, height);
      partly += stats.drawn && stats.redrawnPixels < whole;
      if (frame % 15 == 0) EXPECT_EQ(DifferentPixels(ReadWindow(), CaptureFrame(width, height)), 0) << frame;
    }
    partlyInAll += partly;
  }
  EXPECT_GT(partlyInAll, 0) << "some frames changed only in part";
}

}  // namespace
}  // namespace vorby

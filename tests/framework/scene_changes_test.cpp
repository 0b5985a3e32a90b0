// Scenes of every kind, opened again and again as a child moves between them, leave nothing of themselves behind.
#include <malloc.h>

#include <gtest/gtest.h>

#include "engine/render/frame.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

/// What is allocated and not yet freed, which shows something kept too long sooner than the resident size does.
double HeapMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

TEST(SceneChanges, LeaveTheMemoryFlat) {
  // The menus, and games of several planets with pictures, sounds, question sheets and words drawn on the fly.
  const char* const kScenes[] = {"App/Hub",
                                 "App/Menu",
                                 "Levels/Rurore/UnstableFooting/Stage1",
                                 "Levels/Vodovadi/ScrappingSatellites/Stage1",
                                 "Levels/Phobia/Potions/Stage1",
                                 "Levels/Vadoriraru/Addition/AdditionLevel",
                                 "Levels/Mechanus/BurstingBlimps/Stage1"};
  Pilot pilot;
  const auto visitAll = [&] {
    for (const char* scene : kScenes) {
      pilot.Open(scene);
      pilot.StartPlaying();
      CaptureFrame(pilot.options().width, pilot.options().height);
    }
  };
  // The first visits fill what is kept for the whole run: pictures, sounds, question banks, glyphs.
  visitAll();
  visitAll();
  const double settled = HeapMegabytes();
  constexpr int kRounds = 6;
  for (int round = 0; round < kRounds; ++round) visitAll();
  EXPECT_LT(HeapMegabytes() - settled, 1.0) << "after " << kRounds * std::size(kScenes) << " more scene changes";
  pilot.CheckForErrors();
}

}  // namespace
}  // namespace vorby

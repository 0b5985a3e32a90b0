// Scenes of every kind, opened again and again as a child moves between them, leave nothing of themselves behind.
#include <malloc.h>
#include <unistd.h>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/frame.h"
#include "engine/text/fonts.h"
#include "pilot/pilot.h"

namespace vorby {
namespace {

constexpr double kBytesPerMegabyte = 1024 * 1024;

/// What is allocated and not yet freed, which shows something kept too long sooner than the resident size does.
double HeapMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMegabyte;
}

/// All that the process holds: also what was freed but never given back, which the heap does not show.
double ResidentMegabytes() {
  long mappedPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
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
  std::vector<double> heldBack;
  const auto visitAll = [&] {
    for (const char* scene : kScenes) {
      pilot.Open(scene);
      pilot.StartPlaying();
      CaptureFrame(pilot.options().width, pilot.options().height);
    }
    // Settled in the first again, what the others freed has been given back, so that the process holds no more than
    // it uses. Kept, those pages would pile up round after round while the heap stays flat.
    pilot.Open(kScenes[0]);
    pilot.Wait(1.5);
    const double resident = ResidentMegabytes();
    malloc_trim(0);
    heldBack.push_back(resident - ResidentMegabytes());
  };
  // The first visits fill what is kept for the whole run: pictures, sounds, question banks, glyphs.
  visitAll();
  visitAll();
  // So are the typefaces, each read when a text first needs it: the symbols' only once a question shows one of them.
  for (const text::Face face : {text::Face::Regular, text::Face::Bold, text::Face::Arabic, text::Face::Symbols}) {
    text::HasCharacter(face, U'1');
  }
  const double settled = HeapMegabytes();
  constexpr int kRounds = 6;
  for (int round = 0; round < kRounds; ++round) visitAll();
  const std::string after = fmt::format("after {} more scene changes", kRounds * (std::size(kScenes) + 1));
  EXPECT_LT(HeapMegabytes() - settled, 1.0) << after;
  EXPECT_LT(*std::max_element(heldBack.begin(), heldBack.end()), 2.0)
      << "megabytes freed but not given back, round by round: " << fmt::format("{:.1f}", fmt::join(heldBack, " "));
  pilot.CheckForErrors();
}

}  // namespace
}  // namespace vorby

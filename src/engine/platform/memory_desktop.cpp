// What a scene change frees goes back to the system before the next scene is built, and again once it has settled.
#include <malloc.h>

#include "engine/runtime.h"

namespace vorby {
namespace {

/// A second in: past the first frames, whose pictures are drawn then and free the last scene's, and outside any load.
constexpr int kFramesToSettle = 60;

int framesInScene = 0;

/// The threads that draw pictures each allocate from an arena of their own by default, and what one thread frees
/// there the others do not reuse: a scene's pictures, drawn on three threads, would leave free pages in three places.
/// Two arenas keep the game's own thread apart from its helpers, and its memory near what it holds.
constexpr int kMostArenas = 2;
const bool kFewArenas = mallopt(M_ARENA_MAX, kMostArenas) == 1;

/// The last scene's objects are gone by now: handed back before the next scene and its first frame's pictures are
/// made, their pages do not stay held beside the new scene's, which seldom fit their holes.
const FrameHook kStartCounting(Phase::SceneChange, [] {
  framesInScene = 0;
  malloc_trim(0);
});

/// The allocator keeps the pages of what was freed, and one scene's pieces seldom fit the last one's holes, so what a
/// process holds would creep up scene by scene. Handing the free pages back costs a moment on a settled frame, and
/// little when the next scene takes them again.
const FrameHook kGiveBackFreePages(Phase::FrameEnd, [] {
  if (++framesInScene == kFramesToSettle) malloc_trim(0);
});

}  // namespace
}  // namespace vorby

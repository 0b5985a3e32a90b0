/*
 * Counts frames and derives from them a real clock and a scaled game clock. `AdvanceFrameClock`
 * moves both, and the scene's time is the game time since the last `RestartSceneClock`.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace vorby {
namespace {

struct FrameClock {
  int64_t frames = 0;
  double gameTime = 0;
  double sceneStart = 0;
  float scale = 1;
  float frameDelta = 0;
  bool inPhysicsStep = false;
};

FrameClock frameClock;
const ResetEachRun kReset([] { frameClock = {}; });

}  // namespace

float DeltaTime(Clock clock) {
  if (frameClock.inPhysicsStep) return kPhysicsStepSeconds;
  return clock == Clock::Real ? kFrameSeconds : frameClock.frameDelta;
}

double Now(Clock clock) {
  // Multiplying the count, rather than adding up steps, keeps rounding errors from piling up: 120
  // frames are 2 seconds.
  return clock == Clock::Real ? static_cast<double>(frameClock.frames) * kFrameSeconds : frameClock.gameTime;
}

float SceneTime() { return static_cast<float>(frameClock.gameTime - frameClock.sceneStart); }
int64_t FrameCount() { return frameClock.frames; }
float TimeScale() { return frameClock.scale; }
void SetTimeScale(float scale) { frameClock.scale = std::max(scale, 0.f); }

void detail::AdvanceFrameClock() {
  ++frameClock.frames;
  // Fixed once per frame, so a later `SetTimeScale` shows in `DeltaTime` only from the next
  // advance.
  frameClock.frameDelta = kFrameSeconds * frameClock.scale;
  frameClock.gameTime += frameClock.frameDelta;
}

void detail::RestartSceneClock() { frameClock.sceneStart = frameClock.gameTime; }
void detail::SetInPhysicsStep(bool inside) { frameClock.inPhysicsStep = inside; }

}  // namespace vorby

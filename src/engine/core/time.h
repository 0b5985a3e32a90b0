// The frame clock. There are always 60 logic frames to a real second, whatever the display does.
#pragma once

#include <cstdint>

namespace vorby {

inline constexpr float kFrameSeconds = 1.f / 60;
inline constexpr float kPhysicsStepSeconds = 1.f / 50;

/// Game time stands still while the game is paused; real time never does.
enum class Clock { Game, Real };

/// Seconds that this frame adds to the clock; inside a physics step, the length of that step.
float DeltaTime(Clock clock = Clock::Game);
/// Seconds since the run started.
double Now(Clock clock = Clock::Game);
/// Game seconds since the scene was loaded.
float SceneTime();
int64_t FrameCount();

/// Game seconds per real second; 0 freezes the game. It is kept across scene loads.
float TimeScale();
void SetTimeScale(float scale);

namespace detail {
void AdvanceFrameClock();
void RestartSceneClock();
void SetInPhysicsStep(bool inside);
}  // namespace detail

}  // namespace vorby

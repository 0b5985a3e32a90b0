/*
 * An endless routine sets off a flash and a delayed clap, then waits out a lull; the same flash,
 * with bolts and a boom added, serves for a hit.
 */
#include "story/heim/sailing/weather.h"

#include "engine/core/random.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::heim::sailing {
namespace {

constexpr float kFirstThunderSeconds = 5, kFlashSeconds = 0.2f;
constexpr int kShortestLull = 15, kLongestLull = 29;

/// A clap that is further off comes later and sounds deeper.
struct Clap {
  float soonest, latest, volume, pitch;
};
constexpr Clap kClaps[] = {{0.5f, 1, 0.7f, 1}, {1, 3, 0.5f, 0.85f}, {1, 3, 0.4f, 0.7f}};

}  // namespace

Routine ScrollingWeather::Rumble() {
  co_await Seconds(kFirstThunderSeconds);
  while (true) {
    const Clap clap = Decor().Pick(kClaps);
    After(Decor().Real(clap.soonest, clap.latest), [clap] { PlayEffect("thunder", clap.volume, clap.pitch); });
    // Not awaited, so the lull is counted from the start of the flash.
    StartRoutine(LightningFlash(false));
    // The shortest lull, 15 seconds, outlasts the latest clap, 3 seconds, so each flash has its
    // thunder before the next one.
    co_await Seconds(Decor().Between(kShortestLull, kLongestLull));
  }
}

Routine ScrollingWeather::LightningFlash(bool hit) {
  if (hit) {
    lightning->SetActive(true);
    PlayEffect("boom");
  }
  gloom->colour = lighter;
  co_await RealSeconds(kFlashSeconds);
  gloom->colour = dark;
  if (hit) lightning->SetActive(false);
}

}  // namespace vorby::heim::sailing

/*
 * One routine swings the object's scale between its resting size and a peak, reading the public
 * fields as it goes, so ChangePulse affects a pulse under way. Each start goes through Rest, which
 * leaves at most one pulse running.
 */
#include "framework/effects/generic_pulse.h"

#include "framework/effects/animation_switches.h"

namespace vorby {

void GenericPulse::ChangePulse(bool doPulse, bool infinite, float mPulse, float pRate, float pDuration) {
  pulse = doPulse;
  infinitePulse = infinite;
  maxPulse = mPulse;
  rate = pRate;
  pulseDuration = pDuration;
}

void GenericPulse::PulseItem() {
  Rest();
  StartRoutine(Pulse());
}

void GenericPulse::PulseOnce() {
  destroy = false;
  PulseItem();
}

void GenericPulse::OnCreate() { startScale = localScale(); }

void GenericPulse::OnEnable() {
  Rest();
  if (pulse) StartRoutine(Pulse());
}

void GenericPulse::ListMessages(Messages& messages) const {
  messages.Add("PulseItem", &GenericPulse::PulseItem);
  messages.Add("PulseOnce", &GenericPulse::PulseOnce);
}

void GenericPulse::Rest() {
  // Pulse takes the scale it finds as its resting size, so a restart in mid-throb would make the
  // object grow for good without this.
  SetLocalScale(startScale);
  StopAllRoutines();
}

Routine GenericPulse::Pulse() {
  static constexpr bool kHalfCycles[] = {true, false};
  const Vec3 resting = localScale();
  float elapsed = 0;
  // Tested between whole cycles: at a rate of 1.8 a cycle lasts about 1.1 s, so a duration of 1.5
  // s gives two cycles, about 2.2 s.
  while (infinitePulse || elapsed < pulseDuration) {
    // One that never ends waits at its own size while the screen is left alone, so that a still screen is not drawn.
    while (infinitePulse && SceneryResting()) co_await NextFrame();
    for (const bool growing : kHalfCycles) {
      float progress = 0;
      while (progress < 1) {
        SetLocalScale(resting * Lerp(1, maxPulse, growing ? progress : 1 - progress));
        elapsed += DeltaTime();
        progress += DeltaTime() * rate;
        co_await NextFrame();
      }
    }
  }
  // The last step shown falls just short of a full half-cycle, so the exact size is put back.
  SetLocalScale(resting);
  if (destroy) Remove(this);
}

}  // namespace vorby

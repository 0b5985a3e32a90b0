/*
 * Runs the count as one routine: it stops game time, shows the steps one after another, and sets
 * time going again. Since the time scale is 0 meanwhile, each animation and wait within a step has
 * to use the real clock.
 */
#include "framework/widgets/count_down.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "framework/kit/panels.h"

namespace vorby {
namespace {

constexpr float kGrowSeconds = 0.2f, kHoldSeconds = 0.4f, kFadeSeconds = 0.4f;
constexpr float kFadedScale = 0.6f;
constexpr Vec2 kBadgeSize{7, 7};

}  // namespace

Routine CountDown::Count() {
  // Starting during a pause would end that pause too early, because the count finishes by setting
  // the time scale to 1.
  co_await Until([] { return TimeScale() != 0; });
  SetTimeScale(0);
  // Nothing may pause or answer the game meanwhile.
  kit::Overlay(this, "Blocker", Layer::Popup, 0);
  badge->SetActive(true);
  for (int step = 3; step > 0; --step) co_await ShowStep(std::to_string(step), "audio/effects/beep");
  if (saysGo) co_await ShowStep("GO!", "audio/effects/chime");
  SetTimeScale(1);
  Destroy(this);
  if (onDone) onDone();
}

Routine CountDown::ShowStep(std::string step, const char* sound) {
  text->text = std::move(step);
  badge->SetOpacity(1);
  PlayOneShot(sound);
  co_await PopIn(badge, kGrowSeconds, Clock::Real);
  co_await RealSeconds(kHoldSeconds);
  // Not awaited, so the badge shrinks while it fades. At 0.36 seconds against 0.4 it is done
  // before the next step pops the badge in again. A whole step lasts 0.2 + 0.4 + 0.4 = 1 second.
  StartRoutine(ScaleTo(badge, kFadedScale, kFadeSeconds * 0.9f, Ease::In, Clock::Real));
  co_await FadeTo(badge, 0, kFadeSeconds, Clock::Real);
}

Ref<CountDown> kit::StartCountDown(std::function<void()> onDone, bool saysGo) {
  const auto count = NewObject({}, "CountDown")->Add<CountDown>();
  count->SetLayer(Layer::Popup);
  count->onDone = std::move(onDone);
  count->saysGo = saysGo;
  count->badge = NewObject(count, "Badge", kStageCentre);
  count->badge->SetActive(false);
  AddOval(count->badge, {0, -0.3}, kBadgeSize, LipOf(kAttention));
  AddOval(count->badge, {}, kBadgeSize, kAttention);
  count->text = AddLabel(count->badge, "", {}, {.size = 40, .box = kBadgeSize * 0.8f});
  count->text->wrap = false;
  return count;
}

}  // namespace vorby

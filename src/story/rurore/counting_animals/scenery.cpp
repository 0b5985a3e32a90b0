/*
 * Endless or pointer-triggered routines that scale, fade and move the object they sit on, timed by
 * random draws.
 */
#include "story/rurore/counting_animals/scenery.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "framework/kit/bursts.h"
#include "framework/kit/characters.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::rurore::counting_animals {

Routine AnimalIdle::Fidget() {
  while (true) {
    co_await Seconds(Decor().Real(3, 10));
    co_await ScaleTo(this, 1.15f, 0.25f);
    co_await ScaleTo(this, 1, 0.5f, Ease::Bounce);
  }
}

void Wave::OnPointerEnter() {
  // Entering again during a move starts nothing, so two routines never fight over opacity and
  // place.
  if (relocating_.done()) relocating_ = StartRoutine(Relocate());
}

Routine Wave::Relocate() {
  constexpr float kFadeSeconds = 1;
  Get<kit::Character>()->Play(kit::Move::Wave);
  // The fade counts towards the delay: 2 seconds are 1 of waiting and 1 of fading, so
  // teleportDelay must be at least kFadeSeconds.
  co_await Seconds(teleportDelay - kFadeSeconds);
  kit::Sparkles(position());
  co_await FadeTo(this, 0, kFadeSeconds);
  std::vector<Vec3> elsewhere = positions;
  // Leaves out the present place; if no other is left, it reappears where it was.
  std::erase(elsewhere, localPosition());
  if (!elsewhere.empty()) SetLocalPosition(Decor().Pick(elsewhere));
  PlayEffect("teleport", 0.5f);
  co_await FadeTo(this, 1, kFadeSeconds);
}

Routine Glitter::Sparkle() {
  // Drawn once for each object, so neighbours drift out of step.
  const float loopTime = Decor().Real(1, 5);
  while (true) {
    co_await FadeTo(this, 0, loopTime);
    co_await FadeTo(this, 1, loopTime);
  }
}

}  // namespace vorby::rurore::counting_animals

#pragma once

#include <algorithm>

#include "framework/kit/hud.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/health.h"

namespace vorby::story {

/// A counter on the top bar, to the right of the clock, for how far the pupil has come; wider for a word as well as
/// the numbers.
inline Ref<Label> ProgressCounter(Ref<GenericSettings> game, Picture picture, const char* name, float width = 4.8f) {
  // Its left end stays beside the clock, unless that would run it into the avatar: the bar leaves x 18.5 to 25.5.
  constexpr float kUsualWidth = 4.8f, kUsualLeft = 22 - kUsualWidth / 2, kRightmost = 25.4f;
  const float centre = std::min(kUsualLeft + width / 2, kRightmost - width / 2);
  return kit::Counter(game->topBar, {centre, kit::kLivesPlace.y}, width, std::move(picture), "", name);
}

}  // namespace vorby::story

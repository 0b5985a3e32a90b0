#pragma once

#include "framework/kit/hud.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/health.h"

namespace vorby::story {

/// A counter on the top bar, to the right of the clock, for how far the pupil has come; wider for a word as well as
/// the numbers.
inline Ref<Label> ProgressCounter(Ref<GenericSettings> game, Picture picture, const char* name, float width = 4.8f) {
  // Its left end stays beside the clock.
  return kit::Counter(game->topBar, {22 + (width - 4.8f) / 2, kit::kLivesPlace.y}, width, std::move(picture), "", name);
}

}  // namespace vorby::story

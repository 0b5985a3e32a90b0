#pragma once

#include "framework/kit/hud.h"
#include "framework/minigame/generic_settings.h"
#include "framework/widgets/health.h"

namespace vorby::story {

/// A counter on the top bar, to the right of the clock, for how far the pupil has come.
inline Ref<Label> ProgressCounter(Ref<GenericSettings> game, Picture picture, const char* name) {
  return kit::Counter(game->topBar, {22, kit::kLivesPlace.y}, 4.8f, std::move(picture), "", name);
}

}  // namespace vorby::story

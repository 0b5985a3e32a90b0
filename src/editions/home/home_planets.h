// The planets of the home edition: every story level that this build has a scene for, grouped by the planet it is
// played on, each at ten difficulties.
#pragma once

#include <vector>

#include "editions/home/home_settings.h"
#include "service/records/app.h"
#include "service/records/progress.h"

namespace vorby {

inline constexpr int kHomeDifficulties = 10;
/// What unlocking a harder difficulty costs in gems, and playing any game in energy.
inline constexpr int kHomeGemCost = 5;
inline constexpr int kHomeEnergyCost = 20;

/// In the order of the apps that live on them; a planet with no built level is left out.
std::vector<HomePlanet> HomePlanets(const std::vector<Levels>& levels, const std::vector<ZavadApp>& apps);

}  // namespace vorby

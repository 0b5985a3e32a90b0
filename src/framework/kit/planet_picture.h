#pragma once

#include <string>

#include "service/records/app.h"

namespace vorby::kit {

/// The resource that shows an app's planet.
inline std::string PlanetPicture(const ZavadApp& app) { return "art/" + app.planet; }

}  // namespace vorby::kit

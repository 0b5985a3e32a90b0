/*
 * Sorts the known scene paths by how a typed name fits them.
 */
#include "pilot/scene_names.h"

#include <stdexcept>

#include "engine/scene/scene.h"

namespace vorby {

std::vector<std::string> ScenesNamed(const std::string& name) {
  std::vector<std::string> starting, ending;
  for (const std::string& path : ScenePaths()) {
    // An exact match drops the fits gathered so far: "A/B" gives that path alone, even beside
    // "A/B2".
    if (path == name) return {path};
    if (path.starts_with(name)) starting.push_back(path);
    if (path.ends_with("/" + name)) ending.push_back(path);
  }
  if (starting.empty() && ending.empty()) throw std::runtime_error("there is no scene " + name);
  return starting.empty() ? ending : starting;
}

}  // namespace vorby

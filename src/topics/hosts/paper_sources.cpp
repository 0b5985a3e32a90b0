/*
 * Keeps one check for each scene, where registering a scene again replaces its check.
 */
#include "topics/hosts/paper_sources.h"

#include <map>

namespace vorby::topics {
namespace {

// Made on first use, so it exists whichever file's namespace-scope `PaperSource` is constructed
// first.
auto& Sources() {
  static std::map<std::string, std::function<bool(const std::string&)>> sources;
  return sources;
}

}  // namespace

PaperSource::PaperSource(std::string scene, std::function<bool(const std::string&)> hasPaper) {
  Sources()[std::move(scene)] = std::move(hasPaper);
}

bool LacksPaper(const std::string& scene, const std::string& id) {
  const auto source = Sources().find(scene);
  return source != Sources().end() && !source->second(id);
}

}  // namespace vorby::topics

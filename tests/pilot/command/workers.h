#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vorby::command {

/// Does the work for each scene in a process of its own, `jobs` at a time, so that one scene's crash, hang or memory
/// is no other's. Each failure is reported as it comes; at the end, if there were any, it throws.
void ForEachScene(const std::vector<std::string>& scenes, int jobs,
                  const std::function<void(const std::string& scene)>& work);

}  // namespace vorby::command

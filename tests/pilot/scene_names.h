// Scenes as a person names them on the command line.
#pragma once

#include <string>
#include <vector>

namespace vorby {

/// The paths that a name stands for: the one that it is, or else all that start with it, or else all that end with it
/// as their last part. Throws when there are none.
std::vector<std::string> ScenesNamed(const std::string& name);

}  // namespace vorby

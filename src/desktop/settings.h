// Where the desktop program keeps its files, and what whoever installed it has set. See docs/desktop.md.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace vorby::desktop {

using Settings = std::map<std::string, std::string>;

/// From the machine's settings file, then the user's, then the environment: the later wins.
/// It throws when a file has a line that is no setting.
Settings ReadSettings();

/// Made if need be; it throws when that cannot be done.
std::filesystem::path DataFolder(const Settings& settings);

}  // namespace vorby::desktop

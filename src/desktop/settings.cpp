/*
 * Builds one map of settings from two files and the environment, and finds the data folder from
 * it. Each source writes into the same map through Set, so the reading order alone decides which
 * value wins. ReadSettings must run first, as DataFolder looks in its result.
 */
#include "desktop/settings.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/strings.h"

namespace vorby::desktop {
namespace {

namespace fs = std::filesystem;

constexpr char kSettingsFile[] = "vorby/settings.conf";
constexpr char kDataFolderSetting[] = "data_folder";
constexpr std::string_view kVariablePrefix = "VORBY_";

/// The folder that a variable names, or else the usual one in the user's home.
fs::path UserFolder(const char* variable, const char* usual) {
  // A variable set to nothing counts as unset.
  if (const char* named = std::getenv(variable); named && *named) return named;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / usual;
}

/// False unless the text is "name=value".
bool Set(Settings& settings, std::string_view text) {
  // Only the first equals sign divides, so a value may hold more of them.
  const size_t equals = text.find('=');
  if (equals == text.npos) return false;
  settings[Lower(Trim(text.substr(0, equals)))] = Trim(text.substr(equals + 1));
  return true;
}

// A file that is not there gives no lines, and so no settings and no error.
void ReadFile(Settings& settings, const fs::path& path) {
  std::ifstream file(path);
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#') || Set(settings, line)) continue;
    throw std::runtime_error(fmt::format("line {} of {} is not \"name = value\"", number, path.string()));
  }
}

}  // namespace

Settings ReadSettings() {
  Settings settings;
  ReadFile(settings, fs::path("/etc") / kSettingsFile);
  ReadFile(settings, UserFolder("XDG_CONFIG_HOME", ".config") / kSettingsFile);
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view variable = *entry;
    // VORBY_DATA_FOLDER=/games sets data_folder to /games, as Set lowers the name.
    if (variable.starts_with(kVariablePrefix)) Set(settings, variable.substr(kVariablePrefix.size()));
  }
  return settings;
}

fs::path DataFolder(const Settings& settings) {
  const auto named = settings.find(kDataFolderSetting);
  const fs::path folder = named != settings.end() && !named->second.empty()
                              ? fs::path(named->second)
                              : UserFolder("XDG_DATA_HOME", ".local/share") / "vorby";
  // True only for a folder made just now, so one that was there keeps its permissions.
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
  return folder;
}

}  // namespace vorby::desktop

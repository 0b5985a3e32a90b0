/*
 * Keeps bytes under relative names, either as files below the run's data folder or, when that
 * folder is unset, in a map that belongs to the run. Names pass the same check before either store
 * is touched, and Read, Rename and Remove get it through Exists. On disk, Write fills a temporary
 * file and renames it over the target, so a reader finds the old contents or the new, never a
 * mixture.
 */
#include "engine/platform/data_files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/platform/whole_file.h"
#include "engine/runtime.h"

namespace vorby::data_files {
namespace {

namespace fs = std::filesystem;

/// Ends the name of a file that is still being written.
constexpr std::string_view kUnfinished = ".unfinished";

/// Stands in for the data folder in a run that has none.
struct Memory {
  std::map<std::string, std::string, std::less<>> files;
};

auto& FilesInMemory() { return RunWide<Memory>().files; }

bool InMemory() { return CurrentRun().dataFolder.empty(); }

fs::path PathOf(std::string_view name) { return fs::path(CurrentRun().dataFolder) / name; }

bool Allowed(std::string_view name) {
  if (IsSafeName(name)) return true;
  log::Error("'{}' is not a name inside the data folder", name);
  return false;
}

void MakeFolderFor(const fs::path& path) {
  std::error_code shownByTheWrite;
  fs::create_directories(path.parent_path(), shownByTheWrite);
}

bool WriteThrough(const fs::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The rename that follows in Write must not reach the disk ahead of the bytes, so they go from
  // the C library's buffer to the system, then to the disk.
  const bool flushed = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  // Closing comes first in the condition so that it happens even after a failed write.
  return std::fclose(file) == 0 && written && flushed;
}

}  // namespace

bool IsSafeName(std::string_view name) {
  // The length of 2 keeps the zero byte in the set. A zero byte in a name would cut the path short
  // at c_str().
  if (name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
  const std::vector<std::string> parts = Split(name, "/");
  return std::none_of(parts.begin(), parts.end(),
                      [](const std::string& part) { return part.empty() || part == "." || part == ".."; });
}

bool Exists(std::string_view name) {
  if (!Allowed(name)) return false;
  std::error_code error;
  return InMemory() ? FilesInMemory().contains(name) : fs::is_regular_file(PathOf(name), error);
}

std::optional<std::string> Read(std::string_view name) {
  if (!Exists(name)) return std::nullopt;
  return InMemory() ? FilesInMemory().find(name)->second : detail::ReadWholeFile(PathOf(name));
}

bool Write(std::string_view name, std::string_view bytes) {
  if (!Allowed(name)) return false;
  if (InMemory()) {
    FilesInMemory()[std::string(name)] = bytes;
    return true;
  }
  // The process id keeps two running copies of the game from writing into one file.
  const std::string unfinished = fmt::format("{}.{}{}", name, getpid(), kUnfinished);
  MakeFolderFor(PathOf(name));
  // With process id 12, "a/b.json" is first written as "a/b.json.12.unfinished", in the same
  // folder, since a rename cannot cross file systems.
  if (WriteThrough(PathOf(unfinished), bytes) && Rename(unfinished, name)) return true;
  log::Warning("Could not write {}", PathOf(name).string());
  Remove(unfinished);
  return false;
}

bool Rename(std::string_view from, std::string_view to) {
  if (!Exists(from) || !Allowed(to)) return false;
  if (InMemory()) {
    // Copied before the removal, so renaming a file to itself keeps its bytes.
    const std::string bytes = *Read(from);
    Remove(from);
    return Write(to, bytes);
  }
  MakeFolderFor(PathOf(to));
  return std::rename(PathOf(from).c_str(), PathOf(to).c_str()) == 0;
}

void Remove(std::string_view name) {
  if (!Exists(name)) return;
  if (InMemory()) {
    FilesInMemory().erase(std::string(name));
  } else if (std::remove(PathOf(name).c_str()) != 0) {
    log::Warning("Could not remove {}", PathOf(name).string());
  }
}

std::vector<std::string> List(std::string_view folder) {
  std::vector<std::string> names;
  if (!folder.empty() && !Allowed(folder)) return names;
  if (InMemory()) {
    // Names in one folder share a prefix, so the map's order is already sorted by file name.
    for (const auto& [name, bytes] : FilesInMemory()) {
      if (fs::path(name).parent_path() == folder) names.push_back(fs::path(name).filename().string());
    }
    return names;
  }
  std::error_code error;
  // A missing folder sets the error and gives an empty list.
  for (fs::directory_iterator entry(PathOf(folder), error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (entry->is_regular_file() && !name.ends_with(kUnfinished)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace vorby::data_files

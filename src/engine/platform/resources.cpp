#include "engine/platform/resources.h"

#include <SDL.h>

#include <array>
#include <filesystem>
#include <map>
#include <utility>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/platform/whole_file.h"
#include "engine/runtime.h"

namespace vorby::resources {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRoots[] = {"content", "assets"};

struct File {
  std::string stem;    ///< its name as written, without folder or extension
  std::string onDisk;  ///< empty for a mounted file
  std::string bytes;   ///< of a mounted file
};

/// The path without its extension, and the extension with its dot; both in lower case.
using Key = std::pair<std::string, std::string>;
/// Names are only ever looked up here, never handed to the file system, so none can reach outside the roots.
using Index = std::map<Key, File>;

struct Mounted {
  Index index;
};

Key KeyOf(std::string_view path) {
  const std::string lower = Lower(path);
  const size_t dot = lower.find_last_of("./");
  if (dot == std::string::npos || lower[dot] != '.') return {lower, ""};
  return {lower.substr(0, dot), lower.substr(dot)};
}

/// The root of the file system in a browser.
std::string ProgramFolder() {
  char* path = SDL_GetBasePath();
  std::string folder = path ? path : "./";
  SDL_free(path);
  return folder;
}

void AddFolder(const std::string& root, Index& index) {
  std::error_code error;
  for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->is_symlink() || !entry->is_regular_file()) continue;
    const std::string path = entry->path().generic_string();
    index.emplace(KeyOf(path.substr(root.size())), File{entry->path().stem().string(), path, ""});
  }
}

const Index& Shipped() {
  static const Index kShipped = [] {
    Index index;
    for (const char* root : kRoots) AddFolder(ProgramFolder() + root + "/", index);
    return index;
  }();
  return kShipped;
}

/// In the order in which they are searched.
std::array<const Index*, 2> Indexes() { return {&RunWide<Mounted>().index, &Shipped()}; }

/// An empty extension matches any.
const File* Find(const Key& key) {
  for (const Index* index : Indexes()) {
    const auto found = index->lower_bound(key);
    if (found == index->end() || found->first.first != key.first) continue;
    if (key.second.empty() || found->first.second == key.second) return &found->second;
  }
  return nullptr;
}

/// A dot may be part of the name, as in "numbers/0.5", or start its extension.
const File* Find(std::string_view name, std::string_view extension) {
  const std::string wanted = (extension.empty() || extension.starts_with('.') ? "" : ".") + Lower(extension);
  if (const File* file = Find({Lower(name), wanted})) return file;
  const Key key = KeyOf(name);
  return wanted.empty() || wanted == key.second ? Find(key) : nullptr;
}

}  // namespace

bool Exists(std::string_view name, std::string_view extension) { return Find(name, extension) != nullptr; }

std::optional<std::string> Read(std::string_view name, std::string_view extension) {
  const File* file = Find(name, extension);
  if (!file) return std::nullopt;
  return file->onDisk.empty() ? file->bytes : detail::ReadWholeFile(file->onDisk);
}

Bytes::Bytes(Bytes&& other) noexcept
    : read_(std::move(other.read_)),
      mapped_(std::exchange(other.mapped_, nullptr)),
      size_(std::exchange(other.size_, 0)) {}

Bytes::~Bytes() {
#ifndef __EMSCRIPTEN__
  if (mapped_) munmap(const_cast<char*>(mapped_), size_);
#endif
}

std::optional<Bytes> Map(std::string_view name, std::string_view extension) {
  const File* file = Find(name, extension);
  if (!file) return std::nullopt;
#ifndef __EMSCRIPTEN__
  // A browser's files live in memory already, and an empty file cannot be mapped.
  if (!file->onDisk.empty()) {
    const int descriptor = open(file->onDisk.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    void* mapped = MAP_FAILED;
    if (descriptor >= 0 && fstat(descriptor, &status) == 0 && status.st_size > 0) {
      mapped = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    }
    if (descriptor >= 0) close(descriptor);
    if (mapped != MAP_FAILED) return Bytes(static_cast<const char*>(mapped), static_cast<size_t>(status.st_size));
  }
#endif
  std::optional<std::string> read = Read(name, extension);
  if (!read) return std::nullopt;
  return Bytes(std::move(*read));
}

bool IsOnItsWay(std::string_view name, std::string_view extension) {
  if (CurrentRun().platform != Platform::Browser) return false;
  // An empty file keeps its place.
  const File* file = Find(name, extension);
  return file && (file->onDisk.empty() ? file->bytes.empty() : fs::is_empty(file->onDisk));
}

std::vector<std::string> List(std::string_view folder) {
  const std::string prefix = Lower(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
  std::map<std::string, std::string> stems;
  for (const Index* index : Indexes()) {
    for (auto entry = index->lower_bound({prefix, ""}); entry != index->end(); ++entry) {
      const std::string& name = entry->first.first;
      if (!name.starts_with(prefix)) break;
      if (name.find('/', prefix.size()) == std::string::npos) stems.emplace(name, entry->second.stem);
    }
  }
  std::vector<std::string> names;
  for (const auto& [key, stem] : stems) names.push_back(stem);
  return names;
}

void Mount(std::string_view path, std::string bytes) {
  RunWide<Mounted>().index[KeyOf(path)] = {fs::path(path).stem().string(), "", std::move(bytes)};
}

void Unmount(std::string_view path) { RunWide<Mounted>().index.erase(KeyOf(path)); }

}  // namespace vorby::resources

/*
 * Reads the bundle manifest and keeps the bundles as files, each named by its cache name and
 * version. Store checks a download before it writes it, and Load checks the file again before it
 * mounts the contents. `loaded_` remembers what was mounted, so that UnloadAll can take it away.
 */
#include "service/bundle_cache.h"

#include <charconv>

#include "engine/core/checksum.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/platform/data_files.h"
#include "engine/platform/resources.h"

namespace vorby {
namespace {

using BundleFiles = std::map<std::string, std::string>;

// The four words of the hash fill columns 2 to 5, so the cache name is column 6, the CRC column 7,
// and a line needs at least 8 fields.
enum Column { kName, kAddress, kFirstHashWord, kCacheName = kFirstHashWord + 4, kCrc, kColumnCount };

const std::string kFolder = "bundles/";

// The whole text must be one decimal number that fits 32 bits: "", "12a" and "4294967296" all give
// nothing.
std::optional<uint32_t> ParseWord(std::string_view text) {
  uint32_t word = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), word);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return word;
}

std::optional<BundleEntry> ReadLine(const std::string& line) {
  const std::vector<std::string> fields = Split(line, "\t");
  if (fields.size() < kColumnCount) return std::nullopt;
  BundleEntry bundle{fields[kName], fields[kAddress], "", fields[kCacheName], ParseWord(fields[kCrc])};
  if (bundle.name.empty() || bundle.address.empty() || bundle.cacheName.empty()) return std::nullopt;
  // A blank CRC is allowed and means that none is checked, but one that is there and cannot be
  // read spoils the line.
  if (!bundle.crc && !fields[kCrc].empty()) return std::nullopt;
  for (int column = kFirstHashWord; column < kCacheName; ++column) {
    const std::optional<uint32_t> word = ParseWord(fields[column]);
    if (!word) return std::nullopt;
    // Each word is padded to eight hex digits, so 255 adds "000000ff" and the version has 32
    // characters.
    bundle.version += fmt::format("{:08x}", *word);
  }
  return bundle;
}

/// Escaping never leaves an "@" or a "/", so one bundle's prefix matches no other's files.
std::string FilePrefix(const BundleEntry& bundle) { return http::Escape(bundle.cacheName) + "@"; }
std::string FileOf(const BundleEntry& bundle) { return kFolder + FilePrefix(bundle) + bundle.version; }

std::optional<BundleFiles> Unpack(const BundleEntry& bundle, std::string_view bytes) {
  if (bundle.crc && *bundle.crc != Crc32(bytes)) return std::nullopt;
  return FromJson<BundleFiles>(bytes);
}

void RemoveFiles(std::string_view prefix) {
  for (const std::string& file : data_files::List("bundles")) {
    if (file.starts_with(prefix)) data_files::Remove(kFolder + file);
  }
}

}  // namespace

std::vector<BundleEntry> BundleEntry::ReadManifest(const std::vector<std::string>& lines) {
  std::vector<BundleEntry> bundles;
  // Starts at 1 to skip the header. The warning adds 1 because it counts lines from 1.
  for (size_t i = 1; i < lines.size(); ++i) {
    if (const std::optional<BundleEntry> bundle = ReadLine(lines[i])) {
      bundles.push_back(*bundle);
    } else {
      log::Warning("Line {} of the bundle manifest cannot be read", i + 1);
    }
  }
  return bundles;
}

bool BundleCache::Holds(const BundleEntry& bundle) const { return data_files::Exists(FileOf(bundle)); }

bool BundleCache::Store(const BundleEntry& bundle, std::string_view bytes) {
  return Unpack(bundle, bytes) && data_files::Write(FileOf(bundle), bytes);
}

void BundleCache::Remove(const BundleEntry& bundle) { RemoveFiles(FilePrefix(bundle)); }

void BundleCache::Clear() {
  UnloadAll();
  RemoveFiles("");
}

bool BundleCache::Load(const BundleEntry& bundle) {
  // Only the name is compared. Another version of a loaded bundle is not mounted until UnloadAll
  // has run.
  if (IsLoaded(bundle.name)) return true;
  // A missing file is read as empty text, which is no JSON, so it fails like a damaged one.
  const std::optional<BundleFiles> files = Unpack(bundle, data_files::Read(FileOf(bundle)).value_or(""));
  if (!files) return false;
  std::vector<std::string>& paths = loaded_[bundle.name];
  for (const auto& [path, encoded] : *files) {
    resources::Mount(path, FromBase64(encoded));
    paths.push_back(path);
  }
  return true;
}

void BundleCache::UnloadAll() {
  for (const auto& [name, paths] : loaded_) {
    for (const std::string& path : paths) resources::Unmount(path);
  }
  loaded_.clear();
}

}  // namespace vorby

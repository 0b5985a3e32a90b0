// Downloadable content. A bundle is a JSON object of file paths and their bytes in base 64; while it is loaded, its
// files stand in front of the shipped ones.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorby {

/// One line of the bundle manifest: where a bundle comes from, and which version is wanted.
struct BundleEntry {
  std::string name;
  std::string address;  ///< one that begins with "/" is on the school service
  std::string version;
  std::string cacheName;
  std::optional<uint32_t> crc;

  /// The lines after the header. One that cannot be read is logged and left out.
  static std::vector<BundleEntry> ReadManifest(const std::vector<std::string>& lines);
};

/// The bundles that are on the device, and those of them that are loaded.
class BundleCache {
 public:
  bool Holds(const BundleEntry& bundle) const;
  /// Keeps a download. False when it fails its CRC, is no bundle or cannot be written.
  bool Store(const BundleEntry& bundle, std::string_view bytes);
  /// Removes every version of it.
  void Remove(const BundleEntry& bundle);
  void Clear();

  /// False when it is not held or is damaged.
  bool Load(const BundleEntry& bundle);
  bool IsLoaded(const std::string& name) const { return loaded_.contains(name); }
  void UnloadAll();

 private:
  std::map<std::string, std::vector<std::string>> loaded_;  ///< the paths of each bundle's files
};

}  // namespace vorby

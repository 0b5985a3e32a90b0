// The game's read-only files: those under content/, and the fonts and stock pictures that the build gathers.
// A name is a path from there, matched without regard to case or extension: "art/ui/pause", "stock/crocodile".
// No name reaches outside them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorby::resources {

/// `extension` picks among files that share a name, as a tune's ".ogg" and ".abc" do.
bool Exists(std::string_view name, std::string_view extension = "");
/// The file's bytes, or nothing when there is none. The caller decides whether that is an error.
std::optional<std::string> Read(std::string_view name, std::string_view extension = "");
/// A file's bytes for as long as this is kept. A shipped file is mapped from the disk where the system allows it, so
/// that only the parts that are read take memory, and the system may take even those back while they are not read.
class Bytes {
 public:
  explicit Bytes(std::string read) : read_(std::move(read)) {}
  Bytes(const char* mapped, size_t size) : mapped_(mapped), size_(size) {}
  Bytes(Bytes&& other) noexcept;
  Bytes& operator=(Bytes&&) = delete;
  ~Bytes();

  std::string_view view() const { return mapped_ ? std::string_view(mapped_, size_) : std::string_view(read_); }

 private:
  std::string read_;
  const char* mapped_ = nullptr;
  size_t size_ = 0;
};

/// As `Read`, for a file read in parts over a long time, as a font is.
std::optional<Bytes> Map(std::string_view name, std::string_view extension = "");
/// Whether it is one of the files that a browser downloads after the game has started, and has not come yet.
bool IsOnItsWay(std::string_view name, std::string_view extension = "");
/// The names, without folder or extension, of the files directly in a folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// Serves `bytes` as the file `path` (with its extension) for the rest of the run, in front of any shipped file.
/// Downloaded bundles and tests use it.
void Mount(std::string_view path, std::string bytes);
void Unmount(std::string_view path);

}  // namespace vorby::resources

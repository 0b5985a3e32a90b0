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
/// Whether it is one of the files that a browser downloads after the game has started, and has not come yet.
bool IsOnItsWay(std::string_view name, std::string_view extension = "");
/// The names, without folder or extension, of the files directly in a folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// Serves `bytes` as the file `path` (with its extension) for the rest of the run, in front of any shipped file.
/// Downloaded bundles and tests use it.
void Mount(std::string_view path, std::string bytes);
void Unmount(std::string_view path);

}  // namespace vorby::resources

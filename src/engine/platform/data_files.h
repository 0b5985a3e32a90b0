// Files that the game keeps on the device, under the run's data folder. With no folder they last only for the run.
// A name is a relative path such as "bundles/meso.pack". One that would lead outside the folder logs an error and
// fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorby::data_files {

/// For names that come from outside: true unless empty, absolute, or with a part that is empty, "." or "..".
bool IsSafeName(std::string_view name);

bool Exists(std::string_view name);
std::optional<std::string> Read(std::string_view name);
/// Writes all of it or nothing, making folders as needed. False when it could not; the old file is then untouched.
bool Write(std::string_view name, std::string_view bytes);
/// Replaces any file called `to`.
bool Rename(std::string_view from, std::string_view to);
void Remove(std::string_view name);
/// The names, without the folder, of the files directly in a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace vorby::data_files

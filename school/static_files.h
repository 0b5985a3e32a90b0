#pragma once

#include <filesystem>
#include <optional>

#include "school/school.h"

namespace vorby::school {

/// The files of one folder, served to anyone. A browser that can read it gets "NAME.br" in place of "NAME", and one
/// that holds a file already is only told so.
class StaticFiles {
 public:
  /// Throws Error when there is no such folder.
  explicit StaticFiles(const std::string& folder);

  /// `path` is the request's, decoded. Nothing when it names no file inside the folder.
  std::optional<Response> Serve(const std::string& path, const Request& request) const;
  /// Whether Serve would answer a GET of `path` with a file.
  bool Holds(const std::string& path) const;

 private:
  std::optional<std::filesystem::path> Find(const std::string& path) const;

  std::filesystem::path folder_;
};

}  // namespace vorby::school

// Reading a file by its real path. For the engine only: games go through resources.h and data_files.h.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace vorby::detail {

inline std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace vorby::detail

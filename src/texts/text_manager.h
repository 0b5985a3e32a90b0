// The numbered lines that all scenes share, from content/texts/English/. docs/content.md says who owns which numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorby {

namespace TextManager {

/// Lines count from 1. One that is missing is logged as an error and is empty.
std::string GetText(int line);
/// The lines of a named file of the same folder; none when it is missing.
std::vector<std::string> GetFile(std::string_view name);

}  // namespace TextManager

/// A numbered line, or a fixed text in its place.
struct TextRef {
  int line = 0;  ///< below 1, none
  std::string hardtext;

  std::string Text() const { return !hardtext.empty() || line < 1 ? hardtext : TextManager::GetText(line); }
};

}  // namespace vorby

// Small helpers for text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorby::school {

/// The pieces between separators, empty ones too.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

bool EqualIgnoringCase(std::string_view a, std::string_view b);

/// The whole of a file. Throws Error, naming it, when it cannot be read.
std::string ReadWholeFile(const std::string& path);

/// The value of a text that is one whole number and nothing else.
std::optional<int> ParseInteger(std::string_view text, int base = 10);

}  // namespace vorby::school

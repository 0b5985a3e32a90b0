// Text handling. All text is UTF-8, and whatever counts or cuts does so in characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorby {

/// Keeps empty fields: "a,,b" gives three.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view what, std::string_view with);
std::string ReplaceFirst(std::string_view text, std::string_view what, std::string_view with);
bool Contains(std::string_view text, std::string_view part);

std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

int CharacterCount(std::string_view text);
std::vector<std::string> Characters(std::string_view text);
/// Up to `count` characters from the `first`; the rest of the text when `count` is negative.
std::string Substring(std::string_view text, int first, int count = -1);
std::string WithoutLastCharacter(std::string_view text);

std::string ToBase64(std::string_view bytes);
/// Empty when the text is not base 64.
std::string FromBase64(std::string_view text);

}  // namespace vorby

/*
 * Reads whole files and splits, compares and parses text; the file reader reports failure by
 * throwing, the number reader by giving nothing.
 */
#include "school/common/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "school/school.h"

namespace vorby::school {

std::string ReadWholeFile(const std::string& path) {
  std::ostringstream text;
  if (!(text << std::ifstream(path, std::ios::binary).rdbuf())) {
    // Inserting a file with nothing in it fails as a file that cannot be read does.
    std::error_code unknown;
    if (std::filesystem::is_regular_file(path, unknown) && std::filesystem::file_size(path, unknown) == 0) {
      throw Error(path + " is empty.");
    }
    throw Error("Cannot read " + path + ".");
  }
  return text.str();
}

// The pieces are views into `text`, so its storage must outlive them. "a||b" at "|" gives "a", ""
// and "b"; an empty text gives one empty piece. The separator must not be empty: it would match at
// 0 for ever.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<int> ParseInteger(std::string_view text, int base) {
  int value = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, value, base);
  // from_chars stops at the first character that does not fit, so "7x" reads 7 with `read.ptr`
  // short of the end; an empty or overflowing text sets `read.ec`.
  if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
  return value;
}

}  // namespace vorby::school

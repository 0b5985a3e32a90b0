#include "school/common/known_keys.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "school/common/embedded.h"
#include "school/common/text.h"

namespace vorby::school {
namespace {

std::set<std::string_view, std::less<>> Lines(std::string_view text) {
  std::set<std::string_view, std::less<>> lines;
  for (const std::string_view line : Split(text, "\n")) {
    if (!line.empty()) lines.insert(line);
  }
  return lines;
}

}  // namespace

bool IsKnownTopic(std::string_view key) {
  static const auto known = Lines(kKnownTopics);
  return known.contains(key);
}

bool IsKnownLevel(std::string_view id) {
  static const auto known = Lines(kKnownLevels);
  return known.contains(id);
}

/// The papers that are not maths papers, each known by a word of its type, as the game routes them.
constexpr std::string_view kOtherPapers[] = {"newspelling", "grammar_", "ks1fixed", "spag", "numberbonds", "mtc"};

bool NamesAKnownPaper(std::string_view type) {
  for (const std::string_view word : kOtherPapers) {
    if (Contains(type, word)) return true;
  }
  static const auto known = Lines(kKnownMathsPapers);
  // Named by its parts: year, series, term and kind, such as "3_term_autumn_ar" for the paper "3autumnar".
  const std::vector<std::string_view> parts = Split(type, "_");
  if (parts.size() < 4 || parts[3].empty()) return false;
  std::string id;
  if (Contains(type, "progress")) {
    id = fmt::format("R2PY{}A{}", parts[0], parts[3]);
  } else if (Contains(type, "arithmetic_test")) {
    id = type;
  } else {
    const bool by_term = parts[1] == "term" && parts[2] != "summer";
    id = fmt::format("{}{}{}", parts[0], by_term ? parts[2] : "", parts[3]);
  }
  return known.contains(id);
}

}  // namespace vorby::school

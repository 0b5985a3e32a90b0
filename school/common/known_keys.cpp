#include "school/common/known_keys.h"

#include <set>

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

}  // namespace vorby::school

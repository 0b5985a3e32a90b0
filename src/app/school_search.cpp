/*
 * Scans the schools once in the order given and stops at the limit, so that order decides which
 * matches are kept.
 */
#include "app/school_search.h"

#include "engine/core/strings.h"

namespace vorby::app {
namespace {

constexpr size_t kMostMatches = 11;

// Both sides go through this: "St. Mary's" becomes "st marys", which a search for "St Marys"
// finds.
std::string Plain(std::string_view name) {
  std::string plain = Lower(name);
  for (const char* mark : {".", "'", "’"}) plain = Replace(plain, mark, "");
  return plain;
}

}  // namespace

std::vector<SchoolDetails> FindSchools(const std::vector<SchoolDetails>& schools, std::string_view text) {
  std::vector<SchoolDetails> found;
  const std::string name = Plain(text), postcode = Lower(text);
  for (const SchoolDetails& school : schools) {
    if (Contains(Plain(school.school_name), name) || Contains(Lower(school.postcode), postcode))
      found.push_back(school);
    if (found.size() == kMostMatches) break;
  }
  return found;
}

}  // namespace vorby::app

// The topics and story levels that the game knows, read from the same sheets and catalogues as the game's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorby::school {

/// Whether a question sheet or topic list of the game has this topic key. The game hides homework with any other.
bool IsKnownTopic(std::string_view key);
/// Whether the game has a story level with this id.
bool IsKnownLevel(std::string_view id);
/// Whether the game has questions for the paper that an assessment homework's type names: a maths paper such as
/// "3_term_autumn_ar", a spelling, grammar, infant or SPaG paper, a tables check or the number bonds test.
bool NamesAKnownPaper(std::string_view type);

/// A topic that homework can set, as the game's question sheets have it.
struct TopicKey {
  std::string subject;  ///< Such as "Place value".
  int year = 0;
  std::string key;
  std::string name;
};
/// Every one, by subject, year and the order of the sheets.
std::vector<TopicKey> TopicKeys();

}  // namespace vorby::school

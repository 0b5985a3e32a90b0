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
  std::string app;  ///< The id of the app whose homework sets it, such as "place-value".
  int year = 0;     ///< 0 for a topic of no one year, such as a table of the tables check.
  std::string key;
  std::string name;
};
/// Every one, by app in the game's order, then by year and the order of the sheets; the tables check's too.
std::vector<TopicKey> TopicKeys();
/// Whether homework of that app sets the topic: the game plays it from that app's questions alone.
bool IsTopicOf(std::string_view app_id, std::string_view key);
/// Whether the learn game of that app teaches the topic: a table such as "mult7" or a topic that its learn menu offers,
/// or else one of the app's own topics.
bool IsLearnTopicOf(std::string_view app_id, std::string_view key);
/// The topics that the learn menu of that app offers, where it offers its own; empty for one that teaches the app's
/// topics.
std::vector<std::string> LearnTopicsOf(std::string_view app_id);
/// Whose topic it is, as a teacher would say it, such as "spelling" or "the story levels of Vevuzi"; empty for a key
/// that the game does not know.
std::string OwnerOfTopic(std::string_view key);

}  // namespace vorby::school

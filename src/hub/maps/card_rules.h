// Which topics the two card maps show, on which pages, and which of them are open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "topics/common/sheet.h"

namespace vorby::maps {

inline constexpr int kCardsPerPage = 12;

/// One topic on a card map.
struct TopicCard {
  std::string key, name;
  int difficulty = 0;
  int place = 0;   ///< among the cards of its difficulty, from 1
  int number = 0;  ///< among all the cards, from 0; the games are handed out by it
  int score = 0;   ///< the pupil's best
  bool open = false;
};

struct CardPage {
  std::string title;
  std::vector<TopicCard> cards;
};

/// How far the pupil has come.
struct Standing {
  int abilityLevel = 0;
  std::function<int(const std::string& topicKey)> scoreOf;
};

/// The topic level map, from topics in order of rising level. Beyond the pupil's level, two gems open the next card.
std::vector<CardPage> TopicPages(const std::vector<topics::Topic>& topics, const Standing& standing);

/// The spelling map, on which each difficulty starts a page. Beyond the pupil's level, the cards are open as far as the
/// first that lacks two gems.
std::vector<CardPage> SpellingPages(const std::vector<topics::Topic>& topics, const Standing& standing);

}  // namespace vorby::maps

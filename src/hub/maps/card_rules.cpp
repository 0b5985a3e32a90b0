/*
 * Turns a list of topics into pages of cards and decides which cards are open. Both maps begin
 * with Deal, which opens what the pupil's level allows, and then walk the cards in order to open
 * more by score. The topic map looks only at the card just before, while the spelling map follows
 * one chain from the start. The order of the topics therefore affects what is open.
 */
#include "hub/maps/card_rules.h"

#include <map>

#include "framework/minigame/generic_settings.h"
#include "texts/app_words.h"

namespace vorby::maps {
namespace {

constexpr int kMostSpellingCardsPerDifficulty = 20;

/// The cards that the pupil's level alone opens are open.
std::vector<TopicCard> Deal(const std::vector<topics::Topic>& topics, const Standing& standing, int mostPerDifficulty) {
  std::vector<TopicCard> cards;
  std::map<int, int> dealt;
  for (const topics::Topic& topic : topics) {
    const int place = ++dealt[topic.level];
    if (topic.extra || place > mostPerDifficulty) continue;
    // For a pupil at level 3, every card of difficulty 1 and 2 is within reach, and so is 3-1, but
    // not 3-2.
    const bool withinReach =
        topic.level < standing.abilityLevel || (topic.level == standing.abilityLevel && place == 1);
    // `cards` is still empty while the first card is filled in, so that card gets number 0 and is
    // open whatever the pupil's level.
    cards.push_back({.key = topic.key,
                     .name = topic.name,
                     .difficulty = topic.level,
                     .place = place,
                     .number = static_cast<int>(cards.size()),
                     .score = standing.scoreOf(topic.key),
                     .open = cards.empty() || withinReach});
  }
  return cards;
}

bool Passed(const TopicCard& card) { return card.score >= kSecondGemScore; }

}  // namespace

std::vector<CardPage> TopicPages(const std::vector<topics::Topic>& topics, const Standing& standing) {
  std::vector<CardPage> pages;
  bool previousPassed = false;
  // No difficulty can have more topics than the whole list, so this limit drops none.
  for (TopicCard card : Deal(topics, standing, static_cast<int>(topics.size()))) {
    card.open |= previousPassed;
    previousPassed = Passed(card);
    // Card 0 makes the first page, so `back` below has a page to return; card 12 makes the second.
    if (card.number % kCardsPerPage == 0)
      pages.push_back({.title = AppText("Page {}", std::to_string(pages.size() + 1))});
    pages.back().cards.push_back(card);
  }
  return pages;
}

std::vector<CardPage> SpellingPages(const std::vector<topics::Topic>& topics, const Standing& standing) {
  std::vector<CardPage> pages;
  bool chainBroken = false;
  for (TopicCard card : Deal(topics, standing, kMostSpellingCardsPerDifficulty)) {
    card.open |= !chainBroken;
    // Cards below the pupil's level can't break the chain. At level 3, with 3-1 passed and 3-2
    // not, 3-2 is open but 3-3 stays closed, even if 3-3 has a passing score.
    if (card.open && card.difficulty >= standing.abilityLevel && !Passed(card)) chainBroken = true;
    if (const int before = card.place - 1; before % kCardsPerPage == 0) {
      pages.push_back({.title = AppText("Difficulty {} - Page {}", {std::to_string(card.difficulty),
                                                                    std::to_string(before / kCardsPerPage + 1)})});
    }
    pages.back().cards.push_back(card);
  }
  return pages;
}

}  // namespace vorby::maps

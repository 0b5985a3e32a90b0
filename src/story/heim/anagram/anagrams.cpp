/*
 * Chooses words that have more than one order and jumbles them; the choice matters, because
 * Jumbled relies on such an order to finish.
 */
#include "story/heim/anagram/anagrams.h"

#include "engine/core/strings.h"
#include "texts/fit_to_show.h"

namespace vorby::heim::anagram {
namespace {

constexpr size_t kShortestWord = 3;

}  // namespace

bool CanBeJumbled(const std::string& word) {
  const std::vector<std::string> characters = Characters(word);
  // Looks for two neighbours that differ: "aab" has such a pair, while "aaa" has none and could
  // never be jumbled.
  return characters.size() >= kShortestWord &&
         std::adjacent_find(characters.begin(), characters.end(), std::not_equal_to()) != characters.end();
}

std::vector<std::string> Jumbled(const std::string& word, RandomSource& random) {
  // The characters start in the word's own order, so there is at least one shuffle. A word that
  // fails CanBeJumbled would loop for ever.
  std::vector<std::string> characters = Characters(word);
  while (Join(characters, "") == word || !IsFitToShow(Join(characters, ""), word)) random.Shuffle(characters);
  return characters;
}

std::optional<SpellingWord> PickAnagram(int level, const std::string& previous) {
  const WordTest usable = [](const SpellingWord& row) { return CanBeJumbled(row.word); };
  const WordTest fresh = [&](const SpellingWord& row) { return usable(row) && row.word != previous; };
  if (auto word = PickTopicWord(fresh)) return word;
  // Repeating a topic word comes before leaving the topics for a new word of the level.
  if (auto word = PickTopicWord(usable)) return word;
  if (auto word = PickSuitableWord(level, fresh)) return word;
  return PickSuitableWord(level, usable);
}

}  // namespace vorby::heim::anagram

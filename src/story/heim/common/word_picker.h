// Which word a Heim spelling game asks next, and how it is written while it is being spelt.
#pragma once

#include <functional>
#include <optional>

#include "story/common/word_levels.h"
#include "topics/words/spelling_words.h"

namespace vorby::heim {

using story::kTopLevel;
using story::LevelForScore;
using words::SpellingWord;

static_assert(kTopLevel == words::kLevels - 1);

/// The pupil's ability in the current app, or in the first app during the daily workout; 0 with nobody signed in.
int AbilityLevel();
inline int LevelOf(const SpellingWord& word) { return word.level - 1; }

/// Whether a homework or a story map's card has set the topics.
bool HasSetTopics();

/// Which words a game can ask; all of them when empty.
using WordTest = std::function<bool(const SpellingWord&)>;

/// Draws one of the set topics, then one of its words. Nothing when none are set or that topic has no word.
std::optional<SpellingWord> PickTopicWord(const WordTest& suits = {});
/// A word of the set topics, or failing that of the level. Nothing only when no word there suits.
std::optional<SpellingWord> PickSuitableWord(int level, const WordTest& suits);
SpellingWord PickWord(int level);

/// The word's sentence with its first `known` letters, and a "_" for each of the others.
std::string SentenceSoFar(const SpellingWord& word, int known = 0);
/// The sentence with the whole word in green.
std::string SentenceSolved(const SpellingWord& word);

/// The word among `count` − 1 of its misspellings, in random order.
std::vector<std::string> SpellingsToOffer(const SpellingWord& word, int count, RandomSource& random);
/// `count` characters to choose from, one of them `wanted` and the others its decoys, in random order.
std::vector<std::string> LettersToOffer(const std::string& wanted, int count, RandomSource& random);
/// `count` different characters that could stand for this one: letters of its case, or else punctuation.
std::vector<std::string> DecoysFor(const std::string& character, int count, RandomSource& random);

}  // namespace vorby::heim

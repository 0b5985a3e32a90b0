/*
 * Chooses the next word, from the set topics first and the pupil's level otherwise, and builds the
 * choices of spellings or letters offered for it. Both ways of choosing go through `PickAmong`,
 * which filters the candidates and remembers the word it gave.
 */
#include "story/heim/common/word_picker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "framework/edition.h"
#include "service/current_game.h"
#include "service/records/app.h"

namespace vorby::heim {
namespace {

constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz";
constexpr char kPunctuation[] = "'-!?,.";

/// The word asked last, which is not asked again straight away while another would do.
struct LastWord {
  std::string word;
};

std::optional<SpellingWord> PickAmong(std::vector<SpellingWord> candidates, const WordTest& suits) {
  if (suits) std::erase_if(candidates, std::not_fn(suits));
  std::string& last = RunWide<LastWord>().word;
  // The last word is dropped only if a different one remains. When it is the only word that suits,
  // it is asked again.
  if (std::any_of(candidates.begin(), candidates.end(), [&](const SpellingWord& one) { return one.word != last; })) {
    std::erase_if(candidates, [&](const SpellingWord& one) { return one.word == last; });
  }
  if (candidates.empty()) return std::nullopt;
  SpellingWord picked = Random().Pick(candidates);
  last = picked.word;
  return picked;
}

}  // namespace

int AbilityLevel() { return AskingLevel(PupilsLevel(kSpellingApp)); }

bool HasSetTopics() { return !words::WorksheetKeys().empty(); }

std::optional<SpellingWord> PickTopicWord(const WordTest& suits) {
  if (!HasSetTopics()) return std::nullopt;
  // The topic is drawn before its words are looked at, so a topic's chance does not depend on how
  // many words it has.
  const std::string key = Random().Pick(words::WorksheetKeys());
  std::optional<SpellingWord> word = PickAmong(words::SpellingSheet().OfTopic(key), suits);
  if (!word) log::Debug("COULDN'T FIND QUESTION for the topic key {}", key);
  return word;
}

std::optional<SpellingWord> PickSuitableWord(int level, const WordTest& suits) {
  // The level also steps in when the topic drawn has no suitable word, even if another set topic
  // has one.
  if (std::optional<SpellingWord> word = PickTopicWord(suits)) return word;
  // Levels count from 0 here and from 1 in the sheet, so level 0 asks for the sheet's level 1.
  return PickAmong(words::SpellingSheet().AtLevel(level + 1), suits);
}

// `value` throws if neither the topic nor the level has a word.
SpellingWord PickWord(int level) { return PickSuitableWord(level, {}).value(); }

std::string SentenceSoFar(const SpellingWord& word, int known) {
  // For "ship" with 2 known this gives "sh__". `known` must not exceed the word's length, or the
  // count of blanks turns negative.
  return word.Gapped(Substring(word.word, 0, known) + std::string(CharacterCount(word.word) - known, '_'));
}

std::string SentenceSolved(const SpellingWord& word) { return word.Gapped("<color=#028303>" + word.word + "</color>"); }

std::vector<std::string> SpellingsToOffer(const SpellingWord& word, int count, RandomSource& random) {
  std::vector<std::string> spellings = word.misspellings;
  random.Shuffle(spellings);
  // The word then replaces one of these, so it needs `count` misspellings to start from; `resize`
  // would fill a shortage with empty strings.
  spellings.resize(count);
  spellings[random.Index(spellings)] = word.word;
  return spellings;
}

std::vector<std::string> DecoysFor(const std::string& character, int count, RandomSource& random) {
  // A character without case, such as an apostrophe or a digit, counts as punctuation.
  const bool letter = Lower(character) != Upper(character);
  const bool capital = character != Lower(character);
  std::vector<std::string> pool = Characters(!letter ? kPunctuation : capital ? Upper(kAlphabet) : kAlphabet);
  std::erase(pool, character);
  random.Shuffle(pool);
  // The pool limits `count`: 25 for a letter, 6 for a mark that is in the list.
  pool.resize(count);
  return pool;
}

std::vector<std::string> LettersToOffer(const std::string& wanted, int count, RandomSource& random) {
  std::vector<std::string> letters = DecoysFor(wanted, count, random);
  letters[random.Index(letters)] = wanted;
  return letters;
}

}  // namespace vorby::heim

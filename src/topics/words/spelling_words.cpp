/*
 * Supplies spelling words from two sources, the sheet and the current homework's own list, in one
 * shape. In a sentence, "$" marks the place of the word: Gapped fills it with whatever the game
 * shows there, and WithGap puts it into homework sentences, which are written with the word
 * itself.
 */
#include "topics/words/spelling_words.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/pattern.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "service/current_game.h"
#include "service/records/homework.h"

namespace vorby::words {
namespace {

enum Column { kWord = 6, kSentence, kFirstMisspelling = 9, kLastMisspelling = 11 };

constexpr int kMisspellings = kLastMisspelling - kFirstMisspelling + 1;

struct Loaded {
  WordSheet<SpellingWord> sheet{"Vadoriraru/Spelling"};
};

/// Teachers' keyboards often make curly apostrophes, which a child cannot type.
std::string WithStraightApostrophes(const std::string& text) { return Replace(text, "’", "'"); }

}  // namespace

std::string SpellingWord::Gapped(const std::string& gap) const {
  // Without a "$" the gap follows the sentence, so "Write it" with "___" becomes "Write it ___".
  // The trim leaves the gap alone when the sentence is empty.
  return Contains(sentence, "$") ? Replace(sentence, "$", gap) : Trim(sentence + " " + gap);
}

SpellingWord SpellingWord::From(const Cells& cells) {
  return {EntryFrom(cells), CleanCell(cells, kWord), CleanCell(cells, kSentence),
          FilledCells(cells, kFirstMisspelling, kLastMisspelling)};
}

Cells SpellingWord::ToCells() const {
  // The order must match the columns that From reads: the word at 6, the sentence at 7, and the
  // misspellings from 9, after the word in small letters at 8.
  Cells cells{std::to_string(year), topicKey, id, std::to_string(level), topicName, "", word, sentence, Lower(word)};
  cells.insert(cells.end(), misspellings.begin(), misspellings.end());
  return cells;
}

std::string SpellingWord::Fault() const {
  static const Pattern kTypable(fmt::format("^[A-Za-z']{{1,{}}}$", kLongestWord));
  if (!kTypable.Matches(word)) return fmt::format("its word is not 1 to {} letters and apostrophes", kLongestWord);
  if (std::count(sentence.begin(), sentence.end(), '$') != 1) return "its sentence needs one $";
  // The word is in the set as well, so a misspelling that repeats it or another one, even in other
  // capitals, leaves fewer than four spellings.
  std::set<std::string> spellings{Lower(word)};
  for (const std::string& misspelling : misspellings) spellings.insert(Lower(misspelling));
  if (spellings.size() != kMisspellings + 1) return "it needs three different misspellings";
  return EntryFault(*this);
}

const WordSheet<SpellingWord>& SpellingSheet() { return RunWide<Loaded>().sheet; }

std::string WithGap(const std::string& sentence, const std::string& word) {
  // A word boundary needs a letter, digit or underscore on one side, so it would fail between the
  // apostrophe of "dogs'" and a space. Such a word must instead be followed by a space, a
  // punctuation mark or the end.
  const std::string end = word.ends_with('\'') ? R"((?=\s|[.,!?;]|$))" : R"(\b)";
  return Pattern(R"(\b)" + Pattern::Escape(word) + end).Replace(sentence, "$$");
}

std::vector<SpellingWord> CustomWords() {
  if (HomeworkId().empty()) return {};
  const auto homework = CurrentHomework();
  if (!homework) {
    log::Warning("There is no homework {} to take words from", HomeworkId());
    return {};
  }
  std::vector<SpellingWord> list;
  for (const SpellingQuestion& entry : homework->customlist) {
    const std::string key = std::to_string(entry.id);
    // The word and its sentence are straightened alike, or WithGap would not find "don't" in a
    // sentence typed with the curly sign.
    const std::string word = WithStraightApostrophes(Trim(entry.word));
    if (word.empty()) continue;
    list.push_back({{.year = 1, .topicKey = key, .id = key, .level = 1, .topicName = "Custom Topic"},
                    word,
                    WithGap(WithStraightApostrophes(entry.question), word),
                    {}});
  }
  return list;
}

}  // namespace vorby::words

// The words of every spelling game and test:
//
//     const SpellingWord word = Random().Pick(SpellingSheet().AtLevel(level));
//     label->SetText(word.Gapped());
//     voice->Play(WordClip(word.word));
#pragma once

#include "topics/words/word_sheet.h"

namespace vorby::words {

/// No word of the sheet has more letters.
inline constexpr int kLongestWord = 14;

struct SpellingWord : Entry {
  /// Letters and apostrophes, with a capital where the word needs one.
  std::string word;
  /// With "$" where the word goes. A teacher's own may have several, or none.
  std::string sentence;
  /// Three that are wrong in the sentence; none for a teacher's own word.
  std::vector<std::string> misspellings;

  /// The sentence with its word, to read aloud.
  std::string Whole() const { return Gapped(word); }
  /// The sentence with `gap` in the word's place, or after it when it has no place.
  std::string Gapped(const std::string& gap = "_____") const;

  static SpellingWord From(const Cells& cells);
  /// The reverse of `From`.
  Cells ToCells() const;
  std::string Fault() const;
};

const WordSheet<SpellingWord>& SpellingSheet();

/// Puts "$" wherever the word stands whole in the sentence, with the same capitals.
std::string WithGap(const std::string& sentence, const std::string& word);
/// The teacher's own list in the homework that is being played; empty when it has none. Each word is a topic of
/// that homework, and has its key.
std::vector<SpellingWord> CustomWords();

}  // namespace vorby::words

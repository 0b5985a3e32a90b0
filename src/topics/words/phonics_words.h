// The words of every phonics game, each cut into its sounds.
#pragma once

#include "topics/words/word_sheet.h"

namespace vorby::words {

/// One sound of a word.
struct WordSound {
  std::string name;     ///< for `SoundClip`: "ai" in both rain and cake
  std::string letters;  ///< as written: "sh", or "a-e" when they are split
  /// Where those letters stand in the word, from 0.
  std::vector<int> positions;
};

struct PhonicsWord : Entry {
  /// Both in small letters, without ".png". The wrong one is a real word that sounds a little different.
  std::string word, wrongWord;
  /// The row is meant to be asked with `WordPicture` of both words. It can be asked in writing as well.
  bool pictures = false;
  std::vector<WordSound> sounds;

  static PhonicsWord From(const Cells& cells);
  std::string Fault() const;
};

const WordSheet<PhonicsWord>& PhonicsSheet();

}  // namespace vorby::words

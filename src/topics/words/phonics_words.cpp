/*
 * Turns rows of the phonics sheet into words with their sounds, and checks that the two agree.
 * SoundsFrom pairs three columns part by part, and SpeltBy sets the letters back in their
 * positions, so that Fault can compare the result with the word. Columns that do not fit together
 * give an empty result instead of an exception, and Fault then reports the row.
 */
#include "topics/words/phonics_words.h"

#include "engine/core/numbers.h"
#include "engine/core/pattern.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "topics/words/pictures.h"
#include "topics/words/voice.h"

namespace vorby::words {
namespace {

enum Column { kWord = 5, kWrongWord, kPositions, kSoundNames, kLetters = 14 };

constexpr std::string_view kPictureMark = ".png";

struct Loaded {
  WordSheet<PhonicsWord> sheet{"Vadoriraru/Phonics"};
};

/// None when the three columns do not have a part for each sound.
std::vector<WordSound> SoundsFrom(const Cells& cells) {
  const std::vector<std::string> names = Split(CleanCell(cells, kSoundNames), "|");
  const std::vector<std::string> letters = Split(CleanCell(cells, kLetters), "|");
  const std::vector<std::string> positions = Split(CleanCell(cells, kPositions), "|");
  if (letters.size() != names.size() || positions.size() != names.size()) return {};
  std::vector<WordSound> sounds;
  for (size_t i = 0; i < names.size(); ++i) {
    WordSound sound{.name = names[i], .letters = letters[i]};
    for (const std::string& position : Split(positions[i], ",")) {
      // The sheet counts positions from 1 and the code from 0. A part that is no number becomes
      // -1, which SpeltBy turns down.
      sound.positions.push_back(ParseInt(position).value_or(0) - 1);
    }
    sounds.push_back(sound);
  }
  return sounds;
}

/// The word that the sounds' letters make, each in its position; empty when they do not fit together.
std::string SpeltBy(const std::vector<WordSound>& sounds) {
  std::map<int, char> placed;
  for (const WordSound& sound : sounds) {
    // The hyphen only marks a split and takes no position. In cake, "a-e" at 1 and 3 places an "a"
    // and an "e", and the "k" of another sound goes between them at 2.
    const std::string letters = Replace(sound.letters, "-", "");
    if (letters.size() != sound.positions.size()) return "";
    for (size_t i = 0; i < letters.size(); ++i) {
      // Two letters cannot share a position, even when they are the same letter.
      if (!placed.emplace(sound.positions[i], letters[i]).second) return "";
    }
  }
  std::string word;
  // The map runs in order of position, so each must equal the length built so far. A gap, or a
  // start other than 0, shows up as a difference.
  for (const auto& [position, letter] : placed) {
    if (position != std::ssize(word)) return "";
    word += letter;
  }
  return word;
}

}  // namespace

PhonicsWord PhonicsWord::From(const Cells& cells) {
  // The mark is looked for in small letters, so ".PNG" counts as well. Only the right word's mark
  // decides whether the row has pictures.
  const std::string word = Lower(CleanCell(cells, kWord));
  return {EntryFrom(cells), Replace(word, kPictureMark, ""),
          Replace(Lower(CleanCell(cells, kWrongWord)), kPictureMark, ""), word.ends_with(kPictureMark),
          SoundsFrom(cells)};
}

std::string PhonicsWord::Fault() const {
  static const Pattern kLettersOnly("^[a-z]+$");
  if (!kLettersOnly.Matches(word) || !kLettersOnly.Matches(wrongWord)) return "it needs two words of letters only";
  if (word == wrongWord) return "its wrong word is the right one";
  if (pictures && !(HasPicture(word) && HasPicture(wrongWord))) return "one of its words has no picture";
  // The word is known to have letters by now, so the empty string that SpeltBy returns for a
  // misfit can never equal it.
  if (SpeltBy(sounds) != word) return "its sounds, letters and positions do not make its word";
  for (const WordSound& sound : sounds) {
    if (!IsSound(sound.name)) return fmt::format("there is no sound \"{}\"", sound.name);
  }
  return EntryFault(*this);
}

const WordSheet<PhonicsWord>& PhonicsSheet() { return RunWide<Loaded>().sheet; }

}  // namespace vorby::words

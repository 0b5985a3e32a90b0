/*
 * Prepares the phonics game's questions from plain data: it picks the words, deals the sounds to
 * choose from, and writes a word with some letters blanked or coloured. Nothing is kept between
 * calls, and chance comes in through the RandomSource that the caller passes. A sound's positions
 * index the list that Characters makes of the word, so both text functions change that list and
 * join it again.
 */
#include "story/learn/phonics/sounds.h"

#include <algorithm>
#include <set>

#include "engine/core/strings.h"
#include "framework/kit/palette.h"
#include "texts/wording.h"

namespace vorby::learn::phonics {
namespace {

constexpr size_t kMostWords = 6;
constexpr size_t kChoices = 4;
constexpr const char* kDecoys[] = {"a", "e", "i", "o", "u", "ch", "sh", "th", "ee", "oo"};

}  // namespace

std::vector<words::PhonicsWord> ChooseWords(const std::vector<words::PhonicsWord>& rows, RandomSource& random) {
  std::vector<words::PhonicsWord> chosen;
  std::set<std::string> seen;
  for (const words::PhonicsWord& row : rows) {
    // The first row of a word is kept and later rows with the same word are dropped.
    if (seen.insert(row.word).second) chosen.push_back(row);
  }
  // Shuffled before the cut, or else a long topic would ask the same first six words in every
  // game.
  random.Shuffle(chosen);
  chosen.resize(std::min(chosen.size(), kMostWords));
  return chosen;
}

std::vector<words::WordSound> SoundChoices(const words::WordSound& right, RandomSource& random) {
  std::vector<std::string> decoys(std::begin(kDecoys), std::end(kDecoys));
  std::vector<words::WordSound> choices{right};
  while (choices.size() < kChoices) {
    const std::string decoy = random.Take(decoys);
    // A right sound written "ee" must not meet the decoy "ee", so a match with its name or its
    // letters is passed over and another is drawn.
    if (decoy != right.name && decoy != right.letters) choices.push_back({decoy, decoy});
  }
  random.Shuffle(choices);
  return choices;
}

std::string Blanked(const words::PhonicsWord& word, int first, int end) {
  std::vector<std::string> letters = Characters(word.word);
  // The letters of a sound need not be neighbours: positions 1 and 3 of "cake" give "c_k_". The
  // range is not checked, so `end` may be at most the number of sounds.
  for (int sound = first; sound < end; ++sound) {
    for (const int position : word.sounds[sound].positions) letters[position] = "_";
  }
  return Join(letters, "");
}

std::string Highlighted(const words::PhonicsWord& word, int sound) {
  std::vector<std::string> letters = Characters(word.word);
  for (const int position : word.sounds[sound].positions) {
    // The tags go inside the list entry, so the positions still to come stay valid.
    letters[position] = Coloured("<u>" + letters[position] + "</u>", kit::kGoText);
  }
  return Coloured(Join(letters, ""), kit::kStopText);
}

}  // namespace vorby::learn::phonics

/*
 * Works out which word a card asks for by matching its sentence against the spelling sheet, and
 * gives the tests a saved score and a wait that also ends with the game.
 */
#include "story/heim/speller.h"

#include "engine/core/strings.h"
#include "service/zavad_save.h"
#include "topics/words/spelling_words.h"

namespace vorby::heim {

bool IsAsking(const Pilot& pilot) { return Find("Sentence") && Contains(pilot.Read("Sentence"), "_"); }

AskedWord ReadWordCard(const Pilot& pilot) {
  const std::string shown = pilot.Read("Sentence");
  const size_t blanks = std::count(shown.begin(), shown.end(), '_');
  for (const words::SpellingWord& row : words::SpellingSheet().rows()) {
    if (row.word.size() < blanks) continue;
    // Each underscore stands for one letter still to come: a word of six with four blanks has two
    // known, so its row is gapped as two letters and "____" before it is compared.
    const int known = static_cast<int>(row.word.size() - blanks);
    if (row.Gapped(row.word.substr(0, known) + std::string(blanks, '_')) == shown) return {row.word, known};
  }
  throw std::runtime_error("no word fits: " + shown);
}

int StoryScore(const std::string& topicKey) {
  for (const SpellingSave& saved : ZavadSave::save->spellingSaves) {
    if (saved.topic_key == topicKey) return saved.score;
  }
  return -1;
}

bool PlayingWhen(Pilot& pilot, const std::function<bool()>& condition) {
  pilot.WaitUntil([&] { return pilot.GameOver() || condition(); });
  return !pilot.GameOver();
}

}  // namespace vorby::heim

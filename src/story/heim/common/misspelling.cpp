/*
 * Makes a misspelling by swapping one random character for a decoy, and draws again until the
 * result is fit to show.
 */
#include "story/heim/common/misspelling.h"

#include "engine/core/strings.h"
#include "story/heim/common/word_picker.h"
#include "texts/fit_to_show.h"

namespace vorby::heim {

Misspelling WithOneWrongLetter(const std::string& word, RandomSource& random) {
  Misspelling made;
  do {
    // Split afresh on each try, so one character differs however many tries it takes.
    std::vector<std::string> letters = Characters(word);
    made.wrongPlace = random.Index(letters);
    letters[made.wrongPlace] = DecoysFor(letters[made.wrongPlace], 1, random).front();
    made.shown = Join(letters, "");
  } while (!IsFitToShow(made.shown, word));
  return made;
}

}  // namespace vorby::heim

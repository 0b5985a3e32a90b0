#include "story/heim/common/misspelling.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "story/heim/common/word_picker.h"
#include "texts/sheet.h"

namespace vorby::heim {

bool IsFitToShow(const std::string& madeUp, const std::string& word) {
  static const std::vector<std::string> kUnsuitable =
      LoadSheet("Words/Unsuitable", [](const SheetRow& row) { return Lower(row.Text(0)); });
  const std::string shown = Lower(madeUp), meant = Lower(word);
  return std::none_of(kUnsuitable.begin(), kUnsuitable.end(), [&](const std::string& letters) {
    return Contains(shown, letters) && !Contains(meant, letters);
  });
}

Misspelling WithOneWrongLetter(const std::string& word, RandomSource& random) {
  Misspelling made;
  do {
    std::vector<std::string> letters = Characters(word);
    made.wrongPlace = random.Index(letters);
    letters[made.wrongPlace] = DecoysFor(letters[made.wrongPlace], 1, random).front();
    made.shown = Join(letters, "");
  } while (!IsFitToShow(made.shown, word));
  return made;
}

}  // namespace vorby::heim

/*
 * Draws a random question from the word sheet or, at two levels, from the list of picture words.
 */
#include "story/phobia/common/questions.h"

#include "topics/words/phonics_words.h"
#include "topics/words/pictures.h"

namespace vorby::phobia {

Question SheetQuestion(int level, RandomSource& random) {
  // Levels here run one below the sheet's, so level 2 reads its level 3.
  const words::PhonicsWord row = random.Pick(words::PhonicsSheet().AtLevel(level + 1));
  return {row.word, row.wrongWord, row.pictures && words::HasPicture(row.word) && words::HasPicture(row.wrongWord)};
}

Question LevelQuestion(int level, int firstPictureLevel, RandomSource& random) {
  const bool pictureLevel = level == firstPictureLevel || level == firstPictureLevel + 1;
  if (pictureLevel && !words::PictureWords().empty()) {
    const words::PictureWord picture = random.Pick(words::PictureWords());
    return {picture.word, picture.wrongTwin, words::HasPicture(picture.wrongTwin)};
  }
  Question written = SheetQuestion(level, random);
  // Clears what the sheet's row asked for, so this path always shows written words.
  written.pictures = false;
  return written;
}

}  // namespace vorby::phobia

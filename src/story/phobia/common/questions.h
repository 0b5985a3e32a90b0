// The questions of the phonics games: a spoken word, and one wrong option to offer beside it.
#pragma once

#include <string>

#include "engine/core/random.h"
#include "story/common/word_levels.h"

namespace vorby::phobia {

using story::kTopLevel;
using story::LevelForScore;

struct Question {
  std::string word, wrongWord;
  bool pictures = false;  ///< both options are shown as pictures
};

/// A row of that level, or of the nearest that has rows, in pictures when the sheet says so.
Question SheetQuestion(int level, RandomSource& random);

/// Pictures from the picture list at `firstPictureLevel` and the level after it; otherwise a written row of the sheet.
Question LevelQuestion(int level, int firstPictureLevel, RandomSource& random);

}  // namespace vorby::phobia

// The correspondence problems on the doors of Dadazer Evirez.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace vorby::meso::dadazer_evirez {

inline constexpr char kTextTable[] = "Meso/Runner";

/// In the order of their templates.
enum class Asks { Items, Holders, Carriers, Objects };

struct Puzzle {
  std::string text;
  int answer = 0;
  std::string holderPicture, itemPicture;
};

/// `holder` and `item` are places in the word lists; `m` counts the holders or carriers, and `c` what they take.
Puzzle WordPuzzle(Asks asks, int holder, int item, int m, int c);
Puzzle GenQuestion(RandomSource& random);

}  // namespace vorby::meso::dadazer_evirez

// The four stages of the temple of mirrors, each in a hall of its own.
#pragma once

#include "story/rurore/common/temple_halls.h"
#include "story/rurore/rezure/controller.h"

namespace vorby::rurore::rezure {

struct Level {
  const char* id;
  int number;
  Stage stage;
  int firstColumns;
  int scoreThreshold;
  float seconds;
  Hall hall;
};

inline constexpr Level kLevels[] = {
    {"Lvl_a05", 1, Stage::Stage1, 3, 100, 480, Hall::Sun},
    {"Lvl_a05_2", 2, Stage::Stage2X3, 3, 300, 600, Hall::Serpent},
    {"Lvl_a05_3", 3, Stage::Stage2X3, 4, 200, 660, Hall::Treasury},
    {"Lvl_a05_4", 4, Stage::Stage4, 3, 100, 300, Hall::Moon},
};

}  // namespace vorby::rurore::rezure

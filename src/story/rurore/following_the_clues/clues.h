// The puzzle of Following the Clues: three clues, and ten graphs of which one fits them all.
#pragma once

#include <array>
#include <string>

#include "engine/core/random.h"
#include "story/rurore/common/graph_objects.h"

namespace vorby::rurore::following_the_clues {

inline constexpr int kClueCount = 3;

/// There are `difference` more animals of the kind `larger` than of the kind `smaller`.
struct Clue {
  int larger = 0, smaller = 0;
  int difference = 0;
  bool saysFewer = false;  ///< it is worded from the smaller's side

  bool Fits(const GraphObjects& graph) const { return graph.cValues[larger] - graph.cValues[smaller] == difference; }
};

struct Puzzle {
  std::array<Clue, kClueCount> clues;
  std::vector<GraphObjects> allGraphs;
};

/// Each clue in its turn rules out three of the graphs that are left.
Puzzle TheRules(RandomSource& random);

/// The clue in the pupil's language.
std::string Sentence(const Clue& clue);

}  // namespace vorby::rurore::following_the_clues

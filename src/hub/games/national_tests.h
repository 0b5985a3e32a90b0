// The three national tests that can be practised from the hub, and the topics of their result tables.
#pragma once

#include <functional>
#include <string>

#include "hub/games/results.h"

namespace vorby::hub {

/// A header line, then "year|topic key" in the first column.
inline constexpr char kSpellingSatsTopicSheet[] = "Vadoriraru/SpellingSatsTopics";

/// A test is made of parts (times tables, school years or rounds), each a row of its results and a practice tile.
struct NationalTest {
  int app;
  int parts;
  /// The number of the first part as it is shown, and as the test's scene is told it.
  int firstShown, firstValue;
  const char* partPattern;  ///< "{}" stands for the number
  const char* choosePrompt;
  const char* startText;
  Spans days;
  /// Whether results are coloured by how good they are, with "N/A" where there are none.
  bool graded;

  std::string PartName(int part) const;
  /// Gives the part, from 0, that a topic key belongs to; -1 for none. It reads the test's topic list once.
  std::function<int(const std::string&)> PartFinder() const;
};

/// Null for any other app.
const NationalTest* NationalTestOf(int app);

}  // namespace vorby::hub

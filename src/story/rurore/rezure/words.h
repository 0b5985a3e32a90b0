// The temple's words in the pupil's language.
#pragma once

#include <string>

#include "story/rurore/rezure/room.h"

namespace vorby::rurore::rezure {

inline constexpr char kTextTable[] = "Rurore/TempleOfMirrors";

/// Paragraphs of that table.
enum class Word {
  Title = 3,
  HowToMove = 11,
  HowToReset,
  HowToReadTable,
  HowToCheck,
  TableGoal,
  ClueGoal,
  ListenGoal,
  XAxis = 39,
  YAxis,
  XPosition,
  YPosition,
  CheckAnswer,
  ResetMirrors,
  Listen,
  Odd,
  Even,
  FirstClue = 49,
};

/// Paragraphs of "Rurore/TempleOfMirrorsExtras".
enum class Extra { Voice, MoveMirror, To, YValue, Highest, Lowest, Theory, HowToRuleOut, SameY, ListenFirst };

/// Each as one run of text, for a label to wrap.
std::string Text(Word word);
std::string Text(Extra extra);

std::string ClueText(ClueKind kind, std::optional<Clue> clue);
/// "Move mirror 2 to Y value 7".
std::string Instruction(const Room& room);

}  // namespace vorby::rurore::rezure

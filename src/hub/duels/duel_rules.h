// What a duel means to the pupil who is signed in, whose id is `ownId`.
#pragma once

#include <string>

#include "service/records/duels.h"

namespace vorby::menu {

inline constexpr int MAX_ACTIVE_DUELS = 5;

/// How an open duel is listed.
struct DuelSlot {
  std::string text;            ///< the opponent, and whether it is in progress
  std::string hint;            ///< whose turn it is
  std::string accept, ignore;  ///< the words on its buttons; empty for one that is hidden
};
DuelSlot SlotFor(const DuelData& duel, int ownId);

/// How a complete duel ended.
struct DuelOutcome {
  std::string opponent = "Opponent Not Found";
  int own = 0, theirs = 0;  ///< right answers

  bool won() const { return own > theirs; }
  const char* result() const { return won() ? "Win" : own < theirs ? "Loss" : "Draw"; }
};
DuelOutcome OutcomeOf(const DuelData& duel, int ownId);

}  // namespace vorby::menu

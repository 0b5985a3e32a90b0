// What the scenes of the addition and the multiplication learn games have in common.
#pragma once

#include "story/learn/facts/fact_game.h"
#include "story/learn/shell.h"

namespace vorby::learn {

/// Under the answer, in the part of the stage that the panel leaves free for the round's place.
inline constexpr Vec2 kFactHintPlace{16.2, 7};
/// How tall Vorby stands on the ground under that hint, his leaf clear of it.
inline constexpr float kVorbyUnderFactHint = 4.4f;

/// The list on the left, the question and its answer at the top of the middle, and the keypad on the right.
void AddFactPanel(Ref<FactGame> game);

/// The help pages for the first three rounds, and then the game's own for the last.
std::vector<kit::HelpPage> FactHelp(const std::string& solved, const std::string& hidden, kit::HelpPage lastRound);

}  // namespace vorby::learn

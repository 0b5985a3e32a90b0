// A pupil who plays the learn games by what they see and hear.
#pragma once

#include "pilot/pilot.h"

namespace vorby::learn {

inline constexpr char kSpelling[] = "Levels/Heim/FourRounds/Stage1";
inline constexpr char kAddition[] = "Levels/Radazoz/FourRoundsAdd/Stage1";
inline constexpr char kTables[] = "Levels/Meso/FourRoundsMult/Stage1";
inline constexpr char kPhonics[] = "Levels/Phobia/FourRoundsPhobia/Stage1";

/// The round, from 0, whose place is on the screen, or that the card between rounds leads to.
int Round();
/// Whether a round is being played, rather than over.
bool InRound(const Pilot& pilot);
/// Waits until an answer is wanted. False when the round ends instead.
bool AwaitQuestion(Pilot& pilot);
/// Thinks, and answers the open question of whichever game this is; in the phonics game, fires one shot.
void Answer(Pilot& pilot, bool right = true);
/// Returns how many answers it gave.
int PlayRound(Pilot& pilot, bool right = true);
/// From the start page to the end menu.
void PlayGame(Pilot& pilot);

/// The missing number of "3 + □ = 5", "9 - 2 = □", "4 x 7 =" or "What is double 3?".
int Solve(const std::string& question);

}  // namespace vorby::learn

// The rules of the class clash: which battle is next, and the two tables of results.
#pragma once

#include "hub/contests/board.h"
#include "service/records/homework.h"

namespace vorby::hub {

bool IsRunning(const Homework& battle, DateTime now);
bool HasAttemptsLeft(const Homework& battle);
/// The last running battle with attempts left, or else the one that starts soonest. Null when there is neither.
std::shared_ptr<Homework> ChooseBattle(const HomeworkList& homework, DateTime now);

/// The latest battle by right answers, with all of a pupil's attempts added up.
Standings BattleResults(const std::vector<LeagueSubmission>& submissions, int ownId);
/// All battles by average score.
Standings ClashLeague(std::vector<ClashData> league, int ownId);
/// The ids of the trophies that the pupil's place in the league deserves.
std::vector<std::string> ClashTrophies(std::vector<ClashData> league, const std::vector<LeagueSubmission>& latestBattle,
                                       int ownId, DateTime now);

}  // namespace vorby::hub

// The tables of a cup, and the countdown to the next one.
#pragma once

#include "hub/contests/board.h"
#include "service/pupil_data.h"

namespace vorby::hub {

/// What pupils compete in besides their own names: "Classroom" or "School".
std::string GroupWord(const War& cup);

Standings PupilStandings(const SchoolData& school, int ownId);
/// Schools or classrooms by their pupils' average rank. A group is listed once five different pupils have played.
Standings GroupStandings(const SchoolData& school);
Standings TrustStandings(const SchoolData& school);

std::string CountdownValue(int64_t secondsToGo);

}  // namespace vorby::hub

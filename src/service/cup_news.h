// Finding out whether there is a cup, without troubling the pupil.
#pragma once

#include "service/zavad_save.h"

namespace vorby {

/// Fills `currentWar` as `ZavadSave::GetWar` does, but fetches no entries and so shows no pop-up.
RoutineHandle LookForCup(ZavadSave& save);

}  // namespace vorby

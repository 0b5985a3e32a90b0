#include "framework/minigame/generic_settings.h"
#include "pilot/pilot.h"

namespace vorby {

bool Pilot::GameOver() const { return GenericSettings::Current()->reachedEndGame; }
int Pilot::Score() const { return GenericSettings::Current()->scoreCount; }

}  // namespace vorby

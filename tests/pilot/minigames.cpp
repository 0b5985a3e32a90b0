#include "framework/minigame/generic_settings.h"
#include "pilot/pilot.h"

namespace vorby {

bool Pilot::GameOver() const { return GenericSettings::Current()->reachedEndGame; }
int Pilot::Score() const { return GenericSettings::Current()->scoreCount; }

bool Pilot::TapUnlessOver(std::string_view textOrName) {
  WaitUntil([&] { return GameOver() || CanTap(textOrName); }, 3);
  return !GameOver() && TapIfThere(textOrName);
}

}  // namespace vorby

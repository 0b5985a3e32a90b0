/*
 * Pays the workout's coins once for each user name and day, with a stored preference as the
 * record.
 */
#include "framework/minigame/daily_workout.h"

#include "engine/platform/preferences.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

// The day changes at midnight UTC, whatever the local time.
std::string TodaysKey(const ZavadSave& save) { return save.loginUsername + DateTime::UtcNow().Format("yyyy-MM-dd"); }

}  // namespace

bool DailyWorkoutDone(const ZavadSave& save) { return prefs::Has(TodaysKey(save)); }

void PayForDailyWorkout(ZavadSave& save) {
  if (DailyWorkoutDone(save)) return;
  prefs::SetString(TodaysKey(save), "completed");
  save.ChangeCoins(kDailyWorkoutCoins);
}

}  // namespace vorby

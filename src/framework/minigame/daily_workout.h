// The reward for the daily workout, which each pupil can earn once a day on a device.
#pragma once

namespace vorby {

class ZavadSave;

inline constexpr int kDailyWorkoutCoins = 300;

bool DailyWorkoutDone(const ZavadSave& save);
/// Does nothing when today's is done already.
void PayForDailyWorkout(ZavadSave& save);

}  // namespace vorby

// The time sums of Voda Zivivarida: how far away in time a gem lies, in one unit, and the unit and amount that the
// pupil must turn it into.
#pragma once

#include "engine/core/random.h"

namespace vorby::zudezodez::voda_zivivarida {

enum class TimeType { Seconds, Minutes, Hours, Days, Weeks, Months, Years };
inline constexpr int kTimeTypes = 7;

struct GemQuestion {
  int amount = 1;  ///< in `unit`
  TimeType unit = TimeType::Days;
  bool ahead = true;
};

/// Any unit; 1 to 4 of it, or 60 to 240 seconds, or 12 to 48 months, so that every answer is a whole number.
GemQuestion RandomQuestion(RandomSource& random);
/// Each unit has the one that it is answered in: seconds and minutes, hours in minutes, days in hours, weeks in
/// days, months and years.
TimeType AnswerUnit(TimeType unit);
/// The amount in the answer unit: 3 days are 72 hours.
int Converted(const GemQuestion& question);
/// Whether an answer, typed in `unit` and sent that way, is right.
bool IsRight(const GemQuestion& question, int typed, TimeType unit, bool ahead);

}  // namespace vorby::zudezodez::voda_zivivarida

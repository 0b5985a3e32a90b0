// Clocks that show a time. Hours run from 0 to 23.
#pragma once

#include "topics/common/figure.h"

namespace vorby::topics::pictures {

enum class Numerals { Arabic, Roman };

/// The hour hand moves on with the minutes, as a real one does. Its hands are the objects "HourHand" and "MinuteHand".
Figure AnalogueClock(int hour, int minute = 0, Numerals numerals = Numerals::Arabic);
/// "07:30".
Figure DigitalClock(int hour, int minute = 0);

}  // namespace vorby::topics::pictures

// Times of day as each language writes them: on the 12-hour clock with a sign for the half of the day in English
// and Arabic, on the 24-hour clock in the others, as their school books do.
#pragma once

#include <string>

namespace vorby {

/// Whether `language` (its place in `kLanguages`) writes an hour of the day on the 12-hour clock, with a sign for
/// its half: "9pm" in English, "9 م" in Arabic. The others write "21:00", and set it on the 24-hour clock.
bool WritesTwelveHourClock(int language);
/// The same in the pupil's language.
bool WritesTwelveHourClock();

/// The sign after an hour for the morning or the afternoon half of the day: "am" or "pm" in English, "ص" or "م" in
/// Arabic. Empty in a language of the 24-hour clock.
std::string HalfOfDayIn(int language, bool afternoon);
/// The same in the pupil's language.
std::string HalfOfDay(bool afternoon);

/// The sign of the half of the day on a 12-hour clock's face or display, in every language that teaches that clock:
/// "AM" and "PM", as the languages of Latin and Cyrillic letters name them too, and "ص" and "م" in Arabic.
std::string ClockHalfIn(int language, bool afternoon);
/// The same in the pupil's language.
std::string ClockHalf(bool afternoon);

/// An hour o'clock, `hour24` from 0 to 23 (others are taken round the day), as `language` writes it: "9pm" and
/// "12am" in English, "9 م" in Arabic, "21 h" in French, "21h" in Portuguese, "21:00" and "0:00" in the others.
std::string HourOfDayIn(int language, int hour24);
/// The same in the pupil's language.
std::string HourOfDay(int hour24);

}  // namespace vorby

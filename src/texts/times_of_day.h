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

/// The words after a time on a 12-hour clock's face or display, `hour24` from 0 to 23, in each language that teaches
/// that clock: "AM" and "PM" in English, "ص" and "م" in Arabic, "a. m." and "p. m." in Spanish, "ÖÖ" and "ÖS" in
/// Turkish, "SA" and "CH" in Vietnamese; French, Portuguese and Russian name the part of the day, "07:45 du soir",
/// "07:45 da noite", "07:45 вечера", each word within one half, so that it still says which half it is.
std::string ClockHalfIn(int language, int hour24);
/// The same in the pupil's language.
std::string ClockHalf(int hour24);

/// The name of a whole half of the day on a 12-hour clock, for the buttons that choose it and the lessons that teach
/// it: the signs above where a language has one for each half, "avant midi" and "après midi" in French, "antes do
/// meio-dia" and "depois do meio-dia" in Portuguese, "до полудня" and "после полудня" in Russian.
std::string ClockHalfNameIn(int language, bool afternoon);
/// The same in the pupil's language.
std::string ClockHalfName(bool afternoon);

/// An hour o'clock, `hour24` from 0 to 23 (others are taken round the day), as `language` writes it: "9pm" and
/// "12am" in English, "9 م" in Arabic, "21 h" in French, "21h" in Portuguese, "21:00" and "0:00" in the others.
std::string HourOfDayIn(int language, int hour24);
/// The same in the pupil's language.
std::string HourOfDay(int hour24);

}  // namespace vorby

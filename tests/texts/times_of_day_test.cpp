#include "texts/times_of_day.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "texts/language.h"

namespace vorby {
namespace {

/// What a language writes for an hour of the day, and after a time of that hour on the 12-hour clock.
struct Case {
  int language;
  int hour;
  const char* hourWritten;
  const char* halfWritten;
};

constexpr Case kCases[] = {
    {kEnglish, 0, "12am", "AM"},
    {kEnglish, 9, "9am", "AM"},
    {kEnglish, 12, "12pm", "PM"},
    {kEnglish, 21, "9pm", "PM"},
    {kArabic, 9, "9 ص", "ص"},
    {kArabic, 21, "9 م", "م"},
    {kRussian, 0, "0:00", "ночи"},
    {kRussian, 2, "2:00", "ночи"},
    {kRussian, 4, "4:00", "утра"},
    {kRussian, 16, "16:00", "дня"},
    {kRussian, 17, "17:00", "вечера"},
    {kRussian, 21, "21:00", "вечера"},
    {kRussian, 24, "0:00", "ночи"},
    {kSpanish, 11, "11:00", "a.\u00A0m."},
    {kSpanish, 25, "1:00", "a.\u00A0m."},
    {kRiverPlate, 19, "19:00", "p.\u00A0m."},
    {kTurkish, 9, "9:00", "ÖÖ"},
    {kTurkish, 19, "19:00", "ÖS"},
    {kVietnamese, 7, "7:00", "SA"},
    {kVietnamese, 12, "12:00", "CH"},
    {kFrench, 0, "0\u00A0h", "du matin"},
    {kFrench, 12, "12\u00A0h", "de l'après-midi"},
    {kFrench, 18, "18\u00A0h", "du soir"},
    {kFrench, 21, "21\u00A0h", "du soir"},
    {kPortugueseBrazil, 17, "17h", "da tarde"},
    {kPortugueseBrazil, 21, "21h", "da noite"},
    {kPortugueseBrazil, 23, "23h", "da noite"},
};

TEST(TimesOfDay, EachLanguageWritesAnHourOnTheClockItsSchoolsTeachAndTheHalfOfTheDayAfterATime) {
  for (const Case& c : kCases) {
    EXPECT_EQ(HourOfDayIn(c.language, c.hour), c.hourWritten) << kLanguages[c.language].id << " " << c.hour;
    EXPECT_EQ(ClockHalfIn(c.language, c.hour), c.halfWritten) << kLanguages[c.language].id << " " << c.hour;
  }
  // Only the languages of the 12-hour clock have a sign for the half of the day after an hour.
  for (int language = 0; language < kLanguageCount; ++language) {
    EXPECT_EQ(WritesTwelveHourClock(language), language == kEnglish || language == kArabic);
    EXPECT_EQ(HalfOfDayIn(language, true).empty(), !WritesTwelveHourClock(language));
  }
}

TEST(TimesOfDay, NoWordForAHalfOfTheDayStandsInBothHalves) {
  // No word after a time stands in both halves, and none is the English sign outside English, so that a child can
  // tell the half of the day from it; the buttons name the two halves apart.
  for (int language = 0; language < kLanguageCount; ++language) {
    std::set<std::string> morning, afternoon;
    for (int hour = 0; hour < 24; ++hour) (hour < 12 ? morning : afternoon).insert(ClockHalfIn(language, hour));
    for (const std::string& words : morning) {
      EXPECT_FALSE(afternoon.contains(words)) << kLanguages[language].id;
      if (language != kEnglish) EXPECT_NE(words, "AM") << kLanguages[language].id;
    }
    EXPECT_NE(ClockHalfNameIn(language, false), ClockHalfNameIn(language, true));
  }
  EXPECT_EQ(ClockHalfNameIn(kRussian, true), "после полудня");
}

}  // namespace
}  // namespace vorby

#include "texts/times_of_day.h"

#include <gtest/gtest.h>

#include "texts/language.h"

namespace vorby {
namespace {

TEST(TimesOfDay, EachLanguageWritesAnHourOnTheClockItsSchoolsTeach) {
  struct Case {
    int language;
    int hour;
    const char* written;
  };
  for (const Case& c : std::initializer_list<Case>{
           {kEnglish, 0, "12am"},
           {kEnglish, 9, "9am"},
           {kEnglish, 12, "12pm"},
           {kEnglish, 21, "9pm"},
           {kArabic, 9, "9 ص"},
           {kArabic, 21, "9 م"},
           {kRussian, 21, "21:00"},
           {kRussian, 0, "0:00"},
           {kSpanish, 25, "1:00"},
           {kTurkish, 9, "9:00"},
           {kVietnamese, 12, "12:00"},
           {kFrench, 21, "21\u00A0h"},
           {kPortugueseBrazil, 21, "21h"},
       }) {
    EXPECT_EQ(HourOfDayIn(c.language, c.hour), c.written) << kLanguages[c.language].id << " " << c.hour;
  }
  // Only the languages of the 12-hour clock have a sign for the half of the day after an hour.
  for (int language = 0; language < kLanguageCount; ++language) {
    EXPECT_EQ(WritesTwelveHourClock(language), language == kEnglish || language == kArabic);
    EXPECT_EQ(HalfOfDayIn(language, true).empty(), !WritesTwelveHourClock(language));
  }
  EXPECT_EQ(ClockHalfIn(kRussian, true), "PM");
  EXPECT_EQ(ClockHalfIn(kArabic, false), "ص");
}

}  // namespace
}  // namespace vorby

#include "texts/times_of_day.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "texts/language.h"

namespace vorby {
namespace {

/// What a language writes for an hour of the day.
struct Case {
  int language;
  int hour;
  const char* written;
};

/// Expects `write(language, hour)` to give each case's text.
void ExpectWritten(std::initializer_list<Case> cases, std::string (*write)(int, int)) {
  for (const Case& c : cases) {
    EXPECT_EQ(write(c.language, c.hour), c.written) << kLanguages[c.language].id << " " << c.hour;
  }
}

TEST(TimesOfDay, EachLanguageWritesAnHourOnTheClockItsSchoolsTeach) {
  ExpectWritten(
      {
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
      },
      HourOfDayIn);
  // Only the languages of the 12-hour clock have a sign for the half of the day after an hour.
  for (int language = 0; language < kLanguageCount; ++language) {
    EXPECT_EQ(WritesTwelveHourClock(language), language == kEnglish || language == kArabic);
    EXPECT_EQ(HalfOfDayIn(language, true).empty(), !WritesTwelveHourClock(language));
  }
}

TEST(TimesOfDay, TheTwelveHourClockSaysWhichHalfOfTheDayItIsInEachLanguage) {
  ExpectWritten(
      {
          {kEnglish, 0, "AM"},
          {kEnglish, 12, "PM"},
          {kArabic, 9, "ص"},
          {kSpanish, 11, "a.\u00A0m."},
          {kRiverPlate, 19, "p.\u00A0m."},
          {kTurkish, 19, "ÖS"},
          {kVietnamese, 7, "SA"},
          {kVietnamese, 12, "CH"},
          {kFrench, 0, "du matin"},
          {kFrench, 12, "de l'après-midi"},
          {kFrench, 18, "du soir"},
          {kPortugueseBrazil, 17, "da tarde"},
          {kPortugueseBrazil, 23, "da noite"},
          {kRussian, 2, "ночи"},
          {kRussian, 4, "утра"},
          {kRussian, 16, "дня"},
          {kRussian, 17, "вечера"},
          {kRussian, 24, "ночи"},
      },
      ClockHalfIn);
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

/*
 * Checks the calendar type through text, arithmetic and the clock of a running engine. The first
 * three tests work on plain values, while the last one steps a Runtime by hand.
 */
#include "engine/core/dates.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"

namespace vorby {
namespace {

TEST(Dates, FormatsThePatternsInUse) {
  const DateTime at(2024, 3, 9, 0, 5, 7);
  EXPECT_EQ(at.Format(), "3/9/2024 12:05:07 AM");
  EXPECT_EQ(at.Format("yyyy-MM-ddTHH:mm"), "2024-03-09T00:05");
  EXPECT_EQ(at.Format("dddd d MMMM, ddd MMM yy"), "Saturday 9 March, Sat Mar 24");
  EXPECT_EQ(DateTime().Format(), "1/1/0001 12:00:00 AM");
}

TEST(Dates, ParsesAmericanAndIsoForms) {
  const std::pair<const char*, DateTime> cases[] = {
      {"3/9/2024 12:05:07 PM", {2024, 3, 9, 12, 5, 7}},
      {"03/09/2024 1:05 pm", {2024, 3, 9, 13, 5}},
      {"1/1/0001 12:00:00 AM", {}},
      {" 2024-02-29 ", {2024, 2, 29}},
      {"2024-03-09 14:05:07", {2024, 3, 9, 14, 5, 7}},
      {"2024-03-09T14:05:07.000000Z", {2024, 3, 9, 14, 5, 7}},
      {"2024-03-09T00:30:00+01:00", {2024, 3, 8, 23, 30}},
  };
  // An offset is turned into UTC: 00:30 at +01:00 comes out as 23:30 on the day before.
  for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::Parse(text), expected) << text;
  for (const char* bad : {"", "soon", "2023-02-29", "13/1/2024", "0000-00-00", "1/1/2024 24:00", "1/1/2024 13:00 PM"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

TEST(Dates, ArithmeticFollowsTheCalendar) {
  // A day that the target month lacks is cut to its last day, here 29 February because 2024 is a
  // leap year.
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
  // Two minutes apart still counts as one day, since midnight lies between them.
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 1).DaysSince({2023, 12, 31, 23, 59}), 1);
  EXPECT_EQ(DateTime::FromUnix(-1).Format(), "12/31/1969 11:59:59 PM");
}

TEST(Dates, ASetCalendarFollowsTheFrames) {
  Runtime run({.calendarStart = DateTime(2024, 12, 31, 23, 59, 59).unixSeconds()});
  for (int frame = 0; frame < 90; ++frame) run.Step();
  EXPECT_EQ(DateTime::Now(), DateTime(2025, 1, 1));
}

}  // namespace
}  // namespace vorby

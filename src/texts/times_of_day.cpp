#include "texts/times_of_day.h"

#include <array>
#include <string_view>

#include "texts/language.h"
#include "texts/text_reader.h"

namespace vorby {
namespace {

constexpr int kHoursInDay = 24, kNoon = 12;

/// How each language writes an hour o'clock, in the order of `kLanguages`: the signs of the two halves of the day
/// where it writes the 12-hour clock, with what stands between the hour and the sign; or else what follows the hour
/// of the 24-hour clock.
struct ClockStyle {
  std::string_view morning, afternoon, beforeHalf, after24;
};
constexpr std::array<ClockStyle, kLanguageCount> kClockStyles{{
    {"am", "pm", "", ""},
    {"", "", "", ":00"},
    {"", "", "", ":00"},
    {"", "", "", ":00"},
    {"ص", "م", " ", ""},
    {"", "", "", "\u00A0h"},
    {"", "", "", ":00"},
    {"", "", "", ":00"},
    {"", "", "", "h"},
}};

const ClockStyle& StyleOf(int language) { return kClockStyles.at(static_cast<size_t>(language)); }

}  // namespace

bool WritesTwelveHourClock(int language) { return !StyleOf(language).morning.empty(); }
bool WritesTwelveHourClock() { return WritesTwelveHourClock(TextReader::getLang()); }

std::string HalfOfDayIn(int language, bool afternoon) {
  return std::string(afternoon ? StyleOf(language).afternoon : StyleOf(language).morning);
}
std::string HalfOfDay(bool afternoon) { return HalfOfDayIn(TextReader::getLang(), afternoon); }

std::string ClockHalfIn(int language, bool afternoon) {
  if (language == kArabic) return HalfOfDayIn(language, afternoon);
  return afternoon ? "PM" : "AM";
}
std::string ClockHalf(bool afternoon) { return ClockHalfIn(TextReader::getLang(), afternoon); }

std::string HourOfDayIn(int language, int hour24) {
  const int hour = (hour24 % kHoursInDay + kHoursInDay) % kHoursInDay;
  const ClockStyle& style = StyleOf(language);
  if (!WritesTwelveHourClock(language)) return std::to_string(hour) + std::string(style.after24);
  const int onTheDial = hour % kNoon == 0 ? kNoon : hour % kNoon;
  return std::to_string(onTheDial) + std::string(style.beforeHalf) + HalfOfDayIn(language, hour >= kNoon);
}
std::string HourOfDay(int hour24) { return HourOfDayIn(TextReader::getLang(), hour24); }

}  // namespace vorby

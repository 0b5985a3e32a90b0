#include "texts/times_of_day.h"

#include <array>
#include <string_view>
#include <utility>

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

namespace {

/// The words of the 12-hour clock in the order of `kLanguages`: the name of each half, and the words after a time
/// from the hour each begins, latest first, where a language names the part of the day rather than the half.
struct TwelveHourWords {
  std::string_view morningName, afternoonName;
  std::array<std::pair<int, std::string_view>, 4> parts{};
};
const std::array<TwelveHourWords, kLanguageCount> kTwelveHourWords{{
    {"AM", "PM"},
    {"a.\u00A0m.", "p.\u00A0m."},
    {"a.\u00A0m.", "p.\u00A0m."},
    {"ÖÖ", "ÖS"},
    {"ص", "م"},
    {"avant midi", "après midi", {{{18, "du soir"}, {12, "de l'après-midi"}, {0, "du matin"}}}},
    {"до полудня", "после полудня", {{{17, "вечера"}, {12, "дня"}, {4, "утра"}, {0, "ночи"}}}},
    {"SA", "CH"},
    {"antes do meio-dia", "depois do meio-dia", {{{18, "da noite"}, {12, "da tarde"}, {0, "da manhã"}}}},
}};

}  // namespace

std::string ClockHalfNameIn(int language, bool afternoon) {
  const TwelveHourWords& words = kTwelveHourWords.at(static_cast<size_t>(language));
  return std::string(afternoon ? words.afternoonName : words.morningName);
}
std::string ClockHalfName(bool afternoon) { return ClockHalfNameIn(TextReader::getLang(), afternoon); }

std::string ClockHalfIn(int language, int hour24) {
  const int hour = (hour24 % kHoursInDay + kHoursInDay) % kHoursInDay;
  for (const auto& [from, word] : kTwelveHourWords.at(static_cast<size_t>(language)).parts) {
    if (!word.empty() && hour >= from) return std::string(word);
  }
  return ClockHalfNameIn(language, hour >= kNoon);
}
std::string ClockHalf(int hour24) { return ClockHalfIn(TextReader::getLang(), hour24); }

std::string HourOfDayIn(int language, int hour24) {
  const int hour = (hour24 % kHoursInDay + kHoursInDay) % kHoursInDay;
  const ClockStyle& style = StyleOf(language);
  if (!WritesTwelveHourClock(language)) return std::to_string(hour) + std::string(style.after24);
  const int onTheDial = hour % kNoon == 0 ? kNoon : hour % kNoon;
  return std::to_string(onTheDial) + std::string(style.beforeHalf) + HalfOfDayIn(language, hour >= kNoon);
}
std::string HourOfDay(int hour24) { return HourOfDayIn(TextReader::getLang(), hour24); }

}  // namespace vorby

/*
 * Turns clock times into answer strings and fuse lengths, edits typed answers in place and picks
 * wrong times that look plausible. Both answer formats pad to two digits, so each digit sits at a
 * fixed position, and the entry functions and the face reading rely on that layout. Stepping and
 * typing a digit share one table of upper limits. No state is kept between calls: randomness comes
 * from the caller's source, and an entry lives in the caller's string.
 */
#include "story/zudezodez/zivovidev_ezivi/times.h"

#include <cmath>

#include <fmt/format.h>

namespace vorby::zudezodez::zivovidev_ezivi {
namespace {

constexpr int kMinuteStep = 5, kMinutesPerHour = 60, kHalfDay = 12;
constexpr float kAnalogueShare = 0.3f, kDigitalShare = 0.6f;
constexpr int kMinutesPerExtraSecond = 100;
constexpr int kHarderFromScore = 400;
constexpr int kHourTens = 0, kHourUnits = 1, kMinuteTens = 3, kMinuteUnits = 4;

// The position must hold a digit: the colon or a letter would give a meaningless number, and a
// position past the end throws.
int DigitAt(const std::string& time, int position) { return time.at(position) - '0'; }

/// The highest that a digit may be at that position, given the digits before it.
int HighestDigit(const std::string& time, int position, Entry entry) {
  const bool twelve = entry == Entry::TwelveHour;
  switch (position) {
    case kHourTens:
      return twelve ? 1 : 2;
    case kHourUnits:
      return twelve && DigitAt(time, kHourTens) == 1 ? 2 : 9;
    case kMinuteTens:
      return 5;
    default:
      return 9;
  }
}

}  // namespace

ClockTime RandomTime(RandomSource& random) {
  const int hour = random.Between(0, 23);
  const int drawn = random.Between(0, kMinutesPerHour - 1);
  // Adding 4 before the whole-number division rounds up: 41 becomes 45, while 57 becomes 60 and
  // then 0.
  const int minute = (drawn + kMinuteStep - 1) / kMinuteStep * kMinuteStep % kMinutesPerHour;
  return {hour, minute};
}

BombKind KindFor(float draw) {
  if (draw < kAnalogueShare) return BombKind::Analogue;
  if (draw < kDigitalShare) return BombKind::Digital;
  return draw == kDigitalShare ? BombKind::Analogue : BombKind::Wall;
}

float DefuseSeconds(float baseSeconds, int score, ClockTime time) {
  const float base = score > kHarderFromScore ? baseSeconds / 3 : baseSeconds;
  // The division drops the remainder: 19:45 is 1185 minutes and adds 11 seconds, and 23:55 adds
  // 14.
  return base + static_cast<float>((kMinutesPerHour * time.hour + time.minute) / kMinutesPerExtraSecond);
}

TwelveHour ToTwelveHour(int hour) {
  const int onTheFace = hour % kHalfDay;
  return {onTheFace == 0 ? kHalfDay : onTheFace, hour >= kHalfDay};
}

std::string TwelveHourAnswer(ClockTime time) {
  const TwelveHour twelve = ToTwelveHour(time.hour);
  return fmt::format("{:02}:{:02}{}", twelve.hour, time.minute, twelve.pm ? "PM" : "AM");
}

std::string TwentyFourHourAnswer(ClockTime time) { return fmt::format("{:02}:{:02}", time.hour, time.minute); }

std::string BlankEntry(Entry entry) { return entry == Entry::TwelveHour ? "00:00AM" : "00:00"; }

void StepDigit(std::string& time, int position, bool up, Entry entry) {
  const int step = position == kMinuteUnits ? kMinuteStep : 1;
  // Minute units move by 5, so 5 up reaches 10 and returns to 0, and 0 down goes below zero and
  // returns to 5.
  const int wrap = position == kMinuteUnits ? 10 : HighestDigit(time, position, entry) + 1;
  int digit = DigitAt(time, position) + (up ? step : -step);
  if (digit >= wrap) digit = 0;
  if (digit < 0) digit = position == kMinuteUnits ? kMinuteStep : wrap - 1;
  time[position] = static_cast<char>('0' + digit);
  // From 05 to 1x on the 12-hour entry the hour would pass 12.
  if (position == kHourTens && DigitAt(time, kHourUnits) > HighestDigit(time, kHourUnits, entry)) {
    // For example, 09 with its tens raised becomes 10, not 19.
    time[kHourUnits] = '0';
  }
}

bool PutDigit(std::string& time, int position, char digit, Entry entry) {
  const int value = digit - '0';
  // A character that is not a digit falls outside this range too, and a refusal leaves the entry
  // as it was.
  if (value < 0 || value > HighestDigit(time, position, entry)) return false;
  if (position == kMinuteUnits && value % kMinuteStep != 0) return false;
  time[position] = digit;
  if (position == kHourTens && DigitAt(time, kHourUnits) > HighestDigit(time, kHourUnits, entry)) {
    time[kHourUnits] = '0';
  }
  return true;
}

int DialHour(int hour) { return ToTwelveHour(hour).hour; }

int NearestMark(float angle, int entries) {
  const float step = 360.f / static_cast<float>(entries);
  float turned = std::fmod(angle, 360.f);
  // fmod keeps the sign, so -10 degrees becomes 350.
  if (turned < 0) turned += 360;
  const float below = std::floor(turned / step);
  const bool upper = turned - below * step > std::ceil(turned / step) * step - turned;
  const int mark = static_cast<int>(upper ? std::ceil(turned / step) : below);
  // With 12 entries, 350 degrees is nearer the mark at 360, number 12, which is the top again, 0.
  return mark % entries;
}

std::string FaceReading(ClockTime time) { return TwelveHourAnswer(time).substr(0, 5); }

bool SameOnAFace(ClockTime a, ClockTime b) { return a.hour % 12 == b.hour % 12 && a.minute == b.minute; }

ClockTime NearMiss(ClockTime time, bool sameHalf, RandomSource& random) {
  constexpr int kHalfDay = 12, kDay = 24, kHour = 60;
  const int kind = random.Between(0, sameHalf ? 1 : 2);
  if (kind == 2) return {(time.hour + kHalfDay) % kDay, time.minute};
  if (kind == 1) {
    const int minutes = random.Pick({-15, -5, 5, 15});
    // The hour does not carry: 7:55 and 15 minutes more gives 7:10, which keeps the half of the
    // day.
    return {time.hour, (time.minute + minutes + kHour) % kHour};
  }
  // An hour either way, kept within its half of the day where it must be.
  const int half = time.hour / kHalfDay * kHalfDay;
  const int step = random.Chance() ? 1 : -1;
  // Adding 12 keeps the remainder from going negative: 12:00 stepped back gives 23:00, and 11:00
  // stepped on gives 0:00.
  return {half + (time.hour - half + step + kHalfDay) % kHalfDay, time.minute};
}

}  // namespace vorby::zudezodez::zivovidev_ezivi

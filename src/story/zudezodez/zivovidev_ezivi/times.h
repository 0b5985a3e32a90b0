// The clock sums of Zivovidev Ezivi: the times on the bombs, how long a fuse burns, and the answers in 12-hour and
// 24-hour form. Hours run from 0 to 23 and minutes are multiples of five.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace vorby::zudezodez::zivovidev_ezivi {

struct ClockTime {
  int hour = 0;  ///< 0 to 23
  int minute = 0;
};

/// Any hour; a minute drawn from 0 to 59 and raised to the next multiple of five, where 60 is 0, so that each of the
/// twelve is as likely.
ClockTime RandomTime(RandomSource& random);

/// What the pupil meets on the road.
enum class BombKind { Analogue, Digital, Wall };
/// From a draw of 0 to 1: three in ten analogue, three digital, the rest walls.
BombKind KindFor(float draw);

/// Seconds before the fuse burns down: the base, or a third of it above 400 points, and a second for each hundred
/// minutes since midnight, since a later time takes longer to work out.
float DefuseSeconds(float baseSeconds, int score, ClockTime time);
/// The usual base: 15 s and the extra, or 5 s and the extra once the pupil is past 400 points.
inline constexpr float kBaseSecondsToDefuse = 15;

/// The hour on a 12-hour clock face, 1 to 12, and whether it is p.m.
struct TwelveHour {
  int hour = 12;
  bool pm = false;
};
TwelveHour ToTwelveHour(int hour);

/// "07:45PM" for 19:45; midnight's hour is 12, so 00:25 is "12:25AM" and 12:25 is "12:25PM".
std::string TwelveHourAnswer(ClockTime time);
/// "19:45" and "00:25".
std::string TwentyFourHourAnswer(ClockTime time);

/// The digit entry of the defuse kit: "HH:MM" on the 24-hour panel, and "HH:MM" followed by "AM" or "PM" on the
/// 12-hour one. The arrows step one digit at a time.
enum class Entry { TwelveHour, TwentyFourHour };
/// The entry as it starts: "00:00AM" or "00:00".
std::string BlankEntry(Entry entry);
/// Steps the digit at `position` (0 and 1 the hour, 3 and 4 the minute) up or down, wrapping round as a clock does:
/// minute units go between 0 and 5, minute tens from 0 to 5, and the 12-hour hours from 00 to 12.
void StepDigit(std::string& time, int position, bool up, Entry entry);
/// Puts a typed digit at `position`, when that digit can stand there; says whether it could.
bool PutDigit(std::string& time, int position, char digit, Entry entry);

/// How a clock face reads a time, without a.m. or p.m.: "07:45" for 7:45 and for 19:45, "12:25" for 00:25.
std::string FaceReading(ClockTime time);
/// Whether two times look alike on a clock face: the same hour of twelve and the same minute.
bool SameOnAFace(ClockTime a, ClockTime b);
/// A time a child might take for `time`: an hour either way, five or fifteen minutes either way, or, unless
/// `sameHalf`, the same time twelve hours away. Never `time` itself.
ClockTime NearMiss(ClockTime time, bool sameHalf, RandomSource& random);

/// The number that the hour hand points at for a 24-hour time: 0 and 12 are 12, 15 is 3.
int DialHour(int hour);
/// Which of `entries` marks, a turn apart at equal steps counter-clockwise from the top, a hand at `angle` degrees is
/// nearest; a hand halfway between two takes the lower.
int NearestMark(float angle, int entries);

/// Paragraphs of the game's table, which `pilot questions` reads too. File 0 is the planet's, file `kOwn` the game's
/// own words.
enum Text {
  kMission = 1,
  kChases = 15,
  kTouchToDefuse,
  kJumpWalls,
  kBothKinds,
  kConvert,
  kDragHands,
  kArrows,
  kPeriodButtons,
  kDefuseWord,
  kJumpWord = 34,
  kAnalogueClocks,
  kTwelveHourHeading,
  kNumbersOnTheClock,
  kTimesHeading,
  kFirstHalf,
  kSecondHalf,
  kDigitalClocks,
  kShortGoal,
  kTwentyFourHourWord = 46,
  kTwelveHourWord,
  kConversionRule,
};
enum OwnWord {
  kHourWord,
  kMinutesWord,
  kMiddayRule,
  kDigitsWord,
  kWhichIsTheSame,
  kIsItTheSame,
  kPickGoal,
  kJudgeGoal,
  kShowOnTheClock,
  kWriteInTwentyFour,
  kWriteInTwelve,
  kTwentyFourHourCaption,
  kRunAndConvert,
};
constexpr int kOwn = 2;

}  // namespace vorby::zudezodez::zivovidev_ezivi

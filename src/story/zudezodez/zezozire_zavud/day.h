// Zezozire Zavud's numbers: the cards of Vorby's day (a start time, an end time or a number of hours), and the hour
// that a found pair asks for: how long, when it ends, or when it began.
#pragma once

#include <functional>
#include <string>

#include "engine/core/random.h"

namespace vorby::zudezodez::zezozire_zavud {

/// What a card shows.
enum class CardKind { Start = 1, End = 2, Duration = 3 };

/// The seven activities of the day, one pair of cards each.
inline constexpr int kActivities = 7;

/// The two kinds of a pair: start and end, start and hours, or end and hours, evenly.
struct PairKinds {
  CardKind first, second;
};
PairKinds DrawPairKinds(RandomSource& random);

/// A start from 9am to 1pm, an end from 2pm to 9pm, as hours of a 24-hour clock; or from 1 to 8 hours.
int DrawCardNumber(CardKind kind, RandomSource& random);

/// An hour of the day as a 12-hour clock sets it, with its half: 0 and 12 read as 12.
struct TwelveHour {
  int hour = 12;
  bool afternoon = false;
  friend bool operator==(const TwelveHour&, const TwelveHour&) = default;
};
TwelveHour ToTwelveHour(int hour24);
/// The hour of the day, 0 to 23, that a 12-hour clock's hour and half stand for.
int FromTwelveHour(const TwelveHour& time);
/// An hour of the day, taken round the clock, as the pupil's language writes it: "10am", "12pm" in English, "10 ص"
/// in Arabic, "13:00" in Russian.
std::string TimeText(int hour24);

/// What a found pair asks for.
enum class Asked { HowLong, WhenItEnds, WhenItBegan };
struct PairQuestion {
  Asked asked;
  int start = 0, end = 0, hours = 0;  ///< those of the two cards; the third is asked for
  int answer = 0;                     ///< a number of hours, or an hour of the day from 0 to 23
};
/// From the two cards' kinds and numbers, in either order.
PairQuestion QuestionFor(CardKind a, int numberA, CardKind b, int numberB);

/// The question's words, from the paragraphs of the level's table for that activity: "Vorby started collecting
/// olives at 10am. The time is now 5pm.\nHow long did Vorby collect olives for?" A fragment with an ellipsis, as
/// the Turkish ones have, takes the number in its place.
/// "4 hours", or "1 hour", in the words of the level's table that `paragraph` reads.
std::string HoursText(int hours, const std::function<std::string(int)>& paragraph);
std::string QuestionText(const PairQuestion& question, int activity, const std::function<std::string(int)>& paragraph);

/// The answer as the child sets it: "2pm" ("14:00" in Russian), or "7 hours".
std::string AnswerText(const PairQuestion& question, const std::function<std::string(int)>& paragraph);

}  // namespace vorby::zudezodez::zezozire_zavud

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

/// An hour of the day in 12-hour form, with its half: 0 and 12 read as 12.
struct TwelveHour {
  int hour = 12;
  std::string half;  ///< "am" or "pm"; empty for a number of hours
  friend bool operator==(const TwelveHour&, const TwelveHour&) = default;
};
TwelveHour ToTwelveHour(int hour24);
/// "10am", "12pm", "1pm".
std::string TimeText(int hour24);

/// What a found pair asks for.
enum class Asked { HowLong, WhenItEnds, WhenItBegan };
struct PairQuestion {
  Asked asked;
  int start = 0, end = 0, hours = 0;  ///< those of the two cards; the third is asked for
  TwelveHour answer;
};
/// From the two cards' kinds and numbers, in either order.
PairQuestion QuestionFor(CardKind a, int numberA, CardKind b, int numberB);

/// The question's words, from the paragraphs of the level's table for that activity: "Vorby started collecting
/// olives at 10am. The time is now 5pm.\nHow long did Vorby collect olives for?" A fragment with an ellipsis, as
/// the Turkish ones have, takes the number in its place.
/// "4 hours", or "1 hour", in the words of the level's table that `paragraph` reads.
std::string HoursText(int hours, const std::function<std::string(int)>& paragraph);
std::string QuestionText(const PairQuestion& question, int activity, const std::function<std::string(int)>& paragraph);

/// The answer as the panel shows it: "2pm", or "7" for a number of hours, which `HoursText` writes with its word.
std::string AnswerText(const TwelveHour& answer);

}  // namespace vorby::zudezodez::zezozire_zavud

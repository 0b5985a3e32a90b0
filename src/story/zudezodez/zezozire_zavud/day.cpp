/*
 * Draws the kinds and numbers of the cards, works out the third number from the two that a pair
 * shows, and puts question and answer into words. Hours of the day are reckoned on the 24-hour
 * clock and take the language's own form when written. The functions keep no state: the words come
 * through the `paragraph` function handed in, and the language from TextReader.
 */
#include "story/zudezodez/zezozire_zavud/day.h"

#include <cstdlib>
#include <utility>

#include "texts/plural.h"
#include "texts/text_reader.h"
#include "texts/times_of_day.h"
#include "texts/turkish_suffixes.h"

namespace vorby::zudezodez::zezozire_zavud {
namespace {

// These ranges keep each answer within one day and within the panel's reach: a start at 13 with 8
// hours ends at 21, an end at 14 less 8 hours gives 6, and 9 to 21 is 12 hours, the most that can
// be set.
constexpr int kEarliestStart = 9, kLatestStart = 13, kEarliestEnd = 14, kLatestEnd = 21, kLongest = 8;
constexpr int kNoon = 12, kHoursInDay = 24;

// The remainder of a negative number is negative in C++, so 24 is added before the second one: -3
// gives 21, and 24 gives 0.
int RoundTheDay(int hour) { return (hour % kHoursInDay + kHoursInDay) % kHoursInDay; }

/// The paragraphs of the level's table that questions are made of.
enum Text {
  kTimeIsNow = 75,
  kHourWord = 67,
  kHoursWord = 68,
  kMoreHourWords = 69,  ///< the further forms after a number, where a language has them (`NounForms`)
  // This and the next three each begin a run of seven paragraphs, one per activity: here activity
  // 6 reads 34.
  kDidFor = 28,
  kWillFor = 35,
  kStartedAt = 42,
  kHowLong = 49,
  kWhenDidItStart = 64,
  kWhenWillItEnd = 65,
};

std::string Joined(const std::string& fragment, const std::string& number) {
  const size_t gap = fragment.find("...");
  if (gap == std::string::npos) return fragment + " " + number;
  // Turkish "Vorby ...'de" is "Vorby 13:00'te" and "Vorby 9:00'da".
  return WithSuffixesHeard(TextReader::getLang(), fragment.substr(0, gap) + number + fragment.substr(gap + 3));
}

}  // namespace

PairKinds DrawPairKinds(RandomSource& random) {
  switch (random.Between(0, 2)) {
    case 0:
      return {CardKind::Start, CardKind::End};
    case 1:
      return {CardKind::Start, CardKind::Duration};
    default:
      return {CardKind::End, CardKind::Duration};
  }
}

int DrawCardNumber(CardKind kind, RandomSource& random) {
  switch (kind) {
    case CardKind::Start:
      return random.Between(kEarliestStart, kLatestStart);
    case CardKind::End:
      return random.Between(kEarliestEnd, kLatestEnd);
    case CardKind::Duration:
      break;
  }
  return random.Between(1, kLongest);
}

TwelveHour ToTwelveHour(int hour24) {
  const int hour = RoundTheDay(hour24);
  return {hour % kNoon == 0 ? kNoon : hour % kNoon, hour >= kNoon};
}

// 12 counts as 0 before the half is added: 12am is 0, 12pm is 12 and 2pm is 14.
int FromTwelveHour(const TwelveHour& time) { return time.hour % kNoon + (time.afternoon ? kNoon : 0); }

std::string TimeText(int hour24) { return HourOfDay(hour24); }

PairQuestion QuestionFor(CardKind a, int numberA, CardKind b, int numberB) {
  // Sorting by kind, Start before End before Duration, leaves three cases to tell apart. The two
  // kinds must differ, as DrawPairKinds has them.
  if (a > b) {
    std::swap(a, b);
    std::swap(numberA, numberB);
  }
  PairQuestion question{};
  if (a == CardKind::Start && b == CardKind::End) {
    question = {Asked::HowLong, numberA, numberB, 0, std::abs(numberB - numberA)};
  } else if (a == CardKind::Start) {
    question = {Asked::WhenItEnds, numberA, 0, numberB, RoundTheDay(numberA + numberB)};
  } else {
    question = {Asked::WhenItBegan, 0, numberA, numberB, RoundTheDay(numberA - numberB)};
  }
  return question;
}

std::string HoursText(int hours, const std::function<std::string(int)>& paragraph) {
  // The word takes the form that follows the number in the pupil's language: "1 hour", "2 часа", "5 часов".
  const int place = PlaceAmongMore(PluralOf(TextReader::getLang(), hours));
  const std::string more = place < 0 ? "" : paragraph(kMoreHourWords + place);
  // A negative place takes the word at kHourWord; a further form that is empty falls back on
  // kHoursWord.
  const std::string word = place < 0 ? paragraph(kHourWord) : more.empty() ? paragraph(kHoursWord) : more;
  return std::to_string(hours) + " " + word;
}

std::string QuestionText(const PairQuestion& question, int activity, const std::function<std::string(int)>& paragraph) {
  // "Now" is a sentence of its own: "Vorby will make oil for 4 hours. The time is now 9pm."
  const std::string now = ". " + paragraph(kTimeIsNow) + " ";
  // When the question is how long, hours is still 0 and this text goes unused.
  const std::string hours = HoursText(question.hours, paragraph);
  switch (question.asked) {
    case Asked::HowLong:
      return Joined(paragraph(kStartedAt + activity), TimeText(question.start)) + now + TimeText(question.end) + ".\n" +
             paragraph(kHowLong + activity);
    case Asked::WhenItEnds:
      return Joined(paragraph(kWillFor + activity), hours) + now + TimeText(question.start) + ".\n" +
             paragraph(kWhenWillItEnd);
    case Asked::WhenItBegan:
      break;
  }
  return Joined(paragraph(kDidFor + activity), hours) + now + TimeText(question.end) + ".\n" +
         paragraph(kWhenDidItStart);
}

std::string AnswerText(const PairQuestion& question, const std::function<std::string(int)>& paragraph) {
  return question.asked == Asked::HowLong ? HoursText(question.answer, paragraph) : TimeText(question.answer);
}

}  // namespace vorby::zudezodez::zezozire_zavud

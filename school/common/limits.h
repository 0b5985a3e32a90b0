// What the game can make of each value that a pupil's device sends. A value outside its range is refused, naming its
// field, and nothing of the request is kept. The routes and the import file's history read this one table.
#pragma once

#include <cstdint>
#include <limits>

#include "school/common/dates.h"

namespace vorby::school {

/// The values that a whole number may take, both ends included.
struct Range {
  std::int64_t least = std::numeric_limits<int>::min();
  std::int64_t most = std::numeric_limits<int>::max();

  bool Holds(double value) const { return value >= static_cast<double>(least) && value <= static_cast<double>(most); }
};

namespace limit {
/// A game's time, or the mean time of its answers, in seconds.
constexpr Range kSeconds{0, kDay};
/// Questions asked in one game: an endless game answered once a second for an hour and more.
constexpr Range kAsked{0, 5'000};
/// A rating in one app: 150 points a level, ten levels, and room beyond the last.
constexpr Range kRating{0, 10'000};
/// The level reached in a catch-up or an endless game.
constexpr Range kLevel{0, 1'000};
/// A story level's score, a card's score on the spelling and grammar maps, or an assessment question's.
constexpr Range kScore{0, 100'000};
/// A rating's progress towards the next level, in tenths.
constexpr Range kProgress{0, 10};
constexpr Range kCoins{0, 1'000'000};
/// The story menu's own purse, which the game caps.
constexpr Range kStoryCoins{0, 9'999};
constexpr Range kCoinStreak{0, 366};
/// Experience points in one app.
constexpr Range kExperience{0, 10'000'000};
/// The pet's age, in days, and how often it has been fed its coin of the day.
constexpr Range kPetAge{0, 100'000};
/// The pet's happiness and hunger.
constexpr Range kWellbeing{0, 100};
constexpr Range kTimesPlayed{0, 100'000};
/// A count of anything else.
constexpr Range kCount{0, std::numeric_limits<int>::max()};
/// The latest moment that a pupil's device may give, after the service's clock: a tablet's clock may be a day out.
constexpr Time kLatestAhead = kDay;
/// The earliest moment that a device may give: the first of January 2020, before the game was ever played.
constexpr Time kEarliestDate = 1'577'836'800;
}  // namespace limit

}  // namespace vorby::school

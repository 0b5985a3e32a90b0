// Which levels of a planet's map are open: a table of maps, each with what the rule must leave open.
#include <gtest/gtest.h>

#include "editions/legacy/map_rules.h"
#include "editions/legacy/water_checker.h"

namespace vorby::legacy {
namespace {

const MapStop kBreak{.isBreak = true};
// A case can begin with a stop already open by passing true, which tells what the rule opens apart
// from what it must leave open.
MapStop Scored(int score, bool unlocked = false) { return {.score = score, .unlocked = unlocked}; }
MapStop NotBuilt() { return {.playable = false}; }
MapStop OfYear(int year, int score = 0) { return {.year = year, .score = score}; }
MapStop Film(bool watched) { return {.isVideo = true, .watched = watched}; }

// Takes the stops by value, so the caller's own stay as they were before the refresh. The result
// has one character a stop: '|' for a break, 'o' for open, '-' for locked. A break is tested
// first, so its own unlocked flag never shows.
std::string Open(std::vector<MapStop> stops, int buildYear = 0) {
  RefreshPadlocks(stops, buildYear);
  std::string open;
  for (const MapStop& stop : stops) open += stop.isBreak ? '|' : stop.unlocked ? 'o' : '-';
  return open;
}

TEST(MapRules, ALevelOpensOnceTheOneBeforeIsPassedOrItIsPassedItself) {
  struct Case {
    std::vector<MapStop> stops;
    int buildYear;
    std::string open;
    const char* why;
  };
  // A build year of 0 takes in every year. Each case reads from left to right: with 400, 0, 0 the
  // first level is open as the map's first, the second because 400 passes the one before, and the
  // third stays locked because the second has 0.
  const std::vector<Case> cases = {
      {{Scored(399), Scored(0), Scored(0)}, 0, "o--", "399 is not a pass"},
      {{Scored(400), Scored(0), Scored(0)}, 0, "oo-", "400 is"},
      {{Scored(100), Scored(0), Scored(450)}, 0, "o-o", "a level passed itself stays open"},
      {{Scored(800), Scored(500), Scored(0), kBreak, Scored(0), Scored(0)},
       0,
       "ooo|o-",
       "the first level of a continent needs no score"},
      {{Scored(600), NotBuilt(), Scored(0), Scored(0)}, 0, "o-o-", "a game not built is passed over, and stays locked"},
      {{NotBuilt(), Scored(0)}, 0, "-o", "nor does it hold up the map's first game"},
      {{OfYear(3, 500), OfYear(4), OfYear(3)}, 3, "o-o", "in a year-3 build passing a level opens the next of year 3"},
      {{OfYear(3, 500), OfYear(3), OfYear(4)}, 3, "oo-", "and never one of another year"},
      {{OfYear(3, 500), OfYear(4, 500), OfYear(3)},
       3,
       "o-o",
       "and one of another year, passed, opens the next of this year"},
      {{Scored(0), Scored(0, true)}, 0, "oo", "an open level is never locked"},
      {{Film(false), Scored(0), Scored(0)}, 0, "o--", "a film is open, and the level after it waits for it"},
      {{Scored(500), Film(false), Scored(0)}, 0, "oo-", "a passed level before the film does not open past it"},
      {{Film(false), Scored(450), Scored(0)}, 0, "ooo", "unless that level is passed itself"},
      {{Film(true), Scored(0), Scored(0)}, 0, "oo-", "once watched, the level after it opens"},
      {{Film(true), OfYear(4), NotBuilt(), OfYear(3)}, 3, "o--o", "the next level of this build's year and game"},
      {{Scored(800), Film(true), kBreak, Scored(0), Scored(0)},
       0,
       "oo|o-",
       "a film before a break opens nothing beyond it"},
  };
  for (const Case& c : cases) EXPECT_EQ(Open(c.stops, c.buildYear), c.open) << c.why;
}

// The start is an index into all the stops, breaks and films included. In "-|o-" the year's first
// level therefore stands at 2, after the locked level at 0 and the break at 1.
TEST(MapRules, ASingleYearsBuildOpensItsOwnYearAndStartsTheShipWhereThePupilGoesOn) {
  struct Case {
    std::vector<MapStop> stops;
    int buildYear;
    std::string open;
    int start;
    const char* why;
  };
  // A year-4 level that is open before the rule runs. A plain OfYear(4) in its place would be kept
  // locked by the unwatched film before it, and the start would fall on that film.
  const MapStop open = {.year = 4, .unlocked = true};
  const std::vector<Case> cases = {
      {{Film(false), OfYear(3, 500), OfYear(4)}, 0, "ooo", 0, "every year's build starts at the beginning"},
      {{OfYear(3, 800), kBreak, OfYear(4), OfYear(4)}, 4, "-|o-", 2, "year 4: a year-3 level stays shut, even passed"},
      {{OfYear(3), OfYear(3), kBreak, OfYear(4, 500)}, 3, "o-|-", 0, "year 3: and a year-4 level too"},
      {{OfYear(3), kBreak, Film(false), OfYear(4), OfYear(4), Film(false)},
       4,
       "-|o--o",
       2,
       "a new pupil stands on the film that opens the year, not on the film that closes it"},
      {{OfYear(3), kBreak, Film(false), open, OfYear(4), Film(false)},
       4,
       "-|oo-o",
       3,
       "or on the year's first level when that is open"},
      {{Film(false), open, Film(false), OfYear(4)}, 4, "ooo-", 1, "which is played before the film after it"},
      {{OfYear(3), kBreak, Film(true), OfYear(4, 450), OfYear(4), Film(false)},
       4,
       "-|oooo",
       4,
       "then on the last level open"},
      {{Film(true), OfYear(3, 450), Film(false), OfYear(3), Film(false)},
       3,
       "ooo-o",
       2,
       "and on a film when the next level waits for it"},
      {{Film(false), OfYear(3, 500), OfYear(3, 400), Film(false)},
       3,
       "oooo",
       2,
       "with every level passed, on the last"},
      {{Film(false), OfYear(4, 500), Film(true), OfYear(3), OfYear(4)},
       4,
       "ooo-o",
       4,
       "a watched film opens its year's next level, past one of another year"},
  };
  for (const Case& c : cases) {
    // RefreshPadlocks changes the stops in place, and StartStop needs them with their locks worked
    // out. Open refreshes only a copy of its own and gives back a string, so this second copy has
    // to be refreshed here.
    std::vector<MapStop> stops = c.stops;
    RefreshPadlocks(stops, c.buildYear);
    EXPECT_EQ(Open(c.stops, c.buildYear), c.open) << c.why;
    EXPECT_EQ(StartStop(stops, c.buildYear), c.start) << c.why;
  }
  // Travel goes by year alone here: all of these stops are still locked, as no refresh has run on
  // them. Build year 0 admits a level of any year.
  EXPECT_TRUE(CanTravelTo(OfYear(3), 0));
  EXPECT_TRUE(CanTravelTo(OfYear(3), 3));
  EXPECT_FALSE(CanTravelTo(OfYear(3), 4)) << "the ship never flies to a level of another year";
  EXPECT_TRUE(CanTravelTo(Film(false), 4)) << "but to a film of any";
}

TEST(MapRules, ALockedLevelsCardNamesWhatOpensIt) {
  // The map by index: an unwatched film at 0, unplayed year-3 levels at 1 and 2, a second
  // unwatched film at 3, year 4 at 4, year 3 at 5, a game not built at 6 and a passed level at 7.
  // The locks must be refreshed before a reason is asked for.
  std::vector<MapStop> stops = {Film(false), OfYear(3), OfYear(3),  Film(false),
                                OfYear(4),   OfYear(3), NotBuilt(), OfYear(3, 450)};
  RefreshPadlocks(stops, 3);
  EXPECT_EQ(WhyLocked(stops, 1, 3), Lock::WatchTheFilm);
  // The level just before it, at 1, has a score of 0, so the nearer obstacle is named and not the
  // film at 0.
  EXPECT_EQ(WhyLocked(stops, 2, 3), Lock::PassTheLevel);
  EXPECT_EQ(WhyLocked(stops, 4, 3), Lock::OtherYear);
  EXPECT_EQ(WhyLocked(stops, 5, 3), Lock::WatchTheFilm) << "past the level of another year, the film";
  EXPECT_EQ(WhyLocked(stops, 6, 3), Lock::NotBuilt);
  // Its own 450 is a pass, which opens it although nothing before it has been passed or watched.
  EXPECT_EQ(WhyLocked(stops, 7, 3), Lock::Open);
  EXPECT_EQ(WhyLocked(stops, 0, 3), Lock::Open);
}

TEST(MapRules, ContinentsAreCountedByTheirBreaks) {
  // The two breaks, at 2 and 4, make three continents: stops 0 and 1, stop 3, and stop 5.
  // Continents are numbered from 0, and a break belongs to the count of stops, so the last
  // continent begins at 5.
  const std::vector<MapStop> stops = {Scored(0), Scored(0), kBreak, Scored(0), kBreak, Scored(0)};
  EXPECT_EQ(ContinentCount(stops), 3);
  EXPECT_EQ(ContinentOf(stops, 1), 0);
  EXPECT_EQ(ContinentOf(stops, 3), 1);
  EXPECT_EQ(FirstStopOf(stops, 0), 0);
  EXPECT_EQ(FirstStopOf(stops, 2), 5);
  // A continent the map does not have falls back to the first stop instead of giving an index out
  // of range.
  EXPECT_EQ(FirstStopOf(stops, 7), 0);
}

}  // namespace
}  // namespace vorby::legacy

namespace vorby::legacy {
namespace {

TEST(VodovadiWater, RunsClearOnceWasteFilledWatersIsPassedOrWhenTheBuildHasNoSuchLevel) {
  // The other level is always passed, at 900, so the cases with 0 and 399 also show that its score
  // does not clear the water.
  const auto levels = [](int score) {
    return std::vector<Level>{{.id = "Lvl_f06", .score = 900}, {.id = kWasteFilledWaters, .score = score}};
  };
  EXPECT_FALSE(WaterIsClean(levels(0)));
  EXPECT_FALSE(WaterIsClean(levels(399)));
  EXPECT_TRUE(WaterIsClean(levels(400)));
  EXPECT_TRUE(WaterIsClean({{.id = "Lvl_f06"}}));
}

}  // namespace
}  // namespace vorby::legacy

// Which levels of a planet's map are open. The map's stops are its levels and story films in travel order, with a
// break between continents: a level opens once the level before it has been passed (400 or more), once it has been
// passed itself, or as the first of its continent. A film is always open, and the level after it opens once the film
// has been watched. A level whose game this build lacks stays locked, and the levels beside it count as neighbours.
// A single year's build plays its own year alone: the chain runs over that year's levels, and the others stay shut.
#pragma once

#include <optional>
#include <vector>

namespace vorby::legacy {

struct MapStop {
  bool isBreak = false;  ///< between two continents
  int year = 0;          ///< 0 for a film that every year sees
  int score = 0;
  bool playable = true;  ///< the build has its game
  bool unlocked = false;
  bool isVideo = false;
  bool watched = false;  ///< of a film, by the signed-in pupil
};

/// Opens what the rule opens, and locks what cannot be played; it never locks a level that it finds open.
void RefreshPadlocks(std::vector<MapStop>& stops, int buildYear);

/// Where the ship stands as the map opens. With every year, at the map's beginning. A single year's build puts it on
/// the last level of its year that is open, or, once that is passed and the year's next level waits for a film, on
/// the film: a new pupil finds it on the year's first level, or on the film that opens it.
int StartStop(const std::vector<MapStop>& stops, int buildYear);

/// What a locked level's card tells the pupil to do, in words of what the map shows: the level to pass or the film
/// to watch is the stop that the level waits on.
enum class Lock { Open, PassTheLevel, WatchTheFilm, NotBuilt, OtherYear };
Lock WhyLocked(const std::vector<MapStop>& stops, int stop, int buildYear);
/// The stop before a level that counts for it: a break, a film, a level that this build plays, or none at the map's
/// start. A level of another year, or one whose game is missing, is passed over.
std::optional<int> WaitsOn(const std::vector<MapStop>& stops, int stop, int buildYear);

/// Whether the ship flies to a stop that is tapped: a film of any year, and a level of this build's year.
bool CanTravelTo(const MapStop& stop, int buildYear);

/// The number of breaks before a stop.
int ContinentOf(const std::vector<MapStop>& stops, int stop);
/// The first stop of a continent: the one after its break, and 0 for the first continent or one that is not there.
int FirstStopOf(const std::vector<MapStop>& stops, int continent);
int ContinentCount(const std::vector<MapStop>& stops);

}  // namespace vorby::legacy

#include "editions/legacy/map_rules.h"

#include <algorithm>

#include "editions/legacy/records.h"

namespace vorby::legacy {
namespace {

bool Fits(const MapStop& stop, int buildYear) { return buildYear == 0 || stop.year == buildYear; }

/// The stop before `stop` that counts for it: a break, a film, a playable level, or none at the map's start.
std::optional<int> CountedBefore(const std::vector<MapStop>& stops, int stop) {
  for (int before = stop - 1; before >= 0; --before) {
    if (stops[before].isBreak || stops[before].playable) return before;
  }
  return std::nullopt;
}

/// After a watched film, the next level of this build's year on its continent opens. The first level of the next
/// continent needs nothing to open, so the search stops at the break.
void RefreshNextLevel(std::vector<MapStop>& stops, int film, int buildYear) {
  for (int next = film + 1; next < std::ssize(stops) && !stops[next].isBreak; ++next) {
    if (!stops[next].playable || !Fits(stops[next], buildYear)) continue;
    stops[next].unlocked = true;
    return;
  }
}

/// Whether the stop before a level lets it open: none at the map's start, a break, or a level passed. A film does
/// not: the level after it waits until it is watched.
bool Follows(const std::vector<MapStop>& stops, std::optional<int> before) {
  if (!before) return true;
  const MapStop& stop = stops[*before];
  return stop.isBreak || (!stop.isVideo && stop.score >= kPassScore);
}

}  // namespace

std::optional<int> RefreshPadlocks(std::vector<MapStop>& stops, int buildYear) {
  std::optional<int> lastOpened;
  for (int i = 0; i < std::ssize(stops); ++i) {
    MapStop& stop = stops[i];
    if (stop.isBreak) continue;
    if (stop.isVideo) {
      stop.unlocked = true;
      if (stop.watched) RefreshNextLevel(stops, i, buildYear);
      // A year-4 build starts its ship on the last film for every year that it passes, as on a level.
      if (buildYear == 4 && stop.year == 0 && i > 0) lastOpened = i;
      continue;
    }
    if (!stop.playable) {
      stop.unlocked = false;
      continue;
    }
    if (Fits(stop, buildYear) && (Follows(stops, CountedBefore(stops, i)) || stop.score >= kPassScore)) {
      stop.unlocked = true;
      lastOpened = i;
    }
  }
  // The level after the last one opened, once that is passed or watched, even of another year.
  if (lastOpened && (stops[*lastOpened].score >= kPassScore || stops[*lastOpened].watched)) {
    for (int next = *lastOpened + 1; next < std::ssize(stops) && !stops[next].isBreak; ++next) {
      if (!stops[next].playable) continue;
      stops[next].unlocked = true;
      break;
    }
  }
  return lastOpened;
}

bool CanTravelTo(const MapStop& stop, int buildYear) { return stop.isVideo || Fits(stop, buildYear); }

int ContinentOf(const std::vector<MapStop>& stops, int stop) {
  return static_cast<int>(std::count_if(stops.begin(), stops.begin() + std::clamp<int>(stop, 0, stops.size()),
                                        [](const MapStop& s) { return s.isBreak; }));
}

int FirstStopOf(const std::vector<MapStop>& stops, int continent) {
  int breaks = 0;
  for (int i = 0; continent > 0 && i < std::ssize(stops); ++i) {
    if (stops[i].isBreak && ++breaks == continent) return i + 1 < std::ssize(stops) ? i + 1 : 0;
  }
  return 0;
}

int ContinentCount(const std::vector<MapStop>& stops) { return ContinentOf(stops, static_cast<int>(stops.size())) + 1; }

}  // namespace vorby::legacy

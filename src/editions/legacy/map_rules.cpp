#include "editions/legacy/map_rules.h"

#include <algorithm>

#include "editions/legacy/records.h"

namespace vorby::legacy {
namespace {

bool Fits(const MapStop& stop, int buildYear) { return buildYear == 0 || stop.year == buildYear; }

/// The stop before `stop` that counts for it: a break, a playable level, or none at the map's start.
std::optional<int> CountedBefore(const std::vector<MapStop>& stops, int stop) {
  for (int before = stop - 1; before >= 0; --before) {
    if (stops[before].isBreak || stops[before].playable) return before;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> RefreshPadlocks(std::vector<MapStop>& stops, int buildYear) {
  std::optional<int> lastOpened;
  for (int i = 0; i < std::ssize(stops); ++i) {
    MapStop& stop = stops[i];
    if (stop.isBreak) continue;
    if (!stop.playable) {
      stop.unlocked = false;
      continue;
    }
    const std::optional<int> before = CountedBefore(stops, i);
    const bool follows = !before || stops[*before].isBreak || stops[*before].score >= kPassScore;
    if (Fits(stop, buildYear) && (follows || stop.score >= kPassScore)) {
      stop.unlocked = true;
      lastOpened = i;
    }
  }
  // The level after the last one opened, once that is passed, even of another year.
  if (lastOpened && stops[*lastOpened].score >= kPassScore) {
    for (int next = *lastOpened + 1; next < std::ssize(stops) && !stops[next].isBreak; ++next) {
      if (!stops[next].playable) continue;
      stops[next].unlocked = true;
      break;
    }
  }
  return lastOpened;
}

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

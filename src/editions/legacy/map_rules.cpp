#include "editions/legacy/map_rules.h"

#include <algorithm>

#include "editions/legacy/records.h"

namespace vorby::legacy {
namespace {

bool Fits(const MapStop& stop, int buildYear) { return buildYear == 0 || stop.year == buildYear; }

/// A level that this build plays: its game is there and, in a single year's build, it is of that year.
bool OwnLevel(const MapStop& stop, int buildYear) {
  return !stop.isBreak && !stop.isVideo && stop.playable && Fits(stop, buildYear);
}

/// The level that a film opens: the next of the build's own on its continent, unless another film comes first.
std::optional<int> OpenedBy(const std::vector<MapStop>& stops, int film, int buildYear) {
  for (int next = film + 1; next < std::ssize(stops) && !stops[next].isBreak && !stops[next].isVideo; ++next) {
    if (OwnLevel(stops[next], buildYear)) return next;
  }
  return std::nullopt;
}

/// Whether the stop before a level lets it open: none at the map's start, a break, or a level passed. A film does
/// not: the level after it waits until it is watched.
bool Follows(const std::vector<MapStop>& stops, std::optional<int> before) {
  if (!before) return true;
  const MapStop& stop = stops[*before];
  return stop.isBreak || (!stop.isVideo && stop.score >= kPassScore);
}

}  // namespace

// Passing over the levels that the build does not play makes the chain run over its own.
std::optional<int> WaitsOn(const std::vector<MapStop>& stops, int stop, int buildYear) {
  for (int before = stop - 1; before >= 0; --before) {
    if (stops[before].isBreak || stops[before].isVideo || OwnLevel(stops[before], buildYear)) return before;
  }
  return std::nullopt;
}

void RefreshPadlocks(std::vector<MapStop>& stops, int buildYear) {
  for (int i = 0; i < std::ssize(stops); ++i) {
    MapStop& stop = stops[i];
    if (stop.isBreak) continue;
    if (stop.isVideo) {
      stop.unlocked = true;
      if (const std::optional<int> opened = OpenedBy(stops, i, buildYear); opened && stop.watched) {
        stops[*opened].unlocked = true;
      }
      continue;
    }
    if (!stop.playable) {
      stop.unlocked = false;
      continue;
    }
    if (Fits(stop, buildYear) && (Follows(stops, WaitsOn(stops, i, buildYear)) || stop.score >= kPassScore)) {
      stop.unlocked = true;
    }
  }
}

int StartStop(const std::vector<MapStop>& stops, int buildYear) {
  if (buildYear == 0) return 0;
  std::optional<int> lastOpen;
  for (int i = 0; i < std::ssize(stops); ++i) {
    if (OwnLevel(stops[i], buildYear) && stops[i].unlocked) lastOpen = i;
  }
  // An open level not yet passed is played first; after it, the year's next level may wait for a film.
  if (lastOpen && stops[*lastOpen].score < kPassScore) return *lastOpen;
  for (int next = lastOpen ? *lastOpen + 1 : 0; next < std::ssize(stops); ++next) {
    if (!OwnLevel(stops[next], buildYear)) continue;
    const std::optional<int> before = WaitsOn(stops, next, buildYear);
    if (before && stops[*before].isVideo && !stops[*before].watched) return *before;
    return lastOpen.value_or(next);
  }
  return lastOpen.value_or(0);
}

Lock WhyLocked(const std::vector<MapStop>& stops, int stop, int buildYear) {
  const MapStop& level = stops.at(stop);
  if (level.isBreak || level.isVideo || level.unlocked) return Lock::Open;
  if (!level.playable) return Lock::NotBuilt;
  if (!Fits(level, buildYear)) return Lock::OtherYear;
  const std::optional<int> before = WaitsOn(stops, stop, buildYear);
  return before && stops[*before].isVideo ? Lock::WatchTheFilm : Lock::PassTheLevel;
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

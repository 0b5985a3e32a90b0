// The short films on a planet's story map: which a map shows and where, and whether the pupil has seen each.
#pragma once

#include <string>
#include <vector>

#include "service/records/app.h"

namespace vorby::maps {

/// How a film goes: the friends arrive and meet Vezizodav's mischief, or they leave with it mended.
enum class Plot { Arrival, Farewell };

/// One film, from content/catalogues/menus/story_videos.tsv, with its words in the pupil's language from
/// content/texts/tables/StoryFilms.tsv.
struct StoryVideo {
  /// Never starts with "L", which a level's does.
  std::string id;
  std::string title;
  /// The level that it follows on the map; empty for the map's start, and "end" for after its last level.
  std::string after;
  Plot plot = Plot::Arrival;
  /// What is told in turn as the film goes, one for each of its plot's scenes.
  std::vector<std::string> lines;
};

inline constexpr char kAtTheEnd[] = "end";

/// The app's films, in the catalogue's order.
std::vector<StoryVideo> StoryVideos(const ZavadApp& app);
/// The films of a planet, whichever app tells its story, by their ids: "Vid_", the planet's name in small letters and
/// the plot.
std::vector<StoryVideo> PlanetVideos(std::string_view planet);

/// Whether the signed-in pupil has started or watched the film on this device.
bool Watched(const std::string& id);
void MarkWatched(const std::string& id);

}  // namespace vorby::maps

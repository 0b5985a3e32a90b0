#include "hub/maps/story_videos.h"

#include <cctype>

#include "engine/platform/preferences.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/sheet.h"

namespace vorby::maps {
namespace {

constexpr int kLinesPerPlot = 5;

/// Each pupil on the device has seen films of their own.
std::string WatchedKey(const std::string& id) { return std::to_string(ZavadSave::save->pInfo.pupil_id) + id; }

template <typename Keeps>
std::vector<StoryVideo> VideosWhere(Keeps keeps) {
  std::vector<StoryVideo> videos;
  ForEachRow("catalogues/menus/story_videos", [&](const SheetRow& row) {
    if (!keeps(row)) return;
    StoryVideo video{.id = row.Text(1),
                     .title = AppText(row.Text(3)),
                     .after = row.Cell(2),
                     .plot = static_cast<Plot>(row.Choice(4, {"arrival", "farewell"})),
                     .lines = row.List(5)};
    row.Require(!video.id.starts_with('L'), "a film's id must not start with L, which marks a level");
    row.Require(std::ssize(video.lines) == kLinesPerPlot, "a film tells five lines, one for each of its scenes");
    videos.push_back(std::move(video));
  });
  return videos;
}

}  // namespace

std::vector<StoryVideo> StoryVideos(const ZavadApp& app) {
  return VideosWhere([&](const SheetRow& row) { return row.Text(0) == app.id; });
}

std::vector<StoryVideo> PlanetVideos(std::string_view planet) {
  std::string prefix = "Vid_";
  for (const char letter : planet) prefix += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  prefix += '_';
  return VideosWhere([&](const SheetRow& row) { return row.Text(1).starts_with(prefix); });
}

bool Watched(const std::string& id) { return prefs::GetInt(WatchedKey(id)) == 1; }

void MarkWatched(const std::string& id) { prefs::SetInt(WatchedKey(id), 1); }

}  // namespace vorby::maps

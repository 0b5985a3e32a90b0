#include "hub/maps/story_videos.h"

#include "engine/platform/preferences.h"
#include "service/zavad_save.h"
#include "texts/sheet.h"

namespace vorby::maps {
namespace {

constexpr int kLinesPerPlot = 5;

/// Each pupil on the device has seen films of their own.
std::string WatchedKey(const std::string& id) { return std::to_string(ZavadSave::save->pInfo.pupil_id) + id; }

}  // namespace

std::vector<StoryVideo> StoryVideos(const ZavadApp& app) {
  std::vector<StoryVideo> videos;
  ForEachRow("catalogues/menus/story_videos", [&](const SheetRow& row) {
    if (row.Text(0) != app.id) return;
    StoryVideo video{.id = row.Text(1),
                     .title = row.Text(3),
                     .after = row.Cell(2),
                     .plot = static_cast<Plot>(row.Choice(4, {"arrival", "farewell"})),
                     .lines = row.List(5)};
    row.Require(!video.id.starts_with('L'), "a film's id must not start with L, which marks a level");
    row.Require(std::ssize(video.lines) == kLinesPerPlot, "a film tells five lines, one for each of its scenes");
    videos.push_back(std::move(video));
  });
  return videos;
}

bool Watched(const std::string& id) { return prefs::GetInt(WatchedKey(id)) == 1; }

void MarkWatched(const std::string& id) { prefs::SetInt(WatchedKey(id), 1); }

}  // namespace vorby::maps

#include "hub/maps/story_videos.h"

#include <cctype>
#include <optional>

#include "engine/platform/preferences.h"
#include "service/zavad_save.h"
#include "texts/sheet.h"
#include "texts/text_reader.h"

namespace vorby::maps {
namespace {

constexpr int kLinesPerPlot = 5;
constexpr char kFilmWords[] = "StoryFilms";

/// Each pupil on the device has seen films of their own.
std::string WatchedKey(const std::string& id) { return std::to_string(ZavadSave::save->pInfo.pupil_id) + id; }

/// The film's words in the pupil's language, from its table: the title keyed by the film's id and each line by the id
/// and the line's number, "Vid_meso_arrival|Welcome to Meso" and "Vid_meso_arrival_1|Deep in the jungle...". A cell
/// left empty, or not keyed as its English is, reads in English.
std::optional<std::string> FilmText(const std::string& key) {
  const std::optional<std::string> local = KeyedText(kFilmWords, 0, key, TextReader::getLang());
  return local ? local : KeyedText(kFilmWords, 0, key, kEnglish);
}

template <typename Keeps>
std::vector<StoryVideo> VideosWhere(Keeps keeps) {
  std::vector<StoryVideo> videos;
  ForEachRow("catalogues/menus/story_videos", [&](const SheetRow& row) {
    if (!keeps(row)) return;
    StoryVideo video{
        .id = row.Text(1), .after = row.Cell(2), .plot = static_cast<Plot>(row.Choice(3, {"arrival", "farewell"}))};
    row.Require(!video.id.starts_with('L'), "a film's id must not start with L, which marks a level");
    const std::optional<std::string> title = FilmText(video.id);
    row.Require(title.has_value(), "the film has no title in its table of words");
    video.title = *title;
    while (const std::optional<std::string> line = FilmText(video.id + "_" + std::to_string(video.lines.size() + 1))) {
      video.lines.push_back(*line);
    }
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

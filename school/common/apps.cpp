/*
 * Parses the embedded catalogue into App records on first use and finds them by any of their four
 * keys. Apps() holds the one list, and the lookups search it in order and return pointers into it.
 * The list never changes once built, so those pointers stay good while the program runs.
 */
#include "school/common/apps.h"

#include <algorithm>

#include "school/common/embedded.h"
#include "school/common/text.h"

namespace vorby::school {
namespace {

using Cells = std::vector<std::string_view>;

// Finds cells by the heading's names, so the columns may stand in any order. A number that cannot
// be read makes std::stoi throw.
App ReadApp(const Cells& header, const Cells& row) {
  const auto cell = [&](std::string_view column) {
    return std::string(row.at(std::find(header.begin(), header.end(), column) - header.begin()));
  };
  return {.id = cell("id"),
          .name = cell("fullAppName"),
          .galaxy_id = std::stoi(cell("backendID")),
          .game_id = std::stoi(cell("gameID")),
          .service_key = cell("service_key"),
          .subject = cell("subject"),
          .story_mode = cell("storyMode") == "1"};
}

std::vector<App> ReadCatalogue() {
  std::vector<App> apps;
  Cells header;
  for (std::string_view line : Split(kAppCatalogue, "\n")) {
    if (line.empty() || line.starts_with('#')) continue;
    // The first line that is neither empty nor a "#" note is the heading.
    if (header.empty()) {
      header = Split(line, "\t");
    } else {
      apps.push_back(ReadApp(header, Split(line, "\t")));
    }
  }
  return apps;
}

// The member pointer picks the key to compare; the first match wins.
template <typename Field, typename Value>
const App* Find(Field App::*field, const Value& value) {
  const auto found = std::find_if(Apps().begin(), Apps().end(), [&](const App& app) { return app.*field == value; });
  return found == Apps().end() ? nullptr : &*found;
}

}  // namespace

const std::vector<App>& Apps() {
  static const std::vector<App> apps = ReadCatalogue();
  return apps;
}

const App* AppWithId(std::string_view id) { return Find(&App::id, id); }
const App* AppOfGalaxy(int galaxy_id) { return Find(&App::galaxy_id, galaxy_id); }
const App* AppOfGame(int game_id) { return Find(&App::game_id, game_id); }
const App* AppOfServiceKey(std::string_view service_key) { return Find(&App::service_key, service_key); }

}  // namespace vorby::school

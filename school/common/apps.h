// The subject apps, read from the same catalogue as the game's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorby::school {

/// One app. The game names it in four ways, depending on the request; the database always holds `galaxy_id`.
struct App {
  std::string id;
  std::string name;   ///< As the game's menus show it, such as "Addition and Subtraction".
  int galaxy_id = 0;  ///< `backendID` in the catalogue.
  int game_id = 0;
  std::string service_key;
  std::string subject;
  bool story_mode = false;
};

/// The galaxies that the service treats in a way of their own.
namespace galaxy {
constexpr int kSpelling = 10;
constexpr int kAddition = 14;
constexpr int kPhonics = 26;
constexpr int kAssessments = 35;
constexpr int kTablesCheck = 22;
constexpr int kMathsCatchUp = 23;
constexpr int kLiteracyCatchUp = 24;
constexpr int kSpellingSats = 38;
constexpr int kInfantArithmetic = 39;
}  // namespace galaxy

/// Every app, in the game's order.
const std::vector<App>& Apps();

// Each gives null when there is no such app.
const App* AppWithId(std::string_view id);
const App* AppOfGalaxy(int galaxy_id);
const App* AppOfGame(int game_id);
const App* AppOfServiceKey(std::string_view service_key);

}  // namespace vorby::school

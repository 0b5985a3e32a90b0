// What the three story maps share: which levels can be offered, how they look, and how they are opened.
#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "service/records/app.h"
#include "service/records/progress.h"

namespace vorby::maps {

/// The place of the app menu's story page, to which a level returns.
inline constexpr Vec3 kMapPlace{16, 80, -50};

/// A story game that a card map hands out, from content/catalogues/menus/card_games.tsv.
enum class GameList { Cards, Morphology };

/// The app's levels in the catalogue's order, without those that this build has no scene for.
std::vector<Levels> PlanetLevels(const ZavadApp& app);
/// The same for one of the app's lists of card games.
std::vector<Levels> CardGames(const ZavadApp& app, GameList list);

/// 0 to 3.
int GemsFor(int score);
/// The best score that a card map's games have stored for a topic; 0 for none.
int TopicScore(const std::string& topicKey);

/// The level's card picture, or no picture when none has been made.
Picture Screenshot(const Levels& level);
/// The current app's planet.
Picture PlanetPicture();

/// Opens a scene from which the pupil comes back to the map.
void LaunchFromMap(const std::string& scene);
/// The same for a game that asks about one topic, and stores its score under that topic's key.
void LaunchWithTopic(const std::string& scene, const std::string& topicKey);

}  // namespace vorby::maps

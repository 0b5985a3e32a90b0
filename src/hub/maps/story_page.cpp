#include "hub/maps/story_page.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/kit/places.h"
#include "hub/maps/card_map.h"
#include "hub/maps/planet_map.h"
#include "hub/maps/ship.h"
#include "hub/maps/story_levels.h"
#include "hub/maps/story_videos.h"
#include "hub/menu/tiles.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/text_reader.h"
#include "topics/common/stored_values.h"
#include "topics/words/spelling_words.h"

namespace vorby::maps {
namespace {

/// Four of them fit in a row, below the heading.
constexpr Vec2 kModeTileSize{6.6, 7.4};
constexpr char kOnTheGround[] = "PlanetMap";
constexpr Rect kTileArea{{2, 5}, {30, 14}};

/// Shows one screen of the story page at a time, starting from the choice of modes whenever the page is opened.
class StoryScreens : public Component {
 public:
  std::function<void()> leave;
  /// The choice of modes, or else the only map.
  Ref<Object> first;
  Ref<Object> screens;
  /// Space around the planet, hidden behind the planet map, which is on the planet's ground.
  Ref<Object> orbit;

  void Open(Ref<Object> screen) {
    for (const Ref<Object>& other : screens->children()) other->SetActive(other == screen);
    orbit->SetActive(screen->name() != kOnTheGround);
  }
  void Back() { first->activeSelf() ? leave() : Open(first); }
  void OnEnable() override { Open(first); }
};

/// One way to play the story: a screen to show or a scene to open.
struct Mode {
  menu::Tile tile;
  Ref<Object> screen;
  std::string scene;
};

const ZavadApp& App() { return ZavadSave::save->CurrentApp(); }

/// Space, with the app's planet rising at the foot.
Ref<Object> AddOrbit(Ref<Node> page) {
  const Ref<Object> orbit = NewObject(page, "Orbit");
  kit::Sky(orbit, kit::kSpaceColours);
  kit::Stars(orbit, 80, kit::kBelowHeading);
  kit::Prop(orbit, "art/planets/ringed", {29.6, 15.7}, 2, kit::Motion::Bob);
  kit::Glow(orbit, {30, -1}, 17, kit::kCalm.WithAlpha(0.35f));
  AddSprite(orbit, PlanetPicture(), {30.5, -1.2}, 9);
  return orbit;
}

Ref<Object> NewScreen(Ref<Node> screens, const char* name, const std::string& heading) {
  const Ref<Object> screen = NewObject(screens, name);
  kit::Heading(screen, AppText(heading));
  return screen;
}

// Each of these screens is empty when it would have nothing on it.

Ref<Object> PlanetScreen(Ref<Node> screens, const StoryOptions& options, Ref<Node> backButton) {
  std::vector<Levels> levels = PlanetLevels(App());
  std::erase_if(levels, [&](const Levels& level) { return level.levelPath == options.learnGame; });
  if (levels.empty()) return {};
  const Ref<Object> screen = NewObject(screens, kOnTheGround);
  const auto map = screen->Add<StorymodeMap>();
  map->backButton = backButton;
  map->Setup(std::move(levels), StoryVideos(App()));
  // On a sign over the planet's sky, in the planet's colour.
  const Colour colour = kit::ColoursOf(App().planetName).accent;
  kit::Sign(screen, {16, 16.75}, {11, 1.7}, AppText("Planet {}", PlanetName(App().planetName)), 10, colour);
  return screen;
}

/// By level, and within a level by school year.
std::vector<topics::Topic> SpellingTopics() {
  std::vector<words::Entry> entries = words::SpellingSheet().Topics();
  std::stable_sort(entries.begin(), entries.end(), [](const words::Entry& a, const words::Entry& b) {
    return a.level != b.level ? a.level < b.level : a.year < b.year;
  });
  std::vector<topics::Topic> topics;
  for (const words::Entry& entry : entries) {
    topics.push_back({.key = entry.topicKey, .name = entry.topicName, .level = entry.level});
  }
  return topics;
}

std::vector<CardPage> PagesOf(MapKind kind) {
  if (kind == MapKind::Spelling) return SpellingPages(SpellingTopics(), PupilStanding());
  return TopicPages(topics::GenericGetZavadText::Current()->Topics(), PupilStanding());
}

Ref<Object> CardScreen(Ref<Node> screens, MapKind kind) {
  std::vector<Levels> games = CardGames(App(), GameList::Cards);
  if (games.empty()) return {};
  std::vector<CardPage> pages = PagesOf(kind);
  if (pages.empty()) return {};
  const Ref<Object> screen = NewScreen(screens, "CardMap", AppText("{} Story", AppText(App().shortName)));
  const auto map = screen->Add<BasicStorymodeMap>();
  map->showsTrophies = kind == MapKind::Spelling;
  map->Setup(std::move(pages), std::move(games));
  return screen;
}

/// These games store their scores under keys of their own.
void PlayMorphology(const std::string& scene) {
  ZavadSave::save->storyModeMap = true;
  LaunchFromMap(scene);
}

Ref<Object> MorphologyScreen(Ref<Node> screens) {
  const std::vector<Levels> games = CardGames(App(), GameList::Morphology);
  if (games.empty()) return {};
  const Ref<Object> screen = NewScreen(screens, "MorphologyList", "Morphology");
  std::vector<menu::Tile> tiles;
  for (const Levels& game : games) {
    const Picture screenshot = Screenshot(game);
    tiles.push_back({LevelTitle(game.id, game.name), screenshot ? screenshot : PlanetPicture(), kit::kPaper});
  }
  const auto buttons = menu::AddTiles(screen, tiles, kTileArea, {9, 7.4});
  for (size_t i = 0; i < games.size(); ++i) {
    buttons[i]->OnTap([scene = games[i].levelPath] { PlayMorphology(scene); });
    kit::Gems(kit::Pill(buttons[i], {0, -4.7}, {4.6, 1.5}), {}, 1.1f, GemsFor(games[i].score));
  }
  return screen;
}

constexpr char kForestScene[] = "Heim/EnchantedForest";

std::vector<Mode> BuildModes(Ref<Node> screens, const StoryOptions& options, Ref<Node> backButton) {
  std::vector<Mode> modes;
  const auto offer = [&](menu::Tile tile, Ref<Object> screen) {
    if (screen) modes.push_back({.tile = std::move(tile), .screen = screen});
  };
  const menu::Tile story{"Story Levels", "stock/rocket", kit::kCalm};
  if (options.kind == MapKind::Planet) offer(story, PlanetScreen(screens, options, backButton));
  if (options.kind == MapKind::Topics) offer(story, CardScreen(screens, options.kind));
  if (options.kind == MapKind::Spelling) {
    offer({"Spelling", "stock/input-latin-letters", kit::kCalm}, CardScreen(screens, options.kind));
    offer({"Morphology", "stock/puzzle-piece", kit::kAttention}, MorphologyScreen(screens));
    // Heim's forest walk, in a build that has it.
    if (SceneExists(kForestScene)) {
      modes.push_back({.tile = {"Enchanted Forest", "stock/evergreen-tree", kit::kGo}, .scene = kForestScene});
    }
  }
  if (SceneExists(options.easyGame)) {
    modes.push_back({.tile = {"Easy Game", "stock/joystick", kit::kGo}, .scene = options.easyGame});
  }
  return modes;
}

Ref<Object> ModeScreen(Ref<StoryScreens> story, const std::vector<Mode>& modes) {
  const Ref<Object> screen = NewScreen(story->screens, "ModeSelect", "Choose your adventure");
  SetupShip(screen, {4.5, 2.8}, 3.4f);
  std::vector<menu::Tile> tiles;
  for (const Mode& mode : modes) tiles.push_back(mode.tile);
  const auto buttons = menu::AddTiles(screen, tiles, kTileArea, kModeTileSize);
  for (size_t i = 0; i < modes.size(); ++i) {
    if (modes[i].screen) {
      buttons[i]->OnTap(story, &StoryScreens::Open, modes[i].screen);
    } else {
      buttons[i]->OnTap([scene = modes[i].scene] { LaunchFromMap(scene); });
    }
  }
  return screen;
}

}  // namespace

bool BuildStoryPage(Ref<Node> page, const StoryOptions& options) {
  const Ref<Object> orbit = AddOrbit(page);
  const auto story = page->Add<StoryScreens>();
  story->orbit = orbit;
  story->leave = options.leave;
  story->screens = NewObject(page, "Screens");
  // Level with the heading, and in the screen's left corner, as on the menus' other pages.
  const auto backButton = KeepToEdges(kit::BackButton(page), {-1, 0})->OnTap(story, &StoryScreens::Back);
  const std::vector<Mode> modes = BuildModes(story->screens, options, backButton);
  story->first = modes.size() == 1 && modes[0].screen ? modes[0].screen : ModeScreen(story, modes);
  return !modes.empty();
}

}  // namespace vorby::maps

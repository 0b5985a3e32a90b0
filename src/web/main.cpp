// The game in a browser: what the page calls. The page owns the loop; see site/build/launch.js.
#include <emscripten/bind.h>

#include <random>

#include "editions/home/home_edition.h"
#include "editions/school/school_edition.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "framework/page/embedded_level.h"
#include "web/runtime.h"

namespace vorby::web {
namespace {

using emscripten::val;
using Settings = std::map<std::string, std::string>;

constexpr char kFirstScene[] = "App/Intro";
/// The page's "edition" setting: "home" plays the home edition, anything else the school's.
constexpr char kEditionSetting[] = "edition";

/// It lasts as long as the page.
struct Game {
  Game(const std::string& dataFolder, const Settings& settings)
      : runtime({.seed = std::random_device()(),
                 .dataFolder = dataFolder,
                 .devices = true,
                 .platform = Platform::Browser,
                 .settings = settings}) {}

  Window window;
  Runtime runtime;
};

std::optional<Game> game;

void StartGame(const std::string& dataFolder, const std::string& settingsJson) {
  const Settings settings = FromJson<Settings>(settingsJson).value_or(Settings());
  const auto edition = settings.find(kEditionSetting);
  if (edition != settings.end() && edition->second == "home") {
    UseEdition(std::make_unique<HomeEdition>());
  } else {
    UseEdition(std::make_unique<SchoolEdition>());
  }
  game.emplace(dataFolder, settings);
  LoadScene(kFirstScene);
}

/// False when there is no such scene. `callPage` takes the name of one of the host page's functions.
bool StartLevel(const std::string& scene, const std::string& dataPath, val callPage) {
  if (!SceneExists(scene)) return false;
  UseEdition(std::make_unique<SchoolEdition>());
  game.emplace("", Settings());
  EmbedLevel(scene, {dataPath, [callPage](const std::string& name) mutable { callPage(name); }});
  return true;
}

/// What a frame did, as the page reads it.
enum class PageFrame { Finished = 0, Drawn = 1, Unchanged = 2, NothingDue = 3 };

/// The page asks the display for the next frame only after one that drew; otherwise the screen stands still, and a
/// timer at the game's own rate is enough.
int Frame() {
  const Window::Shown shown = game->window.Frame(game->runtime);
  if (game->runtime.finished()) return static_cast<int>(PageFrame::Finished);
  switch (shown) {
    case Window::Shown::Drawn:
      return static_cast<int>(PageFrame::Drawn);
    case Window::Shown::Unchanged:
      return static_cast<int>(PageFrame::Unchanged);
    case Window::Shown::NothingDue:
      break;
  }
  return static_cast<int>(PageFrame::NothingDue);
}

/// A named message from the host page, with a whole number or a text.
void Send(const std::string& message, val argument) {
  if (argument.isNumber()) {
    MainCamera()->Send(message, argument.as<int>());
  } else {
    MainCamera()->Send(message, argument.as<std::string>());
  }
}

void Type(const std::string& text) { input::Post({.type = input::Event::Type::Text, .text = text}); }

void PressKey(const std::string& key) {
  input::Post({.type = input::Event::Type::KeyDown, .text = key});
  input::Post({.type = input::Event::Type::KeyUp, .text = key});
}

EMSCRIPTEN_BINDINGS(game) {
  emscripten::function("startGame", StartGame);
  emscripten::function("startLevel", StartLevel);
  emscripten::function("frame", Frame);
  emscripten::function("send", Send);
  emscripten::function("type", Type);
  emscripten::function("pressKey", PressKey);
  emscripten::function("releaseGraphics", ReleaseGraphics);
}

}  // namespace

Runtime& PageRuntime() { return game.value().runtime; }

}  // namespace vorby::web

// The lobby: a starting line in space, with its three screens.
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "multiplayer/orchestrator.h"
#include "multiplayer/screens/canvas_utilities.h"
#include "multiplayer/screens/create_screen.h"
#include "multiplayer/screens/list_screen.h"
#include "multiplayer/screens/room_screen.h"

namespace vorby::multiplayer {
namespace {

void Backdrop(Scene& scene) {
  const kit::PlanetColours& colours = kit::kSpaceColours;
  kit::Sky(scene, colours);
  kit::Stars(scene, 80, kit::kBelowHeading);
  // In the heading's row, which keeps to a taller screen's top.
  KeepToEdges(kit::Prop(scene, "art/planets/ringed", {29.6, 15.6}, 2, kit::Motion::Bob), {1, 1});
  kit::Mesas(scene, 7, colours.far, {.shift = 5});
  kit::Hills(scene, 4.6f, colours.middle, {.relief = 1.4f, .shift = 20});
  kit::Hills(scene, 2.6f, colours.near, {.relief = 0.8f, .shift = 9});
}

/// Built while it is shown, and then put away until it is wanted.
template <class Screen, class... Args>
Ref<Screen> AddScreen(Scene& scene, const char* name, Args... args) {
  const Ref<Screen> screen = NewObject(scene, name)->Add<Screen>(args...);
  screen->SetLayer(Layer::Hud);
  screen->Build();
  screen->SetActive(false);
  return screen;
}

void Build(Scene& scene) {
  Backdrop(scene);
  const auto lobby = NewObject(scene, "LobbyOrchestrator")->Add<LobbyOrchestrator>();
  lobby->matchmaking = MatchmakingService::Create();
  lobby->canvas = NewObject(scene, "Canvas")->Add<CanvasUtilities>();
  lobby->canvas->Build();
  lobby->mainLobbyScreen = AddScreen<MainLobbyScreen>(scene, "MainLobbyScreen", lobby->matchmaking);
  lobby->createScreen = AddScreen<CreateLobbyScreen>(scene, "CreateLobbyScreen", lobby->canvas);
  lobby->roomScreen = AddScreen<RoomScreen>(scene, "RoomScreen");
}

const SceneEntry kScene(kLobbyScene, Build);

}  // namespace
}  // namespace vorby::multiplayer

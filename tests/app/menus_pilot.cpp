// A build of only some areas may have no menus. Empty scenes take their place, so that a game can still be left.
#include "app/destinations.h"
#include "framework/scene_change.h"
#include "pilot/pilot.h"

namespace vorby::app {
namespace {

const PilotSetUp kStandIns([](Pilot&) {
  for (const char* menu : {kHub, kAppMenu}) {
    if (!SceneExists(menu)) SceneEntry(menu, [](Scene&) {});
  }
});

/// The Loading scene is seen on its way somewhere, as every change of scene takes it: here to the hub.
const Opening kOnTheWay("App/Loading", [](Pilot&, const std::string&) { LoadingScreen::stage = kHub; });
/// Halfway there: the planet growing, the ship on its way and the bar half full.
const Starting kHalfway("App/Loading", [](Pilot& pilot) { pilot.Wait(0.5f); });

}  // namespace
}  // namespace vorby::app

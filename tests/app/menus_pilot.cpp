// A build of only some areas may have no menus. Empty scenes take their place, so that a game can still be left.
#include "app/destinations.h"
#include "pilot/pilot.h"

namespace vorby::app {
namespace {

const PilotSetUp kStandIns([](Pilot&) {
  for (const char* menu : {kHub, kAppMenu}) {
    if (!SceneExists(menu)) SceneEntry(menu, [](Scene&) {});
  }
});

}  // namespace
}  // namespace vorby::app

#include "pilot/pilot.h"
#include "service/pilot_sign_in.h"
#include "service/zavad_save.h"

namespace vorby {
namespace {

/// A story level opens in the first app that has its planet, as if from that app's map.
const Opening kLevel("Levels/", [](Pilot&, const std::string& scene) {
  ZavadSave& save = SignedInSave();
  for (int app = 0; app < std::ssize(save.allAppInfo); ++app) {
    if (!scene.starts_with("Levels/" + save.allAppInfo[app].planetName + "/")) continue;
    save.currentApp = app;
    return;
  }
});

}  // namespace
}  // namespace vorby

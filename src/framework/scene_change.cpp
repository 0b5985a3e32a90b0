#include "framework/scene_change.h"

#include "service/zavad_save.h"

namespace vorby {
namespace {

/// Where the hub's camera shows its first page.
constexpr Vec3 kHubHome{0, 0, -50};

}  // namespace

void GoTo(std::string stage) {
  LoadingScreen::stage = std::move(stage);
  LoadScene("App/Loading");
}

void QuitToMenu() {
  const Ref<ZavadSave> save = ZavadSave::save;
  if (!save) return GoTo("App/Hub");
  ZavadSave::EmptyWorksheetTopics();
  save->storyModeMap = false;
  if (save->dailyWorkout || !save->useHWID.empty() || save->CurrentApp().menuPath.empty()) {
    save->dailyWorkout = false;
    save->useHWID.clear();
    save->forcedCamPos = kHubHome;
    return GoTo("App/Hub");
  }
  LoadingScreen::bundles = save->CurrentApp().zavadBundles.GetMenupacks();
  LoadingScreen::doesSave = false;
  GoTo("App/Menu");
}

}  // namespace vorby

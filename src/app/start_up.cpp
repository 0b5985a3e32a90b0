#include "app/start_up.h"

#include "app/destinations.h"
#include "app/notifications.h"
#include "framework/scene_change.h"
#include "framework/settings/music_mixer.h"
#include "service/zavad_save.h"

namespace vorby::app {

void StartServices() {
  ZavadSave::Create();
  Notifications::Create();
  MusicMixer::Create()->Loading();
}

void LoadVorby() {
  LoadingScreen::doesSave = false;
  GoTo(Find(kHomeSettings) ? kHomeMenu : ZavadSave::save->combinedApp ? kHub : kAppMenu);
}

}  // namespace vorby::app

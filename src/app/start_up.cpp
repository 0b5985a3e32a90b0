/*
 * Tells the save object whether the edition has schools, and clears the loading screen's save flag
 * before going to the edition's first menu.
 */
#include "app/start_up.h"

#include "app/notifications.h"
#include "framework/edition.h"
#include "framework/scene_change.h"
#include "framework/settings/music_mixer.h"
#include "service/zavad_save.h"

namespace vorby::app {

void StartServices() {
  ZavadSave::Create(CurrentEdition().Has(Feature::School));
  Notifications::Create();
  MusicMixer::Create()->Loading();
}

void LoadVorby() {
  LoadingScreen::doesSave = false;
  GoTo(CurrentEdition().FirstMenu());
}

}  // namespace vorby::app

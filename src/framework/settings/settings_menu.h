// The cog that opens the settings:  kit::SettingsButton(scene, {30.5, 16.7}, {.languages = true});
#pragma once

#include "engine/scene/component.h"

namespace vorby {

class GenericMenus;

struct SettingsOptions {
  /// Offers the language picker.
  bool languages = false;
  /// Offers "Save" and "Log out" while a pupil is signed in.
  bool account = true;
};

/// The drop-down under the cog, and the volume page that it leads to. Each is made when opened, over all the scene.
class ZavadSettingsMenu : public Component {
 public:
  SettingsOptions options;
  /// While set, the volume page and quitting do nothing.
  bool animating = false;

  /// Whether the drop-down is open.
  bool toggle() const { return static_cast<bool>(dropDown_); }
  /// Opens the drop-down, or closes it.
  void DropDown();
  void OpenVolume();
  void CloseVolume();
  void Mute();
  void Save();
  void LogOut();
  /// Waits for a running upload.
  void QuitGame();

  void OnDisable() override;

 private:
  void FillDropDown(Ref<Node> list);
  void ShowMute();
  /// Lets a minigame hand in what has been played, and keeps the pupil out of it while the last upload runs.
  Routine Leave(void (*go)());

  Ref<Object> dropDown_, volumePage_;
  Ref<GenericMenus> muteButton_;
};

namespace kit {

/// An object named "SettingsONMAINMENU", with a button named "Settings".
Ref<ZavadSettingsMenu> SettingsButton(Ref<Node> parent, Vec3 position, const SettingsOptions& options = {});

}  // namespace kit
}  // namespace vorby

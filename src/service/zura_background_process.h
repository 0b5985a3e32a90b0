#pragma once

#include <string>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "service/zura_stats.h"

namespace vorby {

class ZavadSave;

/// Keeps the pupil's pet, `PetStats()`, alive in every scene: loads it at sign-in, lets it grow hungry and older, and
/// copies it back for each upload. `ZavadSave::Create` makes it. Hatching belongs to the pet's own scene.
class ZuraBackgroundProcess : public Component {
 public:
  static Ref<ZuraBackgroundProcess> tamabg;

  ZuraBackgroundProcess();

  /// For the top bars; empty until the avatar renderer has made it.
  Picture squareAvatar;

  /// Fills the pet from the pupil's record, and applies the time away.
  void LoadSave(ZavadSave& save);
  /// Writes the pet into the pupil's record, with the trophies among its items.
  static void OnlineSave(ZavadSave& save);
  /// Writes the pet and the coins to the device without uploading them, so that they outlast a closed browser tab.
  void KeepOnDevice();
  /// A day older, counted from now. The life stage is left for the screen that next shows the pet.
  void IncreaseAge();

  void Start() override;
  void Update() override;

 private:
  bool HasLivePet() const;
  void UpdateValuesAway();
  void CheckTime();
  void CheckHunger();
  Routine HungerHappy();

  Ref<ZavadSave> saving_;  ///< empty until a pet is loaded
};

}  // namespace vorby

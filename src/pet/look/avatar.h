// The pet as the pupil's picture. Avatars are put together without OpenGL, so they cost nothing until they are shown.
//
//     AddSprite(row, pet::RoundAvatar(pet::OtherPet(age, outfitJson)), {}, 2);
#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "service/zura_stats.h"

namespace vorby::pet {

Picture RoundAvatar(const ZuraStats& pet = PetStats());
/// Its pixels, to send to other players.
Image RoundAvatarImage(const ZuraStats& pet = PetStats());

/// Keeps the square avatar of the top bars like the pupil's pet, and uploads it from the menus. One is made under the
/// pet process as soon as a pupil has signed in.
class ZuraScreenshotManager : public Component {
 public:
  void Start() override;

 private:
  /// Paints it when the pet looks different, and uploads one that is waiting.
  void TakeScreenshotSquare();

  std::string pictured_;  ///< whose pet the avatar shows, and how it looked
  Image toUpload_;
};

}  // namespace vorby::pet

// The player's profile in the story menu: their avatar, name and coins, how many trophies, spaceships and avatars
// they have of all there are, and the language that the menu speaks.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vorby {
class Label;
class Sprite;
}  // namespace vorby

namespace vorby::legacy {

class ProfilePage : public Component {
 public:
  Ref<Sprite> avatar;
  Ref<Label> name, coins;
  Ref<Label> trophies, spaceships, avatars;

  /// Shows the counts as they are now.
  void Open();
  void Close();
};

/// `languageChosen` is called once another language has been kept.
/// `showProgress` opens the progress of each planet.
Ref<ProfilePage> AddProfilePage(Ref<Node> parent, std::function<void()> languageChosen,
                                std::function<void()> showProgress);

}  // namespace vorby::legacy

// The player's profile in the story menu: their avatar, name and coins, how many trophies, spaceships and avatars
// they have of all there are, the language that the menu speaks, a way out to the sign-in page, and the school's
// website behind the question for grown-ups.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vorby {
class GenericMenus;
class Label;
class ParentalGate;
class Sprite;
}  // namespace vorby

namespace vorby::legacy {

class ProfilePage : public Component {
 public:
  Ref<Sprite> avatar;
  Ref<Label> name, coins;
  Ref<Label> trophies, spaceships, avatars;
  /// "Log out" for a pupil who signed in, "Log in" for a guest: both lead to the sign-in page.
  Ref<GenericMenus> account;
  Ref<GenericMenus> website, progress;
  Ref<Object> coinIcon;
  Ref<ParentalGate> gate;

  /// Shows the counts as they are now.
  void Open();
  void Close();
  void LogOut();
  /// Opens the school's website once a grown-up has answered the gate.
  void OpenWebsite();
  /// The school's own edition: no coins, spaceships, avatars or progress of every planet, and the trophies in the
  /// middle.
  void StudentLayout();

 private:
  bool student_ = false;
};

/// `languageChosen` is called once another language has been kept.
/// `showProgress` opens the progress of each planet.
Ref<ProfilePage> AddProfilePage(Ref<Node> parent, std::function<void()> languageChosen,
                                std::function<void()> showProgress);

}  // namespace vorby::legacy

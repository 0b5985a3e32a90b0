// The story menu's sign-in page: a user name and a password, a wait while the school service answers, and a box that
// says why a sign-in failed. The pupil can also play on this device without signing in.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace vorby {
class GenericMenus;
class Label;
class TextField;
}  // namespace vorby

namespace vorby::legacy {

class LoginPage : public Component {
 public:
  Ref<TextField> username, password;
  Ref<Object> waiting, spinner, failure;
  Ref<Label> failureText;
  Ref<GenericMenus> retry;
  /// Called once the page has been put away, signed in or not.
  std::function<void()> onDone;
  /// The way back from the page, past the menu that it stands in front of.
  std::function<void()> onBack;
  /// The page and the bar that it stands in front of, put away while it shows so that none of their keys peek out
  /// around it, dimmed as if they could not be used.
  std::vector<Ref<Object>> behind;

  void Login();
  /// Shows why the sign-in failed. A refused name or password cannot be tried again as it stands.
  void Error(int errorId);
  void CloseError(bool retrying);
  void PlayAsGuest();
  /// The sign-in has put the profile in place.
  void Passed();
  bool loggingIn() const { return loggingIn_; }

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Close();
  bool loggingIn_ = false;
  bool closing_ = false;
};

/// Builds the page, shown, over everything else of `parent`. The school's own edition's page has no guest: it tells the
/// pupil who has their name and password.
Ref<LoginPage> AddLoginPage(Ref<Node> parent, bool student = false);

}  // namespace vorby::legacy

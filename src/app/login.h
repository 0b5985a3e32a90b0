// The login screen, which covers the hub until a pupil has signed in:
//
//     const Ref<Object> content = NewObject(scene, "HubContent");
//     app::LoginScreen(scene, content);
#pragma once

#include "engine/scene/component.h"
#include "service/notices.h"
#include "service/records/account.h"

namespace vorby {

class GenericMenus;
class Label;
class TextField;

namespace app {

/// Takes a school, a user name and a password, has the save object sign in, and shows how that goes.
class ZuraLogin : public Component {
 public:
  /// Hidden until the pupil is signed in. With none, the main camera is sent "MoveToPos" instead.
  Ref<Node> hub;

  Ref<TextField> school, username, password;
  /// Covers the school field once a school is chosen.
  Ref<GenericMenus> chosenSchool;
  /// The schools that are found hang from this.
  Ref<Object> schoolItems;
  Ref<GenericMenus> showPasswordButton, cancelButton, loginButton;
  /// Each is ticked while it is active.
  Ref<Node> tickbox, schoolTickbox;
  Ref<Object> loggingInPage, errorPage;
  Ref<Label> errorText;

  void RefreshSchools();
  void CloseSchools() { schoolItems->DestroyChildren(); }
  void SelectSchool(size_t index);
  void RepickSchool();
  void ToggleShowPassword();
  /// Enter, in any field or none: signs in once the form is filled, else goes to the field that is still empty.
  void Submit();
  void Login();
  void CancelLoginEarly();
  /// "Try again" returns to the form, in the field to mend; "Close" only closes the error.
  void CloseError(bool retry);

  void Start() override;
  void Update() override;
  void ListMessages(Messages& messages) const override;

 private:
  static constexpr int kNoSchool = -1;

  void ChooseSchool(int id, const std::string& schoolName);
  void Recall();
  void Remember() const;
  Routine LoginTimer();
  void Error(const LoginError& error);
  Routine Return();

  std::vector<SchoolDetails> search_;
  int schoolID_ = kNoSchool;
  bool schoolsHaveCome_ = false;
};

/// An object named "Login" in `Layer::Menu`, with the version notice and the privacy policy. It hides `hubContent`
/// until the sign-in has succeeded, and hides itself at once when a pupil is signed in already.
/// Whatever the save object must find by name during a sign-in, such as "DailyRewardPopup", belongs outside that
/// content.
Ref<ZuraLogin> LoginScreen(Ref<Node> parent, Ref<Node> hubContent);

}  // namespace app
}  // namespace vorby

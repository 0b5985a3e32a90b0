#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vorby {

class Label;
class Panel;
class Sprite;

/// A button: any object with a collider. `kit::Button` and its like make the usual ones.
/// A tap calls its action, or else sends the named message `function` with `values` to `scriptContainer`.
class GenericMenus : public Component {
 public:
  std::string function;
  std::vector<std::string> values;
  /// When empty: the object tagged "Player", or else the button's own.
  Ref<Node> scriptContainer;

  std::string clicked = "audio/effects/click";
  /// Acts when pressed instead of when released.
  bool actsOnPress = false;
  /// Acts again and again while held: first after `holdDownDelay`, then every `waitDelay` real seconds.
  bool canHoldDownButton = false;
  float holdDownDelay = 0.4f;
  float waitDelay = 0.12f;
  /// Called when a press ends, wherever the pointer is.
  std::function<void()> onRelease;
  /// A key that taps it too, while it is reachable.
  std::string hotkey;
  /// A second such key, as Escape for the button that resumes a paused game.
  std::string otherHotkey;

  // Its looks; any may be empty. The face sinks onto the lip while pressed, so put extra pictures on the face.
  Ref<Object> face;
  Ref<Panel> panel, lip;
  Ref<Label> label;
  Ref<Sprite> icon;
  float sink = 0;

  Ref<GenericMenus> OnTap(std::function<void()> action);
  /// `OnTap(game, &Game::Submit)`, or with arguments `OnTap(game, &Game::Choose, 2)`.
  template <class Receiver, class Method, class... Args>
  Ref<GenericMenus> OnTap(Receiver receiver, Method method, Args... args) {
    return OnTap(Call(receiver, method, args...));
  }

  bool canPress() const { return canPress_; }
  /// Greys it. With a reason, a tap shows that as a tooltip.
  void DisableButton(std::string reason = "");
  /// Shows it, too.
  void EnableButton();
  void SetPressable(bool pressable);

  /// Recolours face and lip, and keeps the words readable.
  void SetColour(Colour colour);
  void SetText(std::string text);
  /// A toggled button is the chosen one among its like: it wears a ring.
  bool IsToggled() const { return currentToggle_; }
  void SetToggled(bool toggled);

  /// Whether a finger could reach it now: shown, and not covered by a page.
  bool Reachable() const;
  /// Does what a tap does.
  virtual void Click();

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPress() override;
  void OnRelease() override;
  void OnTap() override;
  void OnPressCancelled() override;

 private:
  Routine RepeatWhileHeld();
  void ShowState();
  void PlayClick();

  std::function<void()> action_;
  std::string reason_;
  bool canPress_ = true;
  int64_t shownFrame_ = -1;
  bool currentToggle_ = false;
  bool hovered_ = false;
  bool held_ = false;
  RoutineHandle repeating_;
};

/// A button that acts as it is pressed, by calling `methodName` on the component of class `className`.
class Generic3DButton : public GenericMenus {
 public:
  std::string className, methodName, parameter;

  Generic3DButton() { actsOnPress = true; }
  void Click() override;
};

/// Shows and hides one pop-up, which starts hidden.
class PopupScript : public Component {
 public:
  Ref<Object> popup;

  void Start() override { ClosePopup(); }
  void OpenPopup() { popup->SetActive(true); }
  void ClosePopup() { popup->SetActive(false); }
};

}  // namespace vorby

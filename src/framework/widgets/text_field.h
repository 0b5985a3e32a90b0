// The one place to type a line of text:
//
//     auto pin = kit::TextBox(card, {0, 1}, {.name = "Pin", .placeholder = "PIN", .maxLength = 4, .digitsOnly = true});
//     pin->onSubmit = Call(screen, &PinScreen::Check);
#pragma once

#include <functional>
#include <string>

#include "engine/text/label.h"

namespace vorby {

struct TextFieldOptions {
  std::string name = "TextField";  ///< the object's
  Vec2 size{12, 1.8};
  /// Shown, faintly, while it is empty.
  std::string placeholder;
  int maxLength = 50;  ///< characters
  /// Shows a "*" for each character.
  bool secret = false;
  bool digitsOnly = false;
  /// For a long message in a tall box. Otherwise the text slides sideways to keep the caret in sight.
  bool wraps = false;
  /// Room kept free at its right end, for a button of the field's own.
  float endRoom = 0;
};

/// A box with a caret. One field at a time has the focus, which a tap gives and a press elsewhere takes away.
/// It raises the device's keyboard. Where there is none it shows our own keys, unless a mouse gave the focus or until a
/// real key is typed; they cover
/// the stage up to `kKeysHeight`, or as much from the top when the field lies lower than that.
class TextField : public Component {
 public:
  static constexpr float kKeysHeight = 7.1f;

  TextFieldOptions options;
  /// Called when the pupil has changed the text.
  std::function<void()> onChange;
  /// Enter, or the Submit key.
  std::function<void()> onSubmit;
  std::function<void()> onFocus;
  /// Where Tab leads.
  Ref<TextField> next;

  Ref<Panel> box, caret;
  Ref<Label> label, hint;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  void SetSecret(bool secret);

  bool focused() const;
  void Focus();
  void Blur();

  /// These three do what the keys do.
  void Insert(std::string_view typed);
  void Backspace();
  void Submit();

  void OnPress() override;
  void Update() override;
  void OnDisable() override { Blur(); }

 private:
  void ReadKeys();
  void Edit(std::string text, int caretPlace);
  void MoveCaret(int place);
  void ShowKeys();
  void HideKeys();
  bool PressedElsewhere() const;
  void Show();

  std::string text_;
  int caretPlace_ = 0;  ///< characters before the caret
  double blinkStart_ = 0;
  int64_t focusFrame_ = 0;
  Ref<Object> keys_;
};

namespace kit {

Ref<TextField> TextBox(Ref<Node> parent, Vec3 centre, const TextFieldOptions& options = {});

}  // namespace kit
}  // namespace vorby

/*
 * Turns taps and typed text into calls on a keypad's callbacks, which either edit a label directly
 * or feed an entry that is checked against an answer. Update matches typed characters to on-screen
 * keys and sends them through PressKey, the same gate that honours accepting and shift. The
 * callbacks are single slots, so TypeInto and Connect replace each other's typing and deleting.
 */
#include "framework/widgets/keypad.h"

#include <cctype>

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/text/label.h"

namespace vorby {

void Keypad::TypeInto(Ref<Label> label, int longest) {
  onKey = [label, longest](const std::string& character) {
    // Clearing comes before the length check, so a lone 0 never uses up room: "0" then "5" gives
    // "5", while "0" then "." gives "0.".
    if (label->text == "0" && std::isdigit(static_cast<unsigned char>(character[0]))) label->text.clear();
    if (CharacterCount(label->text) < longest) label->text += character;
  };
  onDelete = [label] { label->text = WithoutLastCharacter(label->text); };
}

Ref<GenericMenus> Keypad::KeyFor(std::string_view character) const {
  for (const Ref<GenericMenus>& key : keys) {
    if (key->name() == character) return key;
  }
  return {};
}

void Keypad::SetShift(bool on) {
  shift_ = on;
  if (shiftKey) shiftKey->SetToggled(on);
  for (const Ref<GenericMenus>& key : keys) {
    // The key named " " keeps whatever label it was given.
    if (key->name() != " ") key->SetText(on ? Upper(key->name()) : key->name());
  }
}

void Keypad::SwapNumbers() {
  // All six of these keys must exist, since each lookup is used directly. A second call puts them
  // back.
  for (const auto& [low, high] : {std::pair("1", "7"), std::pair("2", "8"), std::pair("3", "9")}) {
    const Vec3 place = KeyFor(low)->localPosition();
    KeyFor(low)->SetLocalPosition(KeyFor(high)->localPosition());
    KeyFor(high)->SetLocalPosition(place);
  }
}

void Keypad::PressKey(std::string character) {
  if (!accepting) return;
  if (shift_) character = Upper(character);
  // Shift tapped on the screen lasts for one character; held on the keyboard, it lasts until
  // Update sees the release.
  if (shift_ && !input::KeyHeld("shift")) SetShift(false);
  if (onKey) onKey(character);
}

void Keypad::PressDelete() {
  if (accepting && onDelete) onDelete();
}

void Keypad::PressSubmit() {
  if (accepting && onSubmit) onSubmit();
}

void Keypad::Update() {
  if (shiftKey && input::KeyPressed("shift")) SetShift(true);
  if (shiftKey && input::KeyReleased("shift")) SetShift(false);
  for (const std::string& typed : Characters(input::TypedText())) {
    const std::string character = typed == "’" || typed == "`" ? "'" : typed;
    // Keys are named in lower case, so a typed capital has to be lowered to find its key.
    Ref<GenericMenus> key = KeyFor(Lower(character));
    // Either decimal mark on the keyboard presses the one decimal key.
    if (!key && (character == "." || character == ",")) key = KeyFor(character == "." ? "," : ".");
    // With a shift key, the typed character goes on with its own case; without one, the key's name
    // does, so "A" enters "a".
    if (key && key->canPress() && key->Reachable()) PressKey(shiftKey ? character : key->name());
  }
}

void MorvikKeypad::Connect(Ref<Keypad> keypad) {
  keypad->onKey = [self = Ref(this)](const std::string& character) { self->InputValue(character); };
  keypad->onDelete = Call(this, &MorvikKeypad::DeleteLast);
  keypad->onSubmit = Call(this, &MorvikKeypad::InputAnswer);
}

void MorvikKeypad::InputValue(const std::string& input) {
  if (CharacterCount(value) < maxTextLength) value += input;
  UpdateDisplay();
}

void MorvikKeypad::DeleteLast() {
  value = WithoutLastCharacter(value);
  UpdateDisplay();
}

void MorvikKeypad::ResetValue() {
  value.clear();
  UpdateDisplay();
}

void MorvikKeypad::InputAnswer() {
  // The texts must match exactly: "07" is wrong for "7". With no answer set nothing is sent, but
  // the entry is still cleared.
  if (!answer.empty())
    (judge ? judge : Ref<Node>(Find("QuestionManager")))->Send(value == answer ? "Correct" : "Wrong");
  ResetValue();
}

void MorvikKeypad::UpdateDisplay() {
  // Grouping is left to the label, so value stays as typed and can be compared with the answer.
  display->text = value;
  display->groupsDigits = true;
}

void MorvikKeypad::ListMessages(Messages& messages) const { messages.Add("SetAnswer", &MorvikKeypad::SetAnswer); }

}  // namespace vorby

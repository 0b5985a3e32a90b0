#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/widgets/generic_menus.h"

namespace vorby {

/// A set of on-screen keys, which the real keyboard presses too while they are shown and uncovered.
class Keypad : public Component {
 public:
  std::function<void(const std::string& character)> onKey;
  std::function<void()> onDelete, onSubmit;
  /// While off, neither a finger nor the keyboard does anything.
  bool accepting = true;

  /// The keys that type, each named after its character, in lower case.
  std::vector<Ref<GenericMenus>> keys;
  Ref<GenericMenus> deleteKey, submitKey, shiftKey;

  /// Has it type into a label, up to that many characters. A 0 that another digit follows is dropped.
  void TypeInto(Ref<Label> label, int longest);

  /// Empty when it has no such key.
  Ref<GenericMenus> KeyFor(std::string_view character) const;
  /// With shift on, the next letter is a capital.
  bool shift() const { return shift_; }
  void SetShift(bool on);
  /// Exchanges the top and the bottom row of digits, as between a calculator and a telephone.
  void SwapNumbers();

  void PressKey(std::string character);
  void PressDelete();
  void PressSubmit();
  void PressShift() { SetShift(!shift_); }
  void Update() override;

 private:
  bool shift_ = false;
};

/// A typed number that is checked against the wanted one.
class MorvikKeypad : public Component {
 public:
  Ref<Label> display;
  std::string value;
  int maxTextLength = 4;
  std::string answer;
  /// Gets "Correct" or "Wrong"; the object named "QuestionManager" when empty.
  Ref<Node> judge;

  /// Has the keypad's keys work this entry.
  void Connect(Ref<Keypad> keypad);
  void InputValue(const std::string& input);
  void DeleteLast();
  void ResetValue();
  void SetAnswer(const std::string& wanted) { answer = wanted; }
  virtual void InputAnswer();

  void ListMessages(Messages& messages) const override;

 private:
  void UpdateDisplay();
};

}  // namespace vorby

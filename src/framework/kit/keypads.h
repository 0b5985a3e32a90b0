// On-screen keys, which the real keyboard works too:
//
//     auto keypad = kit::NumberKeypad(scene, {27, 8});
//     keypad->TypeInto(kit::AnswerBox(scene, {14, 3}), 3);
//     keypad->onSubmit = Call(game, &Game::Submit);
#pragma once

#include "framework/widgets/keypad.h"

namespace vorby::kit {

struct KeypadOptions {
  /// The side of a key with its gap. A block is 3 keys wide and 5 high.
  float pitch = 2.9f;
  /// Further keys, such as "." and "-". In a block the first lies beside the 0 and the second beside Submit. The "."
  /// key is the pupil's decimal mark, and is named and types "," where the language writes the decimal comma.
  std::vector<std::string> extraKeys;
  bool submit = true;
  /// One long row, to lie along the foot of an action game.
  bool row = false;
  /// On a dark tray, as the letter keyboard is, so that a busy place behind does not show between the keys.
  bool tray = false;
};

/// An object named "Keypad". Its keys are named after their digits, "Delete" and "Submit".
Ref<Keypad> NumberKeypad(Ref<Node> parent, Vec3 centre, const KeypadOptions& options = {});

struct KeyboardOptions {
  /// The width of a key with its gap. The keyboard is 11 keys wide, on a tray, and 3 rows high.
  float pitch = 2.4f;
  float rowHeight = 2;
  bool shift = true;
  bool submit = true;
  /// Whichever of these characters has no key, such as a space, a digit or "é", gets one in a fourth row.
  std::string mustType;
};

/// 3, or 4 when `mustType` needs further keys.
int KeyboardRows(std::string_view mustType);

/// An object named "Keyboard", with the letters, apostrophe and hyphen, "Shift", "Delete" and "Submit".
Ref<Keypad> LetterKeyboard(Ref<Node> parent, Vec3 centre, const KeyboardOptions& options = {});

struct CharacterKeypadOptions {
  /// The widest that a key with its gap may be; keys narrow so that a row keeps within `width`.
  float pitch = 2.2f, rowHeight = 2.1f, width = 20;
  int rows = 2;
};

/// An object named "Keypad" with a key for each of the characters, in the order given, spread evenly over the rows,
/// and "Delete" at the end. For a game whose answers are a few known words in any script.
Ref<Keypad> CharacterKeypad(Ref<Node> parent, Vec3 centre, std::string_view characters,
                            const CharacterKeypadOptions& options = {});

/// Letters, digits and signs across the whole stage, four rows high: what a `TextField` brings up.
Ref<Keypad> FullKeyboard(Ref<Node> parent, Vec3 centre);

}  // namespace vorby::kit

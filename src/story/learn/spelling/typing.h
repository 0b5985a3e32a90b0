#pragma once

#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/keypad.h"
#include "topics/common/typed_word.h"
#include "topics/words/spelling_words.h"

namespace vorby::learn::spelling {

/// A sentence with a gap into which its word is typed.
class Typing : public Component {
 public:
  Ref<Keypad> keyboard;
  Ref<Label> sentence;
  Ref<GenericMenus> hintButton;

  /// Shows the sentence with its word in it; the keys do nothing yet.
  void Show(const words::SpellingWord& word);
  /// Hides the word, and takes keys.
  void Open();
  void Close() { keyboard->accepting = false; }
  /// Shows the word in green.
  void ShowRight();
  const std::string& typed() const { return typed_.text(); }
  bool IsRight() const { return typed_.IsRight(); }

  void KeyPad(const std::string& character);
  void BackSpace();
  /// Types the word's letter for the next place, whatever was typed before it.
  void Hint();
  void Start() override { ShowHintsLeft(); }

 private:
  void ShowTyped();
  void ShowHintsLeft();

  words::SpellingWord word_;
  topics::TypedWord typed_;
  int hintsLeft_ = 3;  ///< for the whole game
};

}  // namespace vorby::learn::spelling

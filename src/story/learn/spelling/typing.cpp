/*
 * Keeps a word and what has been typed of it, and rebuilds the whole sentence after each change.
 * Show must come first, as it sets the word; Open then puts the typed letters in its place.
 */
#include "story/learn/spelling/typing.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "texts/text_reader.h"

namespace vorby::learn::spelling {

void Typing::Show(const words::SpellingWord& word) {
  word_ = word;
  typed_ = topics::TypedWord(word.word);
  Close();
  sentence->text = word_.Gapped("<b>" + word_.word + "</b>");
}

void Typing::Open() {
  keyboard->accepting = true;
  ShowTyped();
}

void Typing::ShowRight() { sentence->text = word_.Gapped("<b><color=#028303>" + word_.word + "</color></b>"); }

void Typing::ShowTyped() { sentence->text = word_.Gapped("<b>" + typed_.Padded() + "</b>"); }

void Typing::KeyPad(const std::string& character) {
  typed_.Type(character);
  ShowTyped();
}

void Typing::BackSpace() {
  typed_.Delete();
  ShowTyped();
}

void Typing::Hint() {
  if (!keyboard->accepting || typed_.missing() == 0) return;
  // The number of characters typed is the index of the next letter: after "ca" for "cat", index 2
  // gives "t".
  KeyPad(Substring(word_.word, CharacterCount(typed_.text()), 1));
  --hintsLeft_;
  ShowHintsLeft();
}

void Typing::ShowHintsLeft() {
  hintButton->SetText(fmt::format(fmt::runtime(OwnText("Hints Remaining: {}")), hintsLeft_));
  hintButton->SetPressable(hintsLeft_ > 0);
}

}  // namespace vorby::learn::spelling

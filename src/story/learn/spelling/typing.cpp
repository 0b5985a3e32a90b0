#include "story/learn/spelling/typing.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace vorby::learn::spelling {

void Typing::Show(const words::SpellingWord& word) {
  word_ = word;
  typed_.clear();
  Close();
  sentence->text = word_.Gapped("<b>" + word_.word + "</b>");
}

void Typing::Open() {
  keyboard->accepting = true;
  ShowTyped();
}

void Typing::ShowRight() { sentence->text = word_.Gapped("<b><color=#028303>" + word_.word + "</color></b>"); }

bool Typing::IsRight() const { return EqualIgnoringCase(typed_, word_.word); }

int Typing::Missing() const { return CharacterCount(word_.word) - CharacterCount(typed_); }

void Typing::ShowTyped() { sentence->text = word_.Gapped("<b>" + typed_ + std::string(Missing(), '_') + "</b>"); }

void Typing::KeyPad(const std::string& character) {
  if (Missing() > 0) typed_ += character;
  ShowTyped();
}

void Typing::BackSpace() {
  typed_ = WithoutLastCharacter(typed_);
  ShowTyped();
}

void Typing::Hint() {
  if (!keyboard->accepting || Missing() == 0) return;
  KeyPad(Substring(word_.word, CharacterCount(typed_), 1));
  --hintsLeft_;
  ShowHintsLeft();
}

void Typing::ShowHintsLeft() {
  hintButton->SetText(fmt::format("Hints Remaining: {}", hintsLeft_));
  hintButton->SetPressable(hintsLeft_ > 0);
}

}  // namespace vorby::learn::spelling

/*
 * Lets a child spell a word into its sentence: each key changes the typed word, and the label is
 * then written again from it. The pad needs its label from `WriteIn` before a key is pressed,
 * since typing and revealing write straight to it. Submitting hands over the result together with
 * what was typed.
 */
#include "topics/common/word_pad.h"

#include "engine/core/strings.h"
#include "framework/kit/keypads.h"
#include "framework/kit/palette.h"
#include "texts/wording.h"
#include "topics/common/question_card.h"

namespace vorby::topics {
namespace {

constexpr float kKeyboardHeight = 6.6f, kKeyPitch = 2.27f;
constexpr float kWithheldKeyOpacity = 0.45f;

}  // namespace

// The card begins at the height where the keyboard's area ends, so both follow the same constant.
Rect WordPad::cardArea() const { return CardAbove(kQuestionArea.min.y + kKeyboardHeight); }

void WordPad::Build() {
  const Vec2 centre{kQuestionArea.centre().x, kQuestionArea.min.y + kKeyboardHeight / 2};
  // The rows share the height less a margin of 0.2: four rows would be 1.6 high each.
  const float rowHeight = (kKeyboardHeight - 0.2f) / kit::KeyboardRows(entry_.word);
  const Ref<Keypad> keyboard =
      kit::LetterKeyboard(this, centre, {.pitch = kKeyPitch, .rowHeight = rowHeight, .mustType = entry_.word});
  keyboard->onKey = [pad = Ref(this)](const std::string& character) { pad->Type(character); };
  keyboard->onDelete = Call(this, &WordPad::Delete);
  keyboard->onSubmit = Call(this, &WordPad::Submit);
  if (entry_.liveKeys.empty()) return;
  for (const Ref<GenericMenus>& key : keyboard->keys) {
    // The word's own letters are added to the live keys, so it can be spelt whatever that list
    // leaves out. An empty list, handled above, withholds nothing.
    const bool live = Contains(Lower(entry_.liveKeys + entry_.word), key->name());
    key->SetPressable(live);
    // A withheld key keeps its letter, faint and flat, so that it reads as not to be used rather than missing.
    if (live) continue;
    key->SetOpacity(kWithheldKeyOpacity);
    key->label->colour = kit::kSoftText;
  }
}

void WordPad::WriteIn(Ref<Label> label) { label_ = label; }

std::string WordPad::ShownSentence() const {
  // The faint second shade lets a child count the blanks, which would otherwise run together.
  std::string gap = Coloured(typed_.text(), kit::kSpaceLight);
  // The shade goes by the place in the word, so a blank keeps its colour while the ones before it
  // are filled.
  for (int i = CharacterCount(typed_.text()); i < CharacterCount(entry_.word); ++i) {
    gap += Coloured("_", i % 2 == 0 ? kit::kSpaceLight : kit::kOrange);
  }
  return WithGapFilled(sentence_, gap);
}

void WordPad::Type(const std::string& character) {
  if (!open()) return;
  typed_.Type(character);
  label_->text = ShownSentence();
}

void WordPad::Delete() {
  if (!open()) return;
  typed_.Delete();
  label_->text = ShownSentence();
}

void WordPad::Submit() {
  // With nothing typed, submitting does nothing. For "planet" with "pla" typed, `given` is
  // "pla___" and `recorded` is "pla".
  if (!typed_.text().empty()) Give({.right = typed_.IsRight(), .given = typed_.Padded(), .recorded = typed_.text()});
}

void WordPad::Reveal() {
  label_->text = WithGapFilled(sentence_, "<u>" + Coloured(entry_.word, kit::kGoText) + "</u>");
}

}  // namespace vorby::topics

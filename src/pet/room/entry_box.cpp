/*
 * Builds a pop-up with one text field and a line for the result, and opens and closes it.
 * `Assemble` has to run first, since the other methods use the objects that it makes. A typed text
 * goes from the field or the OK button to the subclass's `Submit`, which answers through
 * `ShowResult`.
 */
#include "pet/room/entry_box.h"

#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "texts/app_words.h"

namespace vorby::pet {

void EntryBox::Assemble(std::string title, Picture picture, std::string placeholder) {
  constexpr int kMaxLength = 20;
  constexpr Vec2 kSize{21, 8};
  const kit::Dialog dialog = kit::Popup(this, "Box", std::move(title), kSize);
  box_ = dialog.root;
  box_->SetActive(false);
  // Half the card's height plus 1 leaves its lower edge one unit above the on-screen keys.
  dialog.card->SetLocalPosition({kStageCentre.x, TextField::kKeysHeight + kSize.y / 2 + 1});
  AddSprite(dialog.card, picture, {-8.6, 2.5}, 1.9f);
  kit::IconButton(dialog.card, {9, 2.6}, "CloseBox", "close", kit::kStop)->OnTap(this, &EntryBox::CloseBox)->hotkey =
      "escape";

  inputField_ =
      kit::TextBox(dialog.card, {-2.4, -0.1}, {.size = {14, 2}, .placeholder = placeholder, .maxLength = kMaxLength});
  inputField_->onSubmit = Call(this, &EntryBox::Submit);
  // The button shares the field's own callback, so `onSubmit` must be set before this.
  kit::Button(dialog.card, {7.2, -0.1}, AppText("OK"), {.size = {4.4, 2}, .colour = kit::kGo, .name = "OK"})
      ->OnTap(inputField_->onSubmit);
  display_ = AddSprite(dialog.card, {}, {-8.6, -2.5}, 1.5f);
  displayText_ = AddLabel(dialog.card, "", {-7.4, -2.5}, {.size = 7.5f, .align = Align::Left});
}

void EntryBox::OpenBox() {
  ShowResult("");
  box_->SetActive(true);
  inputField_->SetText("");
  inputField_->Focus();
}

void EntryBox::CloseBox() { box_->SetActive(false); }

void EntryBox::ShowResult(std::string text, bool good) {
  // An empty text clears the picture too, whatever `good` says.
  display_->picture = text.empty() ? "" : good ? "stock/thumbs-up" : "stock/thumbs-down";
  displayText_->colour = good ? kit::kGoText : kit::kStopText;
  displayText_->text = AppText(text);
}

}  // namespace vorby::pet

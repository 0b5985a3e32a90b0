/*
 * Builds a hidden pop-up with a text field, an enter button and a close button, and shows it on
 * request. What entering and closing do is left to the caller's callbacks.
 */
#include "app/code_box.h"

#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "texts/app_words.h"

namespace vorby::app {

void CodeBox::Open() const {
  // Emptied at each opening, so a code typed earlier does not come back.
  root->SetActive(true);
  field->SetText("");
  field->Focus();
}

CodeBox AddCodeBox(Ref<Node> parent, const CodeBoxOptions& options) {
  constexpr int kLongestCode = 20;
  const kit::Dialog dialog = kit::Popup(parent, options.name + "Box", AppText(options.title), {20, 8.2});
  dialog.root->SetActive(false);
  // Clear of the on-screen keys.
  dialog.card->SetLocalPosition({kStageCentre.x, 12.2});
  AddSprite(dialog.card, options.picture, {-8.2, 2.6}, 1.8f);
  AddLabel(dialog.card, AppText(options.help), {0, 0.6}, {.size = 7, .bold = false});

  CodeBox box{.root = dialog.root};
  box.field = kit::TextBox(
      dialog.card, {-2.4, -1.9},
      {.name = options.name, .size = {13, 2}, .placeholder = AppText(options.placeholder), .maxLength = kLongestCode});
  // Submitting from the field and tapping the button run the same callback.
  box.field->onSubmit = options.onEnter;
  box.enterButton = kit::Button(dialog.card, {6.7, -1.9}, AppText(options.enterText),
                                {.size = {4.4, 2}, .colour = kit::kGo, .fontSize = 10, .name = options.enterText});
  box.enterButton->OnTap(options.onEnter);
  // Tapping this only calls `onClose`, which has to hide the root itself.
  kit::IconButton(dialog.card, {8.6, 2.7}, "Close" + options.name, "close", kit::kStop)
      ->OnTap(options.onClose)
      ->hotkey = "escape";
  return box;
}

}  // namespace vorby::app

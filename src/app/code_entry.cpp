#include "app/code_entry.h"

#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/widgets/text_field.h"
#include "service/notices.h"
#include "service/zavad_save.h"

namespace vorby::app {

void CodeInputScreen::OpenBox() {
  box->SetActive(true);
  inputField->SetText("");
  inputField->Focus();
}

void CodeInputScreen::CloseBox() {
  box->SetActive(false);
  notices::Tell(notices::kHub, "HideRequestPopupButton");
}

void CodeInputScreen::EnterCode() {
  inputField->Blur();
  if (lookingUp_.done()) lookingUp_ = ZavadSave::save->GetWorkSheetTask(inputField->text());
}

Ref<CodeInputScreen> CodeEntry(Ref<Node> parent) {
  constexpr int kLongestCode = 20;
  const auto screen = NewObject(parent, "CodeInputScreen")->Add<CodeInputScreen>();
  const kit::Dialog dialog = kit::Popup(screen, "CodeBox", "Worksheet code", {20, 8.2});
  dialog.root->SetActive(false);
  // Clear of the on-screen keys.
  dialog.card->SetLocalPosition({kStageCentre.x, 12.2});
  screen->box = dialog.root;

  AddSprite(dialog.card, "stock/memo", {-8.2, 2.6}, 1.8f);
  AddLabel(dialog.card, "Type the code from your worksheet.", {0, 0.6}, {.size = 7, .bold = false});
  screen->inputField =
      kit::TextBox(dialog.card, {-2.4, -1.9},
                   {.name = "Code", .size = {13, 2}, .placeholder = "Enter Code:", .maxLength = kLongestCode});
  screen->inputField->onSubmit = Call(screen, &CodeInputScreen::EnterCode);
  kit::Button(dialog.card, {6.7, -1.9}, "Go", {.size = {4.4, 2}, .colour = kit::kGo, .fontSize = 10})
      ->OnTap(screen, &CodeInputScreen::EnterCode);
  kit::IconButton(dialog.card, {8.6, 2.7}, "CloseCode", "close", kit::kStop)
      ->OnTap(screen, &CodeInputScreen::CloseBox)
      ->hotkey = "escape";
  return screen;
}

void DisableVadoriraru::OnEnable() {
  const auto button = Get<GenericMenus>();
  if (button && ZavadSave::save && !ZavadSave::save->classSettings.vadoriraru_enabled) {
    button->DisableButton("Your teacher has disabled the Your Vorby feature");
  }
}

}  // namespace vorby::app

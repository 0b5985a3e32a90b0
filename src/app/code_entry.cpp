/*
 * Joins the code pop-up to the save object's worksheet lookup, and turns the pet's button off
 * where the class settings say so. `CodeEntry` makes the screen first, so that the pop-up's
 * callbacks can be bound to it, and then hands it the box and field they use.
 */
#include "app/code_entry.h"

#include "app/code_box.h"
#include "service/notices.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"

namespace vorby::app {

// The enter button is left unset in this temporary, as `Open` uses only the root and the field.
void CodeInputScreen::OpenBox() { CodeBox{box, inputField}.Open(); }

void CodeInputScreen::CloseBox() {
  box->SetActive(false);
  notices::Tell(notices::kHub, "HideRequestPopupButton");
}

void CodeInputScreen::EnterCode() {
  inputField->Blur();
  // While one lookup is still running, another press of enter starts nothing.
  if (lookingUp_.done()) lookingUp_ = ZavadSave::save->GetWorkSheetTask(inputField->text());
}

Ref<CodeInputScreen> CodeEntry(Ref<Node> parent) {
  const auto screen = NewObject(parent, "CodeInputScreen")->Add<CodeInputScreen>();
  const CodeBox box = AddCodeBox(screen, {.name = "Code",
                                          .title = "Worksheet code",
                                          .help = "Type the code from your worksheet.",
                                          .placeholder = "Enter Code:",
                                          .enterText = "Go",
                                          .picture = "stock/memo",
                                          .onEnter = Call(screen, &CodeInputScreen::EnterCode),
                                          .onClose = Call(screen, &CodeInputScreen::CloseBox)});
  screen->box = box.root;
  screen->inputField = box.field;
  return screen;
}

void DisableVadoriraru::OnEnable() {
  const auto button = Get<GenericMenus>();
  // With no button or no save object yet, nothing is changed.
  if (button && ZavadSave::save && !ZavadSave::save->classSettings.vadoriraru_enabled) {
    button->DisableButton(AppText("Your teacher has disabled the Your Vorby feature."));
  }
}

}  // namespace vorby::app

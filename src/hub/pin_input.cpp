#include "hub/pin_input.h"

#include "engine/core/strings.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "service/notices.h"

namespace vorby::hub {

Ref<PinInputScreen> PinInputScreen::Create(Ref<Node> parent) {
  constexpr int kLongestPin = 20;
  const auto screen = NewObject(parent, "PinInputScreen")->Add<PinInputScreen>();
  const kit::Dialog dialog = kit::Popup(screen, "PinBox", "This homework has a PIN", {20, 8.2});
  screen->box_ = dialog.root;
  screen->box_->SetActive(false);
  // Clear of the on-screen keys.
  dialog.card->SetLocalPosition({kStageCentre.x, 12.2});

  AddSprite(dialog.card, "stock/key", {-8.5, 2.6}, 1.6f);
  AddLabel(dialog.card, "Your teacher will tell you what to type.", {0, 0.6}, {.size = 7, .bold = false});
  screen->inputField_ =
      kit::TextBox(dialog.card, {-2.4, -1.9},
                   {.name = "Pin", .size = {13, 2}, .placeholder = "Enter Pin:", .maxLength = kLongestPin});
  screen->inputField_->onSubmit = Call(screen, &PinInputScreen::EnterCode);
  screen->enterButton_ =
      kit::Button(dialog.card, {6.7, -1.9}, "Enter", {.size = {4.4, 2}, .colour = kit::kGo, .fontSize = 10});
  screen->enterButton_->OnTap(screen, &PinInputScreen::EnterCode);
  kit::IconButton(dialog.card, {8.6, 2.7}, "ClosePin", "close", kit::kStop)
      ->OnTap(screen, &PinInputScreen::CloseBox)
      ->hotkey = "escape";
  return screen;
}

void PinInputScreen::OpenBox(std::shared_ptr<Homework> homework) {
  selectedHomework_ = std::move(homework);
  box_->SetActive(true);
  inputField_->SetText("");
  inputField_->Focus();
}

void PinInputScreen::CloseBox() {
  box_->SetActive(false);
  inputCode.clear();
  notices::Tell(notices::kHub, "HideRequestPopupButton");
}

void PinInputScreen::EnterCode() {
  if (!enterButton_->active()) return;
  inputField_->Blur();
  if (!EqualIgnoringCase(inputField_->text(), selectedHomework_->pin)) {
    log::Debug("Wrong Code");
    inputCode.clear();
    StartRoutine(WrongCode());
    return;
  }
  log::Debug("Play game");
  inputCode = selectedHomework_->pin;
  notices::Tell(notices::kHomework, "PlayGame", std::to_string(selectedHomework_->id));
}

Routine PinInputScreen::WrongCode() {
  enterButton_->SetActive(false);
  co_await notices::Flash("Wrong Pin");
  enterButton_->SetActive(true);
  if (box_->active()) inputField_->Focus();
}

}  // namespace vorby::hub

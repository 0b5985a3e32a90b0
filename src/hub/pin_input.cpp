/*
 * Compares a typed PIN with that of the homework chosen beforehand and, when they agree, passes
 * the homework's id on by notice. OpenBox has to come first, since EnterCode reads the PIN of the
 * homework stored there. The box calls back into EnterCode and CloseBox; a wrong entry starts the
 * WrongCode routine, which switches Enter off until its warning has gone.
 */
#include "hub/pin_input.h"

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "service/notices.h"

namespace vorby::hub {

Ref<PinInputScreen> PinInputScreen::Create(Ref<Node> parent) {
  const auto screen = NewObject(parent, "PinInputScreen")->Add<PinInputScreen>();
  screen->box_ = app::AddCodeBox(screen, {.name = "Pin",
                                          .title = "Homework PIN",
                                          .help = "Your teacher will tell you what to type.",
                                          .placeholder = "Enter Pin:",
                                          .enterText = "Enter",
                                          .picture = "stock/key",
                                          .onEnter = Call(screen, &PinInputScreen::EnterCode),
                                          .onClose = Call(screen, &PinInputScreen::CloseBox)});
  return screen;
}

void PinInputScreen::OpenBox(std::shared_ptr<Homework> homework) {
  selectedHomework_ = std::move(homework);
  box_.Open();
}

void PinInputScreen::CloseBox() {
  box_.root->SetActive(false);
  inputCode.clear();
  notices::Tell(notices::kHub, "HideRequestPopupButton");
}

void PinInputScreen::EnterCode() {
  // Enter is switched off while a warning is up, so an entry made then is dropped and cannot start
  // a second WrongCode.
  if (!box_.enterButton->active()) return;
  box_.field->Blur();
  // Case does not matter: "ab12" is accepted for "AB12".
  if (!EqualIgnoringCase(box_.field->text(), selectedHomework_->pin)) {
    log::Debug("Wrong Code");
    inputCode.clear();
    StartRoutine(WrongCode());
    return;
  }
  log::Debug("Play game");
  // Set before the notice goes out, because whoever receives it reads the PIN from here.
  inputCode = selectedHomework_->pin;
  notices::Tell(notices::kHomework, "PlayGame", std::to_string(selectedHomework_->id));
}

Routine PinInputScreen::WrongCode() {
  box_.enterButton->SetActive(false);
  // Until the warning goes by itself, or is closed sooner.
  const RoutineHandle warning = StartRoutine(notices::Flash("Wrong Pin"));
  co_await Until([warning] { return warning.done() || !Find("RequestPopup"); });
  box_.enterButton->SetActive(true);
  // The box may have been closed during the wait, and then its field must not take the focus.
  if (box_.root->active()) box_.field->Focus();
}

}  // namespace vorby::hub

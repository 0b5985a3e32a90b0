/*
 * Builds one overlay that has both a waiting look and a warning look, and switches parts on and
 * off to show the one asked for. The spinner and the warning sign share one place on the card, as
 * do the Cancel and OK buttons, so Show sets all four each time. A new message replaces the one on
 * view; there is no queue.
 */
#include "hub/request_popup.h"
#include "texts/app_words.h"

#include "engine/core/strings.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/settings/save_spinner.h"
#include "service/zavad_save.h"

namespace vorby::hub {

Ref<RequestPopup> RequestPopup::Create(Ref<Node> parent) {
  constexpr int kOverOtherPopups = 10;
  constexpr Vec2 kSignPlace{-6.6, 0};
  const auto popup = kit::Overlay(parent, "RequestPopup", Layer::Popup, 0.55f)->Add<RequestPopup>();
  popup->SetOrder(kOverOtherPopups);
  const Ref<Panel> card = kit::Card(popup, kStageCentre, {18, 4.6});
  card->Add<kit::PopsUp>();
  popup->spinner_ = kit::Spinner(card, kSignPlace, 2.2f, kit::kSpaceLight);
  popup->warning_ = AddSprite(card, "stock/warning", kSignPlace, 2.2f);
  popup->message_ = AddLabel(card, "", {1.6, 0}, {.size = 9, .box = {13, 4}});
  popup->cancel_ = kit::Button(card, {0, -3.8}, AppText("Cancel"), {.size = {6, 1.8}, .colour = kit::kStop});
  popup->cancel_->OnTap(ZavadSave::save, &ZavadSave::ClearWWW);
  popup->close_ = kit::Button(card, {0, -3.8}, AppText("OK"), {.size = {6, 1.8}, .colour = kit::kGo});
  popup->close_->OnTap(popup, &RequestPopup::Hide)->hotkey = "escape";
  popup->Hide();
  return popup;
}

void RequestPopup::ShowWait(const std::string& message) { Show(message, true); }

void RequestPopup::ShowWarning(const std::string& message) { Show(message, false); }

void RequestPopup::Show(const std::string& message, bool waiting) {
  SetActive(true);
  message_->text = AppText(message);
  spinner_->SetActive(waiting);
  warning_->SetActive(!waiting);
  // Looks at the words as they were passed in, before AppText, so the match does not depend on the
  // language displayed. A caller that rewords this message loses its Cancel button.
  cancel_->SetActive(waiting && Contains(message, "Refreshing League"));
  // A warning is read and closed; it also goes by itself once it has been read.
  close_->SetActive(!waiting);
}

}  // namespace vorby::hub

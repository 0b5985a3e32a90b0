#include "editions/home/feedback.h"

#include "editions/home/home_service.h"
#include "editions/home/home_settings.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/scene/scene.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"

namespace vorby {
namespace {

constexpr char kFeedbackPath[] = "/api/feedback";
constexpr char kStageOfAGame[] = "Stage1";

/// The screen that the form was sent from: the scene's own name, or for a game's stage its level id.
std::string StageName() {
  const std::string path = CurrentScenePath();
  const std::string name = path.substr(path.rfind('/') + 1);
  if (name != kStageOfAGame) return name;
  const Ref<Object> player = Find("Player");
  const Ref<GenericSettings> game = player ? player->Get<GenericSettings>() : Ref<GenericSettings>();
  return game ? game->LevelID : name;
}

}  // namespace

void FeedbackForm::Open() {
  box->SetText("");
  said->text = "";
  form->SetActive(false);
  thanks->SetActive(false);
  question->SetActive(true);
}

bool FeedbackForm::open() const { return question->activeSelf() || form->activeSelf() || thanks->activeSelf(); }

void FeedbackForm::Positive() {
  HomeAppSettings::settings->GiveFeedback();
  question->SetActive(false);
  // There is no app store to review in here: a grown-up is thanked instead.
  gate->Open([this] { Thank("Thank you! We are so glad that Vorby helps. Happy learning!"); });
}

void FeedbackForm::Write() {
  Open();
  question->SetActive(false);
  form->SetActive(true);
  box->Focus();
}

void FeedbackForm::Negative() {
  question->SetActive(false);
  gate->Open([this] { Write(); });
}

void FeedbackForm::Submit() {
  if (sending_) return;
  const std::string text = Trim(box->text());
  if (text.empty()) {
    said->text = "Please write a few words first.";
    return;
  }
  box->Blur();
  said->text = "Sending...";
  StartRoutine(Send(text));
}

void FeedbackForm::Close() {
  question->SetActive(false);
  form->SetActive(false);
  thanks->SetActive(false);
}

Routine FeedbackForm::Send(std::string text) {
  sending_ = true;
  HttpRequest request = HttpRequest::PostForm(
      HomeSite() + kFeedbackPath, {{"feedback", text}, {"platform", PlatformName()}, {"stage", StageName()}});
  const http::Call call = http::Send(std::move(request.With("Accept", "application/json")));
  co_await call;
  sending_ = false;
  if (!call.response().ok()) {
    log::Debug("Error sending feedback: {} {}", call.response().error, call.response().body);
    said->text = "It could not be sent just now. Please try again later.";
    co_return;
  }
  log::Debug("Sent feedback");
  HomeAppSettings::settings->GiveFeedback();
  form->SetActive(false);
  Thank("Thank you for telling us! We read every message, and it helps us make Vorby better.");
}

void FeedbackForm::Thank(std::string words) {
  thanksText->text = std::move(words);
  thanks->SetActive(true);
}

Ref<FeedbackForm> AddFeedbackForm(Ref<Node> parent) {
  const Ref<Object> overlay = NewObject(parent, "Feedback");
  const auto feedback = overlay->Add<FeedbackForm>();
  feedback->gate = AddParentalGate(overlay);

  const kit::Dialog question = kit::Popup(overlay, "FeedbackQuestion", "For grown-ups", {20, 9}, Layer::Top);
  AddLabel(question.card, "Is Vorby helping your child to learn?", {0, 1.2},
           {.size = 8, .box = {17, 2.4}, .name = "FeedbackAsks"});
  kit::Button(question.card, {-4.4, -2}, "Yes!", {.size = {7, 2}, .colour = kit::kGo, .fontSize = 8})
      ->OnTap(feedback, &FeedbackForm::Positive);
  kit::Button(question.card, {4.4, -2}, "Not yet", {.size = {7, 2}, .colour = kit::kCalm, .fontSize = 8})
      ->OnTap(feedback, &FeedbackForm::Negative);
  kit::IconButton(question.card, {8.8, 3.3}, "Close", "close")->OnTap(feedback, &FeedbackForm::Close);
  feedback->question = question.root;

  const kit::Dialog form = kit::Popup(overlay, "FeedbackForm", "What could be better?", {24, 11.6}, Layer::Top);
  feedback->box = kit::TextBox(form.card, {0, 1.0},
                               {.name = "FeedbackText",
                                .size = {21, 4.4},
                                .placeholder = "Tap to enter feedback",
                                .maxLength = FeedbackForm::kMostCharacters,
                                .wraps = true});
  feedback->box->onSubmit = [feedback] { feedback->Submit(); };
  feedback->said = AddLabel(form.card, "", {-3.2, -2.8}, {.size = 6.5f, .box = {14, 1.6}, .name = "FeedbackSays"});
  kit::Button(form.card, {7.4, -2.8}, "Send", {.size = {5.6, 2}, .colour = kit::kGo, .fontSize = 8})
      ->OnTap(feedback, &FeedbackForm::Submit);
  kit::IconButton(form.card, {10.8, 4.4}, "Close", "close")->OnTap(feedback, &FeedbackForm::Close);
  feedback->form = form.root;

  const kit::Dialog thanks = kit::Popup(overlay, "FeedbackThanks", "Thank you", {20, 8}, Layer::Top);
  feedback->thanksText = AddLabel(thanks.card, "", {0, 0.6}, {.size = 7, .box = {17, 3.6}, .name = "ThanksText"});
  kit::Button(thanks.card, {0, -2.4}, "OK", {.size = {5, 1.8}, .colour = kit::kGo})
      ->OnTap(feedback, &FeedbackForm::Close);
  feedback->thanks = thanks.root;

  feedback->Close();
  return feedback;
}

}  // namespace vorby

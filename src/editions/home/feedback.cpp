/*
 * Leads a family through three pages, the question, the form and the thanks, by switching them on
 * and off. Either answer to the question hides it and opens the parental gate, whose callback
 * brings the next page. Submit checks the text and starts Send, a routine that posts it and then
 * either leaves the form open with a reason or moves on to the thanks. AddFeedbackForm builds the
 * pages with empty labels and Fill puts in the words, so Open must run before a page is shown.
 */
#include "editions/home/feedback.h"

#include "editions/home/home_service.h"
#include "editions/home/home_settings.h"
#include "editions/home/home_text.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/http.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"

namespace vorby {
namespace {

constexpr char kFeedbackPath[] = "/api/feedback";
constexpr char kStageOfAGame[] = "Stage1";

using namespace home_text;
/// The paragraphs of the table's file of the feedback form.
enum Words {
  // The values are paragraph numbers for HomeText, so their order must stay that of the text file.
  kTitle,
  kAsks,
  kYes,
  kNotYet,
  kFormTitle,
  kPlaceholder,
  kSend,
  kWriteFirst,
  kSending,
  kNotSent,
  kThanksTitle,
  kGladThanks,
  kSentThanks
};
constexpr int kOk = 6;  ///< of the planets' file
constexpr float kFormHeight = 9.6f, kFormMargin = 0.4f;

/// The screen that the form was sent from: the scene's own name, or for a game's stage its level id.
std::string StageName() {
  const std::string path = CurrentScenePath();
  // "App/Intro" gives "Intro"; without a slash, npos + 1 wraps to 0 and the whole path is the
  // name.
  const std::string name = path.substr(path.rfind('/') + 1);
  if (name != kStageOfAGame) return name;
  const Ref<Object> player = Find("Player");
  const Ref<GenericSettings> game = player ? player->Get<GenericSettings>() : Ref<GenericSettings>();
  // Without a player or its settings, the stage goes by its scene name.
  return game ? game->LevelID : name;
}

}  // namespace

void FeedbackForm::Fill() {
  for (const auto& [label, paragraph] : words) {
    if (label) label->text = HomeText(kFeedback, paragraph);
  }
  box->hint->text = HomeText(kFeedback, kPlaceholder);
  okLabel->text = HomeText(kPlanets, kOk);
}

void FeedbackForm::Open() {
  Fill();
  box->SetText("");
  said->text = "";
  form->SetActive(false);
  thanks->SetActive(false);
  question->SetActive(true);
}

bool FeedbackForm::open() const { return question->activeSelf() || form->activeSelf() || thanks->activeSelf(); }

void FeedbackForm::Positive() {
  // Told on the tap itself, before the gate, so a yes counts even if nobody passes the gate.
  HomeAppSettings::settings->GiveFeedback();
  question->SetActive(false);
  // There is no app store to review in here: a grown-up is thanked instead.
  gate->Open([this] { Thank(kGladThanks); });
}

void FeedbackForm::Write() {
  // Open clears the box and the last message first; its question is then swapped for the form.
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
  // Both the button and the box's own submit come here, so a second one during a sending is
  // dropped.
  if (sending_) return;
  const std::string text = Trim(box->text());
  if (text.empty()) {
    said->text = HomeText(kFeedback, kWriteFirst);
    return;
  }
  box->Blur();
  said->text = HomeText(kFeedback, kSending);
  StartRoutine(Send(text));
}

void FeedbackForm::Close() {
  question->SetActive(false);
  form->SetActive(false);
  thanks->SetActive(false);
}

// Takes the text by value, as the routine goes on after Submit and its local string have gone.
Routine FeedbackForm::Send(std::string text) {
  sending_ = true;
  HttpRequest request = HttpRequest::PostForm(
      HomeSite() + kFeedbackPath, {{"feedback", text}, {"platform", PlatformName()}, {"stage", StageName()}});
  const http::Call call = http::Send(std::move(request.With("Accept", "application/json")));
  co_await call;
  sending_ = false;
  // On failure the form keeps its words, and sending_ is already false, so the family can try
  // again.
  if (!call.response().ok()) {
    log::Debug("Error sending feedback: {} {}", call.response().error, call.response().body);
    said->text = HomeText(kFeedback, kNotSent);
    co_return;
  }
  log::Debug("Sent feedback");
  HomeAppSettings::settings->GiveFeedback();
  form->SetActive(false);
  Thank(kSentThanks);
}

void FeedbackForm::Thank(int paragraph) {
  thanksText->text = HomeText(kFeedback, paragraph);
  thanks->SetActive(true);
}

Ref<FeedbackForm> AddFeedbackForm(Ref<Node> parent) {
  const Ref<Object> overlay = NewObject(parent, "Feedback");
  const auto feedback = overlay->Add<FeedbackForm>();
  feedback->gate = AddParentalGate(overlay);

  const kit::Dialog question = kit::Popup(overlay, "FeedbackQuestion", "", {20, 9});
  const Ref<Label> asks = AddLabel(question.card, "", {0, 1.2}, {.size = 8, .box = {17, 2.4}, .name = "FeedbackAsks"});
  const Ref<GenericMenus> yes =
      kit::Button(question.card, {-4.4, -2}, "", {.size = {7, 2}, .colour = kit::kGo, .fontSize = 8, .name = "Yes!"})
          ->OnTap(feedback, &FeedbackForm::Positive);
  const Ref<GenericMenus> notYet = kit::Button(question.card, {4.4, -2}, "",
                                               {.size = {7, 2}, .colour = kit::kCalm, .fontSize = 8, .name = "Not yet"})
                                       ->OnTap(feedback, &FeedbackForm::Negative);
  kit::IconButton(question.card, {8.8, 3.3}, "Close", "close")->OnTap(feedback, &FeedbackForm::Close);
  feedback->question = question.root;

  // High on the stage, clear of the keys that a touch screen shows below it.
  const kit::Dialog form = kit::Popup(overlay, "FeedbackForm", "", {24, kFormHeight});
  // The card's centre lies 9.6 / 2 + 0.4 = 5.2 below the stage's top, which leaves 0.4 free above
  // the card.
  form.card->SetLocalPosition({kStageCentre.x, kStage.max.y - kFormHeight / 2 - kFormMargin});
  feedback->box = kit::TextBox(form.card, {0, 0.1},
                               {.name = "FeedbackText",
                                .size = {21, 3.3},
                                .placeholder = "Tap to enter feedback",
                                .maxLength = FeedbackForm::kMostCharacters,
                                .wraps = true});
  feedback->box->onSubmit = [feedback] { feedback->Submit(); };
  feedback->said = AddLabel(form.card, "", {-3.2, -3.1}, {.size = 6.5f, .box = {14, 1.6}, .name = "FeedbackSays"});
  const Ref<GenericMenus> send =
      kit::Button(form.card, {7.4, -3.1}, "", {.size = {5.6, 1.9}, .colour = kit::kGo, .fontSize = 8, .name = "Send"})
          ->OnTap(feedback, &FeedbackForm::Submit);
  kit::IconButton(form.card, {10.8, kFormHeight / 2 - 1.2f}, "Close", "close")->OnTap(feedback, &FeedbackForm::Close);
  feedback->form = form.root;

  const kit::Dialog thanks = kit::Popup(overlay, "FeedbackThanks", "", {20, 8});
  feedback->thanksText = AddLabel(thanks.card, "", {0, 0.6}, {.size = 7, .box = {17, 3.6}, .name = "ThanksText"});
  const Ref<GenericMenus> ok =
      kit::Button(thanks.card, {0, -2.4}, "", {.size = {5, 1.8}, .colour = kit::kGo, .name = "OK"})
          ->OnTap(feedback, &FeedbackForm::Close);
  feedback->thanks = thanks.root;
  // Labels whose words are numbered in the feedback file. The OK label stands apart because its
  // word comes from the planets' file.
  feedback->words = {
      {question.title, kTitle}, {asks, kAsks},        {yes->label, kYes},          {notYet->label, kNotYet},
      {form.title, kFormTitle}, {send->label, kSend}, {thanks.title, kThanksTitle}};
  feedback->okLabel = ok->label;

  // Nothing shows until Open or Write is called.
  feedback->Close();
  return feedback;
}

}  // namespace vorby

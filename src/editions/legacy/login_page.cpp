/*
 * Runs the sign-in page through its states: typing, waiting, failed and closing. AddLoginPage
 * builds the page and ties its buttons to LoginPage's methods. Login hands both texts to the
 * shared Saving object and shows the wait, which lasts until Passed or Error is called. Passed and
 * PlayAsGuest both end in the Close routine, which lifts the card away, turns the page off and
 * calls onDone. While loggingIn_ or closing_ is set, neither a sign-in nor a guest login can
 * start.
 */
#include "editions/legacy/login_page.h"

#include "editions/legacy/planets.h"
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/kit/places.h"
#include "framework/widgets/text_field.h"
#include "texts/text_reader.h"

namespace vorby::legacy {
namespace {

// One full turn a second; Update scales it by the frame's time, so the speed does not hang on the
// frame rate.
constexpr float kSpinDegreesPerSecond = -360;
/// The login card stands right of the middle, as a level's start card does, with Vorby on his patch of ground to its
/// left.
constexpr Vec2 kCardCentre{18.6, 8.5};
constexpr Vec2 kVorbyFeet{4, 2.2};
constexpr float kVorbyHeight = 7.4f;

/// What a child is told, by the kind of failure.
std::string WhyItFailed(int errorId) {
  // The default also catches ids that have no case of their own, so the failure box is never left
  // without a reason.
  switch (errorId) {
    case kRefused:
      return Said(Say::WrongNameOrPassword);
    case kUnreachable:
      return Said(Say::SchoolUnreachable);
    default:
      return Said(Say::DownloadIncomplete);
  }
}

// Built hidden. The card inside must keep the name "Box", since AddLoginPage finds it by that name
// to fill it.
Ref<Object> Box(Ref<Node> parent, const std::string& name, Vec2 size) {
  const Ref<Object> root = kit::Overlay(parent, name, Layer::Top);
  kit::Card(root, {16, 9}, size)->object()->SetName("Box");
  root->SetActive(false);
  return root;
}

}  // namespace

void LoginPage::Login() {
  if (loggingIn_ || closing_ || !object()->activeSelf()) return;
  // An empty field takes the focus and nothing is sent; the user name is checked first.
  if (username->text().empty()) return username->Focus();
  if (password->text().empty()) return password->Focus();
  username->Blur();
  password->Blur();
  // Set before StartLogin, so that an answer arriving during that call would clear the flag and
  // not be overwritten.
  loggingIn_ = true;
  waiting->SetActive(true);
  Saving::save->StartLogin(username->text(), password->text());
}

void LoginPage::Error(int errorId) {
  // Must be cleared before Retry can work, because Login returns at once while it is set.
  loggingIn_ = false;
  waiting->SetActive(false);
  failureText->text = WhyItFailed(errorId);
  retry->object()->SetActive(errorId != kRefused);
  failure->SetActive(true);
}

// Neither way clears the fields, so a retry sends the same two texts again and Cancel leaves them
// to be edited.
void LoginPage::CloseError(bool retrying) {
  failure->SetActive(false);
  if (retrying) Login();
}

// Unlike Login, this waits for no answer: the page starts closing straight after the call.
void LoginPage::PlayAsGuest() {
  if (loggingIn_ || closing_) return;
  Saving::save->GuestLogin();
  StartRoutine(Close());
}

void LoginPage::Passed() {
  loggingIn_ = false;
  waiting->SetActive(false);
  StartRoutine(Close());
}

void LoginPage::Update() {
  if (loggingIn_) spinner->SetLocalAngle(spinner->localAngle() + kSpinDegreesPerSecond * DeltaTime());
}

Routine LoginPage::Close() {
  closing_ = true;
  const Ref<Object> card = object()->Child("Card");
  co_await Tween(
      0.25f,
      [card](float share) {
        // Only the height changes: at a share of 0.5 the card is at 8.5 + 9 = 17.5, at 1 it is at
        // 26.5.
        card->SetLocalPosition(kCardCentre + Vec2{0, 18 * share});
      },
      Ease::In);
  // The card goes back to its place only once the page is off, so the jump is not seen and the
  // page can be shown again.
  object()->SetActive(false);
  card->SetLocalPosition(kCardCentre);
  // Cleared before onDone, so a callback that shows the page again finds it ready for use.
  closing_ = false;
  if (onDone) onDone();
}

void LoginPage::OnEnable() {
  for (const Ref<Object>& page : behind) {
    if (page) page->SetActive(false);
  }
}

// Tied to the page being turned off and not to Close, so hiding it in another way brings these
// objects back as well.
void LoginPage::OnDisable() {
  for (const Ref<Object>& page : behind) {
    if (page) page->SetActive(true);
  }
}

Ref<LoginPage> AddLoginPage(Ref<Node> parent, bool student) {
  const Ref<Object> root = kit::Overlay(parent, student ? "StudentLoginPage" : "LoginPage", Layer::Popup, 0.5f);
  const auto page = root->Add<LoginPage>();
  // In front of the shade, where the menu's own way back is put away.
  KeepToEdges(kit::BackButton(root), {-1, 1})->OnTap([page] {
    // Looked up at the tap, so onBack can be set after AddLoginPage has returned.
    if (page->onBack) page->onBack();
  });
  kit::SpaceStand(root, kVorbyFeet);
  kit::Vorby(root, kVorbyFeet, kVorbyHeight, {.clock = Clock::Real})->Play(kit::Move::Wave);
  const Ref<Object> card = kit::Card(root, kCardCentre, {17, 13.5})->object();
  // Close finds the card by this name to move it.
  card->SetName("Card");
  AddLabel(card, WordOf(Word::Login), {0, 5.4}, {.size = 12, .box = {14, 2}, .name = "LoginTitle"});
  page->username = kit::TextBox(
      card, {0, 2.6}, {.name = "Username", .size = {13, 2}, .placeholder = WordOf(Word::Username), .maxLength = 40});
  page->password = kit::TextBox(
      card, {0, -0.1},
      {.name = "Password", .size = {13, 2}, .placeholder = WordOf(Word::Password), .maxLength = 40, .secret = true});
  page->username->next = page->password;
  page->password->next = page->username;
  page->username->onSubmit = [page] { page->password->Focus(); };
  page->password->onSubmit = Call(page, &LoginPage::Login);
  kit::Button(card, {0, -3}, WordOf(Word::Login),
              {.size = {8, 2.2}, .colour = kit::kGo, .fontSize = 10, .name = "Log in"})
      ->OnTap(page, &LoginPage::Login);
  if (student) {
    AddLabel(card, Said(Say::AskYourTeacher), {0, -5.4},
             {.size = 7, .colour = kit::kSoftText, .box = {15, 1.8}, .bold = false, .name = "AskYourTeacher"});
  } else {
    kit::Button(card, {0, -5.4}, WordOf(Word::PlayAsGuest),
                {.size = {8, 1.9}, .colour = kit::kCalm, .name = "Play as guest"})
        ->OnTap(page, &LoginPage::PlayAsGuest);
  }

  page->waiting = Box(root, "LoggingIn", {12, 7});
  const Ref<Object> waitingBox = page->waiting->Child("Box");
  AddLabel(waitingBox, WordOf(Word::LoggingIn), {0, 2}, {.size = 11, .box = {10, 2}});
  page->spinner = AddSprite(waitingBox, "stock/ringed-planet", {0, -1}, 3)->object();

  page->failure = Box(root, "LoginFailed", {18, 9});
  const Ref<Object> failureBox = page->failure->Child("Box");
  AddLabel(failureBox, WordOf(Word::LoginFailed), {0, 3}, {.size = 11, .box = {15, 2}});
  // Left empty here; Error writes the reason before it shows the box.
  page->failureText = AddLabel(failureBox, "", {0, 0.6}, {.box = {15.5, 2.8}, .bold = false, .name = "Why"});
  const Ref<GenericMenus> cancel = kit::Button(failureBox, {-4, -2.7}, WordOf(Word::CancelLogin),
                                               {.size = {6.5, 2.2}, .colour = kit::kStop, .name = "Cancel"});
  cancel->hotkey = "escape";
  cancel->OnTap(page, &LoginPage::CloseError, false);
  page->retry = kit::Button(failureBox, {4, -2.7}, WordOf(Word::Retry),
                            {.size = {6.5, 2.2}, .colour = kit::kGo, .name = "Retry"});
  page->retry->OnTap(page, &LoginPage::CloseError, true);
  return page;
}

}  // namespace vorby::legacy

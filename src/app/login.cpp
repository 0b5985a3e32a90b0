/*
 * Runs the sign-in form: it fills in remembered details, matches typed text against the list of
 * schools, and hands the name, password and school number to the save object. A sign-in passes
 * through `Login`, which raises the waiting page, and ends when an "Error" or "Return" message
 * arrives. The timer is listed as a message too, and both endings stop it by that same name.
 * `schoolID_` ties the parts together: it decides whether the search field or the chosen school
 * shows, what is remembered, and which error text appears.
 */
#include "app/login.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/lines.h"
#include "app/school_search.h"
#include "engine/animation/tween.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/secrets.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "framework/widgets/scroll_view.h"
#include "framework/widgets/speech_handler.h"
#include "framework/widgets/text_field.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"
#include "texts/text_reader.h"

namespace vorby::app {
namespace {

// Whether this key exists matters as well as its value: `Recall` ticks the "Remember me" box when
// it is there.
constexpr char kRememberedName[] = "Remember";
constexpr char kRememberedPassword[] = "RememberPassword";
constexpr char kRememberedSchool[] = "RememberSchool";
constexpr char kRememberedSchoolId[] = "RememberSchoolID";

constexpr char kTimer[] = "LoginTimer";
constexpr float kSecondsBeforeCancel = 6;
// Counted from the start of the timer, not from when the cancel button appears, so the second wait
// in `LoginTimer` is 60 - 6 = 54 seconds.
constexpr float kSecondsAllowed = 60;
constexpr float kSlideSeconds = 0.25f;
constexpr float kRowPitch = kit::kLeastTarget;
constexpr size_t kRowsShown = 4;
constexpr Vec2 kListMargin{0, 0.3};
constexpr float kListCorner = 0.5f;

Ref<GenericMenus> SchoolRow(Ref<CustomScrollView> list, const SchoolDetails& school, bool besideBar) {
  constexpr float kPostcodeWidth = 3.2f;
  const float barRoom = besideBar ? 0.5f : 0;
  const Vec2 size{list->size.x - 0.4f - barRoom, kit::kLeastTarget};
  // With a scroll bar the row is 0.5 narrower and its centre moves 0.25 to the left, so its left
  // edge stays put and the room opens on the right.
  const Vec2 place = list->NextPlace(kRowPitch) - Vec2{barRoom / 2, 0};
  const auto row =
      kit::Button(list->content, place, school.school_name, {.size = size, .fontSize = 7, .name = "SchoolRow"});
  row->label->box.x = size.x - kPostcodeWidth - 0.8f;
  row->label->align = Align::Left;
  row->label->tags = false;
  row->label->SetLocalPosition({-kPostcodeWidth / 2, 0});
  const LabelStyle quiet{.size = 6, .colour = kit::kSoftText, .box = {kPostcodeWidth, size.y}};
  AddLabel(row->face, school.postcode, {(size.x - kPostcodeWidth) / 2 - 0.1f, 0}, quiet)->tags = false;
  return row;
}

/// How long a child must wait, as a child would say it: "a few seconds", "40 seconds", "1 minute", "15 minutes".
std::string WaitInWords(int seconds) {
  constexpr int kFew = 5;
  constexpr int kMinute = 60;
  if (seconds <= kFew) return AppText("a few seconds");
  if (seconds < kMinute) return AppCount("{} {one:second|other:seconds}", seconds);
  // Rounds up, so that a child is not told to come back too soon: 60 seconds give 1 minute, 61
  // give (61 + 59) / 60 = 2.
  return AppCount("{} {one:minute|other:minutes}", (seconds + kMinute - 1) / kMinute);
}

/// Such as "401: That username or password is not quite right." Only a status is shown before the words: the
/// first word of any other error text would tell nobody anything.
std::string ErrorMessage(const LoginError& error) {
  std::string words = AppText(TextManager::GetText(line::kLoginErrors + error.errorID));
  // These two texts have a gap for the waiting time. The pattern comes from the text table at run
  // time, so it has to be wrapped for fmt, which otherwise checks patterns while compiling.
  if (error.errorID == LoginError::kTooManyTries || error.errorID == LoginError::kBusy)
    words = fmt::format(fmt::runtime(words), WaitInWords(error.waitSeconds));
  const std::string code = Split(error.errorCode, " ").front();
  return ParseInt(code) ? Labelled(code, words) : words;
}

}  // namespace

void ZuraLogin::Start() {
  SetTimeScale(1);
  Recall();
}

void ZuraLogin::Update() {
  // A field hands Enter to `Submit` itself; after a tick, or a tap beside the fields, none has the focus. Nothing
  // may lie over the form, such as the privacy policy.
  const bool typing = school->focused() || username->focused() || password->focused();
  if (input::KeyPressed("return") && !typing && loginButton->Reachable()) Submit();
  // The pupil may have started typing before the list of schools has come.
  if (schoolsHaveCome_ || !ZavadSave::save->allSchools) return;
  schoolsHaveCome_ = true;
  // The list opens late just for a pupil who is in the school field; otherwise it would drop over
  // the form unasked.
  if (school->focused()) RefreshSchools();
}

void ZuraLogin::ListMessages(Messages& messages) const {
  messages.Add(kTimer, &ZuraLogin::LoginTimer);
  messages.Add("Error", &ZuraLogin::Error);
  messages.Add("Return", &ZuraLogin::Return);
}

void ZuraLogin::Recall() {
  const bool knowsPupil = prefs::Has(kRememberedName), knowsSchool = prefs::Has(kRememberedSchool);
  tickbox->SetActive(knowsPupil);
  // A remembered pupil brings the school along, as `Remember` stores it under either tick. The
  // school's own tick is therefore restored when the school alone was kept.
  schoolTickbox->SetActive(knowsSchool && !knowsPupil);
  if (knowsPupil) {
    username->SetText(prefs::GetString(kRememberedName));
    password->SetText(secrets::Get(kRememberedPassword).value_or(""));
  }
  if (knowsSchool) ChooseSchool(prefs::GetInt(kRememberedSchoolId, kNoSchool), prefs::GetString(kRememberedSchool));
}

void ZuraLogin::Remember() const {
  if (tickbox->activeSelf()) {
    prefs::SetString(kRememberedName, username->text());
    secrets::Set(kRememberedPassword, password->text());
  } else if (prefs::Has(kRememberedName)) {
    prefs::Remove(kRememberedName);
    secrets::Remove(kRememberedPassword);
  }
  if (schoolID_ != kNoSchool && (tickbox->activeSelf() || schoolTickbox->activeSelf())) {
    // The name is read from the button, not from `search_`, which holds nothing when the school
    // was recalled from an earlier run.
    prefs::SetString(kRememberedSchool, chosenSchool->label->text);
    prefs::SetInt(kRememberedSchoolId, schoolID_);
  } else {
    prefs::Remove(kRememberedSchool);
    prefs::Remove(kRememberedSchoolId);
  }
}

void ZuraLogin::RefreshSchools() {
  const auto& schools = ZavadSave::save->allSchools;
  search_ = schools ? FindSchools(*schools, school->text()) : std::vector<SchoolDetails>();
  // The old rows go whenever `search_` is replaced, because a row carries an index into it and
  // would otherwise pick a different school.
  CloseSchools();
  if (search_.empty()) return;
  // Two matches give a window two rows high; ten give four rows and scrolling.
  const Vec2 window{school->options.size.x, std::min(search_.size(), kRowsShown) * kRowPitch};
  const Ref<Panel> card = kit::Card(schoolItems, {0, -window.y / 2}, window + kListMargin, kit::kCalm);
  card->radius = kListCorner;
  const Ref<CustomScrollView> list = kit::ScrollList(card, {}, window);
  for (size_t i = 0; i < search_.size(); ++i) {
    SchoolRow(list, search_[i], search_.size() > kRowsShown)->OnTap(this, &ZuraLogin::SelectSchool, i);
  }
}

void ZuraLogin::ChooseSchool(int id, const std::string& schoolName) {
  schoolID_ = id;
  chosenSchool->SetText(schoolName);
  chosenSchool->SetActive(id != kNoSchool);
  school->SetActive(id == kNoSchool);
}

void ZuraLogin::SelectSchool(size_t index) {
  // `Submit` asks for index 0 even when nothing was found, so an empty result has to be harmless
  // here.
  if (index >= search_.size()) return;
  ChooseSchool(search_[index].school_id, search_[index].school_name);
  // Moving the focus also closes the list, through the `onFocus` that the form sets on the user
  // name field.
  username->Focus();
}

void ZuraLogin::RepickSchool() {
  ChooseSchool(kNoSchool, "");
  school->Focus();
}

void ZuraLogin::ToggleShowPassword() {
  password->SetSecret(!password->options.secret);
  showPasswordButton->face->Child("Slash")->SetActive(password->options.secret);
}

void ZuraLogin::Submit() {
  if (loggingInPage->activeSelf() || errorPage->activeSelf()) return;
  // Enter in the school field takes the first match and carries on, so a form with name and
  // password already filled signs in at once. If no school matches, `schoolID_` stays at
  // `kNoSchool`, and an error then asks for a school.
  if (schoolID_ == kNoSchool && school->focused()) SelectSchool(0);
  if (username->text().empty()) return username->Focus();
  if (password->text().empty()) return password->Focus();
  Login();
}

void ZuraLogin::Login() {
  // The form's button calls this directly, without passing through `Submit`, so the guard against
  // a second sign-in is needed here too.
  if (loggingInPage->activeSelf()) return;
  for (const Ref<TextField>& field : {school, username, password}) field->Blur();
  CloseSchools();
  Remember();
  cancelButton->SetActive(false);
  loggingInPage->SetActive(true);
  ZavadSave::save->ZavadLogin(username->text(), password->text(), schoolID_);
}

Routine ZuraLogin::LoginTimer() {
  co_await RealSeconds(kSecondsBeforeCancel);
  cancelButton->SetActive(true);
  co_await RealSeconds(kSecondsAllowed - kSecondsBeforeCancel);
  ZavadSave::save->CancelLogin("408", LoginError::kTimedOut);
}

void ZuraLogin::CancelLoginEarly() { ZavadSave::save->CancelLogin("400", LoginError::kCancelled); }

void ZuraLogin::Error(const LoginError& error) {
  // A timer left running would reach its sixty seconds later and cancel a sign-in that has already
  // ended, or a newer one.
  StopRoutine(kTimer);
  errorText->text =
      schoolID_ == kNoSchool ? AppText("Please choose your school from the dropdown menu.") : ErrorMessage(error);
  loggingInPage->SetActive(false);
  errorPage->SetActive(true);
}

void ZuraLogin::CloseError(bool retry) {
  errorPage->SetActive(false);
  if (!retry) return;
  schoolID_ == kNoSchool ? school->Focus() : password->Focus();
}

Routine ZuraLogin::Return() {
  StopRoutine(kTimer);
  loggingInPage->SetActive(false);
  password->SetText("");
  PlayEffect("whoosh");
  // Shown before the slide begins, so that the hub is already there as the login screen moves off
  // it.
  if (hub) {
    hub->SetActive(true);
  } else {
    notices::Tell("Main Camera", "MoveToPos", std::vector<std::string>{"0", "0", "-50"});
  }
  co_await MoveTo(this, {0, kStage.size().y}, kSlideSeconds, Ease::In, Clock::Real);
  SetActive(false);
}

}  // namespace vorby::app

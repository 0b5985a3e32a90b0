/*
 * Drives the sign-in screen as a pupil would, with taps, typing and waits, and checks what is
 * shown, focused and remembered. Tests in the `Login` fixture share its pilot, hub and screen, and
 * swap the HTTP transport where the school must refuse, stay busy or not answer. A reply must be
 * in place before the step that asks for it, so the version tests call `Answer` ahead of `Open`.
 * Tests that need other pilot options make their own pilot.
 */
#include "app/login.h"

#include <gtest/gtest.h>

#include "app/code_entry.h"
#include "app/school_search.h"
#include "engine/platform/preferences.h"
#include "framework/kit/buttons.h"
#include "framework/widgets/text_field.h"
#include "pilot/inspection.h"
#include "pilot/pilot.h"
#include "service/school_pilot.h"
#include "service/site.h"
#include "service/zavad_save.h"

namespace vorby::app {
namespace {

class Login : public testing::Test {
 protected:
  // Can be called again within a test to stand for a later visit: screen and hub are new, while
  // the preferences and `ZavadSave::save` carry over. On the first call `screen` is still empty.
  void Open() {
    Destroy(screen);
    pilot.Step();
    hub = NewObject({}, "HubContent");
    screen = LoginScreen({}, hub);
    pilot.Wait(0.5f);
  }

  // The preference is set before the screen is made, so that the policy does not cover the form.
  void OpenPastThePolicy() {
    prefs::SetInt("CheckedPolicy", 1);
    Open();
  }

  // Leaves the form filled but not sent. Choosing the school moves the focus to the username, and
  // Enter there moves it to the password, so neither field is tapped. "vb1" is not in the school's
  // name; the search finds it by postcode.
  void FillIn(const char* password) {
    pilot.Tap("School");
    pilot.Type("vb1");
    pilot.Tap("Vorby Primary School");
    pilot.Type("sam");
    pilot.Key("return");
    pilot.Type(password);
  }

  void TapKeys(std::string_view letters) {
    for (char letter : letters) pilot.Tap(std::string(1, letter));
  }

  /// The school answers as usual, except for requests to that path.
  static void Answer(std::string path, HttpResponse reply) {
    // Captured by value, because the transport is called long after `Answer` has returned.
    http::SetTransport([path, reply](const HttpRequest& request) {
      return request.url.ends_with(path) ? reply : AskSchool(PilotSchool(), request);
    });
  }

  /// The school is too busy for the first `times` sign-ins, and says to come back in 4 s; gives how many were sent.
  const int& AnswerBusy(int times) {
    // The path is tested first, so only sign-ins are counted, and the count goes on after the busy
    // replies end. With `times` 2, requests 1 and 2 get the 429 and request 3 reaches the school.
    http::SetTransport([this, times](const HttpRequest& request) {
      if (request.url.ends_with("/oauth/token") && ++signInsSent_ <= times) {
        return HttpResponse{429, R"({"message":"Busy","retry_after":4,"busy":true})", "429 Too Many Requests"};
      }
      return AskSchool(PilotSchool(), request);
    });
    // A reference, so that a test reads the count as it stands at each check, not as it was here.
    return signInsSent_;
  }

  // Declared first, so it is built before the references below and destroyed after them.
  Pilot pilot;
  Ref<Object> hub;
  Ref<ZuraLogin> screen;

 private:
  int signInsSent_ = 0;
};

TEST_F(Login, APupilSignsInByTouchAlone) {
  Open();
  // The policy takes no answer straight after it opens; `ThePolicyComesBackUntilItIsAccepted`
  // shows an early "Accept" having no effect.
  pilot.Wait(2);
  pilot.Tap("Accept");
  pilot.Tap("School");
  TapKeys("vor");
  pilot.Tap("Vorby Primary School");
  TapKeys("sam");
  pilot.Tap("Password");
  TapKeys("rocket");
  EXPECT_FALSE(hub->active());
  pilot.Tap("Submit");
  pilot.WaitUntil([&] { return !screen->active(); });
  EXPECT_TRUE(hub->active());
  EXPECT_EQ(ZavadSave::save->loginUsername, "Sam");

  // The pupil is still signed in, so a new screen gives way to the hub at once.
  Open();
  EXPECT_FALSE(screen->active());
  EXPECT_TRUE(hub->active());
}

// "rockets" is one letter too long, so a single backspace mends it. "rocket" must stay out of
// sight until "ShowPassword" is tapped.
TEST_F(Login, AWrongPasswordIsExplainedAndCanBeMendedWithoutRetyping) {
  OpenPastThePolicy();
  FillIn("rockets");
  pilot.Tap("Log in");
  pilot.WaitFor("not quite right");
  pilot.Tap("Close");
  pilot.Tap(screen->password);
  pilot.Key("backspace");
  EXPECT_FALSE(pilot.Sees("rocket"));
  pilot.Tap("ShowPassword");
  EXPECT_TRUE(pilot.Sees("rocket"));
  pilot.Key("return");
  pilot.WaitUntil([&] { return hub->active(); });
}

TEST_F(Login, EnterSignsInFromAnyFieldOrATickAndTryAgainGoesBackToTheForm) {
  OpenPastThePolicy();
  FillIn("rockets");
  for (const char* last : {"Username", "Remember me"}) {
    SCOPED_TRACE(last);
    pilot.Tap(last);
    pilot.Key("return");
    pilot.WaitFor("not quite right");
    pilot.Tap("Try again");
    pilot.Wait(1);
    EXPECT_FALSE(pilot.Sees("not quite right"));
    // The focus matters to the end of the test, where the backspace mends the password with no tap
    // on its field.
    EXPECT_TRUE(screen->password->focused());
  }
  pilot.Key("backspace");
  pilot.Key("return");
  pilot.WaitUntil([&] { return hub->active(); });
}

// Needs its own pilot, since the fixture's is made without the mouse option.
TEST(LoginWithAMouse, ClickingAFieldRaisesNoKeysOverTheLogInButton) {
  Pilot pilot(PilotOptions{.mouse = true});
  prefs::SetInt("CheckedPolicy", 1);
  const Ref<ZuraLogin> screen = LoginScreen({}, NewObject({}, "HubContent"));
  pilot.Wait(0.5f);
  pilot.Tap("School");
  EXPECT_TRUE(screen->school->focused());
  EXPECT_FALSE(Find("ScreenKeys"));
  EXPECT_TRUE(pilot.CanTap("Log in"));
}

TEST_F(Login, TooManyTriesTellTheWaitInAPupilsWords) {
  OpenPastThePolicy();
  // 90 s is one and a half minutes, and the pupil is told 2. This reply has no `busy` mark, unlike
  // the one in `AnswerBusy`.
  Answer("/oauth/token", {429, R"({"message":"Too many tries","retry_after":90})", "429 Too Many Requests"});
  FillIn("rockets");
  pilot.Tap("Log in");
  pilot.WaitFor("try again in 2 minutes");
}

TEST_F(Login, ABusySchoolIsAskedAgainByItselfAfterTheWaitThatItGives) {
  OpenPastThePolicy();
  const int& asked = AnswerBusy(2);
  FillIn("rocket");
  pilot.Tap("Log in");
  pilot.Wait(1.5f);  // Sooner than half the wait.
  EXPECT_EQ(asked, 1);
  pilot.WaitUntil([&] { return !screen->active(); });
  EXPECT_EQ(asked, 3);
  EXPECT_TRUE(ZavadSave::save->loggedIn);
}

// Told 4 s each time, it goes on asking for most of the sign-in's minute, and tells the pupil before the minute is up.
TEST_F(Login, ASchoolThatStaysBusyIsAskedAgainForMostOfTheMinuteAndThenTheWaitIsTold) {
  OpenPastThePolicy();
  // More refusals than a minute has room for, so that no sign-in gets through.
  const int& asked = AnswerBusy(100);
  FillIn("rocket");
  pilot.Tap("Log in");
  pilot.WaitFor("Your school is very busy just now, with lots of pupils logging in. Please try again in a few seconds.",
                60);
  // At 4 s a wait, 10 requests span nine waits, or 36 s, and 15 span fourteen, or 56 s. Fewer
  // would mean giving up early, more would mean pressing the school too hard.
  EXPECT_GE(asked, 10);
  EXPECT_LE(asked, 15);
}

TEST_F(Login, AsksForWhatIsMissing) {
  OpenPastThePolicy();
  pilot.Tap("Password");
  pilot.Type("rocket");
  // With the username empty, Enter goes to that field and sends nothing. The button then asks for
  // the school first, though both are missing.
  pilot.Key("return");
  EXPECT_TRUE(screen->username->focused());
  pilot.Tap("Log in");
  pilot.WaitFor("Please choose your school from the dropdown menu.");
}

TEST_F(Login, ASlowSignInCanBeCancelledAndTimesOut) {
  OpenPastThePolicy();
  FillIn("rocket");
  pilot.Tap("Log in");
  // Holds the sign-in in mid-air, as a silent service would.
  ZavadSave::save->StopAllRoutines();
  // Cancel is not offered yet at this point of the sign-in.
  pilot.Wait(5.5f);
  EXPECT_FALSE(pilot.Sees("Cancel"));
  pilot.Tap("Cancel");
  pilot.WaitFor("400: You stopped");

  pilot.Tap("Try again");
  pilot.Tap("Log in");
  ZavadSave::save->StopAllRoutines();
  // Still waiting at 59 s and given up within 2 s more, which puts the limit at about a minute.
  pilot.Wait(59);
  EXPECT_TRUE(pilot.Sees("Logging in"));
  pilot.WaitFor("408: That took too long", 2);
}

TEST_F(Login, RemembersOnlyWhatIsTicked) {
  // Each try is meant to fail, since a successful one would open the hub and leave no form to look
  // at.
  const auto tryAndReopen = [&] {
    pilot.Tap("Log in");
    pilot.WaitFor("Oops!");
    Open();
  };
  OpenPastThePolicy();
  FillIn("wrong");
  pilot.Tap("Remember me");
  tryAndReopen();
  EXPECT_EQ(screen->username->text(), "sam");
  // The username was kept, yet the password must not be stored with it.
  EXPECT_FALSE(prefs::Has("RememberPassword"));

  pilot.Tap("Remember me");
  pilot.Tap("Remember school");
  tryAndReopen();
  EXPECT_EQ(screen->username->text(), "");
  EXPECT_TRUE(pilot.Sees("Vorby Primary School"));

  pilot.Tap("Remember school");
  tryAndReopen();
  EXPECT_FALSE(pilot.Sees("Vorby Primary School"));
}

TEST_F(Login, ALongListOfSchoolsScrollsAndAChoiceCanBeChanged) {
  OpenPastThePolicy();
  ZavadSave::save->allSchools->clear();
  // Nine matches stay below the search's limit of eleven, so all are listed, but "Hill 9" has to
  // be scrolled to.
  for (int id = 1; id <= 9; ++id) ZavadSave::save->allSchools->push_back({id, fmt::format("Hill {}", id)});
  pilot.Tap("School");
  pilot.Type("hill");
  const Vec2 fourthRow = pilot.Where(Find("SchoolList")) - Vec2{0, 5.6};
  // The drag starts on a row, and must scroll the list without choosing that school.
  pilot.Drag(fourthRow, fourthRow + Vec2{0, 9});
  pilot.Tap("Hill 9");
  EXPECT_EQ(pilot.Read("ChosenSchool"), "Hill 9");
  pilot.Tap("ChosenSchool");
  pilot.Tap("Hill 2");
  EXPECT_EQ(pilot.Read("ChosenSchool"), "Hill 2");
}

TEST_F(Login, TappingTheSchoolFieldListsTheSchoolsToChooseFrom) {
  OpenPastThePolicy();
  ZavadSave::save->allSchools->push_back({7, "Hill School", "HI1 1LL"});
  pilot.Tap("School");
  pilot.Wait(0.5f);
  KeepShot(pilot, "login-schools");
  pilot.Tap("Hill School");
  EXPECT_EQ(pilot.Read("ChosenSchool"), "Hill School");
  // `FillIn` relies on this move of the focus.
  EXPECT_TRUE(screen->username->focused());
  // Typed away and back, the whole list comes again.
  pilot.Tap("ChosenSchool");
  pilot.Type("zz");
  EXPECT_FALSE(pilot.CanTap("Vorby Primary School"));
  // Two letters were typed, so it takes two backspaces to empty the field and bring back the full
  // list.
  pilot.Key("backspace");
  pilot.Key("backspace");
  pilot.Tap("Vorby Primary School");
  EXPECT_EQ(pilot.Read("ChosenSchool"), "Vorby Primary School");
}

TEST_F(Login, ThePolicyComesBackUntilItIsAccepted) {
  Open();
  pilot.Key("return");
  EXPECT_FALSE(screen->username->focused()) << "Enter reached the form under the policy";
  pilot.Tap("Accept");
  pilot.Wait(2);
  // A tap at this spot closes the version notice in `AnOldVersionIsToldOfTheNewest`, but the
  // policy must stay until "Accept".
  pilot.TapAt({0.5, 9});
  EXPECT_TRUE(pilot.Sees("Your privacy"));
  Open();
  pilot.Wait(2);
  pilot.Tap("Accept");
  Open();
  EXPECT_FALSE(pilot.Sees("Your privacy"));
}

TEST_F(Login, AnUnreachableServiceIsNotMistakenForANewerVersion) {
  // Status 0 stands for no answer at all, so there is no version to compare.
  Answer("app_version_number", {.status = 0});
  Open();
  EXPECT_TRUE(pilot.Sees("cannot reach your school"));
  EXPECT_TRUE(pilot.Sees("Cannot reach list of schools."));
}

TEST_F(Login, AnOldVersionIsToldOfTheNewest) {
  Answer("app_version_number", {.status = 200, .body = "98.0|99.1"});
  Open();
  EXPECT_TRUE(pilot.Sees("Latest: 99.1"));
  // Too soon after opening to close the notice; the same tap works 2 s later.
  pilot.TapAt({0.5, 9});
  EXPECT_TRUE(pilot.Sees("newer version"));
  pilot.Wait(2);
  pilot.TapAt({0.5, 9});
  EXPECT_FALSE(pilot.Sees("newer version"));
}

TEST(DemonstrationNotice, SaysThatADamagedDemonstrationBeganAfreshThenThePolicyFollows) {
  Pilot pilot({.settings = {{setting::kDemonstrationRenewed, "yes"}}});
  LoginScreen({}, NewObject({}, "HubContent"));
  pilot.WaitFor("made a fresh one");
  EXPECT_FALSE(pilot.Sees("Your privacy"));
  pilot.Wait(2);
  pilot.Tap("OK");
  pilot.WaitFor("Your privacy");
}

TEST(SchoolSearch, FindsByNameOrPostcodeAndStopsAtEleven) {
  std::vector<SchoolDetails> schools(30, {.school_name = "Hill School", .postcode = "ZZ9 9ZZ"});
  schools.push_back({.school_name = "St. Green's School", .postcode = "AB1 2CD"});
  // Capitals and punctuation do not count, so "greens" finds "St. Green's", and "b1 2c" matches
  // inside "AB1 2CD". "school" and the empty text fit all 31 schools and are cut to 11.
  const std::pair<const char*, size_t> kCases[] = {{"greens", 1},  {"ST GREEN'S", 1}, {"b1 2c", 1},
                                                   {"school", 11}, {"", 11},          {"valley", 0}};
  for (const auto& [text, count] : kCases) EXPECT_EQ(FindSchools(schools, text).size(), count) << text;
}

TEST(CodeEntry, FetchesTheWorksheetOfTheCodeTyped) {
  Pilot pilot;
  SignIn(pilot, "sam");
  const Ref<CodeInputScreen> entry = CodeEntry({});
  entry->OpenBox();
  pilot.Step();
  // 25 letters go in and 20 stay. Were they still there when the box reopens, "add1" would not
  // fit.
  pilot.Type(std::string(25, 'x'));
  EXPECT_EQ(entry->inputField->text().size(), 20u);
  pilot.Tap("CloseCode");

  entry->OpenBox();
  EXPECT_TRUE(pilot.Sees("Enter Code:"));
  pilot.Step();
  pilot.Type("add1");
  pilot.Tap("Go");
  pilot.WaitUntil([] { return ZavadSave::save->worksheetTask != nullptr; });
}

TEST(PetSwitch, DisablesTheButtonAndSaysWhy) {
  Pilot pilot;
  SignIn(pilot, "sam");
  const auto button = kit::Button({}, kStageCentre, "Pet");
  button->Add<DisableVadoriraru>();
  EXPECT_TRUE(button->canPress());
  ZavadSave::save->classSettings.vadoriraru_enabled = false;
  // Off and on again, as when a menu is shown anew, so that the component meets the changed
  // setting. The button must still take the tap, or the reason would not be seen.
  button->SetActive(false);
  button->SetActive(true);
  pilot.Tap("Pet");
  pilot.WaitFor("Your teacher has disabled the Your Vorby feature");
}

}  // namespace
}  // namespace vorby::app

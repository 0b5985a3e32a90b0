// How the login screen looks. Its fields and tick boxes lie above the on-screen keys.
#include "app/login.h"
#include "app/version_notice.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/runtime.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/kit/planet_picture.h"
#include "framework/settings/save_spinner.h"
#include "framework/widgets/text_field.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"

namespace vorby::app {
namespace {

constexpr Vec2 kFieldSize{13.2, 1.8};
/// On the form.
constexpr float kIconX = -6.9f, kFieldX = 0.9f;
// The fields are 2.1 apart and 1.8 high, which leaves a gap of 0.3 between them. The tick boxes
// follow 2.05 below the password.
constexpr float kSchoolY = 3.95f, kUsernameY = 1.85f, kPasswordY = -0.25f, kTicksY = -2.3f;

void Backdrop(Ref<Node> screen) {
  const Ref<Panel> sky = AddPanel(screen, kStageCentre, kFullestScreen.size(), Hex(0x3B2B88));
  sky->bottomColour = Hex(0x8565DD);
  AddBox(sky, sky->size);
  kit::Stars(screen)->SetLayer(screen->layer());
  kit::Prop(screen, kit::PlanetPicture(ZavadSave::save->CurrentApp()), {8.6, 6.2}, 5, kit::Motion::Bob);
  kit::LayeredHills(screen, 5.4f, kit::kSpaceColours.far, kit::kSpaceColours.near);
  AddSprite(screen, "art/ui/logo", {6.3, 14.3}, 4.8f);
  kit::Vorby(screen, {4, 2.4}, 6.6f, {.clock = Clock::Real})->Play(kit::Move::Wave);
  kit::Yunna(screen, {9.4, 2.2}, 3.8f, {.clock = Clock::Real});
}

Ref<TextField> Field(Ref<Node> form, float y, const char* icon, const TextFieldOptions& options) {
  AddSprite(form, icon, {kIconX, y}, 1.3f)->colour = kit::kSpaceLight;
  return kit::TextBox(form, {kFieldX, y}, options);
}

void SchoolPicker(Ref<ZuraLogin> login, Ref<Node> form) {
  login->school =
      Field(form, kSchoolY, "art/ui/search", {.name = "School", .size = kFieldSize, .placeholder = AppText("School")});
  // Focus alone runs the search as well as typing, so returning to the field brings the list back
  // for the text already there.
  login->school->onChange = login->school->onFocus = Call(login, &ZuraLogin::RefreshSchools);
  login->school->onSubmit = Call(login, &ZuraLogin::Submit);

  const auto chosen =
      kit::Button(form, {kFieldX, kSchoolY}, "", {.size = kFieldSize, .colour = kit::kCalm, .name = "ChosenSchool"});
  // The label gets 13.2 - 3.2 = 10 of the width and so ends 5 from the centre, clear of the cross
  // at 6.6 - 0.9 = 5.7.
  chosen->label->box.x = kFieldSize.x - 3.2f;
  chosen->label->tags = false;
  AddSprite(chosen->face, "art/ui/close", {kFieldSize.x / 2 - 0.9f, 0}, 0.8f)->colour = kit::kInk;
  // It shares its place with the search field. `ChooseSchool` keeps one of the two active, and
  // this is the matching state for no school chosen.
  chosen->SetActive(false);
  login->chosenSchool = chosen->OnTap(login, &ZuraLogin::RepickSchool);

  // The top of the list, 3.95 - 0.9 - 0.3 = 2.75 on the form. `RefreshSchools` sets its card half
  // a window below this point, so the list grows downwards whatever its length.
  login->schoolItems = NewObject(form, "SchoolList", {kFieldX, kSchoolY - kFieldSize.y / 2 - 0.3f});
  // The open list hangs over the user name and password fields, which are made after it, so it is
  // given a higher order than theirs.
  login->schoolItems->SetOrder(1);
}

void NameAndPassword(Ref<ZuraLogin> login, Ref<Node> form) {
  const auto username = Field(form, kUsernameY, "art/ui/person",
                              {.name = "Username", .size = kFieldSize, .placeholder = AppText("Username")});
  const auto password = Field(
      form, kPasswordY, "art/ui/lock",
      {.name = "Password", .size = kFieldSize, .placeholder = AppText("Password"), .secret = true, .endRoom = 1.4f});
  username->next = password;
  // From the school field the focus goes to the user name, then back and forth between name and
  // password. The school is left out of that loop, since its field is hidden once a school is
  // chosen.
  password->next = login->school->next = username;
  // `SelectSchool` relies on this to close the list: it does no more than focus the user name.
  username->onFocus = password->onFocus = Call(login, &ZuraLogin::CloseSchools);
  username->onSubmit = password->onSubmit = Call(login, &ZuraLogin::Submit);
  login->username = username;
  login->password = password;

  // Sits 5.7 from the middle of the field, at its right end; the `endRoom` given to the password
  // field keeps the typed text from running beneath it.
  const auto eye = kit::IconButton(password, {kFieldSize.x / 2 - 0.9f, 0}, "ShowPassword", "eye", kit::kCalm, 1.3f);
  const Ref<Panel> slash = AddPanel(eye->face, {}, {1, 0.12}, kit::kInk);
  // `ToggleShowPassword` finds the stroke by this name, so the two must match. It starts visible
  // because the password starts hidden.
  slash->SetName("Slash");
  slash->SetLocalAngle(45);
  login->showPasswordButton = eye->OnTap(login, &ZuraLogin::ToggleShowPassword);
}

/// Returns its tick, which a tap shows and hides.
Ref<Node> TickBox(Ref<Node> form, float x, const char* words) {
  const Ref<Object> row = NewObject(form, words, {x, kTicksY});
  const Ref<Panel> box = AddPanel(row, {}, {1.2, 1.2}, kWhite, 0.3f);
  box->borderWidth = 0.13f;
  box->borderColour = kit::kSpaceLight;
  const Ref<Sprite> tick = AddSprite(row, "art/ui/tick", {}, 0.85f);
  tick->colour = kit::kGoText;
  // The words shrink rather than run into the next tick box.
  constexpr float kWordsWidth = 5.2f;
  // The words run from 0.95 to 6.15 beside their box. For the left tick box that ends at -6.9 +
  // 6.15 = -0.75 on the form, just short of the right one's box, which begins at 0.3 - 0.6 = -0.3.
  AddLabel(row, AppText(words), {0.95f + kWordsWidth / 2, 0},
           {.size = 7, .box = {kWordsWidth, 1.6}, .align = Align::Left})
      ->wrap = false;
  // The area is 7 wide around 2.8, so it reaches from -0.7 to 6.3 and takes in both the box and
  // its words. The tick's active state is itself the setting that `Remember` reads.
  kit::MakeTappable(row, {7, 1.6}, {2.8, 0})->OnTap([tick] { tick->SetActive(!tick->activeSelf()); });
  return tick;
}

void Form(Ref<ZuraLogin> login) {
  const Ref<Panel> form = kit::Card(login, {21.4, 10.4}, {17, 13.8});
  AddLabel(form, AppText("Welcome!"), {0, 5.8}, {.size = 11});
  SchoolPicker(login, form);
  NameAndPassword(login, form);
  login->tickbox = TickBox(form, kIconX, "Remember me");
  login->schoolTickbox = TickBox(form, 0.3f, "Remember school");
  login->loginButton =
      kit::Button(form, {0, -4.9}, AppText("Log in"),
                  {.size = {9, 2.2}, .colour = kit::kGo, .icon = "art/ui/play", .fontSize = 11, .name = "Log in"})
          ->OnTap(login, &ZuraLogin::Login);
}

void LoggingInPage(Ref<ZuraLogin> login) {
  const kit::Dialog page = kit::Popup(login, "LoggingIn", AppText("Logging in"), {13, 9.6});
  page.root->SetActive(false);
  kit::Spinner(page.card, {0, 0.1}, 3.6f, kit::kSpaceLight);
  login->cancelButton = kit::Button(page.card, {0, -3.3}, AppText("Cancel"), {.name = "Cancel"})
                            ->OnTap(login, &ZuraLogin::CancelLoginEarly);
  login->cancelButton->SetColour(kit::kCalm);
  login->loggingInPage = page.root;
}

void ErrorPage(Ref<ZuraLogin> login) {
  constexpr Vec2 kButtonSize{7, 1.9};
  const kit::Dialog page = kit::Popup(login, "LoginError", AppText("Oops!"), {20, 10.6});
  page.root->SetActive(false);
  kit::Vorby(page.card, {-7, -1.8}, 4.6f, {.clock = Clock::Real})->Loop(kit::Move::Sad);
  login->errorText = AddLabel(page.card, "", {2.2, 0.3}, {.box = {13, 4.4}, .align = Align::Left, .name = "Message"});
  // Escape does the same as this button. The `false` makes `CloseError` hide the page without
  // moving the focus into a field.
  kit::Button(page.card, {-4, -3.6}, AppText("Close"), {.size = kButtonSize, .colour = kit::kCalm, .name = "Close"})
      ->OnTap(login, &ZuraLogin::CloseError, false)
      ->hotkey = "escape";
  kit::Button(page.card, {4, -3.6}, AppText("Try again"),
              {.size = kButtonSize, .colour = kit::kGo, .name = "Try again"})
      ->OnTap(login, &ZuraLogin::CloseError, true);
  login->errorPage = page.root;
}

void VersionNotice(Ref<ZuraLogin> login) {
  const auto blocker = NewObject(login, "VersionNumberBlocker")->Add<VersionNumberBlocker>();
  // Borrows the hint of the school field, so the form must have been built before this runs.
  blocker->schoolDropdownText = login->school->hint;
  blocker->versionNos =
      AddLabel(blocker, "", {0.6, 1.1}, {.size = 5.5f, .colour = kWhite, .align = Align::Left, .bold = false});
}

}  // namespace

Ref<ZuraLogin> LoginScreen(Ref<Node> parent, Ref<Node> hubContent) {
  // Comes first because the backdrop and the login component use `ZavadSave::save` without
  // checking it.
  const Ref<ZavadSave> save = ZavadSave::Create();
  const bool signedIn = save->loggedIn || save->passedLogin;
  const auto login = NewObject(parent, notices::kLogin)->Add<ZuraLogin>();
  // Set before anything is built, since `Backdrop` reads the screen's layer to place its stars.
  login->SetLayer(Layer::Menu);
  login->SetActive(!signedIn);
  login->hub = hubContent;
  if (hubContent) hubContent->SetActive(signedIn);
  // For a pupil already signed in, the object has its `hub` but none of the form: the fields,
  // buttons and pages stay empty references. A caller must not reach for them in that case.
  if (signedIn) return login;

  Backdrop(login);
  Form(login);
  if (CurrentRun().platform == Platform::Desktop) kit::IconButton(login, {30.7, 1.2}, "Quit", "power")->OnTap(Quit);
  LoggingInPage(login);
  ErrorPage(login);
  VersionNotice(login);
  return login;
}

}  // namespace vorby::app

/*
 * Builds the page for making a room and turns its fields into a LobbyData. The chosen subject sets
 * the picture, the dial and the level line, which ShowSubject brings up to date together. A tap on
 * Create checks the fields, then either shows an error on the canvas or hands the choice to
 * LobbyCreated, whose listener makes the request. Build has to run before
 * LobbyOrchestrator::Start, which hooks into the back button made here.
 */
#include "multiplayer/screens/create_screen.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "multiplayer/lines.h"
#include "service/zavad_save.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"

namespace vorby::multiplayer {
namespace {

constexpr int kUsualPlayers = 8, kLongestRoomName = 24;
constexpr Vec2 kFieldSize{12, 1.8};
/// In the card: the left ends of the captions and of the fields, and the first row.
constexpr float kCaptionX = -9, kFieldX = -3, kFirstRow = 3.6f, kRowPitch = 2.4f;

/// Adds a row's caption, and gives the middle of a field of that width beside it.
Vec2 AddRow(Ref<Node> card, int row, const char* caption, float fieldWidth = kFieldSize.x) {
  // Row 2 lies at 3.6 - 2 * 2.4 = -1.2. A field 4 wide is centred at -3 + 2 = -1 and one 12 wide
  // at 3, so both begin at -3.
  const float y = kFirstRow - row * kRowPitch;
  AddLabel(card, AppText(caption), {kCaptionX, y}, {.align = Align::Left});
  return {kFieldX + fieldWidth / 2, y};
}

}  // namespace

void CreateLobbyScreen::Build() {
  constexpr float kNumberWidth = 4, kDialWidth = 2;
  const ZavadSave& save = *ZavadSave::save;
  kit::Heading(this, AppText("Make a room"));
  back = KeepToEdges(kit::BackButton(this), {-1, 0});
  // Subject 0 only fills the place until ShowSubject, at the end, puts in the selected one.
  planet_ = kit::Prop(this, SubjectPicture(0), {4.8, 9.6}, 5, kit::Motion::Bob);
  kit::Vorby(this, {4.8, 1.6}, 6.6f);
  kit::Button(this, {19.6, 2.4}, AppText("Create"),
              {.size = {8, 2.6}, .colour = kit::kGo, .icon = "art/ui/tick", .fontSize = 11, .name = "Create"})
      ->OnTap(this, &CreateLobbyScreen::OnCreateClicked);

  const Ref<Panel> card = kit::Card(this, {19.6, 9.9}, {20, 10.4});
  std::vector<std::string> subjects;
  for (const char* subject : Constants::GameTypes) subjects.push_back(AppText(subject));
  typeDropdown_ = kit::Dropdown(card, AddRow(card, 0, "Subject"), kFieldSize, std::move(subjects));
  typeDropdown_->button->SetColour(kit::kCalm);
  // The current app may lie outside the subjects offered here, so it is brought to the nearest
  // valid index: -1 would select the first.
  typeDropdown_->SetSelected(std::clamp<int>(save.currentApp, 0, Constants::GameTypes.size() - 1));
  typeDropdown_->onSelect = [self = Ref(this)](int) { self->ShowSubject(); };
  name_ = kit::TextBox(card, AddRow(card, 1, "Room name"),
                       {.name = "RoomName", .size = kFieldSize, .maxLength = kLongestRoomName});
  name_->SetText(save.loginUsername);
  maxPlayers_ =
      kit::TextBox(card, AddRow(card, 2, "Players", kNumberWidth),
                   {.name = "MaxPlayers", .size = {kNumberWidth, kFieldSize.y}, .maxLength = 2, .digitsOnly = true});
  maxPlayers_->SetText(std::to_string(kUsualPlayers));
  name_->next = maxPlayers_;
  dial_ = AddDial(card, AddRow(card, 3, "Difficulty", kDialWidth));
  level_ = AddLabel(dial_, "", {1.5, 0}, {.align = Align::Left, .bold = false, .name = "Level"});
  // The first fill is made by hand and last: the selection was set before onSelect was, and the
  // dial and level label have only just been made.
  ShowSubject();
}

// The dropdown's index is used directly in allAppInfo, so Constants::GameTypes must keep the same
// order as that list; at() throws for an index without an entry. The level is the pupil's own in
// that subject, not something they pick.
int CreateLobbyScreen::Difficulty() const {
  return ZavadSave::save->allAppInfo.at(typeDropdown_->selectedItemIndex()).abilityLevel;
}

void CreateLobbyScreen::ShowSubject() {
  planet_->picture = SubjectPicture(typeDropdown_->selectedItemIndex());
  dial_->Show(Difficulty());
  level_->text = AppText("Your level: {}", std::to_string(Difficulty()));
}

void CreateLobbyScreen::OnCreateClicked() {
  // Trimmed first, so that a name made only of spaces counts as empty below.
  const LobbyData chosen{.Name = Trim(name_->text()),
                         .MaxPlayers = ParseInt(maxPlayers_->text()).value_or(0),
                         .Difficulty = Difficulty(),
                         .Type = typeDropdown_->selectedItemIndex()};
  if (chosen.Name.empty()) return canvas_->ShowError(TextManager::GetText(line::kNeedsName));
  // The box limits input to two digits, which still allows numbers up to 99, and text that does
  // not parse arrives here as 0.
  if (chosen.MaxPlayers < kFewestPlayers || chosen.MaxPlayers > kMostPlayers) {
    // The pattern comes from the translated texts, so it cannot be checked at compile time. Its
    // placeholders must suit two integers, the smallest size and then the largest, or formatting
    // throws.
    return canvas_->ShowError(
        fmt::format(fmt::runtime(AppText(TextManager::GetText(line::kNeedsSize))), kFewestPlayers, kMostPlayers));
  }
  LobbyCreated(chosen);
}

}  // namespace vorby::multiplayer

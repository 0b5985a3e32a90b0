#include "multiplayer/screens/list_screen.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "framework/kit/backdrops.h"
#include "framework/kit/buttons.h"
#include "framework/kit/panels.h"
#include "multiplayer/lines.h"
#include "pet/look/zura_vorby.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"

namespace vorby::multiplayer {
namespace {

constexpr float kLobbyRefreshRate = 10;
constexpr Vec2 kPanelSize{19.4, 2.5};
constexpr float kPanelPitch = 2.9f;
/// On the stage; a taller screen makes both taller by the extra height.
constexpr Vec2 kCardSize{21.4, 14.2}, kListInset{0.4, 0.8};
/// The band at the top of the card that says what to do.
constexpr float kWelcomeHeight = 1.9f;

}  // namespace

void LobbyRoomPanel::Build(Ref<Node> face) {
  planet_ = AddSprite(face, SubjectPicture(0), {-8.3, 0}, 2);
  nameText_ = AddNameLabel(face, {-1.9, 0.45}, {.size = 9, .box = {10, 1.4}, .align = Align::Left, .name = "Name"});
  // Below it, the subject and whose room it is, so that a copy of the class's race can be told from it. Each keeps to
  // its half of the line.
  typeText_ = AddNameLabel(face, {-4.45, -0.65},
                           {.size = 6.5f, .box = {4.9, 1}, .align = Align::Left, .bold = false, .name = "Subject"});
  hostText_ = AddNameLabel(face, {0.65, -0.65},
                           {.size = 6.5f, .box = {4.9, 1}, .align = Align::Right, .bold = false, .name = "Host"});
  dial_ = AddDial(face, {4.4, 0});
  AddSprite(face, "art/ui/person", {6.3, 0}, 0.9f)->colour = kit::kInk;
  playerCountText_ = AddLabel(face, "", {8.1, 0}, {.name = "PlayerCount"});
}

void LobbyRoomPanel::UpdateDetails(const Lobby& lobby) {
  ShowName(nameText_, lobby.name);
  typeText_->text = AppText(Constants::GameTypes.at(lobby.gameType()));
  ShowName(hostText_, AppText("Made by {}", lobby.host_name));
  planet_->picture = SubjectPicture(lobby.gameType());
  dial_->Show(lobby.difficulty());
  playerCountText_->text = fmt::format("{}/{}", lobby.players.size(), lobby.max_players);
}

void MainLobbyScreen::Build() {
  // On a taller screen the heading keeps to its top, the sign and the button to its corners, and the list grows
  // between them.
  KeepToEdges(kit::Heading(this, AppText("Multiplayer")), {0, 1});
  back = KeepToEdges(kit::BackButton(this), {-1, 1});
  kit::Prop(this, "stock/chequered-flag", {7.7, 5.4f}, 3.6f, kit::Motion::Sway);
  pet::DressedPet(this, {4, 5.2f}, 6.4f);
  create =
      KeepToEdges(kit::Button(this, {4.9, 2}, AppText("Make a room"),
                              {.size = {8.2, 2.4}, .colour = kit::kGo, .icon = "art/ui/plus", .name = "Make a room"}),
                  {-1, -1});

  card_ = kit::Card(this, {20.4, 8}, kCardSize);
  // What to do heads the card, in words and not on a key, so that it is read and not tapped; the rooms are listed
  // below it.
  welcome_ = AddLabel(card_, AppText(TextManager::GetText(line::kWelcome)), {},
                      {.size = 6.5f, .box = {kCardSize.x - 1.2f, kWelcomeHeight - 0.2f}, .name = "Welcome"});
  list_ = kit::ScrollList(card_, {}, kCardSize - kListInset);
  FitTheCard(kCardSize);
  noLobbiesText_ = AddLabel(card_, "", {0, -2}, {.size = 9, .box = {13, 4.2}, .name = "NoLobbies"});
  AddSprite(noLobbiesText_, "stock/telescope", {0, 4}, 4.4f);
}

void MainLobbyScreen::OnEnable() {
  Show({});
  noLobbiesText_->text = AppText(TextManager::GetText(line::kLooking));
  FetchSoon();
}

void MainLobbyScreen::LateUpdate() {
  if (const float taller = std::max(0.f, SafeScreen().size().y - kStage.size().y); taller != taller_) {
    taller_ = taller;
    FitTheCard(kCardSize + Vec2{0, taller});
  }
  if (Now() < nextRefreshTime_) return;
  nextRefreshTime_ = Now() + kLobbyRefreshRate;
  StartRoutine(FetchLobbies());
}

void MainLobbyScreen::FitTheCard(Vec2 size) {
  card_->size = size;
  welcome_->SetLocalPosition({0, size.y / 2 - kWelcomeHeight / 2 - 0.15f, -0.01f});
  list_->SetLocalPosition({0, -kWelcomeHeight / 2, 0});
  list_->SetSize(size - kListInset - Vec2{0, kWelcomeHeight});
}

Routine MainLobbyScreen::FetchLobbies() {
  std::optional<std::vector<Lobby>> lobbies;
  co_await matchmaking_->GatherLobbies(lobbies);
  noLobbiesText_->text = AppText(TextManager::GetText(lobbies ? line::kNoLobbies : line::kUnreachable));
  if (lobbies) Show(*lobbies);
}

void MainLobbyScreen::Show(const std::vector<Lobby>& lobbies) {
  std::erase_if(panels_, [&](const Ref<LobbyRoomPanel>& panel) {
    const bool gone =
        std::none_of(lobbies.begin(), lobbies.end(), [&](const Lobby& lobby) { return lobby.id == panel->lobbyId; });
    if (gone) Destroy(panel);
    return gone;
  });
  for (const Lobby& lobby : lobbies) PanelOf(lobby.id)->UpdateDetails(lobby);
  for (size_t i = 0; i < panels_.size(); ++i) panels_[i]->SetLocalPosition({-0.2f, -kPanelPitch * (i + 0.5f)});
  list_->SetLength(kPanelPitch * panels_.size());
  noLobbiesText_->SetActive(panels_.empty());
}

Ref<LobbyRoomPanel> MainLobbyScreen::PanelOf(int lobbyId) {
  for (const Ref<LobbyRoomPanel>& panel : panels_) {
    if (panel->lobbyId == lobbyId) return panel;
  }
  const auto button = kit::Button(list_->content, {}, "", {.size = kPanelSize, .colour = kit::kCalm, .name = "Room"});
  button->OnTap([self = Ref(this), lobbyId] { self->LobbySelected(lobbyId); });
  const auto panel = panels_.emplace_back(button->Add<LobbyRoomPanel>());
  panel->lobbyId = lobbyId;
  panel->Build(button->face);
  return panel;
}

}  // namespace vorby::multiplayer

/*
 * Shows the lobby that the pupil has joined, as a grid of player cards with one button or hint
 * beneath. Build makes the fixed parts once; after that Reconcile is given the whole lobby each
 * time and changes only what differs, matching cards to players by id. Whether the pupil has
 * pressed ready is kept here, apart from the lobby's own record of it, and the buttons follow from
 * that and from whether the pupil may start.
 */
#include "multiplayer/screens/room_screen.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/numbers.h"
#include "framework/kit/buttons.h"
#include "framework/kit/layout.h"
#include "framework/kit/panels.h"
#include "multiplayer/lines.h"
#include "multiplayer/screens/pieces.h"
#include "pet/look/avatar.h"
#include "pet/look/zura_vorby.h"
#include "texts/app_words.h"
#include "texts/text_manager.h"

namespace vorby::multiplayer {
namespace {

constexpr Vec2 kCardSize{4.4, 4.3}, kCardPitch{4.8, 4.8}, kListSize{30.4, 10.2};
constexpr int kCardsInARow = 6;
/// A few players are shown larger, to fill the room.
constexpr int kFewCards = 4;
// Four cards at this scale are 4 * 4.8 * 1.5 = 28.8 wide, the same as a full row of six at normal
// size, and fit the list's 30.4. A fifth would not.
constexpr float kFewCardsScale = 1.5f;
constexpr float kAvatarHeight = 2.3f;
constexpr Vec2 kButtonPlace{26.6, 1.9};

}  // namespace

// Must run before ShowReady, which uses the tick and the status label made here. The avatar has no
// picture until SetPlayerIcon gives it one.
void LobbyPlayerPanel::SetupCard(const LobbyPlayer& player, bool isHost, int turn) {
  constexpr Vec2 kAvatarPlace{0, 0.8};
  PlayerId = player.id;
  AddOval(this, kAvatarPlace, {kAvatarHeight, kAvatarHeight}, kit::kLilac);
  playerAvatarImage = NewObject(this, "Avatar", kAvatarPlace)->Add<Sprite>();
  playerAvatarImage->size = {kAvatarHeight, kAvatarHeight};
  if (isHost) AddSprite(this, "stock/crown", {-1.5, 1.6}, 1);
  tick_ = AddSprite(this, "art/ui/right-mark", {1.5, 1.5}, 0.9f);
  tick_->SetActive(false);
  ShowName(AddNameLabel(this, {0, -0.85}, {.size = 7, .box = {kCardSize.x - 0.3f, 1.1}, .name = "PlayerName"}),
           player.Value(Constants::PlayerNameKey));
  statusText_ = AddLabel(this, "", {0, -1.65}, {.size = 5.6f, .name = "Status"});
  StartRoutine(SetPlayerIcon(player.Value(Constants::AvatarKey), turn));
}

void LobbyPlayerPanel::ShowReady(bool ready) {
  // Reconcile calls this for every card each time, so the sound is tied to the tick's going from
  // hidden to shown.
  if (ready && !tick_->activeSelf()) PlayEffect("pop");
  tick_->SetActive(ready);
  statusText_->text = AppText(ready ? "Ready" : "Waiting");
  // The usual green is too faint on the blue of the pupil's own card.
  statusText_->colour = ready ? kit::kGoText.Darker(0.15f) : kit::kSoftText;
}

// The value is a costume that ends in a closing brace, with the age after it: "{...}3" is age 3
// with the costume "{...}". Without a brace or a number there, the avatar is left without a
// picture. The costume is taken by value because the routine runs on over later frames, when the
// caller's text may be gone.
Routine LobbyPlayerPanel::SetPlayerIcon(std::string costume, int turn) {
  const size_t brace = costume.find('}');
  const std::optional<int> age = brace == costume.npos ? std::nullopt : ParseInt(costume.substr(brace + 1));
  if (!age) co_return;
  while (turn-- > 0) co_await NextFrame();
  playerAvatarImage->picture = pet::RoundAvatar(pet::OtherPet(*age, costume.substr(0, brace + 1)));
}

void RoomScreen::Build() {
  leave = kit::Button(this, {3, 16.6}, AppText("Leave"), {.size = {4.8, 1.7}, .icon = "art/ui/back", .name = "Leave"});
  leave->hotkey = "escape";
  // Named as every page's heading is, it gives way to the line of what went wrong while that shows.
  title_ = AddNameLabel(this, {16, 16.6}, {.size = 13, .colour = kWhite, .box = {19, 2}, .name = "Heading"});
  const Ref<Panel> strip = kit::Pill(this, {16, 14.7}, {26, 1.5});
  planet_ = AddSprite(strip, SubjectPicture(0), {-12, 0}, 1.8f);
  subject_ = AddLabel(strip, "", {-10.7, 0}, {.colour = kit::kAttention, .align = Align::Left, .name = "Subject"});
  waitingText_ = AddLabel(strip, "", {12.3, 0}, {.colour = kWhite, .align = Align::Right, .name = "Waiting"});
  list_ = kit::ScrollList(this, {16, 8.65}, kListSize);

  kit::Sign(this, {11.2, 1.9}, {20.4, 2.6}, AppText(TextManager::GetText(line::kHowToPlay)), 7.5f, kit::kCalm);
  kit::ButtonStyle style{.size = {8.8, 2.6}, .colour = kit::kAttention, .icon = "art/ui/tick", .fontSize = 11};
  style.name = "I'm ready!";
  readyButton_ =
      kit::Button(this, kButtonPlace, AppText("I'm ready!"), style)->OnTap(this, &RoomScreen::OnReadyClicked);
  style.colour = kit::kGo;
  style.icon = "art/ui/play";
  style.name = "Start";
  start = kit::Button(this, kButtonPlace, AppText("Start"), style);
  hint_ = AddLabel(this, AppText(TextManager::GetText(line::kWaitingForHost)), kButtonPlace,
                   {.size = 6, .colour = kWhite, .box = {9.4, 2.8}, .bold = false, .name = "Hint"});
}

void RoomScreen::OnEnable() {
  // The references go along with the list's content, so the next Reconcile makes every card anew.
  list_->Clear();
  playerPanels_.clear();
  ready_ = canStart_ = false;
}

void RoomScreen::Reconcile(const Lobby& lobby, int myId) {
  ShowName(title_, lobby.name);
  // The subject is looked up only for a playable lobby; otherwise the last subject and planet stay
  // on show.
  if (lobby.playable()) {
    subject_->text = AppText(Constants::GameTypes.at(lobby.gameType()));
    planet_->picture = SubjectPicture(lobby.gameType());
  }
  waitingText_->text =
      AppText("Waiting on players... {}/{}", {std::to_string(lobby.players.size()), std::to_string(lobby.max_players)});
  ReconcileCards(lobby, myId);
  LayOutCards();
  const bool allReady = std::all_of(lobby.players.begin(), lobby.players.end(), std::mem_fn(&LobbyPlayer::ready));
  canStart_ = allReady && lobby.host_id == myId;
  ShowButtons();
}

// Takes all the cards out, then puts them back in the order of the lobby's players. A player whose
// card is found keeps it, and only its readiness is refreshed; a new player gets a card whose turn
// counts the cards made in this call, so their avatars are painted on successive frames.
void RoomScreen::ReconcileCards(const Lobby& lobby, int myId) {
  std::map<int, Ref<LobbyPlayerPanel>> unclaimed;
  for (const Ref<LobbyPlayerPanel>& card : std::exchange(playerPanels_, {})) unclaimed[card->PlayerId] = card;
  int newCards = 0;
  for (const LobbyPlayer& player : lobby.players) {
    Ref<LobbyPlayerPanel> card = std::exchange(unclaimed[player.id], nullptr);
    if (!card) {
      card = kit::Card(list_->content, {}, kCardSize, player.id == myId ? kit::kCalm : kit::kPaper)
                 ->Add<LobbyPlayerPanel>();
      card->SetupCard(player, player.id == lobby.host_id, newCards++);
    }
    card->ShowReady(player.ready());
    playerPanels_.push_back(card);
  }
  // Claimed cards were swapped for null above, so what is left in the map belongs to players who
  // have gone.
  for (const auto& entry : unclaimed) Destroy(entry.second);
}

void RoomScreen::LayOutCards() {
  const int count = static_cast<int>(playerPanels_.size());
  const float scale = count <= kFewCards ? kFewCardsScale : 1;
  const Vec2 pitch = kCardPitch * scale;
  // Rounds the rows up: 7 cards make (7 + 5) / 6 = 2 rows, 9.6 long, so top is 0.3 and the rows
  // are centred at -2.7 and -7.5. Three rows are 14.4, longer than the list, so top is 0 and the
  // list scrolls.
  const float length = pitch.y * ((count + kCardsInARow - 1) / kCardsInARow);
  const float top = std::max(0.f, (kListSize.y - length) / 2);
  for (int i = 0; i < count; ++i) {
    // The last row is placed by its own count: with 7 cards it has 1, not 6.
    const int row = i / kCardsInARow, inThisRow = std::min(kCardsInARow, count - row * kCardsInARow);
    playerPanels_[i]->SetLocalPosition(
        {pitch.x * kit::FromMiddle(i % kCardsInARow, inThisRow), -top - pitch.y * (row + 0.5f)});
    playerPanels_[i]->SetLocalScale(scale);
  }
  list_->SetLength(length);
}

void RoomScreen::OnReadyClicked() {
  // Set before the callback, so that the button gives way at once and an AskAgainIfReady made from
  // within ReadyPressed is not undone.
  ready_ = true;
  ShowButtons();
  ReadyPressed();
}

void RoomScreen::AskAgainIfReady() {
  ready_ = false;
  ShowButtons();
}

// The three share one place, and these conditions let exactly one of them show: Start wins, then
// the ready button, then the hint.
void RoomScreen::ShowButtons() {
  start->SetActive(canStart_);
  readyButton_->SetActive(!ready_ && !canStart_);
  hint_->SetActive(ready_ && !canStart_);
}

}  // namespace vorby::multiplayer

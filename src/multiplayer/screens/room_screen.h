#pragma once

#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/scroll_view.h"
#include "multiplayer/lobby.h"

namespace vorby::multiplayer {

/// One player's card: their pet, their name and whether they are ready.
class LobbyPlayerPanel : public Component {
 public:
  int PlayerId = 0;
  Ref<Sprite> playerAvatarImage;

  /// `turn` is how many frames to leave for the cards before it to paint their pets.
  void SetupCard(const LobbyPlayer& player, bool isHost, int turn);
  void ShowReady(bool ready);

 private:
  Routine SetPlayerIcon(std::string costume, int turn);

  Ref<Label> statusText_;
  Ref<Sprite> tick_;
};

/// The lobby that the pupil is in.
class RoomScreen : public Component {
 public:
  std::function<void()> ReadyPressed;
  Ref<GenericMenus> start, leave;

  void Build();
  /// Brings the cards and buttons into line with the lobby.
  void Reconcile(const Lobby& lobby, int myId);
  void AskAgainIfReady();

  void OnEnable() override;

 private:
  void OnReadyClicked();
  void ReconcileCards(const Lobby& lobby, int myId);
  void LayOutCards();
  void ShowButtons();

  Ref<Label> title_, subject_, waitingText_, hint_;
  Ref<Sprite> planet_;
  Ref<CustomScrollView> list_;
  Ref<GenericMenus> readyButton_;
  std::vector<Ref<LobbyPlayerPanel>> playerPanels_;
  bool ready_ = false, canStart_ = false;
};

}  // namespace vorby::multiplayer

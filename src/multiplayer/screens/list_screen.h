#pragma once

#include "framework/widgets/generic_menus.h"
#include "framework/widgets/scroll_view.h"
#include "multiplayer/matchmaking.h"
#include "multiplayer/screens/pieces.h"

namespace vorby::multiplayer {

/// One open lobby, on the button that joins it.
class LobbyRoomPanel : public Component {
 public:
  int lobbyId = 0;

  void Build(Ref<Node> face);
  void UpdateDetails(const Lobby& lobby);

 private:
  Ref<Label> nameText_, typeText_, hostText_, playerCountText_;
  Ref<Sprite> planet_;
  Ref<DifficultyDial> dial_;
};

/// The list of open lobbies, fetched as it is shown and every ten seconds after.
class MainLobbyScreen : public Component {
 public:
  std::function<void(int lobbyId)> LobbySelected;
  Ref<GenericMenus> create, back;

  explicit MainLobbyScreen(Ref<MatchmakingService> matchmaking) : matchmaking_(matchmaking) {}

  void Build();
  void FetchSoon() { nextRefreshTime_ = 0; }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  Routine FetchLobbies();
  void Show(const std::vector<Lobby>& lobbies);
  Ref<LobbyRoomPanel> PanelOf(int lobbyId);
  /// Sizes the card, and its heading and list within it.
  void FitTheCard(Vec2 size);

  Ref<MatchmakingService> matchmaking_;
  Ref<Panel> card_;
  Ref<CustomScrollView> list_;
  float taller_ = 0;  ///< than the stage, the screen that the card and list were last fitted to
  Ref<Label> noLobbiesText_;
  Ref<Label> welcome_;
  std::vector<Ref<LobbyRoomPanel>> panels_;
  double nextRefreshTime_ = 0;  ///< game seconds
};

}  // namespace vorby::multiplayer

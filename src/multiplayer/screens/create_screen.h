#pragma once

#include "framework/widgets/dropdown.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/text_field.h"
#include "multiplayer/lobby.h"
#include "multiplayer/screens/canvas_utilities.h"
#include "multiplayer/screens/pieces.h"

namespace vorby::multiplayer {

/// The form for a new lobby. Its difficulty is not chosen: it is the host's own level in the subject.
class CreateLobbyScreen : public Component {
 public:
  std::function<void(LobbyData)> LobbyCreated;
  Ref<GenericMenus> back;

  explicit CreateLobbyScreen(Ref<CanvasUtilities> canvas) : canvas_(canvas) {}

  void Build();

 private:
  int Difficulty() const;
  void ShowSubject();
  void OnCreateClicked();

  Ref<CanvasUtilities> canvas_;
  Ref<TextField> name_, maxPlayers_;
  Ref<GenericDropdown> typeDropdown_;
  Ref<DifficultyDial> dial_;
  Ref<Label> level_;
  Ref<Sprite> planet_;
};

}  // namespace vorby::multiplayer

#pragma once

#include "framework/widgets/generic_menus.h"
#include "hub/menu/menu_catalogue.h"

namespace vorby::menu {

/// Rows of tiles that choose the facts for an arithmetic learn game. The choice is kept in the save object.
class LearnPicker : public Component {
 public:
  void Setup(std::vector<LearnTile> tiles, std::function<void()> play);

  void OnEnable() override { ShowChoice(); }

 private:
  /// Returns the height that it takes.
  float AddGroup(Ref<Node> card, float top, int first, int count);
  void Choose(int tile);
  void ShowChoice();

  std::vector<LearnTile> tiles_;
  std::vector<Ref<GenericMenus>> buttons_;
  Ref<GenericMenus> playButton_;
};

/// Makes `topic` the one to be learnt. The button then reads "Continue" if a game of it was left unfinished.
void SetLearnTopic(const std::string& topic, Ref<GenericMenus> playButton);

}  // namespace vorby::menu

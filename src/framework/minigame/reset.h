#pragma once

#include "framework/kit/minigame.h"

namespace vorby {

class GenericMenus;

/// A minigame's menus: the start and pause page, the two kinds of help, the hint drop-down and the end menu.
/// It sits on the main camera. Pages are built when they are opened and destroyed when they are left.
class Reset : public Component {
 public:
  enum class Help { Gameplay, Theory };

  Ref<GenericSettings> game;
  kit::MinigameOptions options;
  /// When set, the pause page's back button closes the page and calls this instead of leaving the game.
  std::function<void()> askBeforeLeaving;

  void Play();
  void Pause();
  void HintMenu();
  void OpenHelp(Help help, int page);
  void ShowEnd(int score);
  void Restart();
  void QuitToMenu();

  void Start() override;
  void ListMessages(Messages& messages) const override;

 private:
  const std::vector<kit::HelpPage>& PagesOf(Help help) const;
  /// What a page shows behind its card: a night sky of its own, or the whole game, dimmed.
  enum class Behind { NightSky, Game };
  Ref<Object> OpenPage(std::string name, Behind behind);
  void ClosePage();
  void ShowMainPage();
  void Back();
  void AddHelpButtons(Ref<Node> parent, Vec2 first, Vec2 step, Vec2 size);
  void AddPageArrows(Ref<Node> card, Help help, int page);

  bool used_ = false;  ///< the game has been started, so the play button continues it
  Ref<Object> page_, dropdown_;
};

}  // namespace vorby

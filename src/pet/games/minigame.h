// What the pet's three games share.
#pragma once

#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"

namespace vorby::pet {

class ZuraAI;

/// Always from the pupil's side.
enum class Outcome { Win, Loss, Draw };

/// A game on a card beside the pet. Every outcome makes the pet happier, and is saved.
class ZuraGenericMinigame : public Component {
 public:
  /// Builds the card with its title and its rules, and returns it for the game's own pieces.
  Ref<Object> Assemble(Ref<ZuraAI> ai, std::string title, std::string howToPlay);
  /// Adds the button that starts a game, and the count of wins in a row.
  Ref<GenericMenus> AddStartRow();

  int winsInARow() const { return winsInARow_; }
  void CloseMiniGameMenu();

  /// Putting the card away ends its routines, so each showing starts clean.
  void OnEnable() override;

 protected:
  /// Whether the pupil must finish before the card can be put away.
  virtual bool busy() const { return false; }
  /// Shows the rules again in place of the last result, and hides the start button.
  void BeginRound();
  void Finish(Outcome outcome);
  void OfferNewGame();
  void CheerVorby();

 private:
  Ref<ZuraAI> ai_;
  Ref<Object> card_;
  Ref<Label> rules_, vstext_, winstreak_;
  Ref<GenericMenus> startGameButton_;
  int winsInARow_ = 0;
};

Ref<Object> RockPaperScissorsMenu(Ref<Node> parent, Ref<ZuraAI> ai);
Ref<Object> BallInCupMenu(Ref<Node> parent, Ref<ZuraAI> ai);
Ref<Object> TicTacToeMenu(Ref<Node> parent, Ref<ZuraAI> ai);

}  // namespace vorby::pet

#pragma once

#include "framework/widgets/generic_menus.h"
#include "framework/widgets/health.h"
#include "pet/look/zura_vorby.h"

namespace vorby::pet {

class FoodBox;
class ZuraTutorial;

/// Runs the pet's scene: shows `PetStats()`, hatches and feeds the pet, and moves between the main bar and its game.
class ZuraAI : public Component {
 public:
  /// Clear while something must not be interrupted: then the pupil can neither leave nor open anything.
  bool canEscape = true;

  Ref<Object> room;  ///< holds the background
  Ref<ZuraVorby> vorby;
  Ref<Object> mainMenu;
  /// The care keys along the foot, left to right. Feed and Play show only once the pet is old enough for them.
  Ref<GenericMenus> feedButton, playButton, shopButton;
  Ref<HealthSystem> hungerBar, happyBar;
  Ref<FoodBox> foodbox;
  Ref<ZuraTutorial> tutorial;
  Ref<Object> rpsMenu, ballcupMenu, ticMenu;
  Ref<Object> eggHint, note;

  /// Shows the outfit as the record now has it: on the pet, in the room and as the choice of game.
  void SetupCosmetics();

  void OpenFoodBox();
  /// False when the pet cannot take it now.
  bool FeedVorby(const Food& food);

  void OpenMiniGameMenu();
  void CloseMiniGameMenu();
  /// Puts away the food box and the game at once.
  void MenuGoBack();

  /// A ship takes the pet home, and a new egg falls in its place. What the pupil owns stays.
  void Abduct();
  void CloseNote();

  void Escape();

  void Start() override;
  void Update() override;

 private:
  void CheckAge();
  void IncreaseAge();
  void SetupNewPrefab();
  void SetupBackground();
  void SetupMiniGames();
  void SetHungerHappy();
  /// Shows the care keys that the pet can use now, or all of them while the tutorial points them out, closed up to
  /// the left.
  void ShowCareKeys();
  /// The third tap hatches an egg, and makes a hatched pet burp.
  void CheckTap();
  Routine HatchVorby();
  Routine Eat(Food food);
  Routine SwapMenus(bool toGame);
  Routine AbductingVorby();
  Routine EggFromTheSky();

  Ref<Object> miniGameMenu_;
  RoutineHandle sliding_;
  int tapCount_ = 0;
  bool eating_ = false;
};

}  // namespace vorby::pet

// Desolate Defender's merchant, behind the blast doors between rounds. He asks how many credits the pupil has now,
// then sells one upgrade and asks how many credits it leaves; before the first round he only sells. Answers are typed
// on a keypad.
#pragma once

#include <array>
#include <string>

#include "engine/render/picture.h"
#include "framework/widgets/generic_menus.h"
#include "story/vodovadi/desolate_defender/credits.h"

namespace vorby {
class Keypad;
class Label;
}  // namespace vorby

namespace vorby::vodovadi::desolate_defender {

class MissileCommand;

/// An upgrade on sale.
struct MCUpgrade {
  enum Effect { kDamage, kBuildings, kExplosions };
  Effect effect = kDamage;
  Hundredths cost = 0;
  Picture sprite;
  std::string name;
};

class MCMerchant : public Component {
 public:
  Ref<MissileCommand> mc;
  Ref<Label> creditsText, upgradeText, questionText, display;
  Ref<Node> creditsBox, upgradePlatform, shopButtons;
  Ref<class Sprite> upgradeSprite;
  Ref<Keypad> keypad;
  /// The keypad with the box it types into, shown while a question is open.
  Ref<Node> typing;
  Ref<Node> arm;
  std::array<MCUpgrade, 3> upgrades;
  /// The level's words: the two questions, the shop's prompt, the credits label, and the refusal.
  std::string creditsQuestion, purchaseQuestion, buyPrompt, creditsWord, cannotAfford;
  int increase = 140, decrease = -20;

  /// Opens the merchant: first the credits question.
  void Show();
  /// Opens the merchant before the first round: he sells the first upgrade and asks what it leaves.
  void ShowFirstSale();
  void InputValue(const std::string& key);
  void DeleteValue();
  void InputAnswer();
  void NextUpgrade();
  void PreviousUpgrade();
  void ChooseUpgrade();

  bool answering() const { return canAnswer_; }

 private:
  void SetupQuestion();
  void SetupCredits();
  void ShowUpgrade();
  void AskPurchase();
  void Correct();
  void Wrong();
  void CloseQuestion();
  void ApplyUpgrade();
  void NextRound();
  Routine Wave();

  std::string value_;
  Hundredths answerWanted_ = 0;
  bool answeringUpgrade_ = false, lockUpgrades_ = false;
  /// Only while a question is open; it closes at the right answer or the third wrong one.
  bool canAnswer_ = false;
  int wrongTimes_ = 0;
  /// The first shop opens on the first upgrade.
  int currentID_ = 2;
};

}  // namespace vorby::vodovadi::desolate_defender

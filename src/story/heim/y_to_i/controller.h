// Y to i: the pupil types the word that a word sum makes, and each right one forges an axe or a spear to throw.
#pragma once

#include "framework/minigame/tutorial.h"
#include "framework/widgets/keypad.h"
#include "story/heim/common/word_sum_settings.h"
#include "story/heim/y_to_i/throwing_minigame.h"

namespace vorby::heim::y_to_i {

/// What is forged in one batch of questions, and the game in which it is thrown afterwards.
struct Weapon {
  Ref<Node> background;  ///< announces it in the forge
  Ref<Node> head;        ///< rests on the anvil at its parent's origin
  Ref<Label> headText;
  Ref<ThrowingMinigame> minigame;
};

class YToISettings : public WordSumSettings {
 public:
  std::vector<Weapon> weapons;  ///< they take turns
  Ref<Node> forge, typingGameObjects;
  Ref<Label> promptText, answerDisplayText, progressText;
  Ref<Keypad> keyboard;
  Ref<Node> hammer;  ///< turns about the end of its handle
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tutorial;

  void StartGame() override;
  void SubmitAnswer();
  void CompleteMinigameAndReturnToTyping();

 private:
  const Weapon& weapon() const { return weapons[(currentDifficulty() - 1) % weapons.size()]; }

  void StartBatch();
  void ShowQuestion();
  void CarryOn();
  void SetTypingPhaseActive(bool active);
  Routine CorrectAnswerAnimationRoutine(std::string typedWord);
  Routine Strike();
  void TriggerMinigamePhase();

  int correctAnswersInBatch_ = 0;
};

}  // namespace vorby::heim::y_to_i

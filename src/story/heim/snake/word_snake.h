#pragma once

#include "story/heim/common/word_card.h"
#include "story/heim/snake/controller.h"

namespace vorby::heim::snake {

/// The letters that lie beside the one to eat next.
inline constexpr int kLetterDecoys = 2;

/// The snake that eats the letters of a word in order.
class SpellingSnakeSettings : public SnakeSettings {
 public:
  Ref<WordCard> card;

  void Start() override;
  void update() override;

 private:
  void NewQuestion() override;
  void AteRightFruit() override;
  void SpawnLetters();

  SpellingWord word_;
  int currentStep_ = 0;  ///< the place of the next letter to eat
  float timeSinceAudioPlayed_ = 0;
};

}  // namespace vorby::heim::snake

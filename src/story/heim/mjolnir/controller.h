// Mjolnir: the pupil spells a word letter by letter from four buttons, and each right letter charges the hammer.
#pragma once

#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/heim/common/literacy_settings.h"
#include "story/heim/common/word_card.h"
#include "story/heim/mjolnir/hammer.h"

namespace vorby::heim::mjolnir {

class MCSettings : public LiteracySettings {
 public:
  Ref<WordCard> card;
  std::vector<Ref<GenericMenus>> answers;
  Ref<ChargingScript> mjolnir;
  Ref<kit::Character> vorby;
  Ref<GennericTutorial> tutorial;

  /// The button at that place in `answers` has been tapped.
  void AnswerGiven(int whichAnswer);

  void Start() override;
  void StartGame() override;

 private:
  void NewQuestion();
  void NextLetter();
  /// After the word's last letter, or a wrong one.
  void FinishWord(bool right, const std::string& spelt);

  SpellingWord word_;
  int wordStep_ = 0;  ///< letters found so far
};

}  // namespace vorby::heim::mjolnir

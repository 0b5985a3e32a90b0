// Wrong word: one sign in a row spells the word wrongly, and Vorby throws his axe at the one that the pupil picks.
#pragma once

#include "framework/kit/characters.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/heim/common/gods.h"
#include "story/heim/common/literacy_settings.h"
#include "story/heim/common/word_card.h"

namespace vorby::heim::wrong_word {

class WrongWordSettings : public LiteracySettings {
 public:
  Ref<WordCard> card;
  Ref<Object> signs;       ///< the middle of the row
  Ref<GenericMenus> sign;  ///< the template
  Ref<Node> axe, lightning, thumbsUp;
  Ref<kit::Character> vorby;
  Ref<God> thor;
  Ref<GennericTutorial> tut;

  void StartGame() override;

 private:
  void NewQuestion();
  void SelectedBox(int target);
  Routine AxeThrow(int target);
  Routine Fly(Vec3 to);
  void Judge(bool right);
  Routine StrikeWrongLetter();

  SpellingWord word_;
  std::string incorrectWord_;
  int answerSign_ = 0;
  std::vector<Ref<GenericMenus>> row_;
  bool canMove_ = false;
};

}  // namespace vorby::heim::wrong_word

// Potions: the pupil drags the jar with the spoken word into the cauldron, and calms werewolves with what it brews.
#pragma once

#include "framework/kit/characters.h"
#include "framework/minigame/answer_boxes.h"
#include "story/phobia/common/phonics_game.h"
#include "story/phobia/potions/werewolf.h"

namespace vorby::phobia::potions {

/// Its words are shown in pictures at this level and the next.
inline constexpr int kFirstPictureLevel = 2;

/// A jar with an option on its label.
class PotionIngredientScript : public GenericAnswerBoxes {
 public:
  Ref<Option> option;
  Ref<Sprite> jar;
};

class HPSettings : public PhonicsGame {
 public:
  std::array<Ref<PotionIngredientScript>, 2> Ingredients;
  std::vector<Picture> Sprites;  ///< the looks that a jar can have
  Ref<Node> cauldron;            ///< its mouth
  Ref<GenericAnswerBoxes> bottle;
  Ref<Label> potionText;
  /// Hidden at first, in the order in which they come.
  std::array<Ref<WerewolfScript>, 3> Werewolves;
  Ref<kit::Character> vorby;

  void Start() override;

 private:
  void NewQuestion() override;
  void DropIngredient(Ref<PotionIngredientScript> ingredient);
  void ThrowPotion();
  void SetPotions(int count);

  int numPotions_ = 0;
  int numWerewolves_ = 0;
};

}  // namespace vorby::phobia::potions

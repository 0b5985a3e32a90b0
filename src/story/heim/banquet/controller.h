// The gods' banquet: the pupil serves the food that bears the right spelling, until the gods are full or fed up.
#pragma once

#include "framework/kit/characters.h"
#include "framework/minigame/answer_boxes.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/health.h"
#include "story/heim/common/gods.h"
#include "story/heim/common/literacy_settings.h"
#include "story/heim/common/word_card.h"

namespace vorby::heim::banquet {

/// That many real foods end the banquet well, and that many fake ones badly.
inline constexpr int kFoodsToEnd = 20;
/// Two foods are offered, and a third from this level on.
inline constexpr int kFirstLevelOfThirdFood = 3, kLastLevelOfThirdFood = 5;
inline constexpr int kFullPatience = 100;

/// A food with a spelling on it. Its parent is its tray.
class FoodDrag : public GenericAnswerBoxes {
 public:
  Ref<Sprite> serving;
  Ref<Label> spelling;
};

class GodsBanquetteSettings : public LiteracySettings {
 public:
  Ref<WordCard> card;
  std::vector<Ref<FoodDrag>> foods;
  std::vector<Picture> foodSprites;
  std::vector<Ref<Sprite>> foodSlot;  ///< places on the table, filled in order
  Rect table;                         ///< a food that is let go here is served
  Ref<HealthSystem> RealFoodBar, FakeFoodBar, PatienceBar;
  Ref<Node> PatienceBarGO;
  Ref<Label> lvlDifText;
  std::vector<Ref<God>> Gods;
  Ref<God> loki;
  Ref<kit::Character> Vorby, Vezizodav;
  Ref<GennericTutorial> tut;

  void StartGame() override;
  void update() override;
  void LetGo(Ref<FoodDrag> food);

 private:
  void NewWord();
  void LabelFoods();
  void PlayTrayAnim();
  void SetChoosing(bool choosing);
  Routine CheckAnswer(Ref<FoodDrag> food);
  void Correct();
  void Incorrect();
  void LevelUp();
  void AddFood(FoodDrag& food);
  void LokiLaughs();
  void LosePatience();
  Routine Ending(bool good);
  void SetGodsMood(God::Mood mood);

  SpellingWord word_;
  int currentDifLevel_ = 0;
  int foodsInPlay_ = 2;
  size_t tableSlot_ = 0;
  float patienceTime_ = kFullPatience;
  bool choosing_ = false;
};

}  // namespace vorby::heim::banquet

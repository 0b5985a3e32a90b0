// The chase: Frank plods towards Vorby's barricade, and each right answer knocks him back.
#pragma once

#include "framework/kit/characters.h"
#include "story/phobia/chase/monster.h"
#include "story/phobia/common/phonics_game.h"

namespace vorby::phobia::chase {

/// Its words are shown in pictures at this level and the next.
inline constexpr int kFirstPictureLevel = 2;

class FrankensteinMainGame : public PhonicsGame {
 public:
  Ref<Monster> Frank;
  Ref<HealthSystem> f_HealthBar;
  float frankSpeed = 0;  ///< units a second
  int frankDamage = 0;   ///< to the barricade, by one strike
  int frankHealth = 0;
  int PlayerDamage = 0;  ///< to Frank, by one right answer
  /// Places along his path: where he starts, the furthest that he is knocked, and where he can reach the barricade.
  float spawnX = 0, frankMaxDistance = 0, strikingX = 0;

  Ref<BarrierScript> barricade;
  Ref<kit::Character> vorby;
  Ref<Node> Attention;  ///< the warning that he is half way
  Ref<Label> diffLevelText;
  std::array<Ref<Option>, 2> options;

  void StartGame() override;
  void update() override;
  void Choose(Ref<Option> option);

 private:
  void NewQuestion() override;
  void MoveFrank();
  void PutFrankAt(float x);
  Routine FrankAttack();
  Routine SetAttention();
  void KnockbackFrank();
  void IncreaseLevel();
  /// Brings a beaten Frank back to his start, stronger.
  void ResetFrank();
  Routine VorbyRun();

  int currentDifLevel_ = 1;
  RoutineHandle attack_;
};

}  // namespace vorby::phobia::chase

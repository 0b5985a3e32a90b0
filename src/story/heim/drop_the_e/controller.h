// Drop the e: carts bring word sums to a bridge, and the pupil drops each into the moat or keeps it on the road.
#pragma once

#include "framework/kit/characters.h"
#include "framework/minigame/tutorial.h"
#include "story/heim/common/word_sum_settings.h"

namespace vorby::heim::drop_the_e {

class DropECart;

class DropTheESettings : public WordSumSettings {
 public:
  Ref<DropECart> cartPrefab;
  Vec2 spawnPoint, bridgeCenterPoint, buildingTargetPoint, offscreenLeftPoint;
  float startingMoveSpeed = 2.2f, speedIncrementPerQuestion = 0.25f;  ///< units a second

  Ref<Node> bridge;  ///< closed at its parent's origin
  float bridgeOpenLeftOffset = -3.5f;
  /// What each lost heart adds to the building, in order.
  std::vector<Ref<Node>> buildingDamageStates;
  Ref<Node> fadeOverlay;
  Ref<kit::Character> vorby, vezizodav;
  Ref<GennericTutorial> tutorial;

  void StartGame() override;
  void DropButton() { Choose(true); }
  void KeepButton() { Choose(false); }

  // For the carts.

  void AnimateBridgeState(bool open);
  /// A wrong answer damages the building, and so can end the game.
  void RegisterAnswerResult(bool wasCorrect);
  /// The next cart, or the next level when this one is complete.
  void CommitTurnAndCheckLevelAdvance();

 private:
  void Choose(bool drop);
  void SpawnNextCart();
  void TakeDamage();
  void ResetBuildingHealth();
  void UpdateBuildingVisuals();
  Routine LevelTransitionSequenceRoutine();
  void AdvanceLevel();

  Ref<DropECart> currentActiveCart_;
  bool bridgeOpen_ = false;
  RoutineHandle bridgeSlide_;
};

}  // namespace vorby::heim::drop_the_e

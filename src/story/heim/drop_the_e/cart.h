#pragma once

#include "story/heim/drop_the_e/controller.h"

namespace vorby::heim::drop_the_e {

/// Carries one word sum towards the bridge, where no choice counts as Keep. It then joins the word as was chosen,
/// plays out what follows, reports the answer and hands over to the next cart.
class DropECart : public Component {
 public:
  Ref<Label> wordDisplay;  ///< alone under its parent, which the word's pieces join
  std::vector<Ref<Node>> wheels;
  float wheelRadius = 1;
  Ref<kit::Character> hiddenVezling;
  float speedUpMultiplier = 3.5f;  ///< once the choice is made

  void Initialize(const WordSum& question, Ref<DropTheESettings> manager, float speed);
  /// Only the first choice counts.
  void HandleInput(bool pressedDrop);

  void Update() override;

 private:
  void RollTowards(float x);
  Routine RollTo(float x);
  Routine Tumble(Vec3 to, float seconds, float degreesPerSecond);

  Routine ExecuteResolutionSequence(bool pressedDrop);
  Routine JoinWord(bool pressedDrop, Colour feedbackColor);
  Ref<Label> CreateAnimationClone(int first, int count);

  Routine RollAway();
  Routine FallIntoMoatAnimation();
  Routine BounceAndCrashAnimation();
  Routine SpawnAndHandleVezlingSequence();
  Routine RunVezlingTo(float x);
  Routine HammerBuilding();
  void Splash();
  void Finish();

  WordSum questionData_;
  Ref<DropTheESettings> gameManager_;
  float currentMoveSpeed_ = 0;
  bool isResolved_ = false;
};

}  // namespace vorby::heim::drop_the_e

#pragma once

#include "engine/core/random.h"
#include "story/heim/y_to_i/throwing_minigame.h"

namespace vorby::heim::y_to_i {

/// Where along `from`..`to` a target may land, given the places of those that hang there: a random place at least
/// `spacing` from each of them, or when the draws find none, the place farthest from its nearest neighbour, so that
/// a new target never hangs in front of another.
float SpacedLanding(const std::vector<float>& taken, float from, float to, float spacing, RandomSource& random);

/// Axes fly towards the touched point, at targets that bob on ropes.
class AxeThrowingMinigame : public ThrowingMinigame {
 public:
  Ref<Object> axePrefab;
  Rect landingArea;  ///< of the targets

  void Update() override;

 private:
  void SetUp() override;
  void Aim() override;
  void Release() override;
  bool Settled() const override { return axesInFlight_ == 0; }

  std::vector<Ref<AxeTarget>> ActiveTargets() const;
  Vec2 GetSeparatedSpawnPosition() const;
  void SpawnTarget();
  Routine Fly(Ref<Object> axe, Vec2 velocity);
  Ref<AxeTarget> TargetAt(Vec3 place) const;

  Vec2 aimedAt_;
  int axesInFlight_ = 0;
  float nextSpawnTime_ = 0;
};

}  // namespace vorby::heim::y_to_i

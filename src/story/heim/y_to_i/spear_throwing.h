#pragma once

#include "story/heim/y_to_i/throwing_minigame.h"

namespace vorby::heim::y_to_i {

/// A spear hits when it is thrown while the power bar's pointer is over the sweet spot. Hits in a row are worth more,
/// and speed the pointer up.
class SpearThrowingMinigame : public ThrowingMinigame {
 public:
  Ref<Object> spearPrefab;  ///< points right, with its tip at the origin
  Vec2 targetPlace;
  Ref<Node> pointer;  ///< the middles of the bar and of the sweet spot are at its local x of 0
  float barWidth = 0, sweetSpotWidth = 0;
  Ref<Label> streakDisplayText;

  void Update() override;

 private:
  struct Arc {
    Vec2 start, end;
    float height = 0, duration = 0;

    Vec2 GetArcPosition(float share) const;
  };

  void SetUp() override;
  void Aim() override { pointerX_ = pointer->localPosition().x; }
  void Release() override;
  bool Settled() const override { return SceneTime() >= settledTime_; }

  void UpdatePointerPosition();
  Arc ArcFor(bool isHit) const;
  void SetStreak(int streak);
  Routine Fly(Ref<Object> spear, Arc arc, bool isHit);

  Ref<AxeTarget> currentTarget_;
  float crossings_ = 0;  ///< of the bar by the pointer, so far
  float pointerX_ = 0;   ///< at the latest touch
  int currentStreak_ = 0;
  float settledTime_ = 0;
};

}  // namespace vorby::heim::y_to_i

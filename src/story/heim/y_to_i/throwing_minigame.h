#pragma once

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"

namespace vorby::heim::y_to_i {

/// A target that drops in on a rope, and then hangs still or bobs.
class AxeTarget : public Component {
 public:
  Ref<Node> rope;

  void Setup(Vec2 landing, float startY, bool moveUpDown);
  Vec2 LandingPosition() const { return landing_; }
  bool isDying() const { return isDying_; }
  /// It falls off its rope and is soon gone.
  void OnHit();

 private:
  Routine Hang(bool moveUpDown);

  Vec2 landing_;
  bool isDying_ = false;
};

/// A reward between two batches of questions: so many throws, each begun by a touch on its collider, for extra points.
/// Its object lies at the stage's origin and is active only while it is played.
class ThrowingMinigame : public Component {
 public:
  Ref<GenericSettings> game;
  std::function<void()> onEnd;
  std::string weaponsName;  ///< for the counter: "Axes"
  Ref<Label> throwsText, scoreDisplayText;
  Ref<kit::Character> vorby;
  Vec2 throwPoint;
  Ref<AxeTarget> targetPrefab;
  Ref<Node> field;  ///< holds the targets and whatever is thrown

  void StartMinigame(int throws);

  void OnPress() override;
  void Update() override;

 protected:
  static constexpr int kPointsPerHit = 50;

  virtual void SetUp() = 0;
  /// Notes what the touch asked for. `Release` follows after the wind-up.
  virtual void Aim() = 0;
  virtual void Release() = 0;
  /// Whether all that was thrown has come to its end.
  virtual bool Settled() const = 0;

  int remainingThrows() const { return remainingThrows_; }
  void ScoreHit(int points, Vec3 place);

 private:
  Routine ThrowSequenceRoutine();
  void UpdateDisplays();
  void EndMinigame();

  int remainingThrows_ = 0;
  bool isThrowing_ = false;
};

}  // namespace vorby::heim::y_to_i

// Core Catastrophe: Vorby races his robot across Vodovadi to its unstable core. A sum of two fractions with the same
// denominator is shown at the top; the pupil drags to steer the robot up and down into the anomaly that carries the
// answer, which speeds it up, past wrong anomalies and meteors, which slow it down.
#pragma once

#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/vodovadi/core_catastrophe/sums.h"

namespace vorby {
class Label;
}  // namespace vorby
namespace vorby::kit {
class ProgressBar;
}  // namespace vorby::kit

namespace vorby::vodovadi::core_catastrophe {

/// Something that flies in from the right at the speed it was given, and goes once it has passed the robot.
class TranslateIn : public Component {
 public:
  float velocityX = 6;  ///< units a second
  /// What an anomaly stands for, as a numerator over the question's denominator; unused on a meteor.
  int num = 0;
  float spin = 0;  ///< degrees a second

  void Update() override;
};

class CoreCatStage1Settings : public GenericSettings {
 public:
  Ref<Node> robot;
  /// Holders of the anomalies and of the meteors.
  Ref<Node> distortions, meteors;
  /// An anomaly, with its result's label "Value"; a meteor.
  Ref<Object> distortion, meteor;
  Ref<Node> questionCard;
  Ref<Label> question;
  std::string questionLead = "What is";
  Ref<kit::ProgressBar> speedMeter;
  Ref<GennericTutorial> tutorial;
  /// Units a second.
  float steerSpeed = 9, flyingSpeed = 7, meteorSpeed = 8;
  /// The robot keeps between these heights.
  float lowest = 1.5f, highest = 12.5f;
  /// Anomalies fly in at a whole height between these.
  int lowestAnomaly = 2, highestAnomaly = 11;

  void Start() override;
  void StartGame() override;
  void update() override;

  /// Where the pupil holds the pointer; none when it is let go.
  void SteerTowards(std::optional<float> height);
  float streak() const { return static_cast<float>(streakTenths_) / 10; }
  const Sum& sum() const { return sum_; }

 private:
  Routine Question();
  Routine SpawnDistortion();
  Routine MeteorSwarm();
  void Hit(Ref<TranslateIn> anomaly);
  void Crash(Ref<TranslateIn> rock);
  void ChangeStreak(int tenths);
  Ref<TranslateIn> Launch(Ref<Object> original, Ref<Node> holder, Vec3 at, float speed);

  Sum sum_;
  bool askedOne_ = false;
  bool questionActive_ = false;
  /// How many more draws an anomaly can miss the answer by: at most two wrong ones come in a row.
  int jokes_ = 3;
  /// The speed factor in tenths, 10 to 20, so that ten right hits make exactly 2.
  int streakTenths_ = 10;
  int correctAns_ = 0;
  std::optional<float> steering_;
};

/// The part of the screen that steers: holding or dragging on it sends the robot towards the pointer's height.
class CoreCatControls : public Component {
 public:
  Ref<CoreCatStage1Settings> game;

  void OnPress() override;
  void OnDrag() override { OnPress(); }
  void OnRelease() override { game->SteerTowards(std::nullopt); }
  void OnPressCancelled() override { OnRelease(); }
};

}  // namespace vorby::vodovadi::core_catastrophe

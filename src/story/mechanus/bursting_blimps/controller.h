// Bursting Blimps: the pupil shoots one blimp for X and another for Y, so that the two make the wave's number.
#pragma once

#include <array>

#include "framework/minigame/generic_settings.h"
#include "framework/minigame/time_to_score.h"
#include "framework/widgets/health.h"
#include "story/mechanus/bursting_blimps/craft.h"
#include "story/mechanus/bursting_blimps/waves.h"

namespace vorby::mechanus::bursting_blimps {

class BurstingBlimps : public GenericSettings {
 public:
  Ref<Blimp> blimp;  ///< the template
  Ref<Node> spawner;
  Ref<TankMovement> tank;
  std::array<Ref<Label>, 2> x_yMesh;
  Ref<Label> questionText, countMesh, healthText;
  Ref<HealthSystem> health;
  Ref<GenericTimeToScore> timeToScore;

  void Start() override;
  void update() override;

 private:
  void NextWave();
  void DisplayText();
  void MeetBlimp(Ref<Blimp> met);
  void CheckAnswer();
  bool PairIsLeft() const;
  /// Ends the wave when no pair can still be made.
  void WaveCheck();
  void ClearWave();
  void TakeDamage(int damage);
  const Wave& wave() const { return questionWaves_.at(wavesCompleted_); }

  std::vector<Wave> questionWaves_;
  size_t wavesCompleted_ = 0;
  int answersThisWave_ = 0;
  std::array<int, 2> x_yValue_{};  ///< 0 while empty
};

}  // namespace vorby::mechanus::bursting_blimps

// Robot Restore: Vezizodav has put viruses into Vorby's robot. Vorby builds defences on its circuit board with the
// robot's credits, and installs each one by rounding a number on the digit wheels; then a wave of viruses runs along
// the tracks towards the robot's core, and each virus that is stopped pays credits for more defences.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/common/tower_defence.h"
#include "story/vodovadi/robot_restore/rounding.h"

namespace vorby {
class Label;
class Panel;
}  // namespace vorby

namespace vorby::vodovadi::robot_restore {

/// The four defences, in the shop's order, with their prices in credits.
enum class Defence { SlowTrap, Turret, RapidTurret, HeavyTurret };
inline constexpr std::array<int, 4> kPrices{2, 3, 8, 5};
inline constexpr bool OnPath(Defence defence) { return defence == Defence::SlowTrap; }

/// The robot's core, which loses health to each virus that reaches it.
class VirusStructure : public Component {
 public:
  int health = 100;
  Ref<Label> text;
  Ref<Object> bar;
  std::function<void()> onBroken;

  void Hit(int damage);
  void UpdateSHPText();
};

class VirusgameSettings : public GenericSettings {
 public:
  int money = 20;
  int scoreIncrease = 50;
  std::optional<Defence> selected;
  bool canPlace = true, waveActive = false, ended = false;
  int attempts = 0;
  /// Viruses in a wave, times its number.
  int virusesPerWave = 12;

  Ref<GennericTutorial> gt;
  Ref<story::TowerWaves> ws;
  Ref<Object> enemies;
  Ref<VirusStructure> structure;
  std::array<Ref<Object>, 4> defenceTemplates;
  std::array<Ref<Panel>, 4> shopItems;
  Ref<Object> itemsSelection;
  Ref<Object> spawnWaveButton;
  Ref<Label> moneyText;
  /// One sign at each place where viruses come in, lit before the waves that use it.
  std::array<Ref<Object>, 3> warnings;

  // The question panel.
  Ref<Object> questionObject;
  Ref<Label> questionText;
  std::array<Ref<Label>, 4> digitsDisplay;
  /// Each wheel with its two arrows, and the point between the whole number and the tenths.
  std::array<Ref<Object>, 4> wheels;
  Ref<Object> decimalPoint;
  /// "#" stands for the number; the two endings; the decimal sign of the pupil's language.
  std::string questionLead = "To install this defence you must round #", toWhole = " to the nearest whole number",
              toOneDecimal = " to one decimal place", decimalSign = ".";

  /// Where the first turret stands as play begins, its rounding asked at once, so that the first moment shows a
  /// question and the wheels to answer it; the child builds the rest.
  Ref<story::BuildSpot> firstSpot;

  void Start() override;
  void StartGame() override;
  void update() override;

  void Select(Defence defence);
  bool Suits(const story::BuildSpot& spot) const;
  void Place(Ref<story::BuildSpot> spot);
  void WaveStart();
  void Turn(int wheel, int by);
  void CheckAnswer();

  bool asking() const { return asking_; }
  const Rounding& rounding() const { return rounding_; }

 private:
  void SpawnQuestion();
  /// Shows the wheels that the answer asked for needs, centred where the four would stand.
  void ShowWheels();
  void CloseQuestion();
  void BoardTakesTaps(bool takes);
  void Paid(story::TowerWalker& walker);
  void Finish();

  bool asking_ = false;
  Rounding rounding_;
  int digits_[4] = {};
};

}  // namespace vorby::vodovadi::robot_restore

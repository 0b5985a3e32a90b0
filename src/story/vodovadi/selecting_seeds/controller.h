// Selecting Seeds: seeds labelled with fractions are thrown up one after another, and the pupil slices the one that
// carries the answer to a sum of two fractions. Seeds left alone fall into the bed, where they grow into plants.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/physics/cutting.h"
#include "engine/render/particles.h"
#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/common/slash.h"
#include "story/vodovadi/selecting_seeds/sums.h"

namespace vorby::vodovadi::selecting_seeds {

inline constexpr int kSeedKinds = 4;  ///< sunflower, acorn, pistachio, walnut
inline constexpr int kPlantsOfAKind = 3;

class Vodovadi_Settings_Seeds : public GenericSettings {
 public:
  Ref<Label> fraction1, fraction2, symbol;
  /// Seed templates, one of each kind.
  std::vector<Ref<Object>> fruit;
  /// Sounds of slicing.
  std::vector<std::string> slashes;
  Ref<GennericTutorial> tutorial;
  Ref<kit::Character> vorby;
  /// Where feedback appears.
  Vec3 feedbackPlace;
  Fraction answer;

  void Begin() override;
  /// Called by a seed that has been sliced.
  void AnswerGiven(bool correct);
  void SpawnQuestion();
  /// A sound for a slice.
  std::string SliceSound();

 private:
  Routine SpawnFruit();
  void Throw();

  SeedLabels labels_;
  int xMod_ = 0;  ///< the throwing lane
  /// The kinds of seed still to throw in this round of them: each kind comes once in every round, in a shuffled order,
  /// so that the garden grows evenly.
  std::vector<int> kindsToThrow_;
};

/// A seed in flight: its kind, its label, and how long it has been in the air.
class SeedStuff : public Component {
 public:
  int type = 0;
  Fraction number;
  float scoreMod = 0;  ///< tenths of a second in the air
  Ref<Vodovadi_Settings_Seeds> settings;
  Ref<Sprite> picture;
  Ref<Object> label;  ///< the holder of its label, which keeps one size whatever the seed's
  Ref<Label> labelText;
  /// The colour of its juice.
  Colour juice;

  void Update() override {
    scoreMod += 10 * DeltaTime();
    label->SetAngle(0);  // the seed spins, its label stays upright to be read
  }
  /// Scores the seed once it is sliced.
  void FruitCut(Vec2 swipe);
  bool cut() const { return cut_; }

 private:
  bool cut_ = false;
};

/// The blade that follows a swipe and slices the seeds that it passes through.
class SeedCut : public story::Blade {
 protected:
  void Slice(Ref<Collider> other) override;
};

/// The planting bed: each few seeds of a kind that land in it grow one more plant of that kind.
class SeedCatcher : public Component {
 public:
  int numToSprout = 2;
  std::array<std::array<Ref<Object>, kPlantsOfAKind>, kSeedKinds> plants;

  void OnTriggerEnter(Ref<Collider> other) override;
  int planted(int kind) const { return planted_[kind]; }

 private:
  std::array<int, kSeedKinds> planted_{};
};

}  // namespace vorby::vodovadi::selecting_seeds

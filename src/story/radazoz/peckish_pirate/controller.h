// Peckish Pirate: a sum is shown, and about every two seconds a fruit carrying a number is thrown up from below the
// deck. The pupil slices through fruit with a finger or the mouse: the fruit that carries the answer scores and brings
// the next sum, any other costs points. The sums are the level's own three-digit ones, the planet's additions sheet at
// the pupil's level, or the topic that a homework or a topic card sets, multiplication too.
#pragma once

#include <string>
#include <vector>

#include "engine/render/particles.h"
#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/tutorial.h"
#include "story/common/slash.h"
#include "story/common/task_game.h"
#include "story/radazoz/common/additions_sheet.h"
#include "story/radazoz/common/number_tag.h"
#include "story/radazoz/peckish_pirate/sums.h"

namespace vorby::radazoz::peckish_pirate {

class FruitSettings : public story::TaskGame {
 public:
  // Set by the scene.
  Ref<Label> question;
  /// Fruit templates: each has an `FFFruit`, a 2D body and an outline to cut.
  std::vector<Ref<Object>> fruit;
  std::vector<std::string> slashes;  ///< cut sounds
  Ref<GennericTutorial> tutorial;
  Ref<kit::Character> vorby;
  /// Without a task, whether the level asks from the additions sheet rather than its own sums.
  bool storedText = false;
  Vec3 feedbackPlace{16, 9, 0};

  int answer = 0;

  void Start() override;
  void Begin() override;
  /// Scores a cut of a fruit that carried `number` and had been up for `tenths` of a second.
  void FruitCut(int number, int tenths);
  /// As the fruit are written for the current question.
  std::string Label(int number) const;
  std::string SliceSound() const;

 private:
  void SpawnQuestion();
  void SpawnEasyQuestion();
  void SpawnEasyMultQuestion();
  void NextQuestion();
  Routine SpawnFruit();
  /// Throws the next fruit up a way that keeps its number and every fruit's in the air apart, if there is one now.
  bool Throw();

  QuestionSource source_ = QuestionSource::OwnRules;
  AdditionsAsker additions_;
  AdditionQuestion asked_;
  FruitNumbers numbers_;
  /// The columns that the last two fruit went up in, so that the next goes up clear of both.
  std::vector<int> lastColumns_;
  /// The next fruit, written with its number, that waits below the deck for a way up.
  Ref<Object> waiting_;
};

/// A fruit in flight, with its number and how long it has been up.
class FFFruit : public Component {
 public:
  int number = 0;
  float scoreMod = 0;  ///< tenths of a second in the air
  Ref<FruitSettings> settings;
  Ref<Sprite> picture;
  Ref<Object> label;  ///< the holder of its number, which stays upright and one size whatever the fruit's
  NumberTag tag;
  Colour juice;
  Vec2 outline;  ///< the size of its middle at full size
  /// Half the size of its number's tag, and of what its middle covers whichever way it has turned, as thrown.
  Vec2 tagReach;
  float reach = 0;

  void Update() override {
    scoreMod += 10 * DeltaTime();
    label->SetAngle(0);
  }
  /// Scores the fruit and bursts its juice, once.
  void FruitCut(Vec2 swipe);
  bool cut() const { return cut_; }

 private:
  bool cut_ = false;
};

/// The blade that follows a swipe and slices the fruit that it passes through.
class FFCut : public story::Blade {
 protected:
  void Slice(Ref<Collider> other) override;
};

/// Lies below the deck: whatever falls into it is gone.
class FruitCatcher : public Component {
 public:
  void OnTriggerEnter(Ref<Collider> other) override;
};

}  // namespace vorby::radazoz::peckish_pirate

// Stormy voyage: Vorby's boat dodges a wave of obstacles, then sails through the gate with the right spelling.
#pragma once

#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "framework/kit/characters.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/health.h"
#include "story/heim/common/literacy_settings.h"
#include "story/heim/common/word_card.h"
#include "story/heim/sailing/boat.h"
#include "story/heim/sailing/waves.h"
#include "story/heim/sailing/weather.h"

namespace vorby::heim::sailing {

/// The water between the two shores.
inline constexpr float kLeftShore = 2, kRightShore = 30;
inline constexpr int kGates = 3;
inline constexpr float kGateWidth = (kRightShore - kLeftShore) / kGates;
/// The height at which the gates are out of sight, below the foot of the tallest screen.
inline constexpr float kGatesAway = kFullestScreen.min.y - 3.5f;

/// Something that floats down the fjord.
class Obstacle : public Component {
 public:
  ObstacleKind kind{};
  bool touching = false;  ///< the boat lies against it
};

class ScrollingSpellingSettings : public LiteracySettings {
 public:
  /// The stages of the tutorial.
  enum Hint { kSteer, kChooseAGate };

  Ref<WordCard> card;
  Ref<Node> background;  ///< its picture repeats after a stage's height
  Ref<BoatController> boat;
  Ref<Particles> wake;
  Ref<kit::Character> vorby;
  std::vector<ObstacleKind> rock;
  Ref<Object> river;  ///< holds the obstacles
  Ref<Node> AnswerHolder;
  std::vector<Ref<Label>> answerText;  ///< the gates' signs, from the left
  Ref<ScrollingWeather> weather;
  Ref<Morvik_LifeSystem> lives;
  Ref<GennericTutorial> tutorial;

  void StartGame() override;
  void update() override;

 private:
  Routine Voyage();
  Routine SpawnRocks();
  void Float(Obstacle& obstacle);
  void Meet(Obstacle& obstacle);
  void Crash(Obstacle& obstacle);

  void NewWord();
  /// Brings the gates down with their spellings, or, when they are `waiting`, shows them in place at once.
  Routine AskAtTheGates(bool waiting);
  /// Only the gate that the boat is steered to counts, not one that it brushes on its way there.
  bool IsEnteringAGate() const;
  void PassGate(int gate);
  Routine CarryGatesDownTo(float y);

  SpellingWord word_;
  int currentLevel_ = 0;
  std::vector<Ref<Obstacle>> rocks_;
  float cruisingSpeed_ = 4;  ///< units a second
  bool answering_ = false;   ///< the river all but stops while the pupil chooses
};

}  // namespace vorby::heim::sailing

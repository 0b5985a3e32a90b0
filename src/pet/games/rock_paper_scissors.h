#pragma once

#include <array>

#include "pet/games/minigame.h"

namespace vorby::pet {

/// Each is beaten by the next.
enum class Throw { Rock, Paper, Scissors };

Throw WhatBeats(Throw other);
Outcome CheckWhoWon(Throw yours, Throw vorbys);

/// Chooses the pet's throws by reading the pupil's habits.
class Opponent {
 public:
  Throw Choose(int pupilsWinsInARow);
  void Remember(Throw yours, Outcome outcome);

 private:
  /// Answers the pupil's last throw.
  Throw SmartVorby() const;
  /// Answers the pupil's favourite throw.
  Throw DumbVorby() const;

  std::array<int, 3> timesThrown_{};
  Throw yourLast_ = Throw::Rock, ownLast_ = Throw::Rock;
  Outcome latestOutcome_ = Outcome::Draw;
};

/// The game that every pet knows.
class RockPaperScissors : public ZuraGenericMinigame {
 public:
  Ref<Sprite> yourHand, vorbysHand;
  Ref<Label> wins, losses;

  void Answer(Throw yours);
  void OnEnable() override;

 private:
  bool busy() const override { return !turn_.done(); }
  Routine AnimationToPlay(Throw yours, Throw vorbys);
  void ShowHands(Throw yours, Throw vorbys);

  Opponent opponent_;
  RoutineHandle turn_;
  int wins_ = 0, losses_ = 0;
};

}  // namespace vorby::pet

// Vada Revirav: Vorby walks a maze, past its guardians, to the altar that answers the question.
#pragma once

#include "engine/text/label.h"
#include "framework/minigame/time_to_score.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/health.h"
#include "story/common/task_game.h"
#include "story/meso/vada_revirav/walkers.h"

namespace vorby::meso::vada_revirav {

/// One answer. It is in play while it is active.
class Altar : public Component {
 public:
  Ref<Label> label;
  int number = 0;
};

class VorbyManSettings : public story::TaskGame {
 public:
  Ref<FatVorby> player;
  std::vector<Ref<Security>> security;
  std::vector<Ref<Altar>> altars;
  std::vector<Ref<Node>> pellets;
  Ref<Label> questionText, progress;
  Ref<Morvik_LifeSystem> teleports;
  Ref<Node> curtain;  ///< covers the maze while it is laid afresh
  Ref<GenericTimeToScore> timeToScore;
  Ref<GennericTutorial> tutorial;

  void Start() override;
  void update() override;

 private:
  void NewBoard();
  void NewQuestion();
  std::vector<Ref<Altar>> AltarsInPlay() const;
  float SecondsPerCell(float topScore) const;
  Tactic TacticOf(int guardian) const;
  void MoveEveryone();
  void WakeGuardians();
  void MeetThings();
  void TakeAltar(Altar& altar);
  void Caught();
  Routine ResetBoard();

  int answer_ = 0;
  int correct_ = 0;
  float powerUpLeft_ = 0, powerDownLeft_ = 0;  ///< seconds
  bool frozen_ = false;
};

}  // namespace vorby::meso::vada_revirav

// Those who step from cell to cell in the maze.
#pragma once

#include "engine/render/sprite.h"
#include "framework/kit/characters.h"
#include "story/meso/vada_revirav/maze.h"

namespace vorby::meso::vada_revirav {

/// Moves its object along one step at a time.
class Walker : public Component {
 public:
  /// Where it stands, or where its step began.
  Cell cell() const { return cell_; }
  void PutOn(Cell cell);

 protected:
  bool stepping() const { return stepping_; }
  void StartStep(Way way, float seconds);
  void TurnBack();
  void Advance();

  Way heading_ = Way::Down;

 private:
  Cell cell_;
  bool stepping_ = false;
  float share_ = 0, stepSeconds_ = 1;
};

/// Vorby. He goes the way last asked for as soon as it is open, and until then straight on.
class FatVorby : public Walker {
 public:
  Ref<kit::Character> figure;

  void Walk(float secondsPerCell);
  /// From that cell he goes on the way last asked for, if it is open.
  void AppearOn(Cell cell);

 private:
  void ReadSteering();

  std::optional<Way> desiredDirection_;
};

/// A guardian statue. It sleeps until the score wakes it.
class Security : public Walker {
 public:
  Ref<Sprite> statue;
  Ref<Node> stars;

  bool awake() const { return awake_; }
  void Wake();
  void Stun();
  void ReturnTo(Cell start);
  void Patrol(Tactic tactic, Cell vorby, float secondsPerCell);

 private:
  bool awake_ = false;
  float stunnedFor_ = 0;  ///< seconds still to go
};

}  // namespace vorby::meso::vada_revirav

// One screenful of the journey: a near bank, a river with boats or a log, and a gem on the far bank.
#pragma once

#include "engine/text/label.h"

namespace vorby::heim::frogger {

// Heights within a river's screenful.
inline constexpr float kNearBank = 3.4f, kWaterStart = 4.9f, kDeck = 7.2f, kWaterEnd = 10.2f, kFarBank = 10.9f;
inline constexpr float kBoatLength = 6.4f;

/// The stretch of river that a boat sails along before it comes round again: from a boat's length beyond one edge
/// of the screen to as far beyond the other, whatever the screen's width, so that it turns out of sight. On a 16:9
/// screen that is the stage's width and a boat's length.
struct BoatCircuit {
  float start = 0, length = 0;  ///< in stage units along the river
};
BoatCircuit CurrentBoatCircuit();

/// A boat that carries a letter across the stage, again and again.
class Longboat : public Component {
 public:
  int dir = 1;      ///< 1 sails to the right, -1 to the left
  float speed = 0;  ///< units a second, at the game's slowest
  Ref<Node> hull;
  Ref<Label> letter;

  /// Returns how far it went.
  float Sail(float seconds);
  bool Carries(float x) const;
  void Sink();
  /// Afloat, with a new letter.
  void Reset(std::string character);
  /// The letter shows only while the whole of it is on the screen.
  void ShowLetterInSight();
  /// Fades the boat out before it reaches a side of the screen, and in once all of it is past one, so that none is
  /// seen cut by an edge; one that carries Vorby stays in full sight.
  void FadeAtSides(bool carriesVorby);

 private:
  bool sunk_ = false;
};

class River : public Component {
 public:
  std::vector<Ref<Longboat>> boats;  ///< none where there is a log
  Ref<Node> gem;
  Ref<Label> answerText;  ///< beside the log's gem

  /// The boat under that point of the stream; empty for open water.
  Ref<Longboat> BoatAt(float x) const;
};

}  // namespace vorby::heim::frogger

// Daring Descent: Vorby drops from ledge to ledge, by standing under the right answer when the lightning strikes.
#pragma once

#include <array>

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/time_to_score.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "framework/widgets/health.h"
#include "story/meso/daring_descent/questions.h"

namespace vorby::meso::daring_descent {

inline constexpr float kLanes[] = {9, 16, 23};
/// Those with a question; below them lies the floor of the hole.
inline constexpr int kLedges = 10;
/// The height of a ledge's top. Vorby starts on ledge -1, the rim of the hole.
constexpr float LedgeHeight(int ledge) { return 4 - 18.f * (ledge + 1); }
/// How far above a ledge's top the camera looks while Vorby is on it.
inline constexpr float kViewAboveLedge = 5;

/// A glue ball or an arrow that crosses the ledge.
class Hazard : public Component {
 public:
  int damage = 0;
  float speed = 0;  ///< units a second, to the right
  float spin = 0;   ///< degrees a unit

  void Update() override;
};

class DaringDescentSettings : public GenericSettings {
 public:
  Ref<kit::Character> vorby;
  Ref<Node> panel;
  Ref<Label> question, countdown, progress;
  std::vector<Ref<GenericMenus>> plates;
  Ref<Hazard> glueBall, arrow;  ///< templates
  Ref<Node> lightningStrike;    ///< a template
  Ref<Node> hazards;
  Ref<HealthSystem> health;
  Ref<GenericTimeToScore> timeToScore;
  Ref<GennericTutorial> tut;

  void Start() override;
  void update() override;
  /// Hops to a lane, or on the spot, unless he is held.
  void Jump(int lane);

 private:
  Routine Descend();
  Routine FallTo(int ledge);
  Routine AskUntilRight();
  /// Returns the lane of the right answer.
  int SpawnQuestion();
  bool Strike(int rightLane);
  void SpawnHazard(Ref<Hazard> model);
  void MeetHazards();
  void ReduceHP(int damage);

  std::vector<DDQuestions> q_;
  int lane_ = 1;
  int ledge_ = 0;
  int qtime_ = 0;                         ///< seconds left on the question
  bool choosing_ = false;                 ///< a question is up and its time has not run out
  float heldFor_ = 0;                     ///< seconds until he can move, or be hit, again
  float untilGlue_ = 0, untilArrow_ = 0;  ///< seconds
};

}  // namespace vorby::meso::daring_descent

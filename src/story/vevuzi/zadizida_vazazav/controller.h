// Zadizida Vazazav: Vorby flies his rocket through an ice cave between an upper and a lower track while the cave
// slides towards him. Each block of ice carries a four-digit number. The card asks about the nearest block ahead, one
// thousand more (to dodge up) or one thousand less (to dodge down), with its answers beside it; as the rocket nears
// the block the run slows until it is answered, though a child may answer sooner. A right answer flies the
// rocket to the safe track and speeds the run up; a wrong one costs half the points, and flying into the ice breaks it
// and slows the run for a second. In the second stage the ice hides its number, which Vorby hears when it is tapped.
// The controller on "Player" is `GenericSettings` itself; these are the pieces around it.
#pragma once

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"
#include "story/common/road.h"
#include "story/vevuzi/zadizida_vazazav/thousands.h"

namespace vorby::vevuzi::zadizida_vazazav {

class RocketVorby;

/// A block of ice on a segment of the cave, with its number on a sign. A tap says its number in the second stage.
class FlappyObstacle : public Component {
 public:
  bool high = false;  ///< it fills the lower track, so it is dodged upwards
  Obstacle obstacle;
  bool asked = false;      ///< its answers have come, so it asks no more
  bool completed = false;  ///< answered right
  bool broken = false;
  Ref<Label> text;
  Ref<Object> ice;  ///< what breaks

  RocketVorby& Rocket() const;
  /// Draws its number, as it is made.
  void Start() override;
  void OnTap() override;
  void Ask();
  void Break();
};

/// Forwards the rocket's meeting a trigger to its obstacle: the wide one ahead of the ice asks, the ice itself breaks.
class ObstacleTrigger : public Component {
 public:
  Ref<FlappyObstacle> obstacle;
  bool asks = true;

  void OnTriggerEnter(Ref<Collider> other) override;
};

/// The rocket, on the object "Vorby". It stays where it is along the cave and only moves between the tracks.
class RocketVorby : public Component {
 public:
  float speed = 3.5f;      ///< units a second before the multiplier
  float multiplier = 1;    ///< grows with time and with right answers; also scales the points
  float slowdown = 0.04f;  ///< the share of the speed while a question is open
  float multiplierIncrease = 0.05f;
  int scoreIncrease = 5;   ///< a right answer's points at multiplier 1
  bool listening = false;  ///< the ice hides its number and says it when tapped
  bool answeringQuestion = false;
  /// The one whose answers show: from when it is the nearest ahead, so that the child can answer early.
  Ref<FlappyObstacle> currentObstacle;
  Ref<FlappyObstacle> next;  ///< the one ahead that the card asks about while no question is open
  Ref<RandomRoadGenerator> road;

  Ref<Object> buttonHolder;
  std::vector<Ref<GenericMenus>> buttons;
  Ref<Label> question;
  Ref<Object> questionObject, listenButton;
  /// Beside the rocket while a question is open, each with a child "Hint" that names its way until the score is
  /// above 50.
  Ref<Object> upArrow, downArrow;
  Ref<Object> ship;  ///< the picture, which tilts as it climbs or dives
  Vec3 topTrackPos, botTrackPos;

  /// Opens that obstacle's question as the rocket nears it, slowing the run.
  void SetupAnswer(Ref<FlappyObstacle> obstacle);
  /// The answer button in that place, from the left.
  void AnswerQuestion(int button);
  /// The rocket has flown into that obstacle's ice.
  void Crash(Ref<FlappyObstacle> obstacle);
  /// Says the number of the obstacle ahead.
  void Speak(Ref<FlappyObstacle> obstacle);
  void Start() override;
  void Update() override;

 private:
  Routine GradualMultiplier();
  Routine SlowingDown();
  Routine SlowDownVorby();
  /// Flies to the track that dodges the answered block, once the rocket has passed any ice before it.
  Routine MoveVorby(Vec3 to, Ref<FlappyObstacle> answered);
  /// Whether a block of ice before that one still lies ahead of the rocket.
  bool IceBefore(Ref<FlappyObstacle> answered) const;
  void HideQuestion();
  /// Puts that obstacle's question on the card and its answers on the buttons.
  void Offer(Ref<FlappyObstacle> obstacle);
  /// Between questions the card asks already about the next block of ice ahead, and its answers show with it.
  void ShowTheNextQuestion();

  Buttons shown_;
  std::vector<int> slots_;  ///< the button that shows each of `shown_`'s numbers
};

/// The game's text table.
inline constexpr char kTable[] = "Vevuzi/ZadizidaVazazav";
/// An obstacle's question in the words of `table`: "What number is one thousand more than 5,763?", or the same for a
/// number that is heard.
std::string QuestionOf(std::string_view table, const Obstacle& asked, bool listening);

}  // namespace vorby::vevuzi::zadizida_vazazav

// A catapult that throws a rock exactly as far as its distance counter says. The counter is set with plus and minus
// buttons in a large or a small step, in one of two units; each unit throws its own colour of rock. What the rock
// comes down on is for the game to judge.
//
//     catapult->counter->units = {story::kMetres, story::kKilometres};
//     catapult->onLanding = [game](const story::Shot& shot, Ref<story::CatapultTarget> target) { ... };
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/text/label.h"
#include "framework/widgets/generic_menus.h"

namespace vorby::story {

/// The colours of distances across the planet's catapult games: what is labelled in kilometres is blue, what is in
/// metres or miles is red. The text colours are the same hues, dark enough to read on paper.
inline constexpr Colour kKilometreColour = Hex(0x4D73FF), kMetreColour = Hex(0xFF6B6B);
inline constexpr Colour kKilometreText = Hex(0x2F4FCC), kMetreText = Hex(0xC62F3E);

/// One unit that the counter can be set in. The counter counts small steps, so a value is always exact.
struct CounterUnit {
  std::string symbol;  ///< after the number: "m", "km", "mi"
  float step = 1;      ///< the small step, in the unit
  int bigStep = 10;    ///< small steps in a large one
  int maxSteps = 90;   ///< the highest the counter goes, in small steps
  /// Scene units that the rock flies for 1 of the unit.
  float unitsPerValue = 1;
  /// Decimals shown; -1 for the shortest form (2.5, 3000).
  int decimals = -1;
  /// The colour of what this unit is meant for, which its word wears.
  Colour colour = kWhite;
  /// The colour of its rock.
  Colour rock = kWhite;
  /// Its name beside the counter: paragraph `paragraph` of file 0 of the scene's table, or `word` when that is below 0.
  int paragraph = -1;
  std::string word;
};

/// Distances in metres, 100 m to 9000 m, drawn at 500 m a unit.
CounterUnit Metres(float unitsPer500m = 1);
/// The same distances in kilometres, 0.1 km to 9 km.
CounterUnit Kilometres(float unitsPer500m = 1);

/// The number shown for a value of that unit: "2.5", "3000", or with fixed decimals "6.0".
std::string CounterNumber(const CounterUnit& unit, int steps);

/// The distance counter, its step buttons and its unit word.
class DistanceCounter : public Component {
 public:
  std::vector<CounterUnit> units;
  /// Keeps the number when the unit changes; otherwise it goes back to 0.
  bool keepNumberOnSwitch = false;
  Ref<Label> number, unitWord;
  Ref<GenericMenus> bigButton, smallButton;
  std::vector<Ref<GenericMenus>> unitButtons;  ///< one a unit, in the order of `units`

  void Start() override;

  void Increment();
  void Decrement();
  void ResetCounter();
  void SelectBig();
  void SelectSmall();
  void SwitchUnit(int unit);

  int unit() const { return unit_; }
  int steps() const { return steps_; }
  const CounterUnit& current() const { return units.at(unit_); }
  /// The value in the unit shown.
  float value() const { return steps_ * current().step; }
  /// How far a rock set now flies, in scene units.
  float Range() const { return value() * current().unitsPerValue; }
  /// What the counter shows: "2.5 km".
  std::string Text() const;
  void Refresh();

 private:
  int unit_ = 0;
  int steps_ = 0;
  bool big_ = true;
};

/// What a rock was set to when it left.
struct Shot {
  int unit = 0;
  int steps = 0;
  float value = 0;  ///< in that unit
  Vec3 landing;     ///< where it came down
};

/// Something a rock can hit: a box about its object's position, in scene units.
class CatapultTarget : public Component {
 public:
  Rect box{{-0.5f, 0}, {0.5f, 1}};
  /// A rock that is still rising passes it, as a lobbed rock passes what is near.
  bool onlyFromAbove = true;

  bool Contains(Vec3 point, Vec3 velocity) const;
};

/// What the rock does once it has come down.
enum class Landing { Burst, Bounce };

/// The launch speed that brings a rock down `distance` units away, at `drop` units below where it left, at an
/// elevation of `degrees` under gravity `gravity`. 0 when it cannot get there (a distance of 0, for one).
float LaunchSpeed(float distance, float drop, float degrees, float gravity);

class Catapult : public Component {
 public:
  Ref<DistanceCounter> counter;
  Ref<Sprite> arm;                ///< swings up to throw
  Ref<Sprite> rock;               ///< the template, tinted for each unit; also the rock that waits in the arm
  Vec2 launchOffset{0.6f, 1.6f};  ///< where a rock leaves, from the catapult's origin
  float groundHeight = 3;         ///< where a rock that hits nothing comes down
  float firingAngle = 55;         ///< degrees
  float swingDegrees = 100;       ///< how far the arm turns clockwise to throw
  float farthest = 60;            ///< a rock beyond this x has gone off the map
  /// Shots left; below 0 there is no limit.
  int shots = -1;
  Ref<Label> shotsLabel;
  std::function<std::string(int)> shotsText;
  /// Called when the rock hits a target, or the ground with an empty target. Until it returns, and until the rock has
  /// burst or bounced away, the catapult cannot fire again.
  std::function<Landing(const Shot&, Ref<CatapultTarget>)> onLanding;
  /// Called once the rock is gone.
  std::function<void()> onGone;

  void Start() override;
  /// The fire button: throws a rock, unless one is in the air, the arm is swinging or there are no shots left.
  void Fire();
  bool isFiring() const { return firing_; }
  void AddShots(int count);
  void RefreshShots();
  /// Shows the rock in the arm in the colour of the counter's unit.
  void ShowUnit();

 private:
  Routine Throw(Shot shot);
  Routine Fly(Ref<Sprite> flying, Shot shot, Vec3 velocity);
  Ref<CatapultTarget> TargetAt(Vec3 point, Vec3 velocity) const;

  bool firing_ = false;
};

/// A sign over a target, along a line of them: its middle along the line and its width.
struct SignSpan {
  float middle = 0, width = 0;
};

/// The row, from 0 at the foot, that each sign in `spans` stands in: the lowest in which it keeps `gap` clear, side to
/// side, of every sign in its own row and the rows next to it, so that no sign is tucked under the edge of another.
/// Where no row up to `rows` has room, it takes the one with the most.
std::vector<int> SignRows(const std::vector<SignSpan>& spans, float gap, int rows);

/// A target's distance sign, on an object of its own over the target, with a post from it down to the target.
struct RaisedSign {
  Ref<Object> sign;
  float base = 0;   ///< its height over the target in the lowest row
  float width = 0;  ///< of its card
  Ref<Panel> post;  ///< from the sign's middle down to `foot` over the target; none for a sign without one
  float foot = 0;
};

/// Raises each sign `rise` a row, by `SignRows` with `gap` and `rows`, and lengthens its post to reach its target.
void StandInRows(const std::vector<RaisedSign>& signs, float rise, float gap, int rows);

}  // namespace vorby::story

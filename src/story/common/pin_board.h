// A ball fired from a hanging catapult down through a board of numbered pins. Each pin that a ball strikes gives its
// digit, once, to a row of digit keys; the pupil then types an answer with the digits collected. A dotted line shows
// the ball's first path as far as the pin in its way, and catchers at the foot of the board take the ball back.
//
//     launcher->Aim(PointerAt(launcher).x);            // from a drag along the catapult's arc
//     if (const Ref<story::PinBall> ball = launcher->Fire()) ...
//     pin->onStrike = [game](Ref<story::NumberPin> pin, Ref<story::PinBall> ball) { game->IncreaseScore(1); };
//
// A scene builds the aiming line, the catchers and the column of keys with `AddAimingLine`, `AddCatcher` and
// `AddPinKeypad`.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace vorby {
class GenericMenus;
class Label;
class Sprite;
}  // namespace vorby

namespace vorby::story {

/// The catapult turns 24 degrees for each unit that the finger lies beside it, up to 60 degrees either way.
inline constexpr float kAimDegreesPerUnit = 24, kWidestAim = 60;
/// A ball fired straight down leaves at 18.75 units a second; turned, it goes slower downwards and faster sideways.
inline constexpr float kDropSpeed = 18.75f;

/// The aim for a finger at `pointerX`, with the catapult at `centreX`: from -60 (to the left) to 60 degrees.
float AimDegrees(float pointerX, float centreX);
/// The velocity that a ball leaves with at that aim, in units a second: (0, -18.75) straight down, (±12.5, -6.25) at
/// the widest.
Vec2 LaunchVelocity(float degrees);
/// Where a ball that leaves `from` with `velocity` is after `seconds`, under the world's gravity.
Vec2 BallPath(Vec2 from, Vec2 velocity, float seconds);

/// The ball. It spins as it rolls sideways.
class PinBall : public Component {
 public:
  /// Fired from the catapult, rather than one of the extra balls of a multishot: only it brings the next ball.
  bool original = false;

  void Update() override;

 private:
  float spin_ = 0;  ///< degrees
};

/// Ten keys, one for each digit, each with a count of that digit collected. A key with none is put away until one is
/// collected; a key that is pressed types its digit and spends one.
class DigitKeys : public Component {
 public:
  std::array<Ref<GenericMenus>, 10> keys;
  std::array<Ref<Label>, 10> counts;
  /// Where the typed digits show.
  Ref<Label> answer;
  /// The most digits that can be typed.
  int longest = 3;
  /// After each digit typed.
  std::function<void()> onType;

  void Start() override;
  /// Gives one more of that digit.
  void Collect(int digit);
  /// The key of that digit: types it, when there is one to spend and room in the answer.
  void Press(int digit);
  /// Gives back the digits typed and empties the answer.
  void Refund();
  /// Takes away every digit collected; what is typed stays.
  void Forget();
  /// Empties the answer without giving anything back.
  void ClearTyped();
  const std::string& typed() const { return typed_; }
  int count(int digit) const { return counts_.at(digit); }

 private:
  void Show(int digit);

  std::array<int, 10> counts_{};
  std::string typed_;
};

/// A pin with a digit on it. The first ball that strikes it gives its digit to `keys` and calls `onStrike`; then the
/// pin goes, slowly (`FadeAway`) or at once (`Smash`), as the game decides.
class NumberPin : public Component {
 public:
  Ref<Sprite> body;
  Ref<Label> digit;
  Ref<DigitKeys> keys;
  /// Worn once struck.
  Picture struckPicture;
  std::function<void(Ref<NumberPin>, Ref<PinBall>)> onStrike;

  int value() const { return value_; }
  void SetValue(int digit);
  bool struck() const { return struck_; }

  void OnCollisionEnter(const Collision& collision) override;
  /// Fades from 2 seconds after the strike, in five steps a tenth of a second apart, and is gone at 3 seconds; a ball
  /// no longer meets it once it has begun to fade.
  void FadeAway();
  /// Bursts and is gone at once.
  void Smash();

 private:
  Routine Fade();

  int value_ = 0;
  bool struck_ = false;
};

class AimingLine;

/// The catapult. It turns to the aim, holds the next ball on its spot, and fires it into `flying`. Only one ball flies
/// at a time: it will not fire while a ball is in `flying`, nor again until the next ball is loaded.
class BallLauncher : public Component {
 public:
  /// What turns with the aim.
  Ref<Node> arm;
  /// The loaded ball is its child.
  Ref<Object> spot;
  Ref<PinBall> ball;  ///< the template: a trigger with no gravity and no trail
  Ref<Object> flying;
  Ref<AimingLine> line;
  /// Where the catapult's centre is, in world x, from which the finger's distance sets the aim.
  float centreX = 16;
  float bounciness = 0.55f;
  /// After each change of aim.
  std::function<void()> onAim;

  void Start() override;
  /// Turns to the aim for a finger at world x `pointerX`.
  void Aim(float pointerX);
  float degrees() const { return degrees_; }
  Vec2 velocity() const { return LaunchVelocity(degrees_); }

  /// A new ball on the spot. Unless `locked`, the catapult can fire again and the aiming line shows.
  Ref<PinBall> Load();
  /// Fires the loaded ball, and returns it; empty when it cannot fire.
  Ref<PinBall> Fire();
  /// Sends a ball that waits on the spot flying as a fired one does, at the present aim.
  void Launch(Ref<PinBall> launched);
  /// A loaded ball on the spot, if any.
  Ref<PinBall> loadedBall() const;
  bool inFlight() const;

  /// Stops it firing until `Unlock`, as after a right answer.
  void Lock();
  void Unlock();
  bool locked() const { return locked_; }
  /// Whether a ball has been fired since the last one was loaded.
  bool fired() const { return fired_; }
  /// Whether a ball waits on the spot.
  bool loaded() const { return loaded_; }

 private:
  float degrees_ = 0;
  bool fired_ = false;
  bool loaded_ = false;
  bool locked_ = false;
};

/// The dotted line of a ball's first half second, up to the first pin in its way, which the catapult's aim moves.
class AimingLine : public Component {
 public:
  Ref<BallLauncher> launcher;
  Ref<Node> launchPoint;
  /// Copied for each dot.
  Ref<Object> dot;
  /// How near to a pin a dot stops the line.
  float dotRadius = 0.15f;

  /// 18 dots, at 2/40 to 19/40 of a second.
  static constexpr int kFirstDot = 2, kLastDot = 19;
  static constexpr float kDotSeconds = 1.f / 40;

  void Start() override;
  void LateUpdate() override;
  /// How many dots show: up to the first on a pin.
  int shownDots() const { return shown_; }

 private:
  std::vector<Ref<Object>> dots_;
  int shown_ = 0;
};

/// A catcher at the foot of the board: a trigger that tells the game of each ball that falls in.
class BallCatcher : public Component {
 public:
  std::function<void(Ref<BallCatcher>, Ref<PinBall>)> onCatch;

  void OnTriggerEnter(Ref<Collider> other) override;
};

// Building a board's scene.

/// A catcher of that size, centred at `at`.
Ref<BallCatcher> AddCatcher(Ref<Node> parent, std::string name, Vec3 at, Vec2 size,
                            std::function<void(Ref<PinBall>)> onCatch);
/// The dotted line that follows the launcher's aim from its ball's spot, on an object "Markers".
Ref<AimingLine> AddAimingLine(Ref<Node> parent, Ref<BallLauncher> launcher);

/// The column beside the board: two rows of five digit keys, each with its count, on an object "buttons"; Clear and
/// Submit below them; and the wide Fire button at the foot. Digits, Backspace, Enter and space work as well.
struct PinKeypad {
  Ref<DigitKeys> keys;
  std::array<Ref<GenericMenus>, 10> digitKeys;
  Ref<GenericMenus> clear, submit, fire;

  /// All of them, for the game's `controls`.
  std::vector<Ref<Object>> controls() const;
};
struct PinKeypadWords {
  std::string clear, submit, fire;
};
/// Centred on x `column`; `badge` is the colour of the counts.
PinKeypad AddPinKeypad(Ref<Node> parent, float column, const PinKeypadWords& words, Colour badge);

}  // namespace vorby::story

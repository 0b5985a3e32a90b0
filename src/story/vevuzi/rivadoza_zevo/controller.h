// Rivadoza Zevo: Yunna's catapult fires coconuts down through a nest of egg pins, each showing a digit. Every egg a
// coconut cracks gives its digit once to the keys, and with the digits collected the pupil types what a Roman numeral
// stands for. Vorby's cart, which the pupil drags along the bottom, turns a coconut that lands in it into a
// rock-hard special shot that smashes every egg in its way.
#pragma once

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/common/pin_board.h"
#include "story/vevuzi/rivadoza_zevo/eggs.h"

namespace vorby {
class Label;
}

namespace vorby::vevuzi::rivadoza_zevo {

class EggcitingEggsSettings;

/// The space about the catapult, where the pupil drags to aim it.
class CatapultDrag : public Component {
 public:
  Ref<EggcitingEggsSettings> settings;

  void OnPress() override { OnDrag(); }
  void OnDrag() override;
  void OnRelease() override { OnDrag(); }
};

/// The strip along the bottom where the pupil drags Vorby's cart: while the finger is down, Vorby pushes it towards
/// the finger, at most `speed` units a second, between `left` and `right`.
class CartDrag : public Component {
 public:
  Ref<Object> cart;
  Ref<kit::Character> vorby;
  float left = 2, right = 20, speed = 9;
  /// Crushed by a special shot: it cannot move until then, in game seconds.
  float crushedUntil = -1;

  void OnPress() override { OnDrag(); }
  void OnDrag() override;
  void OnRelease() override;
  void Update() override;
  bool crushed() const;

 private:
  bool held_ = false;
  float target_ = 0;
};

class EggcitingEggsSettings : public GenericSettings {
 public:
  Ref<GennericTutorial> gt;
  Ref<story::BallLauncher> launcher;
  Ref<story::DigitKeys> keys;
  Ref<GenericMenus> fireButton;
  Ref<Object> pins;       ///< the nest's template: eleven egg pins in order from the top
  Ref<Object> hidestuff;  ///< where each question's nest goes
  Vec3 boardPlace;
  /// A coconut that leaves it, however it got out, counts as fallen to the floor.
  Rect field;
  Ref<Label> questionText;
  Ref<Object> powerUp;  ///< the template of the special shot's announcement
  Ref<kit::Character> yunna;
  Ref<CartDrag> cart;
  /// The question's words, with "{0}" for the numeral.
  std::string numberWording, yearWording;

  static constexpr int kRightPoints = 50, kWrongPoints = -25, kPinPoints = 1;
  /// A special shot pays twice over for each egg: these two.
  static constexpr int kSmashPoints = 2, kSmashBonus = 5;
  /// A special coconut grows to this, in ten steps a hundredth of a second apart.
  static constexpr float kSpecialGrowth = 1.9f;
  static constexpr float kCrushSeconds = 2;

  void Start() override;
  void StartGame() override;
  void update() override;

  /// The buttons.
  void Fire();
  void Submit();
  void Clear();
  void PressKey(int digit);
  void Aim(float pointerX);

  /// Each coconut that falls into the cart or to the floor.
  void Caught(Ref<story::PinBall> ball, bool inCart);
  void Struck(Ref<story::NumberPin> pin);

  const RomanQuestion& question() const { return question_; }
  bool specialShot() const { return specialShot_; }

 private:
  void AdvanceTutorial(int stage);
  void RandomQuestion();
  void SpawnBall();
  Routine GrowBall(Ref<story::PinBall> ball);
  Routine WaitReset();

  RomanQuestion question_;
  Ref<Object> current_;  ///< the question's nest
  bool started_ = false;
  bool aimed_ = false;
  bool ballsIn_ = false;
  bool newQ_ = false;
  bool reset_ = false;
  bool specialShot_ = false;
  int tutorialStage_ = 0;
};

}  // namespace vorby::vevuzi::rivadoza_zevo

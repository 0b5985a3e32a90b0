// Zirevadi Dade: Vorby, curled into a ball, is fired from a hanging catapult down through a board of numbered pins.
// Each pin he strikes gives its digit to the keypad, and with the digits collected the pupil answers a question on
// units of time. A ball that lands in the moving cart makes the next shot a multishot.
#pragma once

#include <vector>

#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/common/pin_board.h"
#include "story/zudezodez/zirevadi_dade/questions.h"

namespace vorby::zudezodez::zirevadi_dade {

/// The catapult's elastic: two bands from its posts to the ball, which spring to the launch point when it fires.
class Elastic : public Component {
 public:
  Ref<Node> leftPost, rightPost, ballSpot, launchPoint;
  Ref<Line> left, right;
  float speed = 30;  ///< units a second

  /// Stretches the bands to the ball again.
  void Hold();
  void Release();
  void LateUpdate() override;

 private:
  void Draw(Vec3 to);
  bool released_ = false;
  float releasedAt_ = 0;
};

class PPSettings;

/// The arc along which the pupil drags to aim. The catapult turns towards the finger from the moment it presses to the
/// moment it lifts.
class AimingArc : public Component {
 public:
  Ref<PPSettings> settings;

  void OnPress() override { OnDrag(); }
  void OnDrag() override;
  void OnRelease() override { OnDrag(); }
};

class PPSettings : public GenericSettings {
 public:
  Ref<GennericTutorial> gt;
  Ref<story::BallLauncher> launcher;
  Ref<story::DigitKeys> keys;
  Ref<Elastic> elastic;
  Ref<GenericMenus> fireButton;
  /// The four boards, whose pins are in order from the top.
  std::vector<Ref<Object>> boards;
  Ref<Object> hidestuff;  ///< where each question's board goes
  Vec3 boardPlace;
  /// A ball that leaves it, however it got out, counts as fallen into the sand.
  Rect field;
  Ref<Label> questionText;
  Ref<Sprite> questionPicture;
  Ref<Object> powerUp;  ///< the template of the multishot's announcement
  Ref<kit::Character> yunna;
  /// The side force on each extra ball of a multishot, for one physics step.
  float multishotForce = 750;

  static constexpr int kRightPoints = 50, kWrongPoints = -25, kPinPoints = 1, kCartPoints = 5;

  void Start() override;
  void StartGame() override;
  void update() override;

  /// The buttons.
  void Fire();
  void Submit();
  void Clear();
  void PressKey(int digit);
  /// From the arc, as the pupil drags.
  void Aim(float pointerX);

  /// Each ball that falls into a catcher at the foot of the board; `cart` for the moving cart.
  void Caught(Ref<story::PinBall> ball, bool cart);
  void Struck(Ref<story::NumberPin> pin);

  const TimeQuestion& question() const { return question_; }
  bool specialShot() const { return specialShot_; }

 private:
  void AdvanceTutorial(int stage);
  void RandomQuestion();
  void SpawnBall();
  void FireExtraBalls();
  Routine WaitReset();

  TimeQuestion question_;
  Ref<Object> current_;  ///< the question's board
  bool started_ = false;
  bool aimed_ = false;
  bool ballsIn_ = false;
  bool newQ_ = false;
  bool reset_ = false;
  bool specialShot_ = false;
  bool poweredUp_ = false;
  int tutorialStage_ = 0;
};

}  // namespace vorby::zudezodez::zirevadi_dade

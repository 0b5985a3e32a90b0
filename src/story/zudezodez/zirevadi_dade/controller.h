// Zirevadi Dade: Vorby, curled into a ball, is fired from a hanging catapult down through a board of numbered pins.
// Each pin he strikes gives its digit to the keypad, and with the digits collected the pupil answers a question on
// units of time. A ball that lands in the moving cart makes the next shot a multishot.
#pragma once

#include <vector>

#include "engine/render/shapes.h"
#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "story/common/pin_board_game.h"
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

class PPSettings : public story::PinBoardGame {
 public:
  Ref<Elastic> elastic;
  /// The four boards, whose pins are in order from the top.
  std::vector<Ref<Object>> boards;
  Ref<Sprite> questionPicture;
  Ref<Object> powerUp;  ///< the template of the multishot's announcement
  /// The side force on each extra ball of a multishot, for one physics step.
  float multishotForce = 750;

  static constexpr int kCartPoints = 5;

  void Caught(Ref<story::PinBall> ball, bool cart) override;
  void Struck(Ref<story::NumberPin> pin);

  const TimeQuestion& question() const { return question_; }
  bool specialShot() const { return specialShot_; }

 protected:
  Ref<Object> DealBoard() override;
  bool Accepts(const std::string& typed) const override { return question_.Accepts(typed); }
  void Cleared() override;
  void Loaded() override;
  void Fired(Ref<story::PinBall> ball) override;
  void Aimed() override;

 private:
  void FireExtraBalls();

  TimeQuestion question_;
  bool specialShot_ = false;
  bool poweredUp_ = false;
};

}  // namespace vorby::zudezodez::zirevadi_dade

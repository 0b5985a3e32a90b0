// Rivadoza Zevo: Yunna's catapult fires coconuts down through a nest of egg pins, each showing a digit. Every egg a
// coconut cracks gives its digit once to the keys, and with the digits collected the pupil types what a Roman numeral
// stands for. Vorby's cart, which the pupil drags along the bottom, turns a coconut that lands in it into a
// rock-hard special shot that smashes every egg in its way.
#pragma once

#include "framework/kit/characters.h"
#include "story/common/pin_board_game.h"
#include "story/vevuzi/rivadoza_zevo/eggs.h"

namespace vorby {
class Label;
}

namespace vorby::vevuzi::rivadoza_zevo {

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

class EggcitingEggsSettings : public story::PinBoardGame {
 public:
  Ref<Object> pins;     ///< the nest's template: eleven egg pins in order from the top
  Ref<Object> powerUp;  ///< the template of the special shot's announcement
  Ref<CartDrag> cart;
  /// The question's words, with "{0}" for the numeral.
  std::string numberWording, yearWording;

  /// A special shot pays twice over for each egg: these two.
  static constexpr int kSmashPoints = 2, kSmashBonus = 5;
  /// A special coconut grows to this, in ten steps a hundredth of a second apart.
  static constexpr float kSpecialGrowth = 1.9f;
  static constexpr float kCrushSeconds = 2;

  void Caught(Ref<story::PinBall> ball, bool inCart) override;
  void Struck(Ref<story::NumberPin> pin);

  const RomanQuestion& question() const { return question_; }
  bool specialShot() const { return specialShot_; }

 protected:
  Ref<Object> DealBoard() override;
  bool Accepts(const std::string& typed) const override { return typed == question_.answer(); }
  void Fired(Ref<story::PinBall> ball) override;
  void Aimed() override;

 private:
  Routine GrowBall(Ref<story::PinBall> ball);

  RomanQuestion question_;
  bool specialShot_ = false;
};

}  // namespace vorby::vevuzi::rivadoza_zevo

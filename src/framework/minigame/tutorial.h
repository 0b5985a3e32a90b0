// The first steps of a game, shown one at a time:
//
//     auto tutorial = kit::Tutorial(scene);
//     tutorial->AddStage({kit::Hint(tutorial, {16, 12}, "Drag a gem."), kit::PointingHand(tutorial, gem, pillar)});
//     tutorial->AddStage({kit::Hint(tutorial, {16, 12}, "Now tap Submit.")});
//
// The controller calls `ChangeStage(1)` as the pupil acts, and `Finish()` at the end.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace vorby {

class GennericTutorial : public Component {
 public:
  /// A skippable stage can be jumped over from the one before it.
  void AddStage(std::vector<Ref<Node>> stageObjects, bool skippable = false);
  /// Goes to the next stage, or from the first to any; other requests are ignored. Past the last, all is hidden.
  void ChangeStage(int which);
  void Finish();
  int currentStage() const { return currentStage_; }

  /// Shows nothing until the controller's first `ChangeStage(0)`: for a game whose first step cannot be taken as it
  /// starts, such as while its pieces are still dropping into place through where the box stands.
  bool waitsForTheGame = false;
  /// Shows nothing while `notice` shows, then its stage again, so that the notice is the one box on the screen. Its
  /// stages go on meanwhile as the controller asks.
  void WaitWhileShowing(Ref<Node> notice);
  /// Shows nothing while `busy` says so, then its stage again: for a game whose pieces run about the whole board for a
  /// while, such as balls rolling on a table, so that its box shows once they rest and can find a place clear of them.
  void WaitWhile(std::function<bool()> busy);

  void Start() override;
  void Update() override;

 private:
  struct TutorialStage {
    std::vector<Ref<Node>> stageObjects;
    bool skippable = false;
    bool done = false;
  };
  void Show(int which);
  /// Of the shown stage's pointing hands, shows only the one whose turn it is.
  void ShowHandInTurn();

  bool waiting() const { return (notice_ && notice_->active()) || (busy_ && busy_()); }

  std::vector<TutorialStage> stages_;
  int currentStage_ = 0;
  Ref<Node> notice_;
  std::function<bool()> busy_;
  bool waited_ = false;
  /// A stage that points at several things, as either of two answers, points at one at a time, each for a while.
  int handInTurn_ = 0;
  float handShownFor_ = 0;
};

/// Moves a tutorial on when its object is pressed.
class GenericTutorialStage : public Component {
 public:
  Ref<GennericTutorial> tutorial;
  int changeStageTo = 0;

  void OnPress() override { tutorial->ChangeStage(changeStageTo); }
};

/// Some game seconds after its object is shown, destroys it and shows the next. With 0 it stays.
class TutorialOverTime : public Component {
 public:
  float timer = 3;
  Ref<Node> nextObject;

  void Update() override;

 private:
  float shownFor_ = 0;
};

/// Something on the stage that a tutorial's box must keep clear of.
struct HintObstacle {
  Ref<Node> what;
  Rect area;  ///< on the stage
  /// A button or a pointing hand, which a child must reach or see, rather than a card.
  bool reached = false;
};

/// Whether a finger can do something with it: its object has a behaviour other than a physical body's or a joint's.
bool AnswersAFinger(const Collider& collider);

/// For a box of `tutorial` (which may be empty): the things that a finger can reach just now, the cards in play and
/// the tutorial's own pointing hands, leaving out the tutorial's other parts, what holds the box, and fields that take
/// a tap anywhere.
std::vector<HintObstacle> HintObstacles(Ref<GennericTutorial> tutorial, Ref<Node> box);

/// The pointing hands of `tutorial` that rest just now, each with where its palm lies on the stage: a hand that taps
/// always rests, one that drags only at either end of its way, which it may cross things on.
std::vector<std::pair<Ref<Node>, Rect>> RestingHands(Ref<GennericTutorial> tutorial);
/// The knob that a hand of `kit::StickHand` pushes, which lies on its stick as no other hand lies on its key; else
/// nothing.
Ref<Node> StickPushedBy(Ref<Node> hand);

/// Moves a box of advice, when it is shown and whenever it has come to cover one of its `HintObstacles`, to the
/// nearest place where it covers none, and hides any other such box that is showing, so that there is one at a time.
class KeepsClear : public Component {
 public:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  float sinceLooked_ = 0;
  /// How much it covered when it last looked for a place, in square units.
  float lastCovered_ = -1;
  /// Where each thing that it keeps clear of was when it last looked.
  std::vector<std::pair<Ref<Node>, Rect>> lastSeen_;
  /// Its tutorial's hands that showed when it last looked.
  std::vector<Ref<Node>> handsSeen_;
  /// Where its author laid it, which it goes back towards whenever it has to move again; and where it last moved
  /// itself to, so that it knows when its author has laid it somewhere else.
  std::optional<Vec3> home_;
  Vec3 placed_{};
};

namespace kit {

/// It lies in `Layer::Hud`, so its positions are on the stage, and is seen only while the game runs.
Ref<GennericTutorial> Tutorial(Ref<Node> parent);
/// A box of advice with a listen button, in two lines at most, that keeps clear of controls and cards. With
/// `seconds` it goes by itself.
Ref<Object> Hint(Ref<Node> parent, Vec3 centre, std::string text, float seconds = 0);
/// Where the boxes of advice and the hands of `tutorial` show just now, each with `air` about it, for a game whose
/// pieces keep out of them while they show: a child reads the one and follows the other.
std::vector<Rect> AdviceAreas(Ref<GennericTutorial> tutorial, float air);
/// A hand that taps a place again and again, or drags from it to another. Where the place lies on something that a
/// finger can use, the hand touches that from outside, its fingertip just inside the edge, so that it hides nothing of
/// it; a drag keeps that grip on the piece to the end.
Ref<Object> PointingHand(Ref<Node> parent, Vec2 at, std::optional<Vec2> dragTo = std::nullopt);
/// A hand that taps `key`, or drags it to the place `dragTo`, touching it from outside: from below where there is
/// room, or else from the side or above, clear of the screen's edges, other controls, words and the box of advice.
Ref<Object> PointingHand(Ref<Node> parent, Ref<Node> key, std::optional<Vec2> dragTo = std::nullopt);
/// A hand that drags `key` onto the thing `dragTo`.
Ref<Object> PointingHand(Ref<Node> parent, Ref<Node> key, Ref<Node> dragTo);
/// Lets a dragging `hand` pass in front of its box of advice on the way, where every way from the piece to its place
/// crosses the only room that the box has (a number taken from a store below up to a sheet above): the box keeps
/// clear of the hand's two ends only, rather than run onto the sheet.
void PassOverTheBox(Ref<Object> hand);
/// A hand that turns a wheel about `centre`, its fingertip going round at `radius` from one angle to another (degrees
/// anticlockwise from the right) and the rest of it lying outward, so that it can rest between the wheel's numbers.
Ref<Object> TurningHand(Ref<Node> parent, Vec2 centre, float radius, float fromDegrees, float toDegrees);
/// A hand that pushes the `knob` of a stick up and to the `side` (-1 or 1), slanted as it goes, its fingertip at the
/// knob's edge, so that it lies between the stick's arrows and hides none of them.
Ref<Object> StickHand(Ref<Node> parent, Ref<Node> knob, float side);
/// Moves a tapping `hand` to a dot on a board of dots `gridStep` apart, such as a grid point, at `dot` in its parent's
/// space: its fingertip stops just off the dot and the hand lies slantwise between the next dots, so that the dot and
/// its neighbours stay in sight.
void PointAtDot(Ref<Object> hand, Vec3 dot, Vec2 gridStep);

}  // namespace kit
}  // namespace vorby

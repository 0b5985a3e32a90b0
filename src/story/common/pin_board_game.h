// The round of a pin-board game: a question and its board, balls fired until the pupil has collected the answer's
// digits, the answer typed and submitted, and, once it is right and the next ball is loaded, the next board. A game
// derives from it, deals its boards and judges answers; its scene sets the fields.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "framework/kit/characters.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/common/pin_board.h"

namespace vorby::story {

class PinBoardGame : public GenericSettings {
 public:
  Ref<GennericTutorial> gt;
  Ref<BallLauncher> launcher;
  Ref<DigitKeys> keys;
  Ref<GenericMenus> fireButton;
  Ref<Object> hidestuff;  ///< where each question's board goes
  Vec3 boardPlace;
  /// A ball that leaves it, however it got out, counts as fallen to the floor.
  Rect field;
  Ref<Label> questionText;
  /// Cheers a right answer and is sad at a wrong one.
  Ref<kit::Character> yunna;

  static constexpr int kRightPoints = 50, kWrongPoints = -25, kPinPoints = 1;
  /// The stages of the first steps: aim, fire, strike pins, type, clear or submit; then nothing.
  enum Stage { kAimStage, kFireStage, kPinsStage, kTypeStage, kSubmitStage, kDoneStage };

  /// Overrides call these first.
  void Start() override;
  void StartGame() override;
  void update() override;

  /// The buttons.
  void Fire();
  void Submit();
  void Clear();
  void PressKey(int digit);
  /// From the aiming area, as the pupil drags.
  void Aim(float pointerX);
  /// Takes the column of keys, wires its buttons to this game and adds them to `controls`.
  void Use(const PinKeypad& pad);

  /// Each ball that falls into a catcher at the foot of the board, `inCart` for the moving one, or leaves the field.
  virtual void Caught(Ref<PinBall> ball, bool inCart) = 0;

 protected:
  /// Makes the next question's board from its template, gives its pins their digits and shows the question.
  virtual Ref<Object> DealBoard() = 0;
  /// Whether the digits typed answer the question.
  virtual bool Accepts(const std::string& typed) const = 0;
  /// After the board of a question answered is gone. The default does nothing.
  virtual void Cleared() {}
  /// After each new ball is loaded. The default does nothing.
  virtual void Loaded() {}
  /// After each ball fired. The default does nothing.
  virtual void Fired(Ref<PinBall> ball) {}
  /// After each change of aim. The default does nothing.
  virtual void Aimed() {}

  void AdvanceTutorial(int stage);
  /// Loads the next ball.
  void SpawnBall();
  int tutorialStage() const { return tutorialStage_; }

 private:
  void NextBoard();
  Routine WaitReset();

  Ref<Object> current_;  ///< the question's board
  bool started_ = false;
  bool aimed_ = false;
  bool ballsIn_ = false;
  bool newQ_ = false;
  bool reset_ = false;
  int tutorialStage_ = 0;
};

/// Where the pupil drags to aim: the catapult turns towards the finger from the moment it presses to the moment it
/// lifts.
class AimingArea : public Component {
 public:
  Ref<PinBoardGame> game;

  void OnPress() override { OnDrag(); }
  void OnDrag() override;
  void OnRelease() override { OnDrag(); }
};

/// A template of a dark banner of `size` at `at` that springs up with `text`, as when a shot is powered up.
Ref<Object> Announcement(std::string text, Vec3 at, Vec2 size = {17.5f, 2.8f});

/// The catapult hanging from `pivot`, with its arm, prongs and the spot where each ball waits; the container of
/// balls in flight ("ballz"); its aiming line; and the aiming area about it, which turns it for `game`.
struct HangingCatapult {
  Ref<BallLauncher> launcher;
  Ref<Object> arm;
  /// The tips of its prongs, for an elastic between them.
  Ref<Object> leftPost, rightPost;
};
struct CatapultLook {
  Colour wood, shade;
};
HangingCatapult AddHangingCatapult(Ref<Node> parent, Vec3 pivot, const CatapultLook& look, Ref<PinBall> ball,
                                   Ref<PinBoardGame> game);

/// The first steps of a pin-board game, one hint a stage in `hintArea`, from the paragraphs of aiming, firing,
/// striking pins, typing and submitting: a hand shows the drag beside the catapult hanging from `pivot`, then taps the
/// fire button at `firePlace`. Given `emptyKeysArea`, the aiming and firing hints lie there instead, where the keypad
/// is still empty and nothing falls. A strip of `hintArea` lower than two lines at the usual size and a box's edges can
/// ask for smaller words, `hintFontSize`.
void AddPinBoardTutorial(Ref<Node> parent, Ref<PinBoardGame> game, Rect hintArea, Vec3 pivot, Vec2 firePlace,
                         const std::array<int, 5>& paragraphs, std::optional<Rect> emptyKeysArea = std::nullopt,
                         float hintFontSize = 7);

}  // namespace vorby::story

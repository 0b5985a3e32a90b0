// Zivovidev Ezivi: Vorby chases Vezizodav through Rome while the road slides past under them. Vezizodav drops bombs on
// the buildings; at each one Vorby stops, the bomb's time is shown, and the pupil writes it in the other form before
// the fuse burns down: an analogue clock as 12-hour or 24-hour digits, a digital 24-hour time with the clock's hands.
// The controller on "Player" is `GenericSettings` itself; these are the pieces around it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/minigame/tutorial.h"
#include "framework/widgets/generic_menus.h"
#include "story/common/road.h"
#include "story/zudezodez/zivovidev_ezivi/times.h"

namespace vorby {
class Morvik_LifeSystem;
}

namespace vorby::zudezodez::zivovidev_ezivi {

class Clock;
class DefuseKit;
class Runner;

/// A bomb on a building, carried along by the road. Its kind and time are set before its first frame.
class Bomb : public Component {
 public:
  BombKind kind = BombKind::Analogue;
  ClockTime time;
  Ref<Object> building;  ///< what it was dropped on, which falls when it goes off
  Ref<Node> face;        ///< where its little clock is drawn
  bool exploding = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  /// Goes off: a bang, a life lost and the building knocked down.
  void Explode();
};

/// A wall that Vezizodav has put across the road. Running into it holds Vorby up for a moment; he can jump it.
class Wall : public Component {
 public:
  void OnTriggerEnter(Ref<Collider> other) override;
  /// Goes once it is far behind, since the road's grinder leaves walls alone.
  void Update() override;

 private:
  Routine Crumble(Ref<Runner> runner);
  bool crumbling_ = false;
};

/// Vorby, running on the spot: his speed is the road's.
class Runner : public Component {
 public:
  Ref<kit::Character> figure;
  Ref<Clock> clock;
  Ref<GenericMenus> jumpButton;
  float speed = 0, minSpeed = 2, maxSpeed = 0, defaultSpeed = 4.5f;  ///< units a second
  float jumpHeight = 2.6f;                                           ///< units
  float jumpModifier = 0.75f;  ///< a jump rises and falls at this share of his speed
  bool solvingBomb = false;

  void Start() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void Stop();
  /// Runs on at his own speed.
  void Go();
  void ReduceSpeed(float reduction);
  void IncreaseSpeed(float increment);
  /// The jump button. Nothing while he is in the air.
  void Jump();
  bool airborne() const { return airborne_; }

 private:
  Routine Jumping();
  void Land();
  float groundY_ = 0;
  bool airborne_ = false;
};

/// Vezizodav, running ahead: as the marks on the road reach him he may drop a bomb.
class Bomber : public Component {
 public:
  Ref<kit::Character> figure;
  Ref<Runner> vorby;
  Ref<Bomb> bomb;  ///< the template
  Ref<Object> road;
  /// Out of 100: the chance that a mark gets a bomb.
  float chanceToBomb = 75;
  Vec3 offset;  ///< where a bomb lands, in the world

  /// Leaves the first bomb at the first building ahead of Vorby.
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Routine PlaceBomb(Ref<Object> mark);
  /// A bomb of that kind on the building, at that place in the world; a wall takes no part in the bomb's game.
  void Drop(BombKind kind, Ref<Object> building, Vec3 at);
  std::vector<Ref<Object>> used_;
  bool placing_ = false;
};

/// The road of Rome: each segment is chosen at random, and it slides at Vorby's speed.
class BombRoad : public RoadGenerator {
 public:
  Ref<Runner> vorby;
  std::vector<Ref<Object>> roadsToGenerate;

  void GenerateRoad() override;

 protected:
  float ScrollSpeed() const override { return vorby ? vorby->speed : 0; }
};

/// The panel that shows a bomb's time, and its fuse.
class Clock : public Component {
 public:
  Ref<Object> panel;
  Ref<Object> analogueClock, digitalClock;  ///< where the face or the display is drawn
  Rect faceArea;                            ///< within them
  Ref<Object> sun, moon;
  Ref<kit::ProgressBar> fuse;
  float fuseLength = 0;  ///< units
  Ref<Object> spark;     ///< on the fuse, where it burns
  Ref<DefuseKit> kit;
  Ref<Runner> vorby;
  float baseTimeToDefuse = kBaseSecondsToDefuse;  ///< seconds
  /// Seconds that the fuse of the bomb in hand burns for.
  float timeToDefuse = 0;

  void Start() override;
  /// When Vorby reaches a bomb: shows its time, makes the answer and lights the fuse.
  void SetupClock(Ref<Bomb> bomb);
  /// The fuse has burnt down: points lost and a bang.
  void ExplodeBomb(Ref<Bomb> bomb);
  /// The bang, for a wrong answer too: Vorby slows and runs on.
  void Explode(Ref<Bomb> bomb);
  /// Stops the fuse.
  void StopFuse();
  void Hide();
  bool showingBomb() const { return panel && panel->activeSelf(); }

 private:
  Routine FuseDeplete(Ref<Bomb> bomb);
  Routine BlowUp(Ref<Bomb> bomb);
};

/// A hand of the answer clock, turned by dragging; let go, it settles on the nearest number.
class ClockHand : public Component {
 public:
  /// The numbers that it points at, counter-clockwise from the top: 12, 11 … 1 or 0, 55 … 5.
  std::vector<int> numbers;
  bool hourHand = false;
  Ref<DefuseKit> kit;
  /// Degrees that the hour hand lies back from its number, half a degree a minute.
  float minuteOffset = 0;

  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnPressCancelled() override { OnRelease(); }
  /// Turns it, over a moment, to point at that number.
  void SettleOn(int number);
  bool dragging() const { return dragging_; }

 private:
  float step() const { return 360.f / static_cast<float>(numbers.size()); }
  float PointerAngle() const;
  Routine FinishRotation(float angle);
  bool dragging_ = false;
  float grip_ = 0;  ///< the hand's angle less the pointer's, while it is dragged
};

/// The answer panel: digits with arrows on the 12-hour or 24-hour entry, or the hands of a clock, and the defuse
/// button. Each bomb gets one answer.
class DefuseKit : public Component {
 public:
  Ref<Clock> clock;
  Ref<Runner> vorby;
  Ref<GennericTutorial> tutorial;
  Ref<Object> digitsPanel, handsPanel, periodButtons;
  std::array<Ref<Label>, 5> digits;  ///< the hour's two, a colon and the minute's two
  Ref<Label> format;                 ///< "twelve hour time" or "twenty-four hour time"
  std::string twelveHourWord, twentyFourHourWord;
  Ref<GenericMenus> am, pm;
  Ref<ClockHand> hourHand, minuteHand;
  /// Points for a bomb defused, and lost for a wrong time.
  int rightPoints = 75, wrongPoints = 50;

  // The later stages' kits, in place of the digits and the hands.
  /// 2: the same time is picked from three, as digits for a clock face or as faces for digits; 3: the pupil says
  /// whether a time shown beside the bomb, the other way round, is the bomb's.
  int stage = 1;
  Ref<Object> stage2Kit, stage3Kit;
  std::array<Ref<GenericMenus>, 3> choices;  ///< digits to pick
  std::array<Ref<Object>, 3> faceChoices;    ///< faces to pick, each a button
  Rect faceArea;                             ///< of each face, within its button
  Ref<Object> shownDigits;                   ///< stage 3, beside a clock face
  Ref<Label> shownTime;
  Ref<Object> shownFace, shownSun, shownMoon;  ///< stage 3, beside digits

  /// The time picked, in the form of the answer.
  void DefuseStage2(const std::string& input);
  /// The stage-3 kit's verdict.
  void DefuseStage3(bool correctAnswer);
  /// A tap on one of the stage-2 choices.
  void Choose(int choice);
  /// Stage 3's tick or cross: the time shown is the bomb's, or it is not.
  void Judge(bool same);

  /// An analogue bomb, answered with digits.
  void SetupAnswer(Ref<Bomb> bomb, Entry entry);
  /// A digital bomb, answered with the hands; they start at 12:00.
  void SetupAnswerDigital(Ref<Bomb> bomb);

  void PlusDigit(int position);
  void MinusDigit(int position);
  void AMPM(bool pm);
  void Defuse();

  void PlusClockHour();
  void MinusClockHour();
  void PlusClockMinute();
  void MinusClockMinute();
  void SetHour(int hour);
  void SetMinute(int minute);
  void DefuseAnalogueAnswer();

  const std::string& currentTime() const { return currentTime_; }
  const std::string& answer() const { return answer_; }
  bool kicking() const { return kicking_; }

  void Update() override;

 private:
  /// Where the typed digits go, in the order a child reads them.
  int NextPosition() const;
  void ShowEntry();
  void ShowPeriod();
  void ShowHands(bool settle);
  void Check(bool right);
  Routine KickingAnimation(Ref<Bomb> bomb);
  /// Fills the stage kit for the bomb's time; `analogue` when the bomb shows a clock face.
  void SetupStageKit(bool analogue);
  std::array<std::string, 3> choiceAnswers_;
  bool shownIsRight_ = false;

  Ref<Bomb> bomb_;
  Entry entry_ = Entry::TwelveHour;
  std::string currentTime_, answer_;
  int hourAnswer_ = 12, minuteAnswer_ = 0;
  int yourHour_ = 12, yourMinute_ = 0;
  int typed_ = 0;  ///< digits typed with keys
  bool kicking_ = false;
};

}  // namespace vorby::zudezodez::zivovidev_ezivi

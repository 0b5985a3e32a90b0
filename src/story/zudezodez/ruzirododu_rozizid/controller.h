// Ruzirododu Rozizid: Vorby creeps through the three rooms of Vezizodav's hideout to open the six chests of stolen
// gems. Each chest shows a time on a 12-hour clock with a.m. or p.m., and opens to the same time in 24-hour form; some
// open only in one part of the day, which Vorby waits for in a hiding place. Vezizodav patrols the rooms, and while
// he shares Vorby's room awake, his awareness fills; full, it ends the level.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/text/label.h"
#include "framework/kit/characters.h"
#include "framework/kit/panels.h"
#include "framework/minigame/generic_settings.h"
#include "framework/minigame/tutorial.h"
#include "story/zudezodez/ruzirododu_rozizid/day.h"

namespace vorby {
class GenericTimeToScore;
}

namespace vorby::zudezodez::ruzirododu_rozizid {

class HideoutSettings;

inline constexpr int kRooms = 3;
/// Vezizodav's room while he is out.
inline constexpr int kAway = 3;

/// A chest of gems, with its clock question.
class Chest : public Component {
 public:
  bool digital = false;
  DayPart part = DayPart::Any;  ///< set in the scene for a chest that opens at any hour; drawn otherwise
  bool anyTime = false;
  int hoursAns = 0, minsAns = 0;
  bool opened = false;
  Ref<Sprite> closedLid, openLid;

  void Start() override;
  void Open();
};

/// Somewhere to hide: a barrel, a wardrobe, a plant.
class HidingPlace : public Component {};

/// The way into the next room.
class Doorway : public Component {
 public:
  int goToThisRoom = 0;
  float startX = 0;  ///< where Vorby stands in that room
};

/// Vezizodav: away at first, then round the rooms, busy for a while in each.
class Patrol : public Component {
 public:
  Ref<HideoutSettings> settings;
  Ref<kit::Character> figure;
  Ref<Object> gems;        ///< that he counts in the store room
  Ref<Object> sleeping;    ///< his "Zzz", while he sleeps
  Ref<Object> mop;         ///< while he scrubs
  Ref<Label> warningText;  ///< on a strip of its own, shown while it has words
  Ref<Object> radarIcon;   ///< on the mini map
  Ref<Sprite> radarFace;
  Picture busyFace, lookingFace;
  std::string returnText, distractedText, sleepingText, scrubbingText;
  SecondsWords secondsWords;
  float walkSpeed = 3;   ///< units a second
  float waitTimer = 60;  ///< seconds before he comes home, then before each walk
  int room = kAway;
  bool distracted = false;

  /// The points of his rounds, in each room's own x.
  float leftDistraction = 9, leftDoor = 30, middleDistraction = 16, middleLeftDoor = 2, middleRightDoor = 30,
        rightDistraction = 23, rightDoor = 2;

  void Start() override;
  void Update() override;
  void ChangeRoom(int next);
  /// Shows him in Vorby's room, as he is.
  void ShowInRoom();

 private:
  enum class Goal { None, Distraction, LeftDoor, RightDoor };
  Routine ComingHome(int seconds);
  Routine Distracted(std::string message);
  void Arrive();
  void ShowRadar();
  void Warn(std::string text);

  bool cameHome_ = false;
  bool doneDistraction_ = false;
  Goal goal_ = Goal::None;
  float targetX_ = 0;
};

/// The controller on "Player".
class HideoutSettings : public GenericSettings {
 public:
  Ref<kit::Character> vorby;
  std::array<Ref<Object>, kRooms> rooms;
  /// The rooms on the mini map, the one Vorby is in lit, with his face in it.
  std::array<Ref<Panel>, kRooms> mapRooms;
  Ref<Object> mapVorby;
  Ref<Patrol> vezizodav;
  Ref<GenericTimeToScore> timeToScore;
  float speed = 5;        ///< Vorby's walk, units a second
  float multiplier = 12;  ///< awareness points a second: full in about eight seconds
  int rightPoints = 125, wrongPoints = 10;

  // The chest's question.
  Ref<Object> questionPanel, questionClock;
  Ref<Label> periodText, hourText, minText;
  // The hiding place's panel.
  Ref<Object> hidePanel;
  Ref<Label> hideHourText, hideMinText, timeIsNow;
  std::string timeIsNowWord;
  Ref<Label> headsUpText, dayClock;
  Ref<kit::ProgressBar> meter;
  Ref<GennericTutorial> tut;

  int timeQ = 12;
  float awareness = 0;

  void Start() override;
  void StartGame() override;
  void update() override;

  /// The taps of the hideout.
  void TapFloor(float x);
  void TapChest(Ref<Chest> chest);
  void TapHidingPlace(Ref<HidingPlace> place);
  void TapDoorway(Ref<Doorway> doorway);

  void ChangeRoom(int room);
  void ShowVorbyOnTheMap();
  int vorbyRoom() const { return vorbyRoom_; }
  int completed() const { return completed_; }
  bool hiding() const { return hiding_; }

  // The question panel's buttons.
  void PlusHour() { SetEntry(StepHour(hour_, true), min_); }
  void MinusHour() { SetEntry(StepHour(hour_, false), min_); }
  void PlusMinute() { SetEntry(hour_, StepMinute(min_, true)); }
  void MinusMinute() { SetEntry(hour_, StepMinute(min_, false)); }
  void Submit();
  void Back();

  // The hiding place's buttons.
  void PlusWaitHour() { SetWait(StepHour(waitHour_, true), waitMin_); }
  void MinusWaitHour() { SetWait(StepHour(waitHour_, false), waitMin_); }
  void PlusWaitMinute() { SetWait(waitHour_, StepMinute(waitMin_, true)); }
  void MinusWaitMinute() { SetWait(waitHour_, StepMinute(waitMin_, false)); }
  void Wait();
  void StopHiding();

  void NotificationText(int paragraph);

 private:
  enum class Goal { None, Floor, Chest, HidingPlace, Doorway };
  void SetTarget(Goal goal, float x, Ref<Node> thing);
  void OpenChest(Ref<Chest> chest);
  void Hide(Ref<HidingPlace> place);
  void SetEntry(int hour, int minute);
  void SetWait(int hour, int minute);
  void ShowDayClock();
  void ShowQuestion(bool shown);
  void WatchVorby();
  Routine DisplayText(int paragraph);
  Routine Waiting();

  int vorbyRoom_ = 1;
  Goal goal_ = Goal::None;
  float targetX_ = 0;
  Ref<Node> target_;
  Ref<Chest> activeChest_;
  Ref<HidingPlace> hidingSpot_;
  bool canWalk_ = true;
  bool hiding_ = false;
  bool watching_ = true;  ///< the awareness meter runs
  bool finished_ = false;
  bool answeredFirst_ = false;
  int completed_ = 0;
  int hour_ = 0, min_ = 0;
  int waitHour_ = 0, waitMin_ = 0;
};

}  // namespace vorby::zudezodez::ruzirododu_rozizid

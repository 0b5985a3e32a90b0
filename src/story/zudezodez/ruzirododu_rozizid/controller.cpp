/*
 * Turns taps into walks, clock questions and hiding for Vorby, and moves Vezizodav by timers and
 * countdown routines. A tap stores a goal, the frame update walks to it, and arrival changes the
 * room, opens a chest or hides Vorby. The two sides read each other: the patrol needs Vorby's room
 * and the number of chests opened, the awareness meter needs the patrol's room and whether he is
 * distracted. An open question or a hiding place locks walking until Back or StopHiding releases
 * it. The hour chosen while hiding decides which chests will open.
 */
#include "story/zudezodez/ruzirododu_rozizid/controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/kit/bursts.h"
#include "framework/kit/hud.h"
#include "framework/minigame/time_to_score.h"
#include "framework/widgets/speech_handler.h"
#include "texts/text_reader.h"
#include "texts/times_of_day.h"
#include "topics/common/figure.h"
#include "topics/common/pictures/clocks.h"

namespace vorby::zudezodez::ruzirododu_rozizid {
namespace {

// How close along x Vorby must be to use a chest, hiding place or doorway.
constexpr float kNear = 1;
constexpr int kChests = 6;
constexpr float kNoticeSeconds = 2;
constexpr int kReturnSeconds = 15;
// Seconds that Vezizodav stands in a room before he walks to its distraction.
constexpr int kShortestWait = 5, kLongestWait = 9;
constexpr int kShortestDistraction = 10, kLongestDistraction = 14;
// Shares of `multiplier` that drain each second: at 12, hiding takes off 3 points, being in
// another room 1.2, and both together 4.2.
constexpr float kHidingDrain = 0.25f, kElsewhereDrain = 0.1f;
constexpr float kFullAwareness = 100;
/// The first of the notices for a chest that opens in one part of the day, in the order of `DayPart`.
constexpr int kOnlyInTheMorning = 39;
// Map rooms lie 1.7 apart with the middle one at 0; the two faces sit 0.34 to either side of a
// room's centre, so they never overlap in a shared room.
constexpr float kRadarStep = 1.7f, kRadarHalf = 0.34f;
constexpr Rect kClockArea = Rect::Around({}, {6.4, 6.4});

}  // namespace

// Chests.

void Chest::Start() {
  // The clock time and the part of the day are drawn separately, so a chest that shows a morning
  // time may open only at night.
  const ChestTime time = RandomChestTime(Random());
  hoursAns = time.hour;
  minsAns = time.minute;
  if (!anyTime) part = RandomDayPart(Random());
}

void Chest::Open() {
  opened = true;
  closedLid->SetActive(false);
  openLid->SetActive(true);
  kit::Sparkles(position() + Vec3{0, 1.2f, 0}, {.size = 1.4f});
  PlayEffect("unlock", 0.7f);
}

// Vezizodav.

void Patrol::Start() {
  Warn("");
  waitTimer = 60;
  room = kAway;
  ShowInRoom();
  ShowRadar();
}

void Patrol::Update() {
  if (!settings->playing()) return;
  const float dt = DeltaTime();
  // He sets out after the wait or as soon as the first chest is opened, whichever comes first. The
  // flag is raised before the routine starts, so the countdown runs once; until it ends he is
  // still kAway and neither branch acts.
  if (!cameHome_) {
    if (waitTimer <= 0 || settings->completed() >= 1) {
      cameHome_ = true;
      StartRoutine(ComingHome(kReturnSeconds), "ComingHome");
    }
  } else if (room != kAway) {
    // Each expiry of the timer starts one walk: first to the room's distraction, then, once
    // doneDistraction_ is set, to a door. A goal already under way is not replaced.
    if (waitTimer <= 0 && goal_ == Goal::None) {
      const bool leaving = doneDistraction_;
      if (!leaving) {
        goal_ = Goal::Distraction;
        targetX_ = room == 0 ? leftDistraction : room == 1 ? middleDistraction : rightDistraction;
      } else if (room == 1) {
        // The middle room has a door on each side, so chance picks one; the outer rooms have a
        // single door.
        const bool right = Random().Between(0, 1) == 1;
        goal_ = right ? Goal::RightDoor : Goal::LeftDoor;
        targetX_ = right ? middleRightDoor : middleLeftDoor;
      } else {
        goal_ = room == 0 ? Goal::RightDoor : Goal::LeftDoor;
        // These fields name the room, not the side: leftDoor is the left room's only door, at x 30
        // by default, on that room's right.
        targetX_ = room == 0 ? leftDoor : rightDoor;
      }
      log::Debug("{}", leaving ? "Walk to another room" : "walk to and do distraction");
    }
    if (goal_ != Goal::None) {
      const Vec3 at = position();
      figure->FaceTowards(targetX_);
      figure->Play(kit::Move::Walk);
      SetPosition({MoveTowards(at.x, targetX_, walkSpeed * dt), at.y, at.z});
      // Exact equality works only because the step ends on the target itself instead of passing
      // it.
      if (position().x == targetX_) Arrive();
    }
  }
  if (waitTimer > 0) waitTimer -= dt;
}

void Patrol::Arrive() {
  const Goal reached = goal_;
  // Cleared before the goal is acted on, so that Update can choose the next one when the new wait
  // runs out.
  goal_ = Goal::None;
  figure->Play(kit::Move::Idle);
  const auto goTo = [this](int next, float x) {
    const Vec3 at = position();
    SetPosition({x, at.y, at.z});
    ChangeRoom(next);
  };
  switch (reached) {
    case Goal::Distraction:
      StartRoutine(Distracted(room == 0 ? distractedText : room == 1 ? sleepingText : scrubbingText), "Distracted");
      break;
    case Goal::RightDoor:
      if (room == 0) goTo(1, middleLeftDoor);
      if (room == 1) goTo(2, rightDoor);
      break;
    case Goal::LeftDoor:
      if (room == 1) goTo(0, leftDoor);
      if (room == 2) goTo(1, middleRightDoor);
      break;
    case Goal::None:
      break;
  }
}

void Patrol::ChangeRoom(int next) {
  room = next;
  // Each room starts afresh with a wait and then a distraction before he may leave.
  doneDistraction_ = false;
  waitTimer = static_cast<float>(Random().Between(kShortestWait, kLongestWait));
  ShowInRoom();
  ShowRadar();
}

void Patrol::ShowInRoom() {
  // The controller calls this too when Vorby changes room or stops hiding. kAway equals none of
  // Vorby's rooms, so Vezizodav stays unseen while he is out.
  const bool here = room == settings->vorbyRoom();
  figure->SetActive(here);
  gems->SetActive(here && distracted && room == 0);
  sleeping->SetActive(here && distracted && room == 1);
  mop->SetActive(here && distracted && room == 2);
}

void Patrol::Warn(std::string text) {
  // The strip is switched before the text is moved from, as the test for emptiness needs it
  // intact.
  warningText->object()->parent()->SetActive(!text.empty());
  warningText->text = std::move(text);
}

void Patrol::ShowRadar() {
  radarIcon->SetActive(room != kAway);
  // kAway has no place on the map; the sum below would put the icon beyond the last room.
  if (room == kAway) return;
  // In the right half of its room, Vorby's face in the left.
  radarIcon->SetLocalPosition({kRadarStep * static_cast<float>(room - 1) + kRadarHalf, 0, -0.1f});
  radarFace->picture = distracted ? busyFace : lookingFace;
}

Routine Patrol::ComingHome(int seconds) {
  for (int left = seconds; left > 0; --left) {
    Warn(WithSeconds(returnText, left, secondsWords, SceneLanguage()));
    co_await Seconds(1);
  }
  Warn("");
  ChangeRoom(1);
}

Routine Patrol::Distracted(std::string message) {
  // Marked at the start, so that the next expiry of waitTimer sends him to a door.
  doneDistraction_ = true;
  distracted = true;
  ShowRadar();
  ShowInRoom();
  const int seconds = Random().Between(kShortestDistraction, kLongestDistraction);
  // The timer gets the countdown's length, which keeps him at the spot while he is busy. Meanwhile
  // `distracted` stops awareness from rising.
  waitTimer = static_cast<float>(seconds);
  for (int left = seconds; left > 0; --left) {
    Warn(WithSeconds(message, left, secondsWords, SceneLanguage()));
    co_await Seconds(1);
  }
  distracted = false;
  Warn("");
  ShowRadar();
  ShowInRoom();
}

// The controller.

void HideoutSettings::Start() {
  timeQ = 12;
  GenericSettings::Start();
  awareness = 0;
  completed_ = 0;
  watching_ = true;
  // Set before the rooms and the map are shown, since both are drawn from it.
  vorbyRoom_ = 1;
  for (int i = 0; i < kRooms; ++i) rooms[i]->SetActive(i == vorbyRoom_);
  ShowVorbyOnTheMap();
  ShowQuestion(false);
  hidePanel->SetActive(false);
  headsUpText->object()->SetActive(false);
  meter->SetShare(0);
  ShowDayClock();
}

void HideoutSettings::StartGame() {
  GenericSettings::StartGame();
  // Vorby begins beside the first chest of his room that opens at any hour, its clock already up, so that the first
  // question is in sight as play begins.
  for (const Ref<Chest>& chest : rooms[vorbyRoom_]->GetAllInChildren<Chest>()) {
    // At the starting hour of 12 this accepts afternoon chests as well as those for any hour.
    if (chest->opened || !IsDuring(chest->part, timeQ)) continue;
    const Vec3 at = vorby->position();
    // Vorby stays on the side he already stands on: from x 4, a chest at 10 puts him at 9.
    const float side = at.x < chest->position().x ? -kNear : kNear;
    vorby->SetPosition({chest->position().x + side, at.y, at.z});
    vorby->FaceTowards(chest->position().x);
    OpenChest(chest);
    break;
  }
}

void HideoutSettings::ShowDayClock() { dayClock->text = fmt::format("{:02}:00", timeQ); }

void HideoutSettings::update() {
  if (!playing()) return;
  const float dt = DeltaTime();
  // A goal set while walking is locked is kept, and he sets off once canWalk_ is true again.
  if (goal_ != Goal::None && canWalk_) {
    const Vec3 at = vorby->position();
    vorby->Play(kit::Move::Walk);
    vorby->SetPosition({MoveTowards(at.x, targetX_, speed * dt), at.y, at.z});
    const float gap = std::abs(vorby->position().x - targetX_);
    // A tap on the floor is walked to exactly; for a thing he stops beside it, within kNear.
    if (goal_ == Goal::Floor ? gap == 0 : gap <= kNear) {
      const Goal reached = goal_;
      goal_ = Goal::None;
      vorby->Play(kit::Move::Idle);
      if (reached == Goal::Doorway && target_) {
        const Ref<Doorway> doorway = target_->Get<Doorway>();
        ChangeRoom(doorway->goToThisRoom);
        // Each room has its own x, so his old position means nothing after the change.
        const Vec3 now = vorby->position();
        vorby->SetPosition({doorway->startX, now.y, now.z});
      }
      if (reached == Goal::Chest && target_) OpenChest(target_->Get<Chest>());
      if (reached == Goal::HidingPlace && target_) Hide(target_->Get<HidingPlace>());
    }
  }
  // Tested before WatchVorby, so that awareness cannot end the game in the frame that finishes it.
  // The flag lets the conversion start only once.
  if (completed_ == kChests && !finished_) {
    finished_ = true;
    // Vezizodav can no longer catch him while the time left is counted in.
    watching_ = false;
    timeToScore->StartConvertingTimeToScore();
  }
  if (watching_) WatchVorby();
}

// Awareness rises only if both share a room, Vezizodav is not distracted and Vorby is not hidden.
// At 12 points a second it takes about 8.3 seconds from empty to full. An open question does not
// pause it. If Vorby stays in sight of a distracted Vezizodav, the level holds still.
void HideoutSettings::WatchVorby() {
  const float dt = DeltaTime();
  const bool together = vezizodav->room == vorbyRoom_;
  if (hiding_) awareness = std::max(awareness - kHidingDrain * multiplier * dt, 0.f);
  if (!together) awareness = std::max(awareness - kElsewhereDrain * multiplier * dt, 0.f);
  if (together && !vezizodav->distracted && !hiding_) awareness += multiplier * dt;
  meter->SetShare(std::min(awareness / kFullAwareness, 1.f));
  if (awareness >= kFullAwareness) {
    awareness = kFullAwareness;
    // Stops the meter, so that the laugh and EndGame come once.
    watching_ = false;
    PlayEffect("laugh");
    EndGame();
  }
}

void HideoutSettings::SetTarget(Goal goal, float x, Ref<Node> thing) {
  goal_ = goal;
  targetX_ = x;
  target_ = thing;
  vorby->FaceTowards(x);
}

void HideoutSettings::TapFloor(float x) {
  if (!playing()) return;
  SetTarget(Goal::Floor, x, {});
  tut->ChangeStage(1);
}

void HideoutSettings::TapChest(Ref<Chest> chest) {
  // While a question is open, taps on other chests are ignored, so activeChest_ cannot change
  // under the entry.
  if (!playing() || chest->opened || activeChest_) return;
  tut->ChangeStage(1);
  if (std::abs(chest->position().x - vorby->position().x) <= kNear && canWalk_) return OpenChest(chest);
  SetTarget(Goal::Chest, chest->position().x, chest);
}

void HideoutSettings::TapHidingPlace(Ref<HidingPlace> place) {
  if (!playing() || hiding_) return;
  hidingSpot_ = place;
  tut->ChangeStage(1);
  if (std::abs(place->position().x - vorby->position().x) <= kNear && canWalk_) return Hide(place);
  SetTarget(Goal::HidingPlace, place->position().x, place);
}

void HideoutSettings::TapDoorway(Ref<Doorway> doorway) {
  if (!playing()) return;
  if (std::abs(doorway->position().x - vorby->position().x) <= kNear && canWalk_) {
    goal_ = Goal::None;
    return ChangeRoom(doorway->goToThisRoom);
  }
  SetTarget(Goal::Doorway, doorway->position().x, doorway);
}

void HideoutSettings::ChangeRoom(int room) {
  // Comes first, because the map and Vezizodav's visibility below are worked out from it.
  vorbyRoom_ = room;
  for (int i = 0; i < kRooms; ++i) rooms[i]->SetActive(i == room);
  ShowVorbyOnTheMap();
  vezizodav->ShowInRoom();
  PlayEffect("door", 0.6f);
}

void HideoutSettings::ShowVorbyOnTheMap() {
  for (int i = 0; i < kRooms; ++i) {
    if (mapRooms[i]) mapRooms[i]->colour = i == vorbyRoom_ ? kit::kAttention : kit::kCalm;
  }
  if (mapVorby) mapVorby->SetLocalPosition({kRadarStep * static_cast<float>(vorbyRoom_ - 1) - kRadarHalf, 0, -0.1f});
}

void HideoutSettings::OpenChest(Ref<Chest> chest) {
  if (!chest || chest->opened) return;
  if (!IsDuring(chest->part, timeQ)) {
    // Relies on the notices following the order of DayPart: morning gives 39, afternoon 40,
    // evening 41, night 42. Returning here leaves Vorby free to walk.
    NotificationText(kOnlyInTheMorning + static_cast<int>(chest->part) - static_cast<int>(DayPart::Morning));
    return;
  }
  activeChest_ = chest;
  canWalk_ = false;
  goal_ = Goal::None;
  // Removes the clock of the previous question before the new one is drawn.
  questionClock->DestroyChildren();
  const int hour = chest->hoursAns, minute = chest->minsAns;
  // The digital face needs the hour as it reads on a 12-hour clock, so 15 becomes "03" and then 3.
  const topics::Figure clock = chest->digital
                                   ? topics::pictures::DigitalClock(std::stoi(TwelveHourDigits(hour)), minute)
                                   : topics::pictures::AnalogueClock(hour, minute);
  topics::DrawFigure(questionClock, clock, kClockArea);
  // 3:20 looks the same by night and by day; this label is what tells 03:20 from 15:20.
  periodText->text = ClockHalf(hour);
  SetEntry(0, 0);
  ShowQuestion(true);
  tut->ChangeStage(2);
}

void HideoutSettings::SetEntry(int hour, int minute) {
  hour_ = hour;
  min_ = minute;
  hourText->text = fmt::format("{:02}", hour);
  minText->text = fmt::format("{:02}", minute);
}

void HideoutSettings::Submit() {
  if (!activeChest_ || !playing()) return;
  const Vec3 at = vorby->position() + Vec3{0, 3, 0};
  // The entry is compared in 24-hour form: for 3:20 p.m. only 15:20 is right. A wrong answer costs
  // points but leaves the panel and the entry as they are.
  if (hour_ != activeChest_->hoursAns || min_ != activeChest_->minsAns) {
    IncreaseScore(-wrongPoints);
    GiveFeedback(at, false);
    return;
  }
  IncreaseScore(rightPoints);
  GiveFeedback(at, true);
  // Opened before Back, which clears activeChest_.
  activeChest_->Open();
  Back();
  // The first success also brings Vezizodav home early, and the last one makes update finish the
  // game.
  ++completed_;
  if (!answeredFirst_) {
    answeredFirst_ = true;
    tut->ChangeStage(3);
  }
}

void HideoutSettings::ShowQuestion(bool shown) {
  questionPanel->SetActive(shown);
  // While a clock is read, the game's clock and the house's hour stand aside, so that no other time is mistaken for it.
  topBar->ShowClock(!shown);
  dayClock->parent()->SetActive(!shown);
}

// Also the way out without an answer: the chest stays shut and keeps its time, so it asks the same
// question again later.
void HideoutSettings::Back() {
  ShowQuestion(false);
  activeChest_ = {};
  canWalk_ = true;
}

void HideoutSettings::Hide(Ref<HidingPlace> place) {
  if (!place || hiding_) return;
  hidingSpot_ = place;
  hiding_ = true;
  canWalk_ = false;
  goal_ = Goal::None;
  vorby->SetActive(false);
  StartRoutine(Shake(place, 0.15f, 0.3f));
  PlayEffect("whoosh", 0.5f);
  SetWait(0, 0);
  hidePanel->SetActive(true);
}

void HideoutSettings::SetWait(int hour, int minute) {
  waitHour_ = hour;
  waitMin_ = minute;
  hideHourText->text = fmt::format("{:02}", hour);
  hideMinText->text = fmt::format("{:02}", minute);
}

void HideoutSettings::Wait() {
  if (!hiding_ || !playing()) return;
  // Only the hour counts for the chests: a wait until 17:35 sets the hour to 17 and opens evening
  // chests. The minutes appear just in the notice, and Vorby stays hidden until StopHiding.
  timeQ = waitHour_;
  ShowDayClock();
  // A repeated press restarts the notice; otherwise the earlier routine would blank the new text
  // too soon.
  StopRoutine("Waiting");
  StartRoutine(Waiting(), "Waiting");
}

Routine HideoutSettings::Waiting() {
  timeIsNow->text = fmt::format("{} {:02}:{:02}", timeIsNowWord, waitHour_, waitMin_);
  co_await Seconds(kNoticeSeconds);
  timeIsNow->text = "";
}

void HideoutSettings::StopHiding() {
  if (!hiding_) return;
  hidePanel->SetActive(false);
  hidingSpot_ = {};
  hiding_ = false;
  canWalk_ = true;
  vorby->SetActive(true);
  vezizodav->ShowInRoom();
}

void HideoutSettings::NotificationText(int paragraph) {
  // Stops the earlier notice, whose ending would hide this one before its two seconds are over.
  StopRoutine("DisplayText");
  StartRoutine(DisplayText(paragraph), "DisplayText");
}

Routine HideoutSettings::DisplayText(int paragraph) {
  headsUpText->text = SceneText(0, paragraph);
  headsUpText->object()->SetActive(true);
  PlayEffect("wrong", 0.5f);
  co_await Seconds(kNoticeSeconds);
  headsUpText->object()->SetActive(false);
}

}  // namespace vorby::zudezodez::ruzirododu_rozizid

/*
 * Plays at random through the pilot's own taps, drags and keys, drawing each choice from one
 * source seeded by the pilot. Both entry points build one Monkey, open the scene and make moves
 * until time or moves run out or the scene changes. The watchdog is fed before every move, and its
 * label carries the scene and seed needed to repeat a run.
 */
#include "pilot/monkey.h"

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "pilot/watchdog.h"

namespace vorby {
namespace {

constexpr float kChanceOfAnywhere = 0.15f;
/// How long it stays in whatever scene it has wandered into, so that the way out is tried too.
constexpr float kSecondsAway = 1;

// "return" stands twice, so it is drawn two times in nine.
constexpr const char* kKeys[] = {"return", "return", "backspace", "space", "tab", "escape", "delete", "home", "end"};
constexpr const char* kHeldKeys[] = {"left", "right", "up", "down", "space"};
constexpr const char* kTypings[] = {"0", "1", "2",   "5", "9", "12", "99999999999", "a", "e",
                                    "s", "T", "cat", ".", "-", "/",  "'",           "<", "é"};

class Monkey {
 public:
  explicit Monkey(Pilot& pilot) : pilot_(pilot), random_(pilot.options().seed) {}

  void MakeAMove() {
    // It plays on past a game's end, over the end page too.
    pilot_.GameOver();
    struct Habit {
      float chance;
      void (Monkey::*move)();
    };
    // The chances add up to 1; a changed or added row must keep that sum.
    static constexpr Habit kHabits[] = {
        {0.48f, &Monkey::Tap},     {0.06f, &Monkey::TapTwice}, {0.2f, &Monkey::Drag},
        {0.03f, &Monkey::Hold},    {0.07f, &Monkey::Type},     {0.06f, &Monkey::PressKey},
        {0.05f, &Monkey::HoldKey}, {0.02f, &Monkey::Scroll},   {0.03f, &Monkey::Dawdle},
    };
    // Each row takes its chance off the draw until nothing is left: 0.5 less 0.48 leaves 0.02,
    // less 0.06 falls below zero, so it taps twice.
    float draw = random_.Real(0, 1);
    for (const Habit& habit : kHabits) {
      if ((draw -= habit.chance) > 0) continue;
      (this->*habit.move)();
      break;
    }
    pilot_.Wait(random_.Real(0, 0.25f));
  }

 private:
  void Tap() { pilot_.TapAt(Target()); }

  void TapTwice() {
    const Vec2 point = Target();
    pilot_.TapAt(point);
    pilot_.TapAt(point);
  }

  void Drag() {
    const Vec2 from = Target(), to = Target();
    pilot_.Drag(from, to, random_.Real(0.05f, 0.4f));
  }

  void Hold() {
    pilot_.Press(Target());
    pilot_.Wait(random_.Real(0.3f, 1.2f));
    pilot_.Release();
  }

  void Type() { pilot_.Type(random_.Pick(kTypings)); }
  void PressKey() { pilot_.Key(random_.Pick(kKeys)); }

  void HoldKey() {
    const char* key = random_.Pick(kHeldKeys);
    pilot_.KeyDown(key);
    pilot_.Wait(random_.Real(0, 0.6f));
    pilot_.KeyUp(key);
  }

  void Scroll() {
    // Drawn in its own statement, because C++ leaves the order of a call's arguments open and the
    // seed must give the same moves everywhere.
    const Vec2 point = Target();
    pilot_.Scroll(point, random_.Real(-5, 5));
  }

  void Dawdle() { pilot_.Wait(random_.Real(1, 3)); }

  // Braces evaluate left to right, so x is always drawn before y.
  Vec2 PointIn(Rect area) { return {random_.Real(area.min.x, area.max.x), random_.Real(area.min.y, area.max.y)}; }

  /// Mostly a point at which some collider is uncovered, each such collider being as likely as any other.
  Vec2 Target() {
    if (random_.Chance(kChanceOfAnywhere)) return PointIn(Screen());
    for (std::vector<Ref<Collider>> colliders = FindAll<Collider>(); !colliders.empty();) {
      // Each collider gets one try at one random point; if that is covered, it is out for this
      // move.
      const Ref<Collider> collider = random_.Take(colliders);
      if (!collider->live() || !collider->pickable) continue;
      const Vec2 point = OnStage(collider, Vec3(PointIn(collider->bounds()), collider->position().z));
      if (Pick(point) == collider) return point;
    }
    return PointIn(Screen());
  }

  Pilot& pilot_;
  RandomSource random_;
};

}  // namespace

void PlayAsMonkey(Pilot& pilot, const std::string& scene, float seconds) {
  const Watchdog watchdog(fmt::format("{} with seed {}", scene, pilot.options().seed));
  // Made once, outside the loop, so a reopened scene meets new moves rather than the same ones
  // again.
  Monkey monkey(pilot);
  const double end = Now(Clock::Real) + seconds;
  while (Now(Clock::Real) < end) {
    pilot.Open(scene);
    pilot.StartPlaying();
    do {
      watchdog.Feed();
      monkey.MakeAMove();
    } while (CurrentScenePath() == scene && Now(Clock::Real) < end);
    pilot.Wait(kSecondsAway);
  }
}

void LookAboutAsMonkey(Pilot& pilot, const std::string& scene, int openings, float watch, int moves,
                       const std::function<void()>& look) {
  constexpr float kBetweenLooks = 0.25f;
  const Watchdog watchdog(fmt::format("{} with seed {}", scene, pilot.options().seed));
  Monkey monkey(pilot);
  for (int opening = 0; opening < openings; ++opening) {
    pilot.Open(scene);
    pilot.StartPlaying();
    for (float watched = 0; watched < watch && CurrentScenePath() == scene; watched += kBetweenLooks) {
      watchdog.Feed();
      pilot.Wait(kBetweenLooks);
      look();
    }
    for (int move = 0; move < moves && CurrentScenePath() == scene; ++move) {
      watchdog.Feed();
      monkey.MakeAMove();
      // The move may have led out, and `look` is meant for this scene alone.
      if (CurrentScenePath() == scene) look();
    }
  }
}

}  // namespace vorby

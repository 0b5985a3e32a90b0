/*
 * Runs the question loop as a small state machine driven from `update`. `NewBug` draws a direction
 * and stores `angle`, and a button's `Choose` passes the answer on to `Judge`. A wrong answer is
 * charged at once, but a right one only sets `translation` and starts the tongue. `Turn` then
 * swings the frog frame by frame and raises `isCorrect`, on which `update` pays the points and
 * draws the next bug. Hunger and `timeCount` run down in the same `update`, and either one
 * reaching zero ends the game.
 */
#include "story/reravezud/frantic_frog_feeding/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/pointer.h"
#include "engine/render/shapes.h"
#include "framework/kit/palette.h"
#include "framework/widgets/speech_handler.h"
#include "story/reravezud/common/ping_rings.h"
#include "story/reravezud/frantic_frog_feeding/angles.h"

namespace vorby::reravezud::frantic_frog_feeding {
namespace {

constexpr int kRightPoints = 10, kWrongPoints = -10;
// With no answers a full meter lasts 100 / 5 = 20 seconds; a right answer buys back 10 / 5 = 2.
constexpr float kHungerStep = 10, kHungerPerSecond = 5, kFullMeter = 100;
/// Of the way left, each 60th of a second; a turn is finished off after `kLongestTurn`.
constexpr float kTurnShare = 0.15f, kLongestTurn = 0.4f, kEatDelay = 0.1f;
constexpr float kHungerPerPicture = 16.6f;
constexpr int kLabelScore = 400;

}  // namespace

void W1L3S1RandomSpawn::Spawn() {
  rotate = Random().Range(0, 360);
  object()->SetAngle(static_cast<float>(rotate));
}

// `Spawn` turns the whole object, so the child's angle is set back each frame.
void W1L3S1RandomSpawn::Update() {
  const auto children = object()->children();
  if (!children.empty()) children.front()->SetAngle(0);
}

void W1L3S1Selection::Start() {
  if (!settings) settings = Find("Player")->Get<W1L3S1Settings>();
}

void W1L3S1Selection::Choose() {
  // `Judge` does not look at `playing()`, so taps outside play must be dropped here.
  if (!settings || !settings->playing()) return;
  if (acute) settings->acuteClicked();
  if (obtuse) settings->obtuseClicked();
}

// The wait and both strokes take 0.1 + 0.12 + 0.12 = 0.34 seconds, inside the 0.4 allowed for a
// turn.
Routine TongueTest::Eat() {
  co_await Seconds(kEatDelay);
  PlayEffect("pop");
  const Ref<Line> line = Get<Line>();
  co_await Tween(0.12f, [line, this](float t) { line->points = {Vec3{}, Vec3{reach * t, 0, 0}}; });
  PlayEffect("eat");
  co_await Tween(0.12f, [line, this](float t) { line->points = {Vec3{}, Vec3{reach * (1 - t), 0, 0}}; });
  line->points = {};
}

void TapThePond::OnPress() {
  const Vec3 at = PointerAt(object());
  const Ref<CircleLineRenderer> ping =
      PingRings({}, {at.x, at.y, 2}, {.rings = 2, .colour = kWhite.WithAlpha(0.8f), .reach = 1.5f});
  ping->StartRoutine(ping->Ping());
}

void FadeInAndOutRandom::Start() { StartRoutine(DelayTransparency()); }

Routine FadeInAndOutRandom::DelayTransparency() {
  const Ref<Object> self = object();
  for (;;) {
    co_await Seconds(static_cast<float>(Decor().Range(delayTimerMin, delayTimerMax)));
    for (int i = 1; i <= 10; ++i) {
      co_await Seconds(0.1f);
      // Ten steps of 0.1 seconds: i = 3 gives 0.7 and i = 10 gives 0.
      self->SetOpacity(1 - i / 10.f);
    }
    co_await Seconds(static_cast<float>(Decor().Range(invisTimerMin, invisTimerMax)));
    for (int i = 1; i <= 10; ++i) {
      co_await Seconds(0.1f);
      self->SetOpacity(i / 10.f);
    }
  }
}

void W1L3S1Settings::Start() {
  GenericSettings::Start();
  if (tutorial) Destroy(tutorial, 5);
  translation = isCorrect = false;
  if (!RandomSpawn) RandomSpawn = Find("Rotator")->Get<W1L3S1RandomSpawn>();
  NewBug();
}

void W1L3S1Settings::NewBug() {
  RandomSpawn->Spawn();
  angle = AngleToBug(object()->angle(), static_cast<float>(RandomSpawn->rotate));
}

bool W1L3S1Settings::IsRight(bool acute) const { return IsAcute(angle) == acute; }

void W1L3S1Settings::Judge(bool right) {
  if (right) {
    // A second right tap during the turn must not restart the timer or the tongue.
    if (translation) return;
    translation = true;
    turnSeconds_ = 0;
    if (tongue) tongue->StartRoutine(tongue->Eat());
    return;
  }
  IncreaseScore(kWrongPoints);
  Hunger -= kHungerStep;
  GiveFeedback(position() + Vec3{0, 0, -2}, false);
}

void W1L3S1Settings::Turn() {
  const float from = object()->angle(), to = static_cast<float>(RandomSpawn->rotate);
  const float left = QuickestTurn(from, to);
  turnSeconds_ += DeltaTime();
  // The power makes the speed independent of the frame rate: one frame of 1/30 second covers 1 -
  // 0.85 * 0.85 = 0.2775 of the way left, the same as two of 1/60.
  const float share = 1 - std::pow(1 - kTurnShare, DeltaTime() * 60);
  const bool done = std::abs(left) < 0.16f || turnSeconds_ >= kLongestTurn;
  object()->SetAngle(done ? to : from + left * share);
  if (done) {
    translation = false;
    isCorrect = true;
  }
}

void W1L3S1Settings::update() {
  if (!changed && scoreCount >= kLabelScore) {
    if (lessThanText) lessThanText->text = acuteText;
    if (moreThanText) moreThanText->text = obtuseText;
    changed = true;
  }
  if (translation) Turn();
  if (isCorrect) {
    isCorrect = false;
    IncreaseScore(kRightPoints);
    Hunger += kHungerStep;
    GiveFeedback(position() + Vec3{0, 0, -2}, true);
    NewBug();
  }
  // A bug too near the facing, near a right angle or straight behind is no fair question.
  if (!Askable(angle)) {
    log::Debug("was too close, changing");
    // One redraw per frame; if the new angle is unfair too, the next update draws again.
    NewBug();
  }
  if (!ended_) {
    // The clock runs at twice the speed of time, and hunger drains as it goes.
    if (timeCount > 0) {
      timeCount -= DeltaTime();
      Hunger -= kHungerPerSecond * DeltaTime();
    }
    if (timeCount <= 0 || Hunger <= 0) {
      timeCount = std::max(timeCount, 0.f);
      Hunger = std::max(Hunger, 0.f);
      // Stops the clock and the drain, and keeps `EndGame` from being called again.
      ended_ = true;
      EndGame();
    }
  }
  if (vorbyFrog && !frogs.empty()) {
    // Hunger 50 gives 50 / 16.6 = 3.01, so picture 3; the cap matters because Hunger may still
    // exceed 100 here.
    const int k = static_cast<int>(std::min(Hunger / kHungerPerPicture, static_cast<float>(frogs.size() - 1)));
    vorbyFrog->picture = frogs[k];
  }
  Hunger = std::min(Hunger, kFullMeter);
  if (hungerMeter) hungerMeter->SetLocalScale(Vec3{Hunger / kFullMeter, 1, 1});
}

}  // namespace vorby::reravezud::frantic_frog_feeding

/*
 * Runs the game as a loop: `ResetMap` sends the monkeys to their starts with the next question's
 * numbers, each walks to the bananas in its own routine, and a ray that touches one scores through
 * `Answer`. A hit monkey fades in `Teleport` and then clears its `shouldWalk`. Once none has it
 * set, `CheckForNoMonkey` raises a flag and the next `update` starts the loop again. A monkey that
 * gets to the bananas ends the game through `MonkeyVictory` instead, and from then on `gameEnded`
 * stops shots and hits from counting.
 */
#include "story/reravezud/banana_bait/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "framework/kit/bursts.h"
#include "framework/widgets/speech_handler.h"

namespace vorby::reravezud::banana_bait {
namespace {

constexpr float kJumpSeconds = 0.75f, kJumpAcross = 6, kFadeSeconds = 1, kShotPause = 0.5f, kLoseWait = 1.5f;
// The scene passes the same 40 and 20 to its help page, so change them together.
constexpr int kRightPoints = 40, kWrongPoints = -20;
constexpr Rect kAimArea{{1.5f, 8}, {30.5f, 14.5f}};
constexpr Vec3 kAway{-20, 20, 0};
constexpr float kRayArea[] = {-3, 35, -3, 21};  // left, right, bottom, top

void Shuffle(auto& list) {
  for (int k = 0; k + 1 < static_cast<int>(list.size()); ++k) {
    std::swap(list[k], list[Random().Range(k, static_cast<int>(list.size()))]);
  }
}

}  // namespace

// Records the layout that `Refresh` restores. `Refresh` also calls this, so the guard keeps a
// later call from taking a place along the walk as the start. The picture must be the first child
// and the number tag the second.
void MonkeyMovement::Start() {
  if (started_) return;
  started_ = true;
  if (const Ref<Object> pile = Find("Banana Pile")) bananaPos = pile->position();
  if (!settings) settings = Find("Player")->Get<Reravezud_BananaBait>();
  startPos = position();
  const auto children = object()->children();
  graphics = children.at(0)->Get<Sprite>();
  graphicsPos = graphics->object()->localPosition();
  startScale = graphics->object()->localScale();
  textValue = children.at(1)->GetInChildren<Label>();
}

void MonkeyMovement::SetValues(int val, bool isLeader) {
  value = val;
  leader = isLeader;
  textValue->text = std::to_string(val) + "°";
}

// The old routines stop before the move, so that none of them carries the monkey off again. The
// value and the lead are cleared here, so `SetValues` has to come afterwards, as it does in
// `ResetMap`.
void MonkeyMovement::Refresh() {
  Start();
  StopAllRoutines();
  object()->SetPosition(startPos);
  graphics->object()->SetLocalScale(startScale);
  graphics->object()->SetLocalPosition(graphicsPos);
  graphics->colour = kWhite;
  Get<Collider>()->SetEnabled(true);
  value = 0;
  leader = false;
  StartRoutine(Walk());
}

// The check comes after the wait, so a monkey that `Teleport` has put away meanwhile is not pulled
// back to its branch.
Routine MonkeyMovement::Leg(Vec3 from, Vec3 to, float seconds) {
  for (float t = 0; t < 1;) {
    co_await EndOfFrame();
    if (!shouldWalk) co_return;
    t += DeltaTime() / seconds;
    object()->SetPosition(Lerp(from, to, Clamp01(t)));
  }
}

// With the scene's values, the monkey from x = 27.6 walks 13.6 units to x = 14 at 1.6 a second,
// about 8.5 seconds, hops to x = 8 on the lower branch, then walks 16 units to x = 24 in 10
// seconds before the last hop.
Routine MonkeyMovement::Walk() {
  shouldWalk = true;
  const auto legTime = [this](Vec3 from, Vec3 to) {
    const float seconds = Distance(from, to) / walkSpeed;
    log::Debug("Time to close the gap {} Seconds. From {}", seconds, object()->name());
    return seconds;
  };
  const Vec3 branch0 = branchJumpOffs.at(0), branch1 = branchJumpOffs.at(1);
  co_await Leg(startPos, branch0, legTime(startPos, branch0));
  if (!shouldWalk) co_return;
  const Vec3 landing{branch0.x - kJumpAcross, branch1.y, position().z};
  co_await HopTo(object(), landing, 1.2f, kJumpSeconds);
  if (!shouldWalk) co_return;
  // Turn round for the lower branch.
  Vec3 scale = graphics->object()->localScale(), place = graphics->object()->localPosition();
  graphics->object()->SetLocalScale(Vec3{-scale.x, scale.y, scale.z});
  graphics->object()->SetLocalPosition(Vec3{-place.x, place.y, place.z});
  co_await Leg(landing, branch1, legTime(landing, branch1));
  if (!shouldWalk) co_return;
  co_await HopTo(object(), bananaPos, 1.2f, kJumpSeconds);
  if (!shouldWalk) co_return;
  if (Get<Collider>()->enabled()) {
    settings->StartRoutine(settings->MonkeyVictory());
    object()->SetActive(false);
  }
}

// A monkey already gone returns at once, so `Answer` can start this on the whole troop even after
// wrong hits.
Routine MonkeyMovement::Teleport() {
  if (!shouldWalk) co_return;
  Get<Collider>()->SetEnabled(false);
  kit::Sparkles(position() + Vec3{0, 0.25f, -1});
  PlayEffect("sparkle", 0.6f);
  for (float t = 0; t < kFadeSeconds;) {
    co_await EndOfFrame();
    const float c = Clamp01(1 - t / kFadeSeconds);
    graphics->colour = Colour{c, c, c, c};
    t += DeltaTime();
  }
  // Its walk ends at its next step; it stays unseen until the troop comes back.
  shouldWalk = false;
  object()->SetPosition(kAway);
  settings->CheckForNoMonkey();
}

void MonkeyMovement::OnTriggerEnter(Ref<Collider> other) {
  if (!settings || settings->gameEnded || other->object()->name() != "projectile") return;
  const bool right = leader;
  if (!right) StartRoutine(Teleport(), "Teleport");
  settings->Answer(right);
  Destroy(other->object());
}

void TeleportRay::Update() {
  const float turn = object()->angle() * kRadiansPerDegree;
  object()->Move(Vec3{-std::sin(turn), std::cos(turn), 0} * (speed * DeltaTime()));
  const Vec3 at = position();
  if (at.x < kRayArea[0] || at.x > kRayArea[1] || at.y < kRayArea[2] || at.y > kRayArea[3]) Destroy(object());
}

void AlignByY::Update() {
  const Vec3 at = position();
  object()->SetPosition({at.x, at.y, zAtZero + at.y / 50});
}

void Reravezud_BananaBait::Begin() {
  if (began) {
    ContinueGame();
    return;
  }
  began = true;
  StartGame();
  currentAngle = 0;
  Shuffle(allAngles);
  ResetMap();
}

void Reravezud_BananaBait::ResetMap() {
  for (const Ref<MonkeyMovement>& monkey : theMonkies) monkey->Refresh();
  AssignAngles();
}

// The board keeps its question until the troop is back, yet every hit adds to `currentAngle`, so a
// wrong hit followed by the right one skips a question. Each question needs at least as many
// values as there are monkeys: 50 degrees comes with 50, 80, 20 and 110, and the carrier of 50
// leads.
void Reravezud_BananaBait::AssignAngles() {
  // Every hit moves on a question: past the last, the questions come round again in a new order.
  if (currentAngle >= static_cast<int>(allAngles.size())) {
    currentAngle = 0;
    Shuffle(allAngles);
  }
  AngleQuestion& angle = allAngles[currentAngle];
  if (drawAngle) drawAngle(shapeHolder, angle);
  Shuffle(angle.values);
  for (size_t k = 0; k < theMonkies.size(); ++k) {
    theMonkies[k]->SetValues(angle.values[k], angle.values[k] == angle.degrees);
  }
}

void Reravezud_BananaBait::update() {
  if (resetting_) {
    resetting_ = false;
    ResetMap();
  }
  if (cooldown > 0) cooldown -= DeltaTime();
  if (!input::PointerHeld() || !began || TimeScale() != 1) return;
  const Vec2 pointer = input::PointerPosition();
  if (const Ref<Collider> hit = Pick(pointer); hit && hit->object()->name() != "Monkey") return;
  const Vec2 aim{std::clamp(pointer.x, kAimArea.min.x, kAimArea.max.x),
                 std::clamp(pointer.y, kAimArea.min.y, kAimArea.max.y)};
  crosshair->SetPosition({aim.x, aim.y, 0});
  const Vec3 from = cannon->position();
  // Angle 0 points the barrel straight up, hence the 90 taken off: from (16, 2), an aim at (26,
  // 12) lies 45 degrees above the right, so the cannon turns to -45.
  cannon->SetAngle(std::atan2(aim.y - from.y, aim.x - from.x) / kRadiansPerDegree - 90);
}

void Reravezud_BananaBait::Fire() {
  if (gameEnded || cooldown > 0 || !playing()) return;
  cooldown = kShotPause;
  const Ref<Object> ray = InstantiateAt(teleportBeam, cannon->position());
  ray->SetAngle(cannon->angle());
  ray->SetName("projectile");
  PlayEffect("shoot", 0.7f);
}

void Reravezud_BananaBait::Answer(bool correct) {
  if (correct) {
    for (const Ref<MonkeyMovement>& monkey : theMonkies) monkey->StartRoutine(monkey->Teleport(), "Teleport");
  }
  GiveFeedback(position(), correct);
  IncreaseScore(correct ? kRightPoints : kWrongPoints);
  currentAngle += 1;
}

void Reravezud_BananaBait::CheckForNoMonkey() {
  const auto gone = std::count_if(theMonkies.begin(), theMonkies.end(),
                                  [](const Ref<MonkeyMovement>& monkey) { return !monkey->shouldWalk; });
  // A flag rather than a direct `ResetMap`, because the caller is a monkey's `Teleport`, and
  // `Refresh` would stop that routine while it runs.
  if (gone == static_cast<long>(theMonkies.size())) resetting_ = true;
}

Routine Reravezud_BananaBait::MonkeyVictory() {
  if (gameEnded) co_return;
  // Set before the wait, so that a second monkey arriving during it returns above and does not end
  // the game again.
  gameEnded = true;
  if (loseAnim) loseAnim->SetActive(true);
  PlayEffect("laugh");
  co_await Seconds(kLoseWait);
  EndGame();
}

}  // namespace vorby::reravezud::banana_bait
